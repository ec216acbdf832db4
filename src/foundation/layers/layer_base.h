// What a layer and a modal layer have in common: each is the root of a canvas that is shown and hidden whole.
#pragma once

#include <string>

#include "engine/canvas/canvas.h"
#include "engine/core/scene.h"

namespace Ostrel::Utils {

// For a component on a layer's object.
class IUILayerListener {
 public:
  virtual void OnInit() {}
  virtual void OnAppear() {}
  virtual void OnDisappear() {}
  virtual void OnLocalization() {}

 protected:
  ~IUILayerListener() = default;
};

// For a component on a layer's object. Returning true consumes the key.
class IUIHardwareButtonHandler {
 public:
  virtual bool HandleBackButton() = 0;
  virtual bool HandleMenuButton() = 0;

 protected:
  ~IUIHardwareButtonHandler() = default;
};

class LayerBase : public Component {
 public:
  std::string layerName;  // becomes the object's name
  bool localized = true;  // whether its texts are to be translated; the framework translates none
  // Where the layer came from; none for one that was made ad hoc.
  std::string sceneName;
  Ref<Scene> scene;
  // Taken on initialisation.
  Ref<Canvas> canvas;
  Ref<CanvasGroup> canvasGroup;

  // Runs once, at the latest when the component is created.
  void Initialize();
  bool initialized() const { return _bInitialized; }

  // The listener hears of it only when this changes anything.
  void Show(bool show);
  bool IsVisible() const { return object().activeSelf(); }
  float opacity() const { return canvasGroup->alpha; }
  void SetOpacity(float opacity) { canvasGroup->alpha = opacity; }

 protected:
  void OnCreate() override { Initialize(); }
  // The rest of the initialisation, once the canvas stands.
  virtual void Register() = 0;
  void Notify(void (IUILayerListener::*call)()) const;

 private:
  bool _bInitialized = false;
};

}  // namespace Ostrel::Utils
