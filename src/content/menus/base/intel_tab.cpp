// The gallery of enemies, and the popup that describes one.
#include "content/enemies/enemy_kinds.h"
#include "content/menus/base/base_parts.h"
#include "content/menus/base/enemy_icon.h"
#include "content/menus/popups.h"

namespace Content {

using namespace Theme;
using Ostrel::EnemyIcon;
using Ostrel::IntelMenu;

namespace {

// Added under the portrait, so a basic cell is 236 by 286 and an elite one 320 by 370.
constexpr float kNameHeight = 50;

// Makes one page of the deck with either the elite kinds or the others, and returns the node that
// holds the cells rather than the scroll view around it.
Node AddGallery(SceneObject& deck, std::string state, bool elites) {
  const float portraitSize = elites ? 320 : 236;
  const ScrollParts list = ScrollList(deck, std::move(state));
  list.content
      .Grid({portraitSize, portraitSize + kNameHeight}, kGap, 0, Anchor::kTop, {kMargin, kMargin, 36, 0})
      .FitHeight();
  for (const EnemyKind& kind : kEnemyKinds) {
    // Without the suffix, find gives npos and substr keeps the whole name. "X_Elite" gives the
    // title "X", which differs from the name and so marks the kind as elite.
    const std::string title(kind.name.substr(0, kind.name.find("_Elite")));
    if ((title != kind.name) != elites) continue;

    const Node cell = Group(list.content, std::string(kind.name));
    const auto icon = BuildEnemyIcon(Group(cell, "Icon")).Top(portraitSize);
    // The ID keeps the full name, suffix included, though the label shows the bare title. The
    // asset path is worked out from the ID, so the ID must be set first.
    icon->enemyID = fmt::format("Enemy.{}", kind.name);
    icon->assetPath = EnemyIcon::AssetPathOf(icon->enemyID);
    Label(cell, "Name", title, kLabel.Sized(32)).Bottom(kNameHeight);
  }
  return list.content;
}

}  // namespace

IntelMenu& BuildIntelTab(SceneObject& tab) {
  auto& menu = tab.Add<IntelMenu>();

  const auto deck = Deck(tab, "Pages", "Basic").Fill({.top = kTapSize + 4});
  menu.iconDeck = deck;
  menu.basicEnemies = AddGallery(deck, "Basic", false);
  menu.specialEnemies = AddGallery(deck, "Special", true);

  const auto bar = TabBar(tab, "TabBar").At(Anchor::kTop, {}, {640, kTapSize});
  menu.basicButton = Tab(bar, "Basic", "Basic").OnClick(menu, &IntelMenu::OnClickBasic);
  Tab(bar, "Special", "Special").OnClick(menu, &IntelMenu::OnClickSpecial);
  return menu;
}

void BuildEnemyInfoPopup(SceneObject& root, Ostrel::EnemyInfoPopup& popup) {
  constexpr float kPictureSize = 300;

  const PopupFrame frame = FramedPopup(root, "", {980, 500});
  frame.OnClose(popup, [&popup] { popup.PlayCloseAnimation(); });
  popup.animator = AddHideAnimation(popup);
  popup.enemyTitle = frame.title;

  // The same icon as in the gallery, placed here at 300 by 300 instead of its own 200.
  popup.enemyIcon = BuildEnemyIcon(Group(frame.body, "Icon")).At(Anchor::kLeft, {}, Vec2(kPictureSize));
  // The icon already stands in the popup about its enemy, so its button is turned off.
  popup.enemyIcon->enableButton = false;
  const auto report = Panel(frame.body, "Report", Well()).Fill({kPictureSize + kGap, 0, 12, 12});
  popup.descriptionText =
      Label(report, "Description", "", kBody).Fill(Insets::Sides(28, 12)).Aligned(Anchor::kLeft);
}

}  // namespace Content
