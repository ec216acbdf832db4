// One milestone of a weapon, which breaks out of its lock when an upgrade has just reached it.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/core.h"
#include "foundation/widgets/clickable_text.h"
#include "player/library/weapon_milestones.h"

namespace Ostrel {

class WeaponMilestoneEntry final : public Component {
 public:
  void Setup(const Milestone& milestone, int unlockLevel, int weaponLevel, bool alreadyUnlocked,
             bool didUpgrade);
  void OnUnlockAnimationFinished();
  // Shows the upgrade card with that ID.
  void OnClickHyperLink(const std::string& linkID);

  Ref<Text> description;
  Ref<Text> unlockLevelText;
  Ref<SceneObject> locked;
  Ref<ClickableText> clickableText;
  Ref<Animator> animator;  // its trigger "unlock" plays what ends with OnUnlockAnimationFinished

 protected:
  // The animation will never end now, so the input must come back here.
  void OnDisable() override { ReleaseInput(); }

 private:
  Routine UnlockSequence();
  void ReleaseInput();

  bool holdsInput_ = false;
};

}  // namespace Ostrel
