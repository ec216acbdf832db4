// The controller's component: it runs the controller's routines and offers the hardware keys to the layers.
#pragma once

#include "engine/audio/audio_listener.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

namespace Ostrel::Utils {

class UIControllerHost final : public Component {
 public:
  Ref<Camera> uiCamera;
  Ref<AudioListener> audioListener;
  Ref<SceneObject> adhocLayerRoot;

  // To the visible modal layers first, then to the visible layers; a consumed key goes no further.
  static void OfferKeys(bool back, bool menu);

 protected:
  void OnFrame() override;
};

}  // namespace Ostrel::Utils
