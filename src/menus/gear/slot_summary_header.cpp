#include "menus/gear/slot_summary_header.h"

#include "engine/canvas.h"
#include "menus/gear/gear_states.h"

namespace Ostrel {
namespace {

constexpr float kBumpSeconds = 0.3f;
constexpr float kLiftedScale = 1.4f;
constexpr float kSeatedScale = 0.5f;

}  // namespace

void SlotSummaryHeader::SetupContent(LoadoutSlotType slot) {
  slotDeck->SetState(SlotState(slot));
  ShowStarMarks(starDecks, slot);
}

Routine SlotSummaryHeader::AnimStarBump(int idx, bool reverse) {
  // The marks change a frame late: until then they show the star that has left, and then the one that came.
  if (!reverse) co_await NextFrame();
  const Image* mark = starDecks.at(idx)->object().GetInChildren<Image>();
  if (!mark) co_return;

  const Ref<Image> copy = object().AddChild("Bump").Add<Image>(mark->sprite);
  copy->rectTransform().SetSizeDelta(mark->rectTransform().size());
  copy->object().SetPosition(mark->object().position());
  for (float elapsed = 0; elapsed < kBumpSeconds;) {
    elapsed += Time::RealDelta();
    const float progress = Clamp01(elapsed / kBumpSeconds);
    const float t = reverse ? 1 - progress : progress;
    copy->color.a = t;
    copy->object().SetLocalScale(Lerp(kLiftedScale, kSeatedScale, t));
    co_await NextFrame();
  }
  copy->object().Destroy();
}

}  // namespace Ostrel
