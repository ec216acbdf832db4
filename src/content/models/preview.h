// The little studio in which the menus show a model.
#pragma once

#include "engine/render/camera.h"

namespace Content {

// A camera below `subject` that sees only the meshes there now, fitted to them, on a clear background. It
// looks along +z, and down by `pitch` degrees; `margin` is the room left for their movement. It draws once it
// has a target texture.
Camera& AddPreviewCamera(SceneObject& subject, float pitch, float margin);

}  // namespace Content
