// The developer's shortcuts on the fight page, and the popup that hands out currencies.
#include "content/menus/fight/fight_page.h"
#include "content/menus/popups.h"
#include "foundation/text.h"
#include "menus/fight/temp_currency_popup.h"
#include "player/inventory/item_types.h"

namespace Content {

using namespace Theme;
using Ostrel::TempCurrencyPopup;

namespace {

constexpr Vec2 kCheatSize{296, kTapSize};

// The label is also the name of the button's node.
Widget<UIStateButton> Cheat(SceneObject& parent, const std::string& label) {
  return TextButton(parent, label, label, kViolet).Size(kCheatSize.x, kCheatSize.y);
}

// Lays out three sections at fixed heights: 0 to 430, 440 to 750 and 760 to 1310. They don't push
// each other down, so a section that grows needs the ones below it moved by hand.
void BuildCurrencyPopup(SceneObject& root, TempCurrencyPopup& popup) {
  const PopupFrame frame = FramedPopup(root, "Developer Grants", {1000, 1500});
  frame.OnClose(popup, [&popup] { popup.OnClickClose(); });
  // The title takes the top 72, and the rest is a grid of three columns. Three buttons with two
  // gaps of 10 are 908 wide, which has to fit the window's 1000.
  const auto addSection = [&](const std::string& title, float top, float height) {
    const Node section = Group(frame.body, title).Top(height, top);
    SectionTitle(section, "Title", title);
    return Group(section, "Buttons").Fill({.top = 72}).Grid(kCheatSize, 10, 3);
  };

  const Node currencies = addSection("Currencies", 0, 430);
  Cheat(currencies, "Gold").OnClick(popup, &TempCurrencyPopup::OnClickPurchaseGold);
  Cheat(currencies, "Platinum").OnClick(popup, &TempCurrencyPopup::OnClickPurchasePlatinum);
  Cheat(currencies, "Tech").OnClick(popup, &TempCurrencyPopup::OnClickPurchaseTech);
  Cheat(currencies, "CP").OnClick(popup, &TempCurrencyPopup::OnClickPurchaseCP);
  Cheat(currencies, "Stamina").OnClick(popup, &TempCurrencyPopup::OnClickPurchaseStamina);
  Cheat(currencies, "Crystals").OnClick(popup, &TempCurrencyPopup::OnClickPurchaseCrystals);
  Cheat(currencies, "Experience").OnClick(popup, &TempCurrencyPopup::OnClickPurchaseExp);

  const Node materials = addSection("Materials", 440, 310);
  for (const auto slot : Ostrel::kWearableSlots) {
    // The slot is captured by value, since the loop variable is gone by the time of a click. The
    // popup is captured by reference, so it has to outlive the button's handler.
    Cheat(materials, ToText(slot)).OnClick(popup, [&popup, slot] {
      popup.OnClickPurchaseMaterials(ToText(slot));
    });
  }

  // No buttons are made here; the popup is handed the empty grid and a template whose label,
  // "Weapon", is a start value.
  popup.blueprintList = addSection("Blueprints", 760, 550);
  popup.blueprintBtnTemplate =
      MakeTemplate("Blueprint", [](SceneObject& cell) { Cheat(NodeOf(cell), "Weapon"); });
}

}  // namespace

SceneObject& BuildDeveloperPanel(SceneObject& page, FightMenu& menu) {
  // The offset of two gaps and one button puts the panel just below the gift button in the page's
  // header.
  const Node panel =
      Group(page, "Developer").At(Anchor::kTopLeft, {kGap, -2 * kGap - kTapSize}, Vec2(kTapSize)).Hidden();
  // Hangs 10 below the toggle. It is hidden separately from the panel, so showing the panel brings
  // up the toggle alone.
  const Node cheats = Group(panel, "Cheats").At(Anchor::kTopLeft, {0, -kTapSize - 10}, kCheatSize).Hidden();
  cheats.Column(10).FitHeight();
  // Flips the list's own active flag, whatever the state of the panel around it.
  IconButton(panel, "Toggle", "Icons/Ui/Research", kViolet).OnClick(menu, [list = Ref(&cheats.object())] {
    list->SetActive(!list->activeSelf());
  });

  for (const int percent : {25, 50, 100}) {
    Cheat(cheats, FormatText("Win {0}%", percent)).OnClick(menu, [&menu, percent] {
      // Converted before the division, as whole numbers would turn 25 and 50 into 0; 25 becomes
      // 0.25.
      menu.DebugWin(static_cast<float>(percent) / 100);
    });
  }
  Cheat(cheats, "Win earlier").OnClick(menu, &FightMenu::DebugWinAllUpToCurrentStage);
  Cheat(cheats, "Speed 1.5").OnClick(menu, &FightMenu::DebugDoubleGameSpeed);
  Cheat(cheats, "Grants").OnClick(menu, &FightMenu::DebugCurrencies);
  return panel;
}

void RegisterDeveloperPopup() { RegisterPopup("TempCurrencyPopup", BuildCurrencyPopup); }

}  // namespace Content
