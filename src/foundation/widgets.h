// The widget kit in one include.
#pragma once

#include "foundation/layout/size_from_text.h"
#include "foundation/layout/stretch_to_edge.h"
#include "foundation/layout/ui_width_height_percent.h"
#include "foundation/widgets/clickable_text.h"
#include "foundation/widgets/ui_button_label.h"
#include "foundation/widgets/ui_deck.h"
#include "foundation/widgets/ui_radio_button_group.h"
#include "foundation/widgets/ui_state_button.h"
