/*
 * Fills two popups by instantiating icon templates: one shows a stage's drops and enemies, the
 * other the contents of a chest. The stage popup gets its drop amounts from the caller, but reads
 * the enemies and the two percentages from the stage's CSV sheet. `selectedStageID` has to be set
 * before SetupDropIcons, which hands it to the star icon. Enemy icons start loading as they are
 * added and are unloaded in OnDestroy.
 */
#include "menus/fight/stage_popups.h"

#include <algorithm>
#include <set>

#include "foundation/csv/io.h"
#include "menus/icons/currency_icon_universal.h"
#include "menus/icons/exp_icon.h"
#include "menus/intel/enemy_icon.h"
#include "menus/shell/main_menu.h"

namespace Ostrel {

void StageInfoPopup::Initialize(Callback onComplete) {
  Popup::Initialize(std::move(onComplete));
  // Covers icons that are below the list already; SetupEnemiesAndInfo starts the loading of those
  // it adds.
  for (auto* icon : unitList->GetAllInChildren<EnemyIcon>()) icon->LoadAsync();
}

void StageInfoPopup::SetupDropIcons(int gold, int exp, int blueprint, int material, int star) {
  if (gold > 0) AddDropIcon(CurrencyTypes::GOLD, gold);
  if (exp > 0) AddExpIcon(exp);
  if (material > 0) AddDropIcon(CurrencyTypes::MATERIALS, material);
  if (blueprint > 0) AddDropIcon(CurrencyTypes::BLUEPRINTS, blueprint);
  if (star > 0) AddDropIcon(CurrencyTypes::STARS, star, selectedStageID);
}

void StageInfoPopup::AddDropIcon(CurrencyTypes currency, int amount, int stageID) {
  auto& icon = currencyPrefab->Instantiate<CurrencyIconUniversal>(DropsContent);
  icon.selectedStageID = stageID;
  icon.Setup(currency, amount);
}

void StageInfoPopup::AddExpIcon(int amount) {
  expIconPrefab->Instantiate<ExpIcon>(DropsContent).Setup(amount);
}

void StageInfoPopup::SetupEnemiesAndInfo(const std::string& stageFile) {
  CSV::Sheet sheet = CSV::IO::Read(TextAssetFile("Balance/Stages/" + stageFile));
  sheet.SetFirstRowAsHeader();

  // The battle, too, reads the two increases from the second row.
  const CSV::Row increases = sheet.GetRow(1);
  enemyAttackText->text = "Enemy Attack + " + increases.GetString("DamageMultiplier") + "%";
  enemyHpText->text = "Enemy HP + " + increases.GetString("HealthMultiplier") + "%";

  std::set<std::string> listed;
  for (const CSV::Row& row : sheet.GetRows()) {
    const std::string name = row.GetString("Name");
    // The insert fails for a name that was seen before, so each enemy gets one icon, in order of
    // first appearance. Rows A, B, A_Elite, A give the icons A and B.
    if (name.find("_Elite") != std::string::npos || !listed.insert(name).second) continue;
    auto& icon = enemyIcon->Instantiate<EnemyIcon>(unitList);
    icon.enemyID = name;
    icon.assetPath = EnemyIcon::AssetPathOf(name);
    icon.LoadAsync();
  }
}

void StageInfoPopup::OnDestroy() {
  // The list may be gone before the popup is, hence the test.
  if (unitList) {
    for (auto* icon : unitList->GetAllInChildren<EnemyIcon>(Search::IncludeInactive)) icon->Unload();
  }
  Resources::ReleaseUnused();
}

void StageRewardPopup::Setup(const SceneObject& crate, int goldAmount, int platinumAmount, int materialAmount,
                             int blueprintAmount, int qf_couponAmount) {
  // Ten canvas units in pixels: 20 at a scale factor of 2.
  const float gap = 10 * MainMenu::Instance()->Canvas->scaleFactor();
  bubble->SetPosition({crate.position().x, crate.position().y - gap, 0});

  if (goldAmount > 0) AddCurrencyPreview(CurrencyTypes::GOLD, goldAmount);
  if (materialAmount > 0) AddCurrencyPreview(CurrencyTypes::MATERIALS, materialAmount);
  if (blueprintAmount > 0) AddCurrencyPreview(CurrencyTypes::BLUEPRINTS, blueprintAmount);
  if (platinumAmount > 0) AddCurrencyPreview(CurrencyTypes::PLATINUM, platinumAmount);
  if (qf_couponAmount > 0) AddCurrencyPreview(CurrencyTypes::QF_CONSUMABLE, qf_couponAmount);
  KeepContentOnScreen(gap);
}

void StageRewardPopup::AddCurrencyPreview(CurrencyTypes currency, int amount) {
  currencyPrefab->Instantiate<CurrencyIconUniversal>(RewardContent).Setup(currency, amount);
}

void StageRewardPopup::KeepContentOnScreen(float margin) {
  // The icons were added just now, so without a forced layout the box would be measured as it was
  // before them.
  Canvas::ForceUpdateLayout();
  const Rect box = RectOf(*RewardContent).ScreenRect();
  // Each overshoot is 0 while its side keeps the margin. With a margin of 20, a box from -30 to
  // 400 on a screen 1080 wide gives 50 and 0, so the content moves 50 to the right.
  const float beyondLeft = std::max(margin - box.min.x, 0.0f);
  const float beyondRight = std::max(box.max.x + margin - static_cast<float>(Screen::Width()), 0.0f);
  RewardContent->Translate({beyondLeft - beyondRight, 0, 0});
}

}  // namespace Ostrel
