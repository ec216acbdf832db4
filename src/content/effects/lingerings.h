// How the gas cloud, the scatter field, the ion beam and the electric wave look.
#pragma once

namespace Content {

// "Buckets/LingeringBucket".
void RegisterLingerings();

}  // namespace Content
