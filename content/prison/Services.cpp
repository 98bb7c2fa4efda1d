// The prison's the infirmary, the restaurant, the vending machines, the release desks and the office.
#include "content/prison/Layout.h"
#include "content/prison/Prison.h"

namespace content::prison {

void RegisterServiceTemplates() {}

void BuildServices(PrisonRefs& refs) {}

}  // namespace content::prison
