/*
 * Registers the builders of the scene "HUD" and of the boss bar's template. BuildHud puts a
 * HUDController on the canvas and passes it to the functions of hud_parts.h, which fill in its
 * fields as they build. Their order is the drawing order, so the popups and the result come last
 * and lie over the battle's bars. CardIcons, AddBackdrop and AdButton are pieces for the screens
 * to share.
 */
#include "content/hud/hud_scene.h"

#include "battle/hud/enemy_health_bar.h"
#include "content/hud/hud_parts.h"
#include "content/menus/reward_icons.h"

namespace Content {
namespace {

constexpr std::string_view kEffectIcons[] = {
    "Area",   "Armor",     "Chain",     "Cooldown", "Critical", "Damage", "Duration", "FireRate",
    "Freeze", "Knockback", "Multishot", "Pierce",   "Poison",   "Range",  "Reflect",  "Repair",
    "Shield", "Shred",     "Slow",      "Speed",    "Split",    "Stun",   "Weaken"};

// From the bottom up.
void BuildHud(Scene& scene) {
  SceneObject& root = scene.AddRoot("HUD");
  HUDController& hud = ScreenCanvas(root, Theme::kHudOrder).Add<HUDController>();
  hud.enemyHealthbarContainer = Group(root, "BossBars");
  AddTopBar(root, hud);
  AddWallStatus(root, hud);
  AddDamageNumbers(root, hud);
  AddBanners(root, hud);
  AddPausePopup(root, hud);
  AddUpgradePopup(root, hud);
  AddBossRewardScreen(root, hud);
  AddResultScreen(root, hud);
}

}  // namespace

Asset<Ostrel::Utils::SpriteBucket> CardIcons() {
  return Resources::Cached("HUD/Icons", [] {
    // A copy: entries pushed into the original would also turn up in the bucket that the weapon
    // slots and result rows hold.
    Ostrel::Utils::SpriteBucket icons = *WeaponSprites();
    icons.entries.push_back({"Wall", Sprite::Load("Icons/Weapons/Wall")});
    icons.entries.push_back({"missing", Sprite::Load("Icons/Ui/Warning")});
    for (const std::string_view name : kEffectIcons) {
      // The name serves as key and as file: "Area" loads "Icons/Effects/Area".
      icons.entries.push_back({std::string(name), Sprite::Load(fmt::format("Icons/Effects/{}", name))});
    }
    return icons;
  });
}

void AddBackdrop(SceneObject& screen) {
  Solid(screen, "Backdrop", Theme::kInk.WithAlpha(0.94f)).BlockTaps();
  Glow(screen, "Light", Theme::kBlue.WithAlpha(0.3f)).Fill(Insets::Sides(-400, 0));
}

Widget<UIStateButton> AdButton(SceneObject& parent, std::string name, std::string label) {
  const auto button = BlankButton(parent, std::move(name), Theme::kViolet);
  IconWithText(*button->content, "Offer", "Icons/Ui/Ad", std::move(label), Theme::kHeading);
  return button;
}

void RegisterHud() {
  RegisterTemplate(EnemyHealthBar::kTemplatePath, BuildBossHealthBar);
  Scenes::Register("HUD", BuildHud);
}

}  // namespace Content
