// What comes and goes over the battle without holding it up: floating numbers and banners.
#include "content/hud/hud_parts.h"
#include "foundation/sound/sound_manager.h"

namespace Content {

using namespace Theme;

namespace {

// Nothing leads back from "Show" to "Free", so the trigger is taken from any state: a number used
// again can play whichever state it was left in. The text stays opaque until 0.35 and fades over
// the last 0.15 seconds; "Done" then returns it to the pool.
AnimatorGraph FloatingNumber() {
  constexpr float kLength = 0.5f;
  return AnimatorGraph()
      .State("Free")
      .State("Show", AnimationClip::Once(kLength)
                         .Pose("Offset/Text", Channel::MoveY, {{0, 0}, {kLength, 70, Ease::Out}})
                         .Pose("Offset/Text", Channel::Scale, {{0, 1.5f}, {0.12f, 1, Ease::Out}})
                         .Value("Offset/Text", SetOpacity, {{0.35f, 1}, {kLength, 0}})
                         .Raise(kLength, "Done"))
      .FromAny("Show", When::Trigger("show"));
}

void BuildDamageNumber(SceneObject& root) {
  auto& number = NodeOf(root).Centered({}).Add<DamageNumber>();
  // The clip moves Text inside Offset, so DamageNumber can place Offset without the two
  // overwriting each other.
  const Node offset = Group(root, "Offset").Centered({});
  number.offset = offset;
  number.text = Label(offset, "Text", {}, kLabel).Centered({400, 120});
  number.text->minFontSize = 0;
  root.Add<Animator>(Resources::Cached("HUD/DamageNumber", FloatingNumber))
      .On("Done")
      .Subscribe(number, &DamageNumber::GoBackToPool);
}

// The band opens, its words sweep in, linger and sweep out.
AnimationClip BannerClip(float length) {
  // With a length of 1.8, the words arrive at 0.35, drift from -24 to 24 until 1.5 and are gone at
  // 1.8, while the band holds until 1.6. A length of 0.65 or less would have them leave before
  // they have arrived.
  const float leave = length - 0.3f;
  return AnimationClip::Once(length)
      .Pose("Band", Channel::ScaleY, {{0, 0}, {0.2f, 1, Ease::Out}, {leave + 0.1f, 1}, {length, 0, Ease::In}})
      .Pose("Words", Channel::MoveX,
            {{0.05f, -1400}, {0.35f, -24, Ease::Out}, {leave, 24}, {length, 1400, Ease::In}})
      .Raise(0.15f, "Arrived")
      .Raise(length, "Done");
}

// Plays once each time it is activated, on game time, so that it waits for a battle that starts paused.
Node AddBanner(SceneObject& parent, std::string name, std::string_view art, std::string words, Color color,
               const AnimationClip& clip) {
  // A line at 68% of the height, widened by 90 up and down to a band of 180.
  const Node banner =
      Group(parent, std::move(name)).Span({0, 0.68f}, {1, 0.68f}, Insets::Sides(0, -90)).Hidden();
  const auto band = Solid(banner, "Band", color.Shaded(0.22f).WithAlpha(0.82f));
  Glow(band, "Glow", color.WithAlpha(0.45f));
  Solid(band, "Top", color).Top(6);
  Solid(band, "Bottom", color).Bottom(6);
  IconWithText(banner, "Words", art, std::move(words), kDisplay.Sized(80));

  // The node is captured by value, as the local is gone when the clip ends.
  banner.Add<Animator>(MakeAsset(AnimatorGraph().State("Playing", clip)))
      .On("Done")
      .Subscribe(banner.object(), [banner] { banner.Hidden(); });
  return banner;
}

}  // namespace

void AddDamageNumbers(SceneObject& parent, HUDController& hud) {
  hud.damageNumberController = Child<DamageNumberController>(parent, "Numbers");
  hud.damageNumberController->dmgNumPrefab = MakeTemplate("DamageNumber", BuildDamageNumber);
}

void AddBanners(SceneObject& parent, HUDController& hud) {
  const Node intro =
      AddBanner(parent, "BattleIntro", "Icons/Ui/Swords", "Hold the Line!", kAmber, BannerClip(1.8f));
  intro.object().Get<Animator>()->On("Arrived").Subscribe(intro.Add<BattleIntro>(),
                                                          &BattleIntro::PlayBattleStartSound);
  hud.battleIntro = intro;

  // Three dips to half opacity, at 0.8, 1.3 and 1.8. The last is over at 2, before the words leave
  // at 2.3 (2.6 - 0.3).
  const Curve throb{{0, 1}, {0.6f, 1}, {0.8f, 0.5f}, {1, 1}, {1.3f, 0.5f}, {1.5f, 1}, {1.8f, 0.5f}, {2, 1}};
  hud.bossWarning = AddBanner(parent, "BossWarning", "Icons/Ui/Skull", "Elite Incoming!", kRed,
                              BannerClip(2.6f).Value("Band", SetOpacity, throb));
  hud.bossWarning->Get<Animator>()->On("Arrived").Subscribe([] { PlaySoundFX("BossWarning"); });
}

}  // namespace Content
