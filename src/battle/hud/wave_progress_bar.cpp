/*
 * Slides the fill to each new fraction with the full-bar effects off, and lights them on arrival
 * if that fraction is at least 1.
 */
#include "battle/hud/wave_progress_bar.h"

void WaveProgressBar::UpdateBar(float progress) {
  percentLeft_ = progress;
  slide_.Start(*progressFillWidth, progress);
  ShowFull(false);
}

void WaveProgressBar::OnFrame() {
  if (slide_.Advance(*progressFillWidth, Time::RealDelta(), animationDuration)) ShowFull(percentLeft_ >= 1);
}

void WaveProgressBar::ShowFull(bool full) {
  if (fullBarFlare) fullBarFlare->SetActive(full);
  if (fullBarSpotLight) fullBarSpotLight->SetActive(full);
}
