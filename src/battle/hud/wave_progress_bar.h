// The stage's name, the wave's number, and how much of that wave has been killed.
#pragma once

#include <string>

#include "battle/hud/width_slide.h"
#include "engine/canvas/text.h"
#include "engine/core.h"

// Keeps the bar's texts and fill; UpdateBar only starts a slide, and OnFrame carries it to its
// end.
class WaveProgressBar final : public Component {
 public:
  void SetStageName(std::string name) { stageName->text = std::move(name); }
  void SetTotalWaveText(int numWaves) { totalWaves->text = std::to_string(numWaves); }
  void SetCurrentWaveText(int wave) { currentWave->text = std::to_string(wave); }
  void UpdateBar(float progress);

  Ref<Text> stageName;
  // This and the spotlight may be null; ShowFull checks each.
  Ref<SceneObject> fullBarFlare;
  Ref<SceneObject> fullBarSpotLight;
  Ref<Text> currentWave;
  Ref<Text> totalWaves;
  Ref<UIWidthHeightPercent> progressFillWidth;
  float animationDuration = 0.01f;  // real seconds
  Ref<SceneObject> fill;

 protected:
  void OnFrame() override;
  void OnDisable() override { ShowFull(false); }

 private:
  void ShowFull(bool full);

  WidthSlide slide_;
  // The last progress passed in, as a fraction where 1 is full, kept until the slide arrives.
  float percentLeft_ = 0;
};
