// The weapons' explosions. Each fills a radius of 1, since its weapon scales it to the area that it hurts.
#pragma once

#include "engine/core/object_template.h"

namespace Content::Blasts {

Asset<ObjectTemplate> Pop();  // of exploding slugs and mini rockets
Asset<ObjectTemplate> Rocket();
Asset<ObjectTemplate> Mortar();
Asset<ObjectTemplate> Shrapnel();
Asset<ObjectTemplate> Gas();
Asset<ObjectTemplate> Frost();
Asset<ObjectTemplate> Mine();
Asset<ObjectTemplate> Arc();
Asset<ObjectTemplate> Ion();

}  // namespace Content::Blasts
