// Components without behaviour, by which an object of their kind can be found.
#pragma once

#include "engine/core/component.h"

class Dot final : public Component {};

class GearSummary final : public Component {};
