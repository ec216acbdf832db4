/*
 * Starts the social-network SDK and passes events on once it has reported success.
 */
#include "services/reporting/social_sdk.h"

#include "services/sdk/sdks.h"

namespace Ostrel {

void SocialSdk::Initialize() {
  Sdks::Current().social->Initialize([self = Ref(this)](bool initialized) {
    // The answer comes later, when the service may be gone.
    if (!self) return;
    if (!initialized) return Log::Warning("The social-network SDK failed to initialise");
    Sdks::Current().social->ActivateApp();
    self->Initialized = true;
  });
}

void SocialSdk::LogEvent(const std::string& eventName) {
  if (Initialized) Sdks::Current().social->LogAppEvent(eventName);
}

}  // namespace Ostrel
