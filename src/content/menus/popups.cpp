/*
 * Builds the popups that several menus share and the object that carries the popup manager, and
 * provides the helpers that other popup builders use for hiding, fitting and blocking. Texts,
 * rewards and buttons are filled in after a popup is built, so two small components adjust the
 * window's height in every late frame. An animated close goes from a trigger through the clip of
 * HideGraph to its "Hidden" event, and the callback set by AddHideAnimation then closes the popup.
 */
#include "content/menus/popups.h"

#include "content/menus/gear/star_icon.h"
#include "content/menus/reward_icons.h"
#include "menus/menu_helpers.h"
#include "menus/popups/custom_content_blocker.h"
#include "menus/popups/generic_popup.h"
#include "menus/popups/quick_info_popup.h"
#include "menus/popups/save_failure_notice.h"
#include "menus/rewards/claim_popups.h"

namespace Content {

using namespace Theme;
using Ostrel::ClaimCurrenciesPopup;
using Ostrel::ClaimItemsPopup;
using Ostrel::GenericPopup;
using Ostrel::QuickInfoPopup;

namespace {

// Makes a window as high as its scrolling list needs, within bounds.
class GrowWithList final : public Component {
 public:
  GrowWithList(RectTransform& list, RectTransform& view, float least, float most)
      : list_(list), view_(view), least_(least), most_(most) {}

 protected:
  void OnLateFrame() override {
    // The bounds must be in order, because std::clamp is undefined when least is greater than
    // most.
    const float wanted = std::clamp(list_->height(), least_, most_);
    RectTransform& window = RectOf(object());
    // The view is stretched inside the window, so both grow by the same amount and one step is
    // enough. With a window of 1000, a view of 600 and 192 wanted, the window becomes 592. A view
    // with a fixed height would never reach the wanted value, and the window would change again
    // each frame.
    if (wanted != view_->height()) window.SetSize(Axis::Vertical, window.height() + wanted - view_->height());
  }

 private:
  Ref<RectTransform> list_;
  Ref<RectTransform> view_;
  float least_;
  float most_;
};

// A message without buttons, such as a refusal, keeps no empty room for them.
class FitToButtons final : public Component {
 public:
  FitToButtons(GenericPopup& popup, float fullHeight) : popup_(popup), fullHeight_(fullHeight) {}

 protected:
  void OnLateFrame() override {
    // One visible button is enough to keep the row's space.
    const bool asks = popup_->buttonOne->object().activeSelf() || popup_->buttonTwo->object().activeSelf();
    const float room = asks ? kButtonSize.y + kGap : 0;
    // The text gives up exactly the space that the window keeps for the buttons, so it fills the
    // body in both cases.
    RectOf(popup_->text->object()).SetOffsets({0, room}, {0, 0});
    // With buttons this comes back to fullHeight; without them the window is lower by a button and
    // a gap.
    RectOf(object()).SetSize(Axis::Vertical, fullHeight_ - kButtonSize.y - kGap + room);
  }

 private:
  Ref<GenericPopup> popup_;
  float fullHeight_;
};

void BuildManager(SceneObject& root) {
  ScreenCanvas(root, kPopupOrder).Add<Ostrel::PopupManager>();
  root.Add<Ostrel::SaveFailureNotice>();
}

void BuildGenericPopup(SceneObject& root, GenericPopup& popup) {
  constexpr Vec2 kSize{900, 560};
  const PopupFrame frame = FramedPopup(root, "", kSize);
  frame.OnClose(popup, [&popup] { popup.OnClickClose(); });
  // The answer to one may open the next, while the first is still there.
  popup.allowMultipleOfSameType = true;
  // The popup also gets the scrim, so its own code can reach what lies behind the window.
  popup.clickBlocker = frame.scrim;
  popup.title = frame.title;
  popup.text = Label(frame.body, "Text", "", kBody.Sized(42)).Fill({.bottom = kButtonSize.y + kGap});

  const Node buttons = Group(frame.body, "Buttons").Bottom(kButtonSize.y).Row(kMargin);
  const auto addButton = [&](std::string name, Color color, int index) {
    // The index is captured by value, because the callback outlives this call of addButton. It
    // tells OnPressButton which of the two was pressed.
    return TextButton(buttons, std::move(name), "", color).OnClick(popup, [&popup, index] {
      popup.OnPressButton(index);
    });
  };
  popup.buttonOne = addButton("ButtonOne", kGreen, GenericPopup::kConfirm);
  popup.buttonTwo = addButton("ButtonTwo", kBlue, 2);
  // Gets the same height the frame was built with; a different number would make the window jump
  // in its first frame.
  frame.window.Add<FitToButtons>(popup, kSize.y);
}

void BuildToast(SceneObject& root, QuickInfoPopup& toast) {
  ShapeStyle style = Window();
  style.top = kNight;
  style.borderTop = kAmber;
  style.borderBottom = kAmber.Shaded(0.6f);
  const auto panel = Panel(root, "Panel", style).Centered({960, 130});
  toast.popup = panel;
  // Sits on the root, so one opacity covers the panel and its text together.
  toast.canvasGroup = root.Add<CanvasGroup>();
  toast.text = Label(panel, "Text", "", kLabel.Sized(40)).Fill(Insets::Sides(kMargin, 8));
}

// The loot lies in a shaft of light, and a tap anywhere around it collects it.
template <class T>
void BuildClaimPopup(SceneObject& root, T& popup) {
  // The scrim and the button share this callback. It only starts the closing animation; the popup
  // itself closes when that has finished.
  const auto collect = [&popup] { popup.PlayCloseAnimation(); };
  Motion::FadeIn(Scrim(root).OnClick(popup, collect));
  Sunburst(root, "Rays", kAmber.WithAlpha(0.4f)).Centered({1500, 1500}, {0, 120});

  // Blocks taps, or one on the window would fall through to the scrim and start the closing.
  const auto window = Panel(root, "Window", Window()).Centered({980, 760}).BlockTaps();
  Motion::PopIn(window);
  const auto banner = Panel(window, "Banner", Glossy(kAmber, 34)).Around(Anchor::kTop, {}, {640, 130});
  Label(banner, "Title", "Rewards", kTitle.Sized(72));

  const auto well = Panel(window, "Well", Well()).Fill({kMargin, kMargin, 100, kButtonSize.y + 2 * kMargin});
  const ScrollParts list = ScrollList(well, "List");
  list.view.Fill(8);
  const Node loot = RewardGrid(list.content).FitHeight();
  loot.object().Get<GridLayout>()->padding = Insets::Sides(0, kMargin);
  // From one row of rewards up to four and a half.
  FitToList(window.object(), loot.rect(), list.view.rect(), kRewardIconSize.y,
            4.5f * (kRewardIconSize.y + kGap));
  popup.claimableItemsContainer = loot;
  popup.currencyPrefab = RewardIconTemplate();
  // Without a callback of its own, the popup is closed through ClosePopup once it has faded.
  popup.animator = AddHideAnimation(popup);

  TextButton(window, "Claim", "Claim", kGreen)
      .At(Anchor::kBottom, {0, kMargin}, kButtonSize)
      .OnClick(popup, collect);
}

void BuildClaimItemsPopup(SceneObject& root, ClaimItemsPopup& popup) {
  // Fills the fields that both claim popups have; the two templates added here are for stars and
  // experience, which only this one takes.
  BuildClaimPopup(root, popup);
  popup.starItemPrefab = StarIconTemplate();
  popup.expIconPrefab = ExpIconTemplate();
}

}  // namespace

AnimatorGraph HideGraph(std::string trigger) {
  constexpr float kFade = 0.12f;
  AnimatorGraph graph;
  // The fade runs from 1 to 0 in 0.12 seconds. Input is switched off at time 0, so a second tap
  // cannot press a button during the fade, and "Hidden" is raised only at the end. No transition
  // leads back to "Shown", so the graph hides a popup once.
  graph.State("Shown").State("Hiding", AnimationClip::Once(kFade)
                                           .Value("", SetOpacity, {{0, 1}, {kFade, 0}})
                                           .Value("", Motion::SetInteractable, {{0, 0}})
                                           .Raise(kFade, "Hidden"));
  return graph.From("Shown", "Hiding", When::Trigger(std::move(trigger)));
}

Animator& AddHideAnimation(Ostrel::Popup& popup, std::function<void()> onHidden, Asset<AnimatorGraph> graph) {
  // Popups that pass no graph share one, which is built on first use and then taken from the
  // cache.
  if (!graph) graph = Resources::Cached("Menus/HidePopup", [] { return HideGraph(); });
  // Runs on real time, so a popup can still fade out while the game's own time stands still.
  auto& animator = popup.object().Add<Animator>(std::move(graph), TimeBase::Real);
  // The default must be set before the subscription below, which moves the callback away.
  if (!onHidden) onHidden = [&popup] { popup.ClosePopup(); };
  animator.On("Hidden").Subscribe(popup, std::move(onHidden));
  return animator;
}

void FitToList(SceneObject& window, RectTransform& list, RectTransform& view, float least, float most) {
  window.Add<GrowWithList>(list, view, least, most);
}

Node ContentBlocker(Ostrel::Popup& popup) {
  // Becomes the newest child of the popup, so call this before adding content that has to stay
  // above it and take taps.
  const Node blocker = Group(popup.object(), "Blocker").BlockTaps();
  blocker.Add<Ostrel::CustomContentBlocker>().popup = popup;
  return blocker;
}

void RegisterCommonPopups() {
  // The manager is not a popup: its builder takes only the root, and it is registered under the
  // path that PopupManager itself defines.
  RegisterTemplate(Ostrel::PopupManager::popupManagerPath, BuildManager);
  RegisterPopup("GenericPopup", BuildGenericPopup);
  RegisterPopup("QuickInfoPopup", BuildToast);
  RegisterPopup("ClaimItemsPopup", BuildClaimItemsPopup);
  RegisterPopup("ClaimCurrenciesPopup", BuildClaimPopup<ClaimCurrenciesPopup>);
}

}  // namespace Content
