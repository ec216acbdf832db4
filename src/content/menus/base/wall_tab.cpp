// The wall's page: a picture of it, and what a commander should know about it.
#include "battle/session/game_session.h"
#include "battle/weapons/player_weapons.h"
#include "content/menus/base/base_parts.h"
#include "foundation/text.h"

namespace Content {

using namespace Theme;

namespace {

// Adds a card with a tinted tile on the left and two lines of text beside it. The tile ends at 24
// + 144 = 168, so text that starts at 200 stays 32 clear of it.
void AddFact(SceneObject& list, std::string_view art, Color color, std::string title, std::string text) {
  constexpr float kTextStart = 200;
  // The title is not moved yet, because the label below still needs it. The width of 0 is left to
  // the column, which stretches its children.
  const auto card = Panel(list, title).Size(0, 190);
  Picture(Panel(card, "Tile", TintedCard(color)).At(Anchor::kLeft, {24, 0}, {144, 144}), "Icon", art)
      .Fill(kGap);
  // In a card 190 high, the title takes 18 to 78 from the top, and the text below it 80 to 172.
  Label(card, "Title", std::move(title), kHeading)
      .Fill({kTextStart, kMargin, 18, 112})
      .Aligned(Anchor::kLeft);
  Label(card, "Text", std::move(text), kCaption.Sized(34))
      .Fill({kTextStart, kMargin, 80, 18})
      .Aligned(Anchor::kLeft);
}

}  // namespace

void BuildWallTab(SceneObject& tab) {
  NodeOf(tab).Column(kGap, Anchor::kTop, {kMargin, kMargin, 12, kMargin}).StretchChildren();

  // Flexible, so the view takes the height that the three cards leave over.
  const auto view = Panel(tab, "View", Window()).Size(0, 0).Flexible();
  const auto sky = Picture(view, "Sky", "Backdrops/Dusk").Fill(10);
  sky->fit = Image::Fit::Cover;
  sky->cornerRadius = 32;
  Glow(view, "Glow", kAmber.WithAlpha(0.5f)).Centered({760, 620});
  Picture(view, "Wall", "Icons/Weapons/Wall").Span({0.2f, 0.14f}, {0.8f, 0.84f});
  Label(view, "Name", "The Bulwark", kTitle.Sized(72)).Top(100, kGap);
  Label(Panel(view, "Motto", Pill()).At(Anchor::kBottom, {0, kMargin}, {700, 72}), "Text",
        "While it stands, the frontier holds.");

  // The health and the number of mounts are read from the battle code's constants, so these titles
  // follow a change there.
  AddFact(tab, "Icons/Ui/Heart", kRed, FormatText("{0:N0} health", GameSession::kWallStartHealth),
          "Rebuilt in full before every battle. The more of it you keep, the more chests you earn.");
  AddFact(tab, "Icons/Ui/Swords", kBlue, FormatText("{0} weapon mounts", PlayerWeapons::maxWeaponCount),
          "One is armed from the start. Upgrade cards fill the others from your armory.");
  AddFact(tab, "Icons/Effects/Repair", kGreen, "Field repairs",
          "Once the wall is damaged, repair cards may turn up between the waves.");
}

}  // namespace Content
