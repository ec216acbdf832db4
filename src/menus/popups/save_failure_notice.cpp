#include "menus/popups/save_failure_notice.h"

#include "menus/popups/popup_manager.h"
#include "player/save/save_file.h"

namespace Ostrel {

void SaveFailureNotice::OnStart() {
  SaveStatus& status = SaveStatus::instance();
  status.onFailed.Subscribe(*this, &SaveFailureNotice::Show);
  if (status.failing) Show();
}

void SaveFailureNotice::OnLateFrame() {
  if (toast_) toast_->object().SetAsLastSibling();
}

void SaveFailureNotice::Show() {
  // A save fails in the middle of a handler, which must go on whatever the screen does.
  Guarded([this] {
    auto& toast = ShowPopup<QuickInfoPopup>();
    toast_ = toast;
    toast.animationDuration = kSeconds;
    // A save may fail while the game is paused, as when the player retreats.
    toast.timeBase = TimeBase::Real;
    toast.startPos = kStart;
    toast.endPos = kEnd;
    toast.SetText(kText);
  });
}

}  // namespace Ostrel
