// Opens popups by their type, keeps them in the order they were opened, and destroys each when it has closed.
#pragma once

#include <typeinfo>
#include <vector>

#include "menus/popups/popup.h"

namespace Ostrel {

class PopupManager final : public Component {
 public:
  static constexpr const char* popupManagerPath = "UI/Common/PopupManager";
  static constexpr const char* popupPath = "UI/Common/Popups/";

  // A template, and the popup of its prototype.
  struct Prefab {
    Asset<ObjectTemplate> source;
    Ref<Popup> popup;
  };

  static void CreatePopupManager();
  static PopupManager* instance() { return InstanceOf<PopupManager>(); }

  void Initialize() { LoadPopupPrefabs(); }
  void LoadPopupPrefabs();

  // Throws when T has no template. `onComplete` runs while the popup is still there.
  template <std::derived_from<Popup> T>
  T& ShowPopup(Popup::Callback onComplete = {}) {
    return static_cast<T&>(Show(typeid(T), std::move(onComplete)));
  }

  // Both match the exact type, not one derived from it.
  const Prefab* GetPopupPrefab(const std::type_info& type) const;
  void CloseActivePopupsOfType(const std::type_info& type);

  void OnPopupWasClosed(const Popup::Results& result);

  std::vector<Prefab> popupPrefabs;
  std::vector<Ref<Popup>> activePopups;  // oldest first

 private:
  Popup& Show(const std::type_info& type, Popup::Callback onComplete);
};

}  // namespace Ostrel

// PopupManager::ShowPopup on the game's manager.
template <std::derived_from<Ostrel::Popup> T>
T& ShowPopup(Ostrel::Popup::Callback onComplete = {}) {
  return InstanceOf<Ostrel::PopupManager>()->ShowPopup<T>(std::move(onComplete));
}
