// The prison's the four special lines.
#include "content/prison/Layout.h"
#include "content/prison/Prison.h"

namespace content::prison {

void RegisterSpecialLineTemplates() {}

void BuildSpecialLines(PrisonRefs& refs) {}

}  // namespace content::prison
