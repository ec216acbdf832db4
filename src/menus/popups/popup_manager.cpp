/*
 * Keeps the popup templates and the list of open popups. Show finds the template by type, closes
 * open popups of that type unless several are allowed, then creates, initializes and lists the new
 * one. When that one reports its end, the opener's callback runs first, and OnPopupWasClosed then
 * unlists and destroys it.
 */
#include "menus/popups/popup_manager.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "foundation/helpers/type_name.h"

namespace Ostrel {
namespace {

bool IsExactly(const Popup* popup, const std::type_info& type) { return popup && typeid(*popup) == type; }

}  // namespace

void PopupManager::CreatePopupManager() {
  if (instance()) {
    Log::Error("trying to create multiple popupmangers");
    return;
  }
  const auto source = Resources::Load<ObjectTemplate>(popupManagerPath);
  if (!source) {
    Log::Error("could not find popupmanager prefab at: {}", popupManagerPath);
    return;
  }
  auto& manager = source->Instantiate<PopupManager>();
  InstanceOf<PopupManager>() = manager;
  manager.object().KeepAcrossLoads();
  manager.LoadPopupPrefabs();
}

void PopupManager::LoadPopupPrefabs() {
  for (const auto& source : Resources::LoadFolder<ObjectTemplate>(popupPath)) {
    // Templates without a Popup are passed over.
    if (Popup* popup = source->prototype().Get<Popup>()) popupPrefabs.push_back({source, popup});
  }
  Log::Info("popups found: {}", popupPrefabs.size());
}

// The pointer leads into `popupPrefabs` and holds only while that vector is unchanged.
const PopupManager::Prefab* PopupManager::GetPopupPrefab(const std::type_info& type) const {
  const auto found =
      std::ranges::find_if(popupPrefabs, [&](auto& each) { return IsExactly(each.popup, type); });
  return found == popupPrefabs.end() ? nullptr : &*found;
}

void PopupManager::CloseActivePopupsOfType(const std::type_info& type) {
  // A copy, because ForceClose can lead to OnPopupWasClosed, which erases from `activePopups`
  // during the walk.
  const auto open = activePopups;
  for (const Ref<Popup>& popup : open | std::views::reverse) {
    if (IsExactly(popup, type)) popup->ForceClose();
  }
}

void PopupManager::OnPopupWasClosed(const Popup::Results& result) {
  if (!result.popup) return;
  // Nothing erased means that the popup was not listed, as when it reports its end twice; it is
  // not destroyed again.
  if (std::erase(activePopups, result.popup.get()) == 0) {
    Log::Warning(
        "trying to close a popup that wasn't in the popup system, something might be broken. Popup name: {}",
        result.popup->object().name);
    return;
  }
  result.popup->object().Destroy();
}

Popup& PopupManager::Show(const std::type_info& type, Popup::Callback onComplete) {
  const Prefab* prefab = GetPopupPrefab(type);
  if (!prefab) throw std::logic_error("There is no popup template for " + FullTypeName(type));
  if (!prefab->popup->allowMultipleOfSameType) CloseActivePopupsOfType(type);

  auto& popup = prefab->source->Instantiate<Popup>(&object());
  popup.Initialize([this, onComplete = std::move(onComplete)](const Popup::Results& result) {
    // A callback that fails must not leave the popup over the screen for good.
    if (onComplete) Guarded([&] { onComplete(result); });
    OnPopupWasClosed(result);
  });
  // Listed only after Initialize, which therefore must not close the popup.
  activePopups.emplace_back(popup);
  return popup;
}

}  // namespace Ostrel
