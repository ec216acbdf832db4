// What the pause popup and the result screen share: an area that fills with the icons of a battle's drops.
#pragma once

#include <string_view>

#include "battle/session/drop_manager.h"

class DropDisplay : public Component {
 public:
  Ref<SceneObject> dropContainer;
  Asset<ObjectTemplate> currencyPrefab;
  Asset<ObjectTemplate> expIconPrefab;
  float dropDelay = 0;  // real seconds after each icon

 protected:
  // The order in which drops are shown.
  static constexpr auto& kDropOrder = StagePayout::kOrder;

  static DropManager::Drops& dropList() { return DropManager::Instance().earnedDrops; }

  SceneObject& AddDropIcon(Ostrel::CurrencyTypes currency, int amount, std::string_view subID = {});
  void EmptyDropContainer();
};
