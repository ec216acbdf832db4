/*
 * Builds an enemy icon in layers: a sky, a deck for the state of the picture, a deck for the elite
 * mark and a button on top. The component is handed the decks, the image and the button, so it can
 * switch them later. Direct callers and the template share the same builder.
 */
#include "content/menus/base/enemy_icon.h"

namespace Content {

using namespace Theme;

Widget<Ostrel::EnemyIcon> BuildEnemyIcon(SceneObject& root) {
  const Widget icon(NodeOf(root).Centered(kEnemyIconSize).Add<Ostrel::EnemyIcon>());

  // The machines are dark, so they stand against the evening sky.
  ShapeStyle sky = Card();
  sky.top = Color::Hex(0x4a5fa8);
  sky.bottom = Color::Hex(0xd99a72);
  Panel(root, "Sky", sky);

  const auto state = Deck(root, "State", "done").Fill(6);
  // The deck's pages go by name: "done" is the live picture, "error" the warning sign.
  icon->stateDeck = state;
  icon->unitImage = Child<RawImage>(state, "done");
  Picture(state, "error", "Icons/Ui/Warning").Span(Vec2(0.25f), Vec2(0.75f));

  const auto status = Deck(root, "Status", "None");
  icon->specialStatusDeck = status;
  Group(status, "None");
  const auto elite = Panel(status, "Elite", Outline(kAmber, 6, kRadius));
  Badge(elite, "Badge", "Elite", kRed).badge.At(Anchor::kBottomRight, {-10, 10}, {104, 44});

  icon->popupButton = Widget(Group(root, "Button").BlockTaps().Add<Button>())
                          .OnClick(*icon, &Ostrel::EnemyIcon::OnPopupButtonPressed);
  return icon;
}

Asset<ObjectTemplate> EnemyIconTemplate() { return MakeTemplate("EnemyIcon", BuildEnemyIcon); }

}  // namespace Content
