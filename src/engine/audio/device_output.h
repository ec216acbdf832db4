// The audio output that plays through the machine's speakers.
#pragma once

inline namespace Engine {

// Makes the default device the current world's output. Where there is none the game stays silent, and this is
// false.
bool OpenAudioDevice();

}  // namespace Engine
