/*
 * Plays the game through its own screens: it waits on the driver until a screen is ready, taps
 * buttons or calls their handlers, and reads the outcome from the profile. Run alternates between
 * the menus, where it claims, spends and selects a stage, and PlayBattle, which watches one battle
 * to its end and adds it to battles_. The next stage depends on triesAt_ and on the last entry of
 * battles_, so both must be up to date before the loop goes round. When loading, a battle, the
 * menus or the stamina take too long, the run ends with a runtime_error.
 */
#include "campaign/campaign_player.h"

#include <fmt/format.h>

#include "battle/hud/hud_controller.h"
#include "battle/weapons/player_weapons.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/inspection.h"
#include "menus/armory/armory_menu.h"
#include "menus/armory/weapon_card.h"
#include "menus/armory/weapon_info_popup.h"
#include "menus/fight/fight_menu.h"
#include "menus/gear/gear_icon.h"
#include "menus/gear/gear_menu.h"
#include "menus/gear/gear_states.h"
#include "menus/gear/inventory_item_icon.h"
#include "menus/gear/star_info_popup.h"
#include "menus/popups/popup_manager.h"
#include "menus/shell/bottom_navigation_button.h"
#include "menus/shell/main_menu.h"
#include "player/library/item_library.h"
#include "player/library/library_gear.h"
#include "player/library/library_star.h"
#include "player/library/library_weapon.h"
#include "player/profile/player_profile.h"
#include "player/stages/stage_economy.h"

namespace {

using Ostrel::CurrencyTypes;
using Ostrel::PlayerProfile;

// How often the player looks at the battle, and how long it gives a screen to settle after a tap.
constexpr float kGlance = 0.25f;
// Used after taps in the menus, while a battle is watched at the shorter kGlance.
constexpr float kSettle = 0.4f;
// Long enough for any battle, paused screens included.
constexpr float kLongestBattle = 1200;

PlayerProfile& Profile() { return PlayerProfile::instance(); }
Ostrel::PlayerWallet& Wallet() { return *Profile().wallet; }

// A null reference counts as not shown, so callers need no check of their own.
template <class T>
bool Shown(const Ref<T>& screen) {
  return screen && screen->object().activeInScene();
}

std::size_t OpenPopups() {
  auto* popups = Ostrel::PopupManager::instance();
  return popups ? popups->activePopups.size() : 0;
}

// A weapon's name without its kind: "AutoCannon".
std::string ShortName(std::string_view weaponID) {
  const auto dot = weaponID.find('.');
  return std::string(dot == weaponID.npos ? weaponID : weaponID.substr(dot + 1));
}

std::string FormatMinutes(float seconds) {
  // Rounds before splitting, so 59.6 seconds give 1:00 and not 0:60.
  const int whole = static_cast<int>(std::lround(seconds));
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

// What the preferred rule thinks of a card: a new weapon first, then a weapon's upgrade, then the wall.
int Preference(const Ostrel::WeaponUpgradeChoise& choice) {
  if (choice.isWeapon()) return 3;
  if (choice.isUpgrade()) return 2;
  if (choice.isWall()) return 1;
  return 0;
}

}  // namespace

CampaignPlayer::CampaignPlayer(Driver& driver, Options options, std::ostream& out)
    : driver_(driver), options_(options), out_(out), cardRandom_(options.seed ^ 0x63617264) {}

int CampaignPlayer::stagesWon() const { return Profile().progression->GetLastUnlockedStage(); }

void CampaignPlayer::Run() {
  if (!driver_.WaitFor([] { return !Scenes::Find("LoadingScreen") && EventSystem::Current(); }, 30)) {
    throw std::runtime_error("the game did not finish loading");
  }
  // Runs while battles_ is still empty, so the tabs open from the start are noted with battle 0.
  NoteUnlocks();
  // A new player is put straight into the first battle.
  if (HUDController::instance() && HUDController::instance()->StageNumber() >= 0)
    PlayBattle(0, ++triesAt_[0]);

  while (stagesWon() < options_.stages) {
    WaitForMenus();
    CloseRewardPopups();
    if (options_.upgrades) {
      ClaimChests();
      Spend();
    }
    // From the second loss in a row on, the player wins some spoils on the stage before between the tries.
    const int frontier = stagesWon();
    // A reference into the map, so the increment below is what later passes read. With 12 tries
    // allowed, the loop ends before a thirteenth.
    int& tries = triesAt_[frontier];
    if (tries >= options_.triesPerStage) break;
    // With stage index 4 lost twice in a row, this pass plays index 3 as attempt 0 and leaves
    // tries at 2. On the next pass the last battle is of index 3, so index 4 gets its third try.
    // Another loss there brings another replay. Two tries mean that battles_ has entries, so
    // back() is valid.
    const bool replay = frontier > 0 && tries >= 2 && battles_.back().stage == frontier;
    const int stage = replay ? frontier - 1 : frontier;
    const int attempt = replay ? 0 : ++tries;
    OpenTab("Campaign");
    SelectStage(stage);
    // Comes after the stage is selected and before the fight button, since the cost depends on the
    // stage and must be in the wallet when the button is pressed.
    RestForStamina(StageEconomy::GetEnergyCostForStage(stage));
    MainMenu::Instance()->fightMenu->OnFightButtonPressed();
    PlayBattle(stage, attempt);
  }
  WaitForMenus();
  CloseRewardPopups();
}

void CampaignPlayer::WaitForMenus() {
  if (!driver_.WaitFor(
          [] {
            const MainMenu* menu = MainMenu::Instance();
            return menu && menu->mainMenuVisible && EventSystem::Current();
          },
          30)) {
    throw std::runtime_error("the menus did not come back");
  }
  // The menu can be visible a little before it has settled, so callers get one more second before
  // they tap.
  driver_.Wait(1);
}

// Follows a battle by polling until the result screen shows, takes the figures, leaves by OK and
// records the battle. An attempt of 0 marks a replay, which changes how a win is told.
void CampaignPlayer::PlayBattle(int stage, int attempt) {
  if (!driver_.WaitFor([] { return HUDController::instance() && HUDController::instance()->Stage(); }, 10)) {
    throw std::runtime_error(fmt::format("the battle of stage {} did not start", stage + 1));
  }
  HUDController& hud = *HUDController::instance();
  Battle battle;
  battle.number = static_cast<int>(battles_.size()) + 1;
  battle.stage = stage;
  battle.attempt = attempt;
  std::map<std::string, float> equippedAt;

  float elapsed = 0;
  while (!Shown(hud.battleResultScreen)) {
    if (elapsed > kLongestBattle) {
      std::string seen;
      // The texts on the screen go into the error, to show what the battle was stuck on.
      for (const VisibleText& visible : VisibleTexts()) seen += " [" + visible.text + "]";
      throw std::runtime_error(
          fmt::format("the battle of stage {} does not end; the screen shows{}", stage + 1, seen));
    }
    if (const auto* weapons = Scenes::FindFirst<PlayerWeapons>()) {
      for (const auto& weapon : weapons->weapons) {
        // try_emplace keeps the first sighting, so a weapon seen again at a later look does not
        // lose its start time.
        if (weapon) equippedAt.try_emplace(weapon->inventoryItemID, elapsed);
      }
    }
    // An elite's reward may open over a deal of cards, and is closed first.
    if (Shown(hud.bossRewardScreen)) {
      if (driver_.Sees("Continue")) driver_.Tap("Continue");
    } else if (Shown(hud.upgradeWeaponsPopup) && !hud.upgradeCards.empty()) {
      // Gives the cards a second to come in. The popup may have closed or a reward may have opened
      // over it meanwhile, hence the second check before a card is picked.
      driver_.Wait(1);
      elapsed += 1;
      if (Shown(hud.upgradeWeaponsPopup) && !Shown(hud.bossRewardScreen)) PickCard(hud);
    }
    driver_.Wait(kGlance);
    // The battle's length is the sum of the waits asked for here and above; a tap adds nothing to
    // it.
    elapsed += kGlance;
  }

  battle.seconds = elapsed;
  // The figures are taken while the result screen is still up, before OK leads back to the menus.
  if (const auto* weapons = Scenes::FindFirst<PlayerWeapons>()) {
    // No health value counts as a fallen wall, and a value below zero is raised to zero.
    battle.wallLeft = std::max(weapons->WallHealthFraction().value_or(0), 0.0f);
    for (const auto& weapon : weapons->weapons) {
      if (!weapon) continue;
      WeaponDamage damage;
      damage.weapon = weapon->inventoryItemID;
      damage.damage = weapon->TotalDamageDone();
      // A weapon first seen at 30 seconds in a battle of 90 was equipped for 60. The start is
      // exact only to the interval between two looks.
      damage.secondsEquipped = elapsed - equippedAt[weapon->inventoryItemID];
      // The level comes from the inventory; a weapon that is not found there keeps level 1.
      if (const auto item = Profile().inventory->GetWeaponByID(weapon->inventoryItemID)) {
        damage.level = item->level;
      }
      battle.weapons.push_back(damage);
    }
  }

  driver_.Until("OK", 30);
  driver_.Wait(1);
  driver_.Tap("OK");
  // The profile is read only once the menus are back, both for the win and for the player's level.
  WaitForMenus();
  // A stage that was won before tells nothing by its progress, but a wall left standing is a win.
  battle.won =
      attempt == 0 ? battle.wallLeft > 0 : Profile().progression->GetCompletionPercent(stage) > 0.001f;
  battle.playerLevel = Profile().profileData->level();
  battles_.push_back(battle);
  // Must follow push_back, because the size of battles_ is then the number of the battle just
  // played.
  NoteUnlocks();

  // Summed first, as each share is a part of the whole. When no weapon did damage the shares print
  // as 0% instead of dividing by zero.
  long long total = 0;
  for (const WeaponDamage& weapon : battle.weapons) total += weapon.damage;
  std::string shares;
  for (const WeaponDamage& weapon : battle.weapons) {
    shares += fmt::format(" {} {}%", ShortName(weapon.weapon),
                          total > 0 ? std::lround(100.0 * weapon.damage / total) : 0);
  }
  out_ << fmt::format(
              "battle {:2}  stage {:2}  {:6}  {}  {}  wall {:3}%  level {:2}  attack {:4}  gold {:5} |{}\n",
              battle.number, stage + 1, attempt == 0 ? "replay" : fmt::format("try {}", attempt),
              battle.won ? "won " : "lost", FormatMinutes(battle.seconds), std::lround(100 * battle.wallLeft),
              battle.playerLevel, Profile().inventory->GetTotalAttackPower(),
              Wallet().GetAmount(CurrencyTypes::GOLD), shares)
       << std::flush;
}

// Chooses among the cards that are active now, by the rule in the options, and taps one. When none
// is active it does nothing, and PlayBattle tries again at a later look.
void CampaignPlayer::PickCard(HUDController& hud) {
  std::vector<WeaponUpgradeCard*> cards;
  for (const auto& card : hud.upgradeCards) {
    if (card && card->object().activeInScene()) cards.push_back(card.get());
  }
  if (cards.empty()) return;
  WeaponUpgradeCard* chosen = cards.front();
  switch (options_.cards) {
    case CardRule::kFirst: break;
    case CardRule::kRandom: chosen = cards[cardRandom_.Range(0, static_cast<int>(cards.size()))]; break;
    case CardRule::kPreferred:
      for (WeaponUpgradeCard* card : cards) {
        // Only a strictly better card replaces the choice, so the first of equals wins: of an
        // upgrade and two new weapons, in that order, the second card is taken.
        if (Preference(card->weaponUpgrade) > Preference(chosen->weaponUpgrade)) chosen = card;
      }
      break;
  }
  driver_.Tap(chosen->object());
}

void CampaignPlayer::CloseRewardPopups() {
  // Claim and level-up popups queue up after a battle; each is closed by its one button.
  for (int guard = 0; OpenPopups() > 0 && guard < 40; ++guard) {
    driver_.Wait(kSettle);
    for (const char* button : {"Continue", "Claim", "OK", "Close"}) {
      if (driver_.Sees(button)) {
        driver_.Tap(button);
        break;
      }
    }
    driver_.Wait(kSettle);
  }
  // What the buttons could not close is closed directly, from the back of the list, so that no
  // popup is left when this returns.
  while (OpenPopups() > 0) {
    Ostrel::PopupManager::instance()->activePopups.back()->ForceClose();
    driver_.Wait(1);
  }
}

void CampaignPlayer::ClaimChests() {
  FightMenu& fight = *MainMenu::Instance()->fightMenu;
  for (const auto& card : fight.stageCards) {
    for (const auto& chest : card->Rewards) {
      // Looks at the chests of every stage card, not just those of the selected stage.
      if (!chest->claimable || chest->claimed) continue;
      chest->OnButtonClicked();
      driver_.Wait(kSettle);
      // The popups of one chest are closed before the next chest is clicked.
      CloseRewardPopups();
    }
  }
}

void CampaignPlayer::Spend() {
  Research();
  UpgradeCheapest();
  EquipStars();
}

void CampaignPlayer::OpenTab(const std::string& label) {
  for (const BottomNavigationButton* tab : Scenes::FindAll<BottomNavigationButton>()) {
    // Returns without a tap when the tab's button is disabled. It does not promise that the menu
    // is there, so the methods that spend look up their menu and give up if it is null.
    if (tab->buttonText == label && tab->button->isDisabled()) return;
  }
  driver_.Tap(label);
  driver_.Wait(kSettle);
}

void CampaignPlayer::Research() {
  OpenTab("Base");
  auto* armory = Scenes::FindFirst<Ostrel::ArmoryMenu>();
  if (!armory) return;
  // The cost is asked for again on each pass. If a click leaves the amount of TECH as it was or
  // higher, the loop stops, since it would otherwise repeat that click without end.
  while (Wallet().CanAfford(armory->techCost(), CurrencyTypes::TECH)) {
    const int before = Wallet().GetAmount(CurrencyTypes::TECH);
    armory->OnClickResearch();
    driver_.Wait(kSettle);
    if (Wallet().GetAmount(CurrencyTypes::TECH) >= before) break;
  }
  CloseRewardPopups();
}

void CampaignPlayer::UpgradeCheapest() {
  // Of every weapon and gear piece that can be paid for now, the one that costs the least gold, until none.
  for (int guard = 0; guard < 200; ++guard) {
    int bestGold = std::numeric_limits<int>::max();
    Ostrel::ItemPtr bestWeapon;
    std::optional<Ostrel::LoadoutSlotType> bestGear;
    for (const Ostrel::ItemPtr& weapon : Profile().inventory->GetAvalibleWeapons()) {
      const auto price = weapon->GetLibraryItem<Ostrel::LibraryWeapon>()->GetUpgradePrice(weapon->level);
      // An item without a price is passed over. CanAfford looks at the whole price, but only gold
      // ranks the items, and on a tie the one found first stays, so weapons go before gear.
      if (!price || !Wallet().CanAfford(*price) || price->gold >= bestGold) continue;
      bestGold = price->gold;
      bestWeapon = weapon;
    }
    for (const Ostrel::LoadoutSlotType type : Ostrel::kWearableSlots) {
      const Ostrel::ItemPtr gear = Profile().inventory->GetGearItem(type);
      if (!gear) continue;
      const auto price = gear->GetLibraryItem<Ostrel::LibraryGear>()->GetUpgradePrice(gear->level);
      if (!price || !Wallet().CanAfford(*price) || price->gold >= bestGold) continue;
      bestGold = price->gold;
      // Cleared because the weapon is tested first below. After a weapon at 100 gold and a gear
      // piece at 80, only bestGear may decide.
      bestWeapon = nullptr;
      bestGear = type;
    }

    if (bestWeapon) {
      OpenTab("Base");
      auto* armory = Scenes::FindFirst<Ostrel::ArmoryMenu>();
      if (!armory) return;
      const auto card = std::ranges::find_if(armory->weaponCards,
                                             [&](const auto& card) { return card->IsCardFor(bestWeapon); });
      // Returns instead of going on, as nothing has been bought and the next pass would choose the
      // same weapon again.
      if (card == armory->weaponCards.end()) return;
      (*card)->OnClick();
      driver_.Wait(kSettle);
      auto* popup = Scenes::FindFirst<Ostrel::WeaponInfoPopup>();
      if (!popup) return;
      popup->OnClickUpgrade();
      popup->Close();
      driver_.Wait(kSettle);
    } else if (bestGear) {
      OpenTab("Gear");
      auto* gear = Scenes::FindFirst<Ostrel::GearMenu>();
      if (!gear) return;
      const auto icon = std::ranges::find_if(gear->gearIcons,
                                             [&](const auto& icon) { return icon->gearSlot == *bestGear; });
      // A refused upgrade also ends the spending, for the same choice would come up on the next
      // pass.
      if (icon == gear->gearIcons.end() || !(*icon)->QuickUpgrade()) return;
      driver_.Wait(kSettle);
    } else {
      break;
    }
  }
  CloseRewardPopups();
}

void CampaignPlayer::EquipStars() {
  OpenTab("Gear");
  auto* gear = Scenes::FindFirst<Ostrel::GearMenu>();
  if (!gear) return;
  // Combining comes before equipping, so the stars gathered below include what it produced.
  if (driver_.Sees("Quick Combine") && !Profile().inventory->GetQuickCombineGroups().empty()) {
    driver_.Tap("Quick Combine");
    driver_.Wait(kSettle);
    if (driver_.Sees("Combine")) {
      driver_.Tap("Combine");
      driver_.Wait(kSettle);
    }
    CloseRewardPopups();
  }
  // The best stars first, each where it fits; a full slot keeps what it has.
  std::vector<Ostrel::ItemPtr> stars;
  // Gathered into a list of their own, so that the clicks below do not happen while the
  // inventory's list is being walked.
  for (const Ostrel::ItemPtr& item : Profile().inventory->items) {
    if (item->GetLibraryItem<Ostrel::LibraryStar>() && !Ostrel::ActiveLoadout().IsItemEquipped(*item)) {
      stars.push_back(item);
    }
  }
  // Highest level first: a lower star equipped earlier could take a slot that a better one needs.
  std::ranges::sort(stars, std::greater{}, [](const Ostrel::ItemPtr& star) { return star->level; });
  for (const Ostrel::ItemPtr& star : stars) {
    // Asked for again for each star, since the one before it may have just been equipped.
    const Ostrel::Loadout& loadout = Ostrel::ActiveLoadout();
    if (loadout.HaveBetterStarEquipped(*star) || loadout.HaveEqualStarEquipped(*star)) continue;
    Ostrel::InventoryItemIcon* icon = nullptr;
    // The icons are looked up anew for each star, and a star without an icon in the list is
    // skipped.
    for (auto* candidate : gear->itemList->GetAllInChildren<Ostrel::InventoryItemIcon>()) {
      if (candidate->inventoryItem == star) icon = candidate;
    }
    if (!icon) continue;
    icon->OnClick();
    driver_.Wait(kSettle);
    if (auto* popup = Scenes::FindFirst<Ostrel::StarInfoPopup>()) {
      popup->OnClickEquip();
      driver_.Wait(kSettle);
    }
    CloseRewardPopups();
  }
}

void CampaignPlayer::SelectStage(int stage) {
  FightMenu& fight = *MainMenu::Instance()->fightMenu;
  if (fight.GetSelectedStage() == stage) return;
  fight.Carousel->ScrollToCardIndex(stage);
  // Scrolling takes time, and the fight button acts on the selected stage, so this waits until the
  // selection has arrived.
  if (!driver_.WaitFor([&] { return fight.GetSelectedStage() == stage; }, 10)) {
    throw std::runtime_error(fmt::format("the carousel did not reach stage {}", stage + 1));
  }
  driver_.Wait(1);
}

// Moves the wall clock forward by the time the stamina needs, then lets the game run until the
// wallet shows it. Does nothing when there is enough.
void CampaignPlayer::RestForStamina(int cost) {
  const int missing = cost - Wallet().GetAmount(CurrencyTypes::STAMINA);
  if (missing <= 0) return;
  // As a player who puts the phone away for as long as it takes.
  const Ostrel::CurrencyInfo info = Ostrel::ItemLibrary::instance().GetCurrencyInfo(CurrencyTypes::STAMINA);
  // regen is used as seconds for one unit: 3 units at 300 seconds each make 901. The cast drops
  // fractions, and the extra second keeps the rest from falling short.
  const auto rest = std::chrono::seconds(static_cast<long>(missing * info.regen) + 1);
  WallClock::Set(WallClock::Now() + rest);
  restedSeconds_ += static_cast<float>(rest.count());
  if (!driver_.WaitFor([&] { return Wallet().CanAfford(cost, CurrencyTypes::STAMINA); }, 5)) {
    throw std::runtime_error("no stamina came back");
  }
  driver_.Wait(kSettle);
}

void CampaignPlayer::NoteUnlocks() {
  // The stage after the last one won, as a number from 1. After 20 wins of 20 it would be 21, so
  // it is held to the number of stages where it is stored.
  const int playing = stagesWon() + 1;
  for (const Ostrel::ItemPtr& weapon : Profile().inventory->GetAvalibleWeapons()) {
    // Called again after every battle; try_emplace leaves the stage noted first in place.
    weaponUnlockStage_.try_emplace(weapon->libraryID, std::min(playing, options_.stages));
  }
  for (const BottomNavigationButton* tab : Scenes::FindAll<BottomNavigationButton>()) {
    if (!tab->button->isDisabled()) {
      // A tab with unlock level 0 is noted with battle 0 whenever it is first seen enabled.
      tabUnlockBattle_.try_emplace(tab->buttonText, tab->unlockLevel == 0 ? 0 : battles_.size());
    }
  }
}
