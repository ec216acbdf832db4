#include "content/menus/shell/menu_scene.h"

#include "content/audio/sound_setup.h"
#include "content/menus/base/base_page.h"
#include "content/menus/fight/fight_page.h"
#include "content/menus/gear/gear_page.h"
#include "content/menus/settings/login_view.h"
#include "content/menus/shell/level_up_popup.h"
#include "content/menus/shell/menu_bars.h"
#include "content/menus/store/store_page.h"
#include "foundation/data/text_asset_file.h"
#include "menus/gifts/interaction_gift_loader.h"
#include "player/stages/stage_economy.h"
#include "services/store/in_app_purchase_handler.h"

namespace Content {

using namespace Theme;

namespace {

// A little longer than the music takes to fade out, so that the next piece starts after it.
constexpr float kSlideSeconds = 0.55f;

// Goes from `from` to `to`, where 1 is shown and 0 hidden.
AnimationClip Slide(float from, float to) {
  const auto between = [&](float hidden, float shown) -> Curve {
    return {{0, std::lerp(hidden, shown, from)}, {kSlideSeconds, std::lerp(hidden, shown, to), Ease::Smooth}};
  };
  constexpr float kOverhang = 60;
  return AnimationClip::Once(kSlideSeconds)
      .Pose("Screen/TopBar", Channel::MoveY, between(kTopBarHeight + kOverhang, 0))
      .Pose("Screen/Navigation", Channel::MoveY, between(-kNavigationHeight - kOverhang, 0))
      .Value("Screen/Backdrop", SetOpacity, between(0, 1))
      .Value("Screen/Pages", SetOpacity, between(0, 1))
      .Value("Screen", Motion::SetInteractable, {{0, 0}, {kSlideSeconds - 0.01f, 0}, {kSlideSeconds, to}})
      .Active("Screen", {{0, 1}, {kSlideSeconds - 0.01f, 1}, {kSlideSeconds, to}});
}

AnimatorGraph ShellGraph() {
  // The wait lets a first run hide the menus before their music has begun.
  constexpr float kOpeningWait = 0.1f;
  AnimatorGraph graph;
  graph.State("Opening", AnimationClip::Once(kOpeningWait).Raise(kOpeningWait, "FullyVisible"));
  graph.State("Hiding", Slide(1, 0).Raise(kSlideSeconds, "FullyHidden"));
  graph.State("Showing", Slide(0, 1).Raise(kSlideSeconds, "FullyVisible"));
  return graph.FromAny("Hiding", When::False("Show")).From("Hiding", "Showing", When::True("Show"));
}

std::string TextAsset(std::string_view path) {
  return TextAssetFile(std::string(path)).ReadAllText().value_or("");
}

void BuildServices(Scene& scene) {
  AddSoundManager(scene.AddRoot("SoundManager"));
  scene.AddRoot("StageEconomy").Add<StageEconomy>(TextAsset(StageEconomy::kDataPath));
  scene.AddRoot("Gifts").Add<InteractionGiftLoader>().InteractiongiftsJSON =
      TextAsset(InteractionGiftLoader::kDataPath);
  scene.AddRoot("Purchases").Add<Ostrel::InAppPurchaseHandler>();
}

void BuildScene(Scene& scene) {
  BuildServices(scene);

  SceneObject& root = scene.AddRoot("MainMenu");
  auto& menu = root.Add<MainMenu>();
  menu.Canvas = ScreenCanvas(root, kMenuOrder);
  menu.eventSystem = scene.AddRoot("EventSystem").Add<EventSystem>();
  menu.animator = root.Add<Animator>(MakeAsset(ShellGraph()), TimeBase::Real);
  menu.animator->SetBool("Show", true);
  menu.animator->On("FullyHidden").Subscribe(menu, &MainMenu::FullyHidden);
  menu.animator->On("FullyVisible").Subscribe(menu, &MainMenu::FullyVisible);

  const Node screen = Group(root, "Screen");
  Picture(screen, "Backdrop", "Backdrops/Menu").BlockTaps()->fit = Image::Fit::Cover;
  const auto pages = Deck(screen, "Pages").Fill({.top = kTopBarHeight, .bottom = kNavigationHeight});
  // Left to itself the deck would hide the pages before they are created. The tabs switch it all the same.
  pages->SetEnabled(false);
  menu.menuDeck = pages;
  BuildTopBar(screen, menu);
  const NavigationTabs tabs = BuildNavigation(screen, menu);

  menu.shopMenu = BuildStorePage(Group(pages, "Shop"));
  menu.shopMenu->mainButton = tabs.shop;

  menu.gearMenu = BuildGearPage(Group(pages, "Gear"));
  menu.gearMenu->mainButton = tabs.gear;

  menu.fightMenu = BuildFightPage(Group(pages, "Fight"));

  menu.baseMenu = BuildBasePage(Group(pages, "Base"));
  menu.baseMenu->mainButton = tabs.base;

  // Over the bars, which its scrim covers; its button lies under the commander on the fight page.
  BuildLoginScreen(Group(screen, "Login"), *menu.fightMenu->object().Find(kSignInPlace));
}

}  // namespace

void RegisterMenuScene() {
  Scenes::Register("MainMenu", BuildScene);
  RegisterStageCard();
  RegisterStagePopups();
  RegisterDeveloperPopup();
  RegisterLevelUpPopup();
}

}  // namespace Content
