// The task panel and its row.
#include "ui/panels/TaskPanel.h"

#include <array>
#include <memory>

#include "content/UiBuild.h"
#include "content/ui/ManagementPanels.h"
#include "content/ui/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/panels/TaskItemGrid.h"

namespace content::panels {
namespace {
using engine::GameObject;

// Used for the row, its background picture and the scrolling column, which have to agree or rows
// would overlap or leave gaps.
constexpr float kRowHeight = 300.0f;
// Offsets count from the middle of the row's left or right edge, so those from the right are
// negative to point inwards: -260 in a row 1000 wide is 740 from the left.
constexpr glm::vec2 kLeft{0.0f, 0.5f};
constexpr glm::vec2 kRight{1.0f, 0.5f};

// The row's pictures, registered once.
struct RowArt {
    // Filled by position in RegisterTaskPanel. The first three share a type, as do the two arrays,
    // so reordering them would mix up pictures without a compile error.
    std::shared_ptr<engine::Sprite> complete, incomplete, diSe;
    std::array<std::shared_ptr<engine::Sprite>, 2> claimEn, claimDn;
};

// Gives the row its pictures and widget references and no task data. The row is returned without a
// parent, ready to be placed in the panel's column.
GameObject* BuildRow(const RowArt& art) {
    GameObject* row = GameObject::CreateUI("TaskItemGrid");
    row->rectTransform()->sizeDelta = glm::vec2(1000.0f, kRowHeight);
    auto* grid = row->AddComponent<TaskItemGrid>();
    grid->img_di = row->AddComponent<engine::Image>();
    grid->spr_di_se = art.diSe;
    grid->spr_icon_complete = art.complete;
    grid->spr_icon_incomplete = art.incomplete;
    grid->sprs_claim_en = art.claimEn;
    grid->sprs_claim_dn = art.claimDn;
    // The single faces start as English, entry 0 in the order FacesAt returns. The full pairs
    // above let the row change to the other language.
    grid->spr_btn_en = art.claimEn[0];
    grid->spr_btn_dn = art.claimDn[0];

    // Takes no taps, like the other pictures made for the row apart from the button's own face.
    grid->icon = Picture("icon", row, kLeft, glm::vec2(90.0f, 40.0f), glm::vec2(120.0f, 120.0f), false);
    grid->txt_title = Label("txt_title", row, kLeft, glm::vec2(420.0f, 90.0f), glm::vec2(500.0f, 60.0f), 38);
    grid->txt_description = Label("txt_description", row, kLeft, glm::vec2(420.0f, 20.0f), glm::vec2(500.0f, 80.0f), 26);
    // Range 0 to 1 until the row sets its own.
    grid->slider = Bar("slider", row, kLeft, glm::vec2(420.0f, -60.0f), glm::vec2(500.0f, 36.0f), glm::vec4(0.9f, 0.7f, 0.2f, 1.0f));
    grid->txt_curNum = Label("txt_curNum", row, kLeft, glm::vec2(420.0f, -110.0f), glm::vec2(300.0f, 44.0f), 28);
    grid->txt_reward = Label("txt_reward", row, kRight, glm::vec2(-260.0f, 90.0f), glm::vec2(200.0f, 50.0f), 28);
    grid->txt_award = Label("txt_award", row, kRight, glm::vec2(-100.0f, 90.0f), glm::vec2(120.0f, 50.0f), 34);

    // Wired by the row when it is created.
    engine::Button* claim = ButtonWidget("go_btn_linqu", row, kRight, glm::vec2(-170.0f, -40.0f), glm::vec2(280.0f, 110.0f));
    grid->go_btn_linqu = claim->gameObject();
    // Lies over the button as its visible face. Without taps of its own, it lets the press through
    // to the button.
    grid->img_claim = Picture("img_claim", claim->gameObject(), kCentre, glm::vec2(0.0f), glm::vec2(200.0f, 80.0f), false);
    // Also puts the press clip on the button. The burst sits two levels below it, under "fx", so
    // code that climbs from the burst to the clip depends on that nesting.
    grid->go_lq_circle_light = PressGlow(claim->gameObject(), "go_lq_circle_light");
    return row;
}

// Creates no rows. The panel gets the column to put them in and the path of their template.
GameObject* BuildPanel() {
    GameObject* root = PanelRoot("TaskPanel");
    auto* panel = root->AddComponent<TaskPanel>();
    panel->txt_title = Heading("txt_title", root, -180.0f, glm::vec2(700.0f, 100.0f), 60);
    panel->txt_inst = Heading("txt_inst", root, -290.0f, glm::vec2(980.0f, 80.0f), 30);
    CloseButton(root, panel, &TaskPanel::OnCloseButtonClicked);
    // The column is told the row height and the largest number of tasks, so raising MaxTaskCoop
    // reaches this layout without a change here.
    panel->scrollContent = RowColumn(root, 400.0f, 200.0f, kRowHeight, GameDataMgr::MaxTaskCoop);
    // Must be the path under which RegisterTaskPanel registers the row, hence the shared constant.
    panel->TaskItemGrid = kTaskItemGridPath;
    return root;
}
}  // namespace

void RegisterTaskPanel() {
    // The sprites are made once here and held by the row's builder below, so many rows share one
    // set. The panel itself uses none of them and is registered as a plain function.
    const RowArt art{SpriteAt("Sprites/TaskPanel/icon_complete", 120.0f, 120.0f),
                     SpriteAt("Sprites/TaskPanel/icon_incomplete", 120.0f, 120.0f),
                     SpriteAt("Sprites/TaskPanel/di_se", 1000.0f, kRowHeight),
                     FacesAt("Sprites/TaskPanel/btn_claim"),
                     FacesAt("Sprites/TaskPanel/btn_claim_dn")};
    engine::Resources::RegisterTemplate("UI/TaskPanel", BuildPanel);
    engine::Resources::RegisterTemplate(kTaskItemGridPath, [art] { return BuildRow(art); });
}

}  // namespace content::panels
