/*
 * Sets animator triggers for the commander and plays a random voice line on arrival; without an
 * animator the triggers are skipped but the line still plays.
 */
#include "battle/visuals/ingame_commander_controller.h"

#include "engine/animation/animator.h"
#include "foundation/sound/sound_manager.h"

namespace {

constexpr float kChargeChance = 0.2f;
constexpr int kVoiceLines = 9;

}  // namespace

void IngameCommanderController::DoRandomChargeAnimation() {
  // With a value drawn evenly from 0 to 1, about one call in five cheers.
  if (Random::Decoration().Value() < kChargeChance) Trigger("charge");
}

void IngameCommanderController::HasArrived() {
  Trigger("inPlace");
  Trigger("charge");
  PlaySoundFX(fmt::format("CCharge_{}", Random::Decoration().Range(1, kVoiceLines + 1)));
}

void IngameCommanderController::Trigger(std::string_view name) {
  if (Animator* animator = object().Get<Animator>()) animator->SetTrigger(name);
}
