/*
 * Advances a frame counter while playing and moves the material's texture window to the matching
 * cell of the sheet. Setup must have found the renderer and set the scale, since RefreshUV derives
 * the offset from both.
 */
#include "battle/visuals/flipbook_animation.h"

#include "foundation/text/rounding.h"

void FlipbookAnimation::Setup(int numX, int numY, float framesPerSec) {
  // At least 1 each way, because RefreshUV divides by these counts.
  _iNumFramesX = std::max(numX, 1);
  _iNumFramesY = std::max(numY, 1);
  _fFramesPerSec = framesPerSec;

  renderer_ = object().Get<MeshRenderer>();
  if (!renderer_) return Log::Error("Missing renderer in: {}", object().name);
  if (!material()) return Log::Error("Missing material in: {}", object().name);
  material()->mainTextureScale = 1.0f / Vec2(_iNumFramesX, _iNumFramesY);
}

void FlipbookAnimation::Play(bool bFromStart) {
  if (bFromStart) SetFrame(0);
  _bPlay = true;
}

void FlipbookAnimation::SetFrame(int iFrame) {
  framesPlayed_ = static_cast<float>(iFrame);
  RefreshUV();
}

void FlipbookAnimation::OnFrame() {
  if (_bPlay) framesPlayed_ += Time::Delta() * _fFramesPerSec;
  RefreshUV();
}

void FlipbookAnimation::RefreshUV() {
  Material* sheet = material();
  if (!sheet) return;
  int frame = FloorToInt(framesPlayed_);
  if (_bUseMaxFrame) frame = std::min(frame, _iMaxFrame);

  const int cell = frame % (_iNumFramesX * _iNumFramesY);
  // Rows count from the top but v from the bottom: on a 4 by 2 sheet, frame 5 has corner (0.25, 1)
  // and so offset (0.25, 0).
  const Vec2 corner = sheet->mainTextureScale * Vec2(cell % _iNumFramesX, cell / _iNumFramesX + 1);
  sheet->mainTextureOffset = {corner.x, 1 - corner.y};
}
