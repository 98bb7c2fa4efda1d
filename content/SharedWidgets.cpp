#include "content/SharedWidgets.h"

void BuildSharedWidgets(engine::Transform* /*uiRoot*/) {}

void RegisterSharedWidgetTemplates() {}
