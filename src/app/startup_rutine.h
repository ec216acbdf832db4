// The boot: starts the services, loads the game's scenes behind the loading view and, on the very first run,
// begins the intro battle.
#pragma once

#include "engine/canvas.h"
#include "engine/core.h"

class StartupRutine final : public Component {
 public:
  static constexpr const char* kSceneName = "LoadingScreen";

  Ref<CanvasGroup> canvasGroup;
  Ref<Image> loadingProgress;
  float loadingScreenFadeStartDelay = 0.2f;
  float loadingScreenFadeTime = 0.4f;
  Ref<Text> versionNum;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Routine StartGame();
  Routine StartServices();
  Routine LoadScenes();
  Routine StartIntroBattle();
  Routine FadeOut(bool unscaledTime);
  Routine FadeScreenLoadingScreen(float startAlpha, float endAlpha, float startDelay, float fadeDuration,
                                  bool unscaledTime);

  bool adSdkReady = false;
  bool menuHidden = false;
};
