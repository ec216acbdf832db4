// What nearly every screen does, in one line each.
#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"

void PlayMenuClick();

void ShowToast(std::string text);

// "Yes" or "No". `onYes` runs only while `asker` is still there.
void AskYesNo(const Tracked& asker, std::string title, std::string question, std::function<void()> onYes);

// The amount held over the price, the first in red when it falls short and in green when it does not.
std::string PriceLine(int held, int price);
