#include "content/content.h"

namespace Content {

void RegisterAll() {}

}  // namespace Content
