// The templates of the star chest's popup and of the two refills.
#pragma once

namespace Content {

void RegisterStorePopups();

}  // namespace Content
