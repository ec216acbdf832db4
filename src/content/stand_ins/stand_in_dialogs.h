// The screens of the stand-ins for the advertising and purchase services.
#pragma once

namespace Content {

void RegisterStandInDialogs();

}  // namespace Content
