// The picture, title and progress bar that the game starts on.
#pragma once

#include "engine/canvas.h"

namespace Content {

struct LoadingView {
  CanvasGroup& group;
  Image& progress;
  Text& version;
};

LoadingView BuildLoadingView(SceneObject& root);

}  // namespace Content
