// The prison centre: its frame (background, close button) over the three pages, page 0 active.
#include <glm/glm.hpp>

#include "content/UiBuild.h"
#include "content/ui/JailCenterPages.h"
#include "content/ui/PanelParts.h"
#include "content/ui/PrisonUi.h"
#include "content/ui/WidgetBuild.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "ui/centre/JailCenter.h"

namespace content::centre {
namespace {
using engine::GameObject;

constexpr glm::vec2 kTop{0.5f, 1.0f};
// Tabs are placed 340 apart, so a width of 320 leaves a gap of 20 between neighbours.
constexpr glm::vec2 kTabSize{320.0f, 100.0f};

GameObject* BuildJailCenter() {
    GameObject* root = GameObject::CreateUI("JailCenter");
    root->tag = "JailCenter";
    Stretch(root);
    // Covers the screen: nothing below the centre takes a tap while it is open.
    root->AddComponent<engine::Image>()->color = glm::vec4(0.1f, 0.1f, 0.12f, 0.95f);
    // Added before the pages, since their tab buttons are bound to this component.
    auto* frame = root->AddComponent<JailCenter>();

    frame->fa_tab = BuildFaTab(root, frame);
    frame->ja_tab = BuildJaTab(root, frame);
    frame->da_tab = BuildDaTab(root, frame);
    // The other two pages are built in full and only hidden, so changing pages is a matter of
    // activation and their widgets exist from the start.
    frame->ja_tab->SetActive(false);
    frame->da_tab->SetActive(false);

    // Belongs to the root, so one button serves all three pages. It is created after them so that
    // it comes later among the children than the full-screen pages.
    ButtonWidget("btn_close", root, glm::vec2(1.0f, 1.0f), glm::vec2(-90.0f, -240.0f), glm::vec2(120.0f, 120.0f), frame,
                 &JailCenter::OnCloseButtonClicked);
    return root;
}
}  // namespace

// Each call builds a complete header of its own, so the three pages have separate titles and tab
// buttons, and a text change must reach each page's copy. The labels go back through `header`.
GameObject* Page(const std::string& name, GameObject* panel, JailCenter* frame, Header& header) {
    GameObject* page = GameObject::CreateUI(name, panel->transform());
    Stretch(page);
    header.title = Label("txt_title", page, kTop, glm::vec2(0.0f, -240.0f), glm::vec2(700.0f, 100.0f), 60);
    header.ins = Label("txt_ins", page, kTop, glm::vec2(0.0f, -340.0f), glm::vec2(980.0f, 110.0f), 32);
    // Handlers and labels are parallel arrays: index i pairs a button's action with the field that
    // receives its caption.
    void (JailCenter::*handlers[3])() = {&JailCenter::OnFaTabButtonClicked, &JailCenter::OnJaTabButtonClicked,
                                         &JailCenter::OnDaTabButtonClicked};
    engine::Text** labels[3] = {&header.tab1, &header.tab2, &header.tab3};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        // The centres are at x -340, 0 and 340. The tabs end 510 below the top, 30 above kBodyTop,
        // where the page's own part begins.
        engine::Button* tab = ButtonWidget("btn_tab" + n, page, kTop, glm::vec2(-340.0f + 340.0f * i, -460.0f), kTabSize,
                                           frame, handlers[i]);
        *labels[i] = ButtonLabel(tab, "txt_tab" + n, 34);
    }
    return page;
}

// Fixes the spacing arguments in one place, so the prison centre's lists look alike.
engine::Transform* RowList(GameObject* page, float top, float rowHeight, int rows) {
    return panels::RowColumn(page, top, 60.0f, rowHeight, rows, 20.0f);
}

// One builder makes both variants. The lambdas copy the function pointer, so nothing local is kept
// after the return.
void RegisterRows(const char* path, const char* specialPath, GameObject* (*build)(bool special)) {
    engine::Resources::RegisterTemplate(path, [build] { return build(false); });
    engine::Resources::RegisterTemplate(specialPath, [build] { return build(true); });
}

}  // namespace content::centre

// Builds no panel: BuildJailCenter is handed over as a function. Rows and sprites are registered
// alongside it because the centre's pages depend on them.
void RegisterPrisonUiTemplates() {
    using namespace content::centre;
    RegisterFaRows();
    RegisterDaRows();
    RegisterJaSprites();
    engine::Resources::RegisterTemplate("UI/JailCenter", BuildJailCenter);
}
