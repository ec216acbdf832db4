// The fixture of the gear page's tests: a returning player on that page, and ways to find what it shows.
#pragma once

#include "app/game_test.h"
#include "app/next_battle.h"
#include "app/saved_profiles.h"
#include "menus/gear/gear_menu.h"
#include "menus/gear/gear_states.h"
#include "menus/popups/popup_manager.h"

class GearScreensTest : public GameTest {
 protected:
  using Slot = Ostrel::LoadoutSlotType;

  // Starts the game again from what is in the save folder.
  void OpenGear() {
    Boot();
    Tap("Gear");
  }

  // Both wait for what the tap sets in motion.
  void Tap(std::string_view text) {
    driver.Tap(text);
    driver.Wait(kSettleSeconds);
  }
  void Tap(SceneObject& object) {
    driver.Tap(object);
    driver.Wait(kSettleSeconds);
  }
  void Back() {
    driver.Back();
    driver.Wait(kSettleSeconds);
  }
  void WaitOutToast() { driver.Wait(2); }

  static Ostrel::PlayerProfile& Profile() { return Ostrel::PlayerProfile::instance(); }
  static Ostrel::GearMenu& Menu() { return The<Ostrel::GearMenu>(); }
  static Ostrel::GearIcon& Piece(Slot slot) { return *Menu().gearIcons.at(static_cast<int>(slot)); }
  static int LevelOf(Slot slot) { return Profile().inventory->GetGearItem(slot)->level; }
  static std::size_t OpenPopups() { return Ostrel::PopupManager::instance()->activePopups.size(); }

  // A star as its kind and rank: "Attack3".
  static std::string NameOf(const Ostrel::ItemPtr& star) {
    return star ? star->libraryID + std::to_string(star->level) : "-";
  }
  static std::vector<Ostrel::InventoryItemIcon*> IconsIn(SceneObject& list) {
    return list.GetAllInChildren<Ostrel::InventoryItemIcon>();
  }
  static std::vector<std::string> Listed(SceneObject& list = *Menu().itemList) {
    std::vector<std::string> names;
    for (const auto* icon : IconsIn(list)) names.push_back(NameOf(icon->inventoryItem));
    return names;
  }
  static std::vector<std::string> Worn(Slot slot) {
    std::vector<std::string> names;
    for (const auto& star : Ostrel::ActiveLoadout().GetItems(slot)) names.push_back(NameOf(star));
    return names;
  }
  // The first listed star of that name.
  static Ostrel::InventoryItemIcon& Star(const std::string& name) {
    const std::vector<std::string> names = Listed();
    return *IconsIn(*Menu().itemList).at(std::ranges::find(names, name) - names.begin());
  }

 private:
  static constexpr float kSettleSeconds = 0.4f;
};
