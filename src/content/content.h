// What an editor would hold: the game's scenes, object templates and buckets.
#pragma once

namespace Content {

// Makes all of it loadable in the current world. Nothing is built before it is asked for.
void RegisterAll();

}  // namespace Content
