#include "ui/panels/LanguageDropDownList.h"

#include "engine/GameObject.h"
#include "ui/panels/SetupPanel.h"

void LanguageDropDownList::Start() {
    if (gameObject()->name != OpenListName) return;
    if (SetupPanel* panel = SetupPanel::Instance.get()) panel->OnDropUnfold();
}

void LanguageDropDownList::OnDestroy() {
    if (gameObject()->name != OpenListName) return;
    // Gone with the panel too, which may be gone first.
    if (SetupPanel* panel = SetupPanel::Instance.get()) panel->OnDropfolded();
}
