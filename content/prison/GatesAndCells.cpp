// The prison's the check points and the cells.
#include "content/prison/Layout.h"
#include "content/prison/Prison.h"

namespace content::prison {

void RegisterGateAndCellTemplates() {}

void BuildGatesAndCells(PrisonRefs& refs) {}

}  // namespace content::prison
