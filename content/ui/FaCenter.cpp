// Page 0 of the prison centre and its rows, one per production line.
#include <glm/glm.hpp>

#include "content/UiBuild.h"
#include "content/ui/JailCenterPages.h"
#include "content/ui/WidgetBuild.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/centre/FaCenter.h"
#include "ui/centre/JailCenter.h"
#include "ui/centre/PlItemGrid.h"

namespace content::centre {
namespace {
using engine::GameObject;

// Builds the page that lists the production lines and the rows that fill it. As the page only
// receives row paths, RegisterFaRows must have bound them to BuildRow before rows are created. A
// row carries two separate clicks, one on its whole surface for a built line and one on the build
// button, and both lead to its PlItemGrid. The finished picture and the two hints start hidden,
// since they depend on the state of the line.
constexpr float kRowHeight = 220.0f;
constexpr glm::vec2 kRowSize{1000.0f, kRowHeight};
constexpr glm::vec2 kMiddle{0.5f, 0.5f};

// A hint under the build button: its object and its text.
GameObject* Hint(const std::string& name, const std::string& textName, GameObject* row, engine::Ref<engine::Text>& text) {
    // Returns the hint's object and passes its text out through the reference, so one call fills
    // two fields of the grid.
    GameObject* hint = Widget(name, row, glm::vec2(1.0f, 0.5f), glm::vec2(-170.0f, -80.0f), glm::vec2(320.0f, 50.0f));
    text = AddLabelText(Widget(textName, hint, kMiddle, glm::vec2(0.0f), glm::vec2(320.0f, 50.0f)), 26);
    // Both hints use the same spot under the button, so they are hidden at first and only one
    // should be shown at a time.
    hint->SetActive(false);
    return hint;
}

// A special line's row differs from an ordinary one only in its look.
GameObject* BuildRow(bool special) {
    GameObject* root = GameObject::CreateUI(special ? "PlItemGridSE" : "PlItemGrid");
    root->rectTransform()->sizeDelta = kRowSize;
    auto* back = root->AddComponent<engine::Image>();
    back->color = special ? glm::vec4(0.35f, 0.3f, 0.5f, 1.0f) : glm::vec4(0.3f, 0.35f, 0.4f, 1.0f);
    auto* grid = root->AddComponent<PlItemGrid>();
    // The row click opens a built line's detail panel; only built rows are made usable.
    auto* rowButton = root->AddComponent<engine::Button>();
    // The button uses the background as its graphic, which makes the whole row the surface to
    // press. For that reason the background's raycastTarget is not turned off here.
    rowButton->targetGraphic = back;
    rowButton->interactable = false;
    OnClick(rowButton, grid, &PlItemGrid::OnPLItemClicked);

    grid->plIcon = Picture("plIcon", root, glm::vec2(0.0f, 0.5f), glm::vec2(120.0f, 0.0f), glm::vec2(180.0f, 180.0f), false);
    grid->txt_plname = Label("txt_plname", root, kMiddle, glm::vec2(-110.0f, 40.0f), glm::vec2(460.0f, 70.0f), 40);
    grid->txt_cost = Label("txt_cost", root, kMiddle, glm::vec2(-110.0f, -40.0f), glm::vec2(460.0f, 60.0f), 36);

    // The build button sits on top of the row and has its own handler, so it works while the row's
    // click is still disabled.
    engine::Button* build = ButtonWidget("btn_jz", root, glm::vec2(1.0f, 0.5f), glm::vec2(-170.0f, 20.0f),
                                         glm::vec2(280.0f, 110.0f), grid, &PlItemGrid::OnBuildPLButtonClicked);
    grid->btn_jz = build->gameObject();
    grid->go_lv_sj_circle_light = PressGlow(build->gameObject(), "go_lv_sj_circle_light");
    grid->sprs_btn_en = FacesAt("Sprites/JailCenter/btn_build");
    grid->sprs_btn_dn = FacesAt("Sprites/JailCenter/btn_build_dn");

    // Stands almost where the build button is, only 20 lower, so it is meant to take that button's
    // place and not to appear beside it.
    grid->img_complete = Picture("img_complete", root, glm::vec2(1.0f, 0.5f), glm::vec2(-170.0f, 0.0f),
                                 glm::vec2(200.0f, 120.0f), false)
                             ->gameObject();
    grid->img_complete->SetActive(false);
    grid->tipConstruct = Hint("tipConstruct", "txt_tipconstruct", root, grid->txt_tipconstruct);
    grid->tipBuild = Hint("tipBuild", "txt_tipbuild", root, grid->txt_tipbuild);
    return root;
}
}  // namespace

GameObject* BuildFaTab(GameObject* panel, JailCenter* frame) {
    auto* fa = AddPage<FaCenter>("fa_tab", panel, frame);
    GameObject* page = fa->gameObject();
    // The tag lets other code find this page without holding a reference to it.
    page->tag = "FaTab";
    fa->plItemGrid = kPlItemGridPath;
    fa->plItemGridSE = kPlItemGridSEPath;
    // There are no header lines on this page, so the list begins right at kBodyTop, with
    // maxTypeOfLines giving its row count.
    fa->scrollContent = RowList(page, kBodyTop, kRowHeight, FaCenter::maxTypeOfLines);
    return page;
}

void RegisterFaRows() {
    // These paths must match the ones BuildRow asks for; the returned sprites are not stored here.
    FacesAt("Sprites/JailCenter/btn_build");
    FacesAt("Sprites/JailCenter/btn_build_dn");
    RegisterRows(kPlItemGridPath, kPlItemGridSEPath, BuildRow);
}

}  // namespace content::centre
