/*
 * Checks how the numbers of sound triggers map to categories and how the members are listed by
 * category. The two directions must agree, so a new member or a moved border usually needs a
 * change here too.
 */
#include "services/sound_triggers/sound_effect_trigger.h"

#include <gtest/gtest.h>

namespace {

using namespace Ostrel;
using enum SoundEffectTriggerCategory;

TEST(SoundEffectTriggerTest, CategoriesChangeAtTheirBorders) {
  // 969 lies between two screen ranges and falls back to UISounds, and 1499, just past the
  // tutorial, is General again.
  const std::pair<int, SoundEffectTriggerCategory> cases[] = {{199, General},   {849, General},
                                                              {850, UISounds},  {968, LoadoutScreenSounds},
                                                              {969, UISounds},  {970, CraftingScreenSounds},
                                                              {1498, Tutorial}, {1499, General}};
  for (const auto& [number, category] : cases) {
    EXPECT_EQ(SoundEffectTriggerUtils::GetCategoryForTrigger(SoundEffectTriggerType{number}), category)
        << number;
  }
}

TEST(SoundEffectTriggerTest, TheCategoriesShareOutEveryMemberAfterUndefined) {
  // Each list starts with Undefined, so it is counted once here and left out of every size below.
  std::size_t members = 1;
  // Relies on Tutorial being the last category and on the values having no gaps.
  for (int category = 0; category <= static_cast<int>(Tutorial); ++category) {
    const auto triggers =
        SoundEffectTriggerUtils::GetTriggersByCategory(SoundEffectTriggerCategory{category});
    EXPECT_EQ(triggers.front(), SoundEffectTriggerType::Undefined);
    EXPECT_TRUE(std::ranges::is_sorted(triggers));
    members += triggers.size() - 1;
  }
  EXPECT_EQ(members, 255u);
}

TEST(SoundEffectTriggerTest, TheTutorialsMembersAreOneRunOfItsOwnRange) {
  using enum SoundEffectTriggerType;
  const auto tutorial = SoundEffectTriggerUtils::GetTriggersByCategory(Tutorial);

  ASSERT_GE(tutorial.size(), 2u);
  EXPECT_EQ(tutorial[1], TutorialStarted);
  EXPECT_EQ(tutorial.back(), TutorialFinished);
  // Both ends are included, so this equals the list's size without Undefined only if no number
  // between them is unused.
  const int members = static_cast<int>(TutorialFinished) - static_cast<int>(TutorialStarted) + 1;
  EXPECT_EQ(std::ssize(tutorial) - 1, members);
  for (const SoundEffectTriggerType prompt : {TutorialStarted, PromptWelcome, PromptCard, TutorialFinished})
    EXPECT_EQ(SoundEffectTriggerUtils::GetCategoryForTrigger(prompt), Tutorial) << static_cast<int>(prompt);
  EXPECT_LE(static_cast<int>(TutorialFinished), 1420);
}

}  // namespace
