// Plays a sheet of frames on the main texture of its object's mesh: left to right, then top to bottom.
#pragma once

#include "engine/core.h"
#include "engine/render/renderer.h"

class FlipbookAnimation final : public Component {
 public:
  void Setup(int numX, int numY, float framesPerSec);
  void Play(bool bFromStart);
  void Stop() { _bPlay = false; }
  void SetFrame(int iFrame);
  void RefreshUV();

  int _iNumFramesX = 24;
  int _iNumFramesY = 1;
  float _fFramesPerSec = 10;
  bool _bUseMaxFrame = false;  // holds at _iMaxFrame instead of looping
  int _iMaxFrame = 0;

 protected:
  void OnCreate() override { Setup(_iNumFramesX, _iNumFramesY, _fFramesPerSec); }
  void OnFrame() override;

 private:
  Material* material() const { return renderer_ ? renderer_->OwnMaterial() : nullptr; }

  Ref<MeshRenderer> renderer_;
  // Counted in frames, because a whole frame turned into seconds and back may round to the one before.
  float framesPlayed_ = 0;
  bool _bPlay = true;
};
