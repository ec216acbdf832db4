// The text conventions in one include. None of them depends on the C locale.
#pragma once

#include "foundation/text/enum_names.h"
#include "foundation/text/formatting.h"
#include "foundation/text/parsing.h"
#include "foundation/text/rounding.h"
#include "foundation/text/strings.h"
#include "foundation/text/unicode.h"
