// The prison's prisoners and cars, the car route, the entry, the cell queue and the way out.
#include "content/prison/Layout.h"
#include "content/prison/Prison.h"

namespace content::prison {

void RegisterWalkerTemplates() {}

void BuildWalkers(PrisonRefs& refs) {}

}  // namespace content::prison
