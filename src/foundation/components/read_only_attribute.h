// Marks a component's field as one that templates and designers may read but should not set, because the
// component keeps it up to date itself.
#pragma once

// The field's own type, so the mark changes nothing when the game runs.
template <class T>
using ReadOnlyAttribute = T;
