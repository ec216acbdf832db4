// The templates of a stage's information and of a chest's preview.
#include "menus/fight/stage_popups.h"

#include "content/menus/base/enemy_icon.h"
#include "content/menus/fight/fight_page.h"
#include "content/menus/popups.h"
#include "content/menus/reward_icons.h"

namespace Content {

using namespace Theme;

namespace {

// Returns just the text for the popup to fill. The card's width is 0 because the row shares its
// width equally among its children.
Widget<Text> AddIncrease(SceneObject& row, std::string name, std::string_view art) {
  const auto card = Panel(row, std::move(name)).Size(0, 90);
  return IconWithText(card, "Increase", art, "", kLabel.Sized(32)).text;
}

// Builds the frame with empty lists and hands the popup the templates for the icons that go into
// them.
void BuildStageInfo(SceneObject& root, Ostrel::StageInfoPopup& popup) {
  const PopupFrame frame = FramedPopup(root, "", {1000, 1200});
  frame.OnClose(popup, [&popup] { popup.PlayCloseAnimation(); });
  popup.title = frame.title;
  popup.animator = AddHideAnimation(popup);
  popup.currencyPrefab = RewardIconTemplate();
  popup.expIconPrefab = ExpIconTemplate();
  popup.enemyIcon = EnemyIconTemplate();

  SectionTitle(frame.body, "DropsTitle", "Spoils");
  // Takes 80 to 290 from the top, so the enemies, who start at 320, are 30 below.
  popup.DropsContent = Panel(frame.body, "Drops", Well()).Top(210, 80).Row(kGap);

  const Node enemies = Group(frame.body, "Enemies").Fill({.top = 320});
  SectionTitle(enemies, "Title", "Enemies");
  // The lower inset of 120 leaves room for the row of increases, which is 90 high, and a space of
  // 30.
  const ScrollParts list =
      ScrollList(Panel(enemies, "Well", Well()).Fill({.top = 80, .bottom = 120}), "List");
  list.view.Fill(6);
  // Four icons of 200 make 800, so three gaps and two margins must fit into what the window has
  // left.
  popup.unitList = list.content.Grid(kEnemyIconSize, kGap, 4, Anchor::kTop, Insets::All(kMargin)).FitHeight();

  const Node increases = Group(enemies, "Increases").Bottom(90).Row(kGap).ShareEqually();
  popup.enemyAttackText = AddIncrease(increases, "Attack", "Icons/Ui/Swords");
  popup.enemyHpText = AddIncrease(increases, "Health", "Icons/Ui/Heart");
}

// A speech bubble above the chest.
void BuildStageReward(SceneObject& root, Ostrel::StageRewardPopup& popup) {
  constexpr float kAboveChest = 136;
  // Added before the bubble, so it lies behind it.
  ContentBlocker(popup);
  // A point without a size: the tip and the box are placed relative to it, so moving this one node
  // moves the whole bubble.
  const Node bubble = Group(root, "Bubble").Centered({0, 0});
  Motion::FadeIn(bubble);
  // A square turned by 45 degrees whose centre is 4 above the box's lower edge. The box is added
  // later and covers the upper half, so a triangle of about 33 shows beneath it.
  Panel(bubble, "Tip", Flat(kAmber, 6)).Centered({52, 52}, {0, kAboveChest + 4}).Turned(45);

  ShapeStyle style = Window();
  style.borderTop = kAmber;
  style.borderBottom = kAmber;
  const auto box =
      Panel(bubble, "Contents", style).At(Anchor::kBottom, {0, kAboveChest}, {0, 210}).BlockTaps();
  popup.bubble = bubble;
  // The box starts with no width and grows with the rewards, staying centred over the tip.
  popup.RewardContent = box.Row(kGap, Anchor::kCenter, Insets::Sides(26, 0)).FitWidth();
  popup.currencyPrefab = RewardIconTemplate();
}

}  // namespace

// Popups are registered by name, so these strings must match the ones used to open them.
void RegisterStagePopups() {
  RegisterPopup("StageInfoPopup", BuildStageInfo);
  RegisterPopup("StageRewardPopup", BuildStageReward);
}

}  // namespace Content
