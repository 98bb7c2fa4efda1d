// Page 2 of the prison centre: income per hour, prisoner intake, and one row per built line.
#include <glm/glm.hpp>
#include <string>

#include "content/UiBuild.h"
#include "content/ui/JailCenterPages.h"
#include "content/ui/WidgetBuild.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/centre/DaCenter.h"
#include "ui/centre/DaItemGrid.h"
#include "ui/centre/JailCenter.h"

namespace content::centre {
namespace {
using engine::GameObject;

// Builds the centre's income and intake page and the row objects for its list. The page holds two
// header lines of label and value, and gets the resource paths of its rows instead of finished
// rows. RegisterDaRows ties those same paths to BuildRow, so it has to run before rows are created
// from them. Ordinary and special rows share one layout and differ only in name and background
// colour.
constexpr glm::vec2 kTop{0.5f, 1.0f};
// Used both for the size of a row and for the spacing of the list, so rows and their slots change
// together.
constexpr float kRowHeight = 260.0f;
constexpr glm::vec2 kLeft{0.0f, 0.5f};

// A label and its value on one line of a row, `y` from the row's middle.
engine::Text* RowLabel(const std::string& name, GameObject* row, float y) {
    // Labels and values share the same left anchor and take the same y, which keeps each pair on
    // one line in two columns.
    return Label(name, row, kLeft, glm::vec2(420.0f, y), glm::vec2(360.0f, 50.0f), 30);
}
engine::Text* RowValue(const std::string& name, GameObject* row, float y) {
    return Label(name, row, kLeft, glm::vec2(760.0f, y), glm::vec2(320.0f, 50.0f), 32);
}

// A mark in the row's corner, shown by the page.
engine::Image* Mark(const std::string& name, GameObject* row) {
    // Both marks land in the same corner, so the page should show at most one of them on a row.
    engine::Image* mark = Picture(name, row, glm::vec2(1.0f, 1.0f), glm::vec2(-70.0f, -40.0f), glm::vec2(120.0f, 60.0f), false);
    mark->gameObject()->SetActive(false);
    return mark;
}

GameObject* BuildRow(bool special) {
    GameObject* root = GameObject::CreateUI(special ? "DaItemGridSE" : "DaItemGrid");
    root->rectTransform()->sizeDelta = glm::vec2(1000.0f, kRowHeight);
    auto* back = root->AddComponent<engine::Image>();
    back->color = special ? glm::vec4(0.35f, 0.3f, 0.5f, 1.0f) : glm::vec4(0.3f, 0.35f, 0.4f, 1.0f);
    // The row has no click of its own, and its background must not catch taps.
    back->raycastTarget = false;
    auto* grid = root->AddComponent<DaItemGrid>();
    grid->Img_pline = Picture("Img_pline", root, kLeft, glm::vec2(120.0f, 20.0f), glm::vec2(180.0f, 180.0f), false);
    grid->txt_h_name = Label("txt_h_name", root, kLeft, glm::vec2(120.0f, -100.0f), glm::vec2(220.0f, 50.0f), 30);
    grid->txt_incomespeed = RowLabel("txt_incomespeed", root, 70.0f);
    grid->txt_h_sy = RowValue("txt_h_sy", root, 70.0f);
    grid->txt_efficience = RowLabel("txt_efficience", root, 0.0f);
    grid->txt_h_xl = RowValue("txt_h_xl", root, 0.0f);
    grid->txt_Acceptance = RowLabel("txt_Acceptance", root, -70.0f);
    grid->txt_h_num = RowValue("txt_h_num", root, -70.0f);
    grid->Img_zuigao = Mark("Img_zuigao", root);
    grid->Img_zuidi = Mark("Img_zuidi", root);
    // Each row gets both sprite sets, and the page decides which mark becomes visible.
    grid->sprs_zuigao = FacesAt("Sprites/JailCenter/mark_highest");
    grid->sprs_zuidi = FacesAt("Sprites/JailCenter/mark_lowest");
    return root;
}
}  // namespace

GameObject* BuildDaTab(GameObject* panel, JailCenter* frame) {
    auto* da = AddPage<DaCenter>("da_tab", panel, frame);
    GameObject* page = da->gameObject();
    const glm::vec2 labelSize{460.0f, 60.0f};
    // The anchor is the page's top edge, so offsets are negative and a larger number lies further
    // down.
    da->txt_incomeSpeed = Label("txt_incomeSpeed", page, kTop, glm::vec2(-260.0f, -kBodyTop - 40.0f), labelSize, 36);
    da->txt_sysudu = Label("txt_sysudu", page, kTop, glm::vec2(260.0f, -kBodyTop - 40.0f), labelSize, 40);
    da->txt_acceptance = Label("txt_acceptance", page, kTop, glm::vec2(-260.0f, -kBodyTop - 110.0f), labelSize, 36);
    da->txt_qfsudu = Label("txt_qfsudu", page, kTop, glm::vec2(260.0f, -kBodyTop - 110.0f), labelSize, 40);
    da->daItemGrid = kDaItemGridPath;
    da->daItemGridSE = kDaItemGridSEPath;
    // The list starts 160 below kBodyTop to leave room for the header lines at 40 and 110.
    da->scrollContent = RowList(page, kBodyTop + 160.0f, kRowHeight, DaCenter::LineCount);
    return page;
}

void RegisterDaRows() {
    // The results are not kept here. BuildRow asks for the same two paths again, so a renamed
    // sprite must be changed in both functions.
    FacesAt("Sprites/JailCenter/mark_highest");
    FacesAt("Sprites/JailCenter/mark_lowest");
    // BuildRow's flag tells the two paths apart: the row under the SE path is the special one.
    RegisterRows(kDaItemGridPath, kDaItemGridSEPath, BuildRow);
}

}  // namespace content::centre
