// The prison's the ordinary production lines and the shared long-queue switch.
#include "content/prison/Layout.h"
#include "content/prison/Prison.h"

namespace content::prison {

void RegisterLineTemplates() {}

void BuildLines(PrisonRefs& refs) {}

}  // namespace content::prison
