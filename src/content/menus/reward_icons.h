// The pictures of currencies and weapons, and the icons that show a reward.
#pragma once

#include <string>

#include "content/ui/kit.h"
#include "foundation/assets/buckets.h"
#include "menus/icons/currency_icon_universal.h"
#include "menus/icons/exp_icon.h"
#include "player/inventory/item_types.h"

namespace Content {

inline constexpr Vec2 kRewardIconSize{160, 160};

// Paths below data/Art, for Picture.
std::string CurrencyArt(Ostrel::CurrencyTypes currency);
std::string MaterialArt(Ostrel::LoadoutSlotType slot);

// Every weapon, by its icon name and by that of its blueprints.
Asset<Ostrel::Utils::SpriteBucket> WeaponSprites();

// Of kRewardIconSize, though they look right at any size. A tap on one describes it.
Asset<ObjectTemplate> RewardIconTemplate();
Asset<ObjectTemplate> ExpIconTemplate();
// The same, as a fixed part of a screen.
Widget<CurrencyIconUniversal> RewardIcon(SceneObject& parent, std::string name);
Widget<ExpIcon> ExperienceIcon(SceneObject& parent, std::string name);

// Lays out the reward icons below `list` in centred rows.
Node RewardGrid(Node list, Vec2 alignment = Anchor::kCenter);

}  // namespace Content
