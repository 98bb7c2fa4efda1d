/*
 * Puts the four panels' separate registration functions behind a single call.
 */
#include "content/ui/ManagementPanels.h"

void RegisterManagementPanelTemplates() {
    content::panels::RegisterGatePanel();
    content::panels::RegisterCeilPanel();
    content::panels::RegisterTaskPanel();
    content::panels::RegisterSetupPanel();
}
