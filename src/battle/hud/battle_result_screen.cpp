/*
 * Shows how a battle ended and fills a container with icons for a payout that was settled before
 * Init is called. Init copies the payout and starts the icon run, which holds until the opening
 * animation calls SpawnDropItems. A rewarded ad, limited per day by a record in the profile,
 * grants the doubled drops and starts a second run that swaps icons. The OK button clears the
 * profile's rewardsToShow and then hands control back through the callback given to Init.
 */
#include "battle/hud/battle_result_screen.h"

#include "battle/weapons/player_weapons.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/text/formatting.h"
#include "menus/gear/inventory_item_icon.h"
#include "menus/icons/currency_icon_universal.h"
#include "player/library/item_library.h"
#include "player/profile/player_profile.h"

using Ostrel::CurrencyTypes;
using Ostrel::PlayerProfile;

namespace {

constexpr int kDoubleAdsADay = 3;
constexpr Color kDefeatGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void BattleResultScreen::OnDisable() {
  RewardedAds::RemoveListener(this);
  if (dropContainer) EmptyDropContainer();
  if (DropManager* drops = InstanceOf<DropManager>()) drops->earnedDrops.clear();
}

void BattleResultScreen::Init(std::function<void()> completedCallback, int stageNumber,
                              const DropManager::Payout& payout, const PlayerWeapons& playerWeapons) {
  onRewardSequenceCompleted_ = std::move(completedCallback);
  stageNumber_ = stageNumber;
  payout_ = payout;
  // Both flags are cleared before the run starts, because GainDrops would not wait for the
  // animation if spawnDropItems_ were still set from an earlier battle.
  spawnDropItems_ = rewardevideoWatched_ = false;
  StartRoutine(GainDrops(false));
  SetHeader(payout.win);
  SetWeaponStats(playerWeapons);

  const Ostrel::AdFrequencyCapInfo cap = ShownCap();
  adsDisabled_ |= cap.count >= cap.dailyMaxCount;
  UpdateDoubleCounterText();
  AdButton->SetDisabled(adsDisabled_ || !RewardedAds::Instance().AdsLoaded);
}

void BattleResultScreen::SetHeader(bool win) {
  headerText->text = win ? "Victory!" : "Defeat";
  headerText->color = win ? Color::White() : kDefeatGrey;
  risingSun->SetActive(win);
}

void BattleResultScreen::SetWeaponStats(const PlayerWeapons& playerWeapons) {
  float total = 0;
  for (const WeaponBase* weapon : playerWeapons.weapons) total += static_cast<float>(weapon->totalDamageDone);

  for (std::size_t i = 0; i < weapons.size(); ++i) {
    const WeaponRow& row = weapons[i];
    row.row->SetActive(i < playerWeapons.weapons.size());
    // The state just set doubles as the bounds check for the index below. Weapons beyond the last
    // row are not listed, though their damage counts in the total.
    if (!row.row->activeSelf()) continue;

    const WeaponBase& weapon = *playerWeapons.weapons[i];
    // Damage of 300 and 100 gives shares of 0.75 and 0.25. When nothing did damage the share is 0,
    // which avoids a division by zero.
    const float share = total > 0 ? static_cast<float>(weapon.totalDamageDone) / total : 0;
    row.icon->sprite = weaponSprites->Get(weapon.libraryWeapon->blueprintIconName());
    row.name->text = weapon.libraryWeapon->displayName;
    row.level->object().SetActive(weapon.upgradeCounter > 0);
    row.level->text = ToText(weapon.upgradeCounter);
    row.damage->text = FormatNumber(weapon.totalDamageDone, "N0", kGermanSeparators);
    row.percent->text = "( " + FormatNumber(share * 100, "F1") + "% )";
    row.share->fillAmount = share;
  }
}

Routine BattleResultScreen::GainDrops(bool doubled) {
  while (!spawnDropItems_) co_await EndOfFrame();
  for (const CurrencyTypes currency : kDropOrder) {
    const auto drop = payout_.drops.find(currency);
    // Stars are skipped here because they follow below as item icons from payout_.stars.
    if (drop == payout_.drops.end() || currency == CurrencyTypes::STARS) continue;
    if (doubled && !DropManager::IsDoubled(currency)) continue;
    // Looked up before the new icon is added, since afterwards the search could find the new one.
    SceneObject* const single = doubled ? ShownIcon(currency) : nullptr;
    SceneObject& icon =
        AddDropIcon(currency, doubled ? drop->second.amount * 2 : drop->second.amount, drop->second.subID);
    // The doubled amount takes the place of the one it doubles.
    if (single) {
      icon.SetSiblingIndex(single->siblingIndex());
      single->Destroy();
    }
    co_await RealSeconds(dropDelay);
  }
  if (doubled) co_return;
  for (const Ostrel::ItemPtr& star : payout_.stars) {
    InventoryItemPrefab->Instantiate<Ostrel::InventoryItemIcon>(dropContainer).Setup(star, true);
    co_await RealSeconds(dropDelay);
  }
}

void BattleResultScreen::OnOkButtonPressed() {
  PlaySoundFX("MenuClick");
  Ostrel::Exchange::Make([] {
    Ostrel::ProfileData& data = *PlayerProfile::instance().profileData;
    data.rewardsToShow = {};
    data.Save();
  });
  if (onRewardSequenceCompleted_) onRewardSequenceCompleted_();
}

Ostrel::AdFrequencyCapInfo& BattleResultScreen::DailyCap() {
  return PlayerProfile::instance()
      .profileData->adFrequencyCapInfoList.try_emplace(AdID, ShownCap())
      .first->second;
}

// The record is made only by the first ad watched, in its exchange; until then the cap is a fresh one. A
// count above the cap counts as the cap.
Ostrel::AdFrequencyCapInfo BattleResultScreen::ShownCap() {
  const auto& caps = PlayerProfile::instance().profileData->adFrequencyCapInfoList;
  const auto found = caps.find(AdID);
  Ostrel::AdFrequencyCapInfo cap =
      found != caps.end() ? found->second
                          : Ostrel::AdFrequencyCapInfo{.ID = AdID, .dailyMaxCount = kDoubleAdsADay};
  // A stored count of 5 with a maximum of 3 is read as 3, so the counter shows "0/3 left" and not
  // a negative number.
  cap.count = std::min(cap.count, cap.dailyMaxCount);
  return cap;
}

void BattleResultScreen::UpdateDoubleCounterText() {
  const Ostrel::AdFrequencyCapInfo cap = ShownCap();
  doubleAdCounter->text = fmt::format("{0}/{1} left", cap.dailyMaxCount - cap.count, cap.dailyMaxCount);
}

void BattleResultScreen::OnAdLoaded() {
  // An ad that loads after the doubling, or with the cap reached, must not bring the button back.
  if (!rewardevideoWatched_ && !adsDisabled_) AdButton->SetDisabled(false);
}

void BattleResultScreen::OnDoubleDropsButtonPressed() {
  PlaySoundFX("MenuClick");
  RewardedAds::Instance().ShowRewardedAd(*this, [this] { OnRewardedVideoWatched(); });
}

void BattleResultScreen::OnRewardedVideoWatched() {
  // If the ad's callback comes when the screen is no longer active, nothing is counted or granted.
  if (!isActiveAndEnabled()) return;
  {
    // The exchange lasts to the end of this block, so that the count, the save and the grant fall
    // within it and the display is updated after it.
    const Ostrel::Exchange exchange;
    Ostrel::AdFrequencyCapInfo& cap = DailyCap();
    cap.lastTimeWatched = DateTime::Now();
    cap.count = std::min(cap.count, cap.dailyMaxCount) + 1;
    PlayerProfile::instance().profileData->Save();
    DropManager::Instance().GrantDoubledDrops();
  }
  UpdateDoubleCounterText();
  rewardevideoWatched_ = true;
  AdButton->SetDisabled(true);
  StartRoutine(GainDrops(true));
}

SceneObject* BattleResultScreen::ShownIcon(CurrencyTypes currency) const {
  for (SceneObject* icon : dropContainer->children()) {
    const auto* shown = icon->Get<CurrencyIconUniversal>();
    if (shown && shown->currency == currency) return icon;
  }
  return nullptr;
}
