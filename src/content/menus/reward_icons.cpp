/*
 * Maps currencies, material slots and weapons to their pictures, and builds the tappable icons
 * that show a reward. One table of currencies drives both CurrencyArt and the panels of the reward
 * icon, so a currency has the same picture in either place. The reward icon is a deck of such
 * panels, whose parts are handed to CurrencyIconUniversal; the experience icon needs just one
 * tile. The same build functions serve the templates and the icons that are embedded straight into
 * a screen.
 */
#include "content/menus/reward_icons.h"

#include "foundation/text.h"

namespace Content {

using namespace Theme;
using Ostrel::CurrencyTypes;

namespace {

struct CurrencyLook {
  CurrencyTypes currency;
  const char* art;
  Color tint;
};

constexpr Color kTeal = Color::Hex(0x2fc4c0);

// BuildRewardIcon makes a panel for each row, named by the currency's text. A currency without a
// row gets no panel of its own, and CurrencyArt answers it with the gift picture.
constexpr CurrencyLook kCurrencyLooks[] = {
    {CurrencyTypes::GOLD, "Gold", Color::Hex(0xd9922e)},
    {CurrencyTypes::PLATINUM, "Platinum", kViolet},
    {CurrencyTypes::TECH, "Tech", kTeal},
    {CurrencyTypes::STAMINA, "Stamina", kGreen},
    {CurrencyTypes::COMMAND_POINTS, "CommandPoints", kRed},
    {CurrencyTypes::CRYSTALS, "Crystals", kViolet},
    {CurrencyTypes::MATERIALS, "Materials", kEdge},
    {CurrencyTypes::BLUEPRINTS, "Blueprints", kBlue},
    {CurrencyTypes::ENERGY, "Energy", kTeal},
    {CurrencyTypes::EXPERIENCE, "Experience", kGreen},
    {CurrencyTypes::STARS, "Stars", kViolet},
    {CurrencyTypes::QF_CONSUMABLE, "QuickFight", kTeal},
};

constexpr const char* kWeaponIcons[] = {"AutoCannon",      "CryoBullets", "CryoMines", "ElectricWave",
                                        "GasLauncher",     "IonCannon",   "Mortar",    "RocketLauncher",
                                        "ShrapnelMissile", "TeslaCoil",   "Wall"};

constexpr const char* kMissingArt = "Icons/Ui/Gift";

// Insets the picture to 0.74 of the tile both ways, so it keeps the tile's proportions: on a tile
// of 160 it is 118.4 wide and high.
template <class T>
Widget<T> OnTile(Widget<T> picture) {
  return picture.Span({0.13f, 0.19f}, {0.87f, 0.93f});
}

Widget<Text> QuantityLabel(SceneObject& content) {
  return Label(content, "Quantity", "", kLabel.Sized(40)).Span({0, 0}, {1, 0.34f}, Insets::Sides(10, 0));
}

// While "Animate" is true the icon stays in "Arrive", which scales the content from 0.4 to 1 once.
// The flag must go false again before the arrival can be replayed.
AnimatorGraph RewardIconGraph() {
  AnimatorGraph graph;
  graph.State("Still").State(
      "Arrive",
      AnimationClip::Once(0.3f).Pose("Content", Channel::Scale, {{0, 0.4f}, {0.3f, 1, Ease::Overshoot}}));
  return graph.From("Still", "Arrive", When::True("Animate")).From("Arrive", "Still", When::False("Animate"));
}

// The pictures of materials differ by slot, so their tile holds a second deck, with a card named
// by the text of each wearable slot. It starts on "unknown", the general picture.
void BuildMaterialDeck(CurrencyIconUniversal& icon, SceneObject& tile) {
  const auto deck = OnTile(Deck(tile, "Materials", "unknown"));
  for (const auto slot : Ostrel::kWearableSlots) Picture(deck, ToText(slot), MaterialArt(slot));
  Picture(deck, "unknown", CurrencyArt(CurrencyTypes::MATERIALS));
  icon.materialDeck = deck;
}

void BuildRewardIcon(SceneObject& root) {
  NodeOf(root).Centered(kRewardIconSize);
  auto& icon = root.Add<CurrencyIconUniversal>();
  const auto button = MakeTappable(root).OnClick(icon, &CurrencyIconUniversal::OnButtonPressed);
  SceneObject& content = *button->content;
  icon.contentCanvasGrp = content.Add<CanvasGroup>();
  icon.animator = root.Add<Animator>(Resources::Cached("Menus/RewardIcon", RewardIconGraph), TimeBase::Real);
  icon.blueprintIconBucket = WeaponSprites();

  const auto deck = Deck(content, "Currencies");
  icon.currencyDeck = deck;
  for (const CurrencyLook& look : kCurrencyLooks) {
    const auto tile = Panel(deck, ToText(look.currency), TintedCard(look.tint));
    if (look.currency == CurrencyTypes::MATERIALS) {
      BuildMaterialDeck(icon, tile);
      continue;
    }
    const auto picture = OnTile(Picture(tile, "Picture", CurrencyArt(look.currency)));
    if (look.currency == CurrencyTypes::BLUEPRINTS) {
      // The weapon lies on top of the blueprint picture and takes 0.8 of it each way. It has no
      // art yet.
      icon.blueprintIcon = Picture(picture, "Weapon").Span(Vec2(0.1f), Vec2(0.9f));
    }
  }
  OnTile(Picture(Panel(deck, "MISSING"), "Picture", kMissingArt));
  icon.Quantity = QuantityLabel(content);
}

void BuildExpIcon(SceneObject& root) {
  NodeOf(root).Centered(kRewardIconSize);
  auto& icon = root.Add<ExpIcon>();
  SceneObject& content = *MakeTappable(root).OnClick(icon, &ExpIcon::OnButtonPressed)->content;
  OnTile(
      Picture(Panel(content, "Tile", TintedCard(kGreen)), "Picture", CurrencyArt(CurrencyTypes::EXPERIENCE)));
  icon.Quantity = QuantityLabel(content);
}

// `build` must put a T on the very object it is given, since the result is looked up there and
// dereferenced at once.
template <class T>
Widget<T> Embed(SceneObject& parent, std::string name, void (*build)(SceneObject&)) {
  SceneObject& root = parent.AddChild(std::move(name));
  build(root);
  return Widget(*root.Get<T>());
}

}  // namespace

std::string CurrencyArt(CurrencyTypes currency) {
  for (const CurrencyLook& look : kCurrencyLooks) {
    if (look.currency == currency) return std::string("Icons/Currency/") + look.art;
  }
  // This is a whole path already, so it goes without the currency folder.
  return kMissingArt;
}

std::string MaterialArt(Ostrel::LoadoutSlotType slot) {
  // The file name is the slot's text with a capital first letter: a text of "BODY" would lead to
  // "Icons/Materials/Body".
  return "Icons/Materials/" + ToTitleCase(ToLower(ToText(slot)));
}

Asset<Ostrel::Utils::SpriteBucket> WeaponSprites() {
  return Resources::Cached("Menus/WeaponSprites", [] {
    Ostrel::Utils::SpriteBucket bucket;
    for (const std::string name : kWeaponIcons) {
      const auto sprite = Sprite::Load("Icons/Weapons/" + name);
      // Both names share one loaded sprite, so "Mortar" and "Mortar_small" look the same, and the
      // 11 weapons give 22 entries.
      bucket.entries.push_back({name, sprite});
      bucket.entries.push_back({name + "_small", sprite});
    }
    return bucket;
  });
}

Asset<ObjectTemplate> RewardIconTemplate() { return MakeTemplate("RewardIcon", BuildRewardIcon); }

Asset<ObjectTemplate> ExpIconTemplate() { return MakeTemplate("ExpIcon", BuildExpIcon); }

Widget<CurrencyIconUniversal> RewardIcon(SceneObject& parent, std::string name) {
  return Embed<CurrencyIconUniversal>(parent, std::move(name), BuildRewardIcon);
}

Widget<ExpIcon> ExperienceIcon(SceneObject& parent, std::string name) {
  return Embed<ExpIcon>(parent, std::move(name), BuildExpIcon);
}

Node RewardGrid(Node list, Vec2 alignment) {
  // Grid has to come first, as it provides the GridLayout that is changed here.
  list.Grid(kRewardIconSize, kGap, 0, alignment).object().Get<GridLayout>()->centerLastRow = true;
  return list;
}

}  // namespace Content
