// The templates of the gear page's popups, and of the box that describes a currency.
#pragma once

namespace Content {

void RegisterGearPopups();

}  // namespace Content
