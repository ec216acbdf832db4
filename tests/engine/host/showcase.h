// A scene with a little of everything that the engine draws, for the tests that use real GL.
#pragma once

#include "engine/canvas.h"

// A red model that turns in the middle of the screen over green ground, with sparks and a trail; above it
// rich text and the model's preview; below it a scroll list, and at the bottom the blue button that is
// returned.
Button& BuildShowcase();
