// An enemy's picture, title and description, from the enemy table.
#pragma once

#include <optional>
#include <string_view>

#include "engine/animation/animator.h"
#include "foundation/csv/sheet.h"
#include "menus/intel/enemy_icon.h"
#include "menus/popups/popup.h"

namespace Ostrel {

class EnemyInfoPopup final : public Popup {
 public:
  void Initialize(Callback onComplete) override;
  void LoadEnemyInfo();
  std::optional<CSV::Row> GetRowForEnemy(std::string_view enemyID) const;
  // An ID without a row shows the icon's error state.
  void SetEnemyInfo(std::string_view id);
  void PlayCloseAnimation() { animator->SetTrigger("hide"); }

  Ref<EnemyIcon> enemyIcon;
  Ref<Text> enemyTitle;
  Ref<Text> descriptionText;
  Ref<Animator> animator;

 protected:
  void OnDestroy() override;

 private:
  CSV::Sheet enemyInfoSheet;
};

}  // namespace Ostrel
