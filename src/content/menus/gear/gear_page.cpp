/*
 * Builds the gear page's object tree under a given page object and hands the widgets that change
 * at run time to the GearMenu component through its fields. BuildGearPage adds that component
 * first, because each helper stores references in it or binds its click handlers. The page is
 * stacked by shared heights: the outfit hangs from the top, the action row stands on the bottom,
 * and the star list fills what is left between them. Changing kOutfitHeight or kActionsHeight
 * therefore moves an edge of the list as well.
 */
#include "content/menus/gear/gear_page.h"

#include "content/menus/gear/slot_widgets.h"
#include "content/menus/gear/star_icon.h"
#include "content/models/commander.h"
#include "foundation/text.h"
#include "menus/gear/gear_states.h"
#include "menus/menu_helpers.h"
#include "player/loadouts/loadout_controller.h"

namespace Content {

using namespace Theme;
using namespace Ostrel;

namespace {

constexpr float kSideMargin = 24;
constexpr float kOutfitHeight = 700;
constexpr float kActionsHeight = kButtonSize.y;

void AddSoldier(GearMenu& menu, SceneObject& outfit) {
  Glow(outfit, "Light", kBlue.WithAlpha(0.55f)).Centered({760, 760}, {0, -10});
  const CommanderPreview preview = AddCommanderPreview(outfit);
  menu.ui3dCamera = preview.camera;
  menu.soldierImg = Child<RawImage>(outfit, "Soldier").Centered({520, 520}, {0, -14});
}

// Three pieces on either side, from the head down.
void AddGearTiles(GearMenu& menu, SceneObject& outfit) {
  constexpr int kRows = 3;
  constexpr float kRowPitch = 228;
  for (const LoadoutSlotType slot : kWearableSlots) {
    const int index = static_cast<int>(slot);
    // A tile's place comes from the slot's enum value: 0 to 2 go left, 3 and up go right, and 1 -
    // index % 3 turns the rows into +228, 0 and -228. Slot 4, for example, lands at (392, 0), the
    // middle of the right side. Reordering the enum moves the tiles, and a value of 6 would cover
    // the tile of slot 3.
    const Vec2 offset(index < kRows ? -392 : 392, (1 - index % kRows) * kRowPitch);
    menu.gearIcons.push_back(GearTile(outfit, ToText(slot), slot, true).Centered(kGearTileSize, offset));
  }
}

void AddLoadoutControls(GearMenu& menu, SceneObject& outfit) {
  std::vector<std::string> names;
  // The labels count from 1, so the loop has to include kLoadoutCount itself.
  for (int i = 1; i <= LoadoutController::kLoadoutCount; ++i) names.push_back("Loadout " + ToText(i));

  const Node row = Group(outfit, "Loadout").At(Anchor::kTop, {0, -16}, {500, kTapSize});
  // Stops kTapSize + 16 short of the right edge, which leaves the summary button its square and a
  // gap of 16.
  menu.loadoutDropdown = Selector(row, "Selector", std::move(names)).Fill({.right = kTapSize + 16});
  menu.loadoutDropdown->onValueChanged.Subscribe(menu, &GearMenu::OnClickChangeLoadout);
  menu.loadoutDropdown->onValueChanged.Subscribe(PlayMenuClick);
  IconButton(row, "Summary", "Icons/Ui/List", kBlue)
      .Right(kTapSize)
      .OnClick(menu, &GearMenu::OnClickShowSummary);
}

void AddOutfit(GearMenu& menu, SceneObject& page) {
  const Node outfit = Group(page, "Outfit").Top(kOutfitHeight, 12, kSideMargin);
  AddSoldier(menu, outfit);
  AddGearTiles(menu, outfit);
  AddLoadoutControls(menu, outfit);

  const auto attack = Panel(outfit, "Attack", Pill()).At(Anchor::kBottom, {0, 16}, {400, 80});
  menu.attackText = IconWithText(attack, "Row", "Icons/Ui/Swords", "", kHeading.In(kAmber)).text;
}

void AddListControls(GearMenu& menu, SceneObject& window) {
  // Entry 0 stands for no filter, so the slots are shifted by one: entry 1 is the first of
  // kWearableSlots. Code that turns the chosen entry into a slot depends on this order.
  std::vector<std::string> filters{"All Stars"};
  for (const LoadoutSlotType slot : kWearableSlots) filters.push_back(ToTitleCase(SlotState(slot)));

  const Node row = Group(window, "Controls").Top(kTapSize, kGap, kGap);
  menu.filterDropdown = Selector(row, "Filter", std::move(filters)).Left(340);
  menu.filterDropdown->onValueChanged.Subscribe(menu, &GearMenu::OnClickFilterChangeFilter);
  menu.filterDropdown->onValueChanged.Subscribe(PlayMenuClick);
  menu.showEquippedButton = CheckBox(row, "ShowEquipped", "Show equipped").Right(380);
  menu.showEquippedButton->onChecked.Subscribe(menu, &GearMenu::OnClickToggleShowEquipped);
  // Starts kGap past the filter, whose width of 340 is repeated here; change the two together.
  menu.debugStarButton = IconButton(row, "DebugStar", "Icons/Ui/Plus", kViolet)
                             .Left(kTapSize, 340 + kGap)
                             .OnClick(menu, &GearMenu::OnClickDebugGetStar);
}

void AddStarList(GearMenu& menu, SceneObject& page) {
  // The bottom inset counts kGap twice: once for the action row's distance from the page's edge
  // and once for the space between that row and this window.
  const auto window = Panel(page, "Stars", Window())
                          .Fill({kSideMargin, kSideMargin, kOutfitHeight + kGap, kActionsHeight + 2 * kGap});
  AddListControls(menu, window);

  // The controls above begin kGap down and are kTapSize high, so this top inset leaves 16 between
  // them and the well.
  const auto well = Panel(window, "Well", Well()).Fill({kGap, kGap, kTapSize + kGap + 16, kGap});
  const Node hint = Group(well, "Empty").Centered({760, 280});
  Picture(hint, "Star", "Icons/Stars/Empty").At(Anchor::kTop, {}, {140, 140});
  Label(hint, "Text", "No stars to show.\nFind more in battles and star chests.", kCaption.Sized(36))
      .Bottom(120);
  menu.emptyListHint = hint;

  const ScrollParts list = ScrollList(well, "List");
  menu.scrollRect = list.view.Fill(4);
  menu.itemList = list.content.Grid({148, 148}, 13, 0, Anchor::kTop, Insets::Sides(8, 14)).FitHeight();
  // The list is built empty, and the menu gets a template to fill it from. The grid's cells of 148
  // are smaller than the icon's own 160, which works because the icon's parts are placed by
  // fractions and edges.
  menu.inventoryItemIconPrefab = StarIconTemplate();
}

void AddActions(GearMenu& menu, SceneObject& page) {
  const Node row = Group(page, "Actions").Bottom(kActionsHeight, kGap).Row(kMargin);
  // Both actions share this construction and differ only in the arguments. The handler comes as a
  // pointer to a GearMenu method, and the dot is returned so that the menu can keep it.
  const auto addAction = [&](std::string name, std::string label, std::string_view art, Color color,
                             void (GearMenu::*action)()) {
    const auto button =
        BlankButton(row, std::move(name), color).Size(490, kActionsHeight).OnClick(menu, action);
    IconWithText(*button->content, "Label", art, std::move(label), kHeading);
    return NotificationDot(button);
  };
  menu.upgradeDot =
      addAction("QuickUpgrade", "Quick Upgrade", "Icons/Ui/ArrowUp", kAmber, &GearMenu::OnClickQuickUpgrade);
  menu.combineDot =
      addAction("QuickCombine", "Quick Combine", "Icons/Ui/Combine", kBlue, &GearMenu::OnClickQuickCombine);
}

}  // namespace

GearMenu& BuildGearPage(SceneObject& page) {
  // The page object owns the component, so the returned reference is good only while the page
  // exists.
  auto& menu = page.Add<GearMenu>();
  AddOutfit(menu, page);
  AddStarList(menu, page);
  AddActions(menu, page);
  return menu;
}

}  // namespace Content
