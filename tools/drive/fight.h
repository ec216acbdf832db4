// Plays a battle as a player who does not think about it.
#pragma once

#include <optional>

#include "drive/driver.h"

// Takes the first card of every deal and goes on from every boss's reward until the battle's result screen
// shows, or until it has taken `deals` deals. Throws when no battle is under way, or when neither has come
// about after that many seconds.
void Fight(Driver& driver, float seconds, std::optional<int> deals = std::nullopt);
