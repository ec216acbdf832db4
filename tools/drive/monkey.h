// Random play, to find the crashes and dead ends that nobody thought of.
#pragma once

#include "drive/driver.h"

// Makes `count` taps, drags, back keys and waits, mostly on live controls. The same generator state and the
// same app give the same inputs.
void PlayAtRandom(Driver& driver, RandomGenerator& random, int count);
