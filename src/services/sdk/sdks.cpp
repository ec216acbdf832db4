#include "services/sdk/sdks.h"

#include "services/stand_ins/stand_ins.h"

namespace {

struct DefaultSdks {
  StandIns& local = StandIns::Current();
  // Reads `local`, which must therefore stay declared first.
  Sdks sdks{local.ads, local.analytics, local.attribution, local.social, local.purchases};
};

}  // namespace

Sdks& Sdks::Current() { return WorldState<DefaultSdks>().sdks; }
