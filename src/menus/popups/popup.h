// The base of every dialog. The popup manager opens it, and destroys it once it has reported its end.
#pragma once

#include <functional>
#include <memory>

#include "engine/core.h"

namespace Ostrel {

class Popup : public Component {
 public:
  // How a popup ended. A popup with more to tell derives its own.
  struct Results {
    virtual ~Results() = default;

    bool wasCanceled = false;
    Ref<Popup> popup;
  };
  using Callback = std::function<void(const Results&)>;

  virtual void Initialize(Callback onComplete) { onPopupComplete = std::move(onComplete); }
  virtual void ClosePopup() { ClosePopup(Results()); }
  virtual void ClosePopup(Results& result);
  void ClosePopup(Results&& result) { ClosePopup(result); }
  // What the back key does, and a second popup of a type that allows only one.
  virtual void ForceClose();
  virtual void EnableEventSystem();
  virtual void DisableEventSystem();

  // Both wait in real time.
  void ClosePopupWithDelay(float delay, std::shared_ptr<Results> result = {});
  Routine WaitAndDo(float wait, std::function<void()> action);

  bool allowMultipleOfSameType = false;
  Callback onPopupComplete;
};

}  // namespace Ostrel
