// The game scene: the prison and everything that runs it.
#include <string>

#include "content/SharedWidgets.h"
#include "content/UiBuild.h"
#include "content/prison/Prison.h"
#include "content/ui/Guide.h"
#include "content/ui/LinePanels.h"
#include "content/ui/PrisonUi.h"
#include "content/ui/ManagementPanels.h"
#include "content/ui/RewardPanels.h"
#include "core/UIManager.h"
#include "economy/GameDataMgr.h"
#include "economy/PLDataMgr.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
using content::Label;
using content::SortedLayer;
using engine::GameObject;

// A full-screen canvas of its own inside the root, drawn and hit in `sortingOrder`.
GameObject* Layer(const std::string& name, const std::string& tag, int sortingOrder, GameObject* root) {
    GameObject* o = SortedLayer(name, root->transform(), sortingOrder);
    o->tag = tag;
    o->AddComponent<engine::GraphicRaycaster>();
    return o;
}

// The interface root: the four layer roots (bottom to system), the renovation tip above them,
// and the widgets every panel shares.
void BuildInterface() {
    GameObject* root = GameObject::CreateUI("UIRoot");
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::GraphicRaycaster>();
    UIManager* ui = root->AddComponent<UIManager>();
    ui->bot = Layer("Bot", "CanvasBot", 0, root)->transform();
    ui->mid = Layer("Mid", "CanvasMid", 10, root)->transform();
    ui->top = Layer("Top", "CanvasTop", 20, root)->transform();
    ui->system = Layer("System", "CanvasSystem", 30, root)->transform();

    // Shown over every layer for 2 s after a renovation; taps pass through it.
    GameObject* tip = SortedLayer("ReConstructTip", root->transform(), 40);
    GameObject* tips = GameObject::CreateUI("Tips", tip->transform());
    tips->rectTransform()->sizeDelta = glm::vec2(960.0f, 420.0f);
    auto* board = tips->AddComponent<engine::Image>();
    board->color = glm::vec4(0.0f, 0.0f, 0.0f, 0.6f);
    board->raycastTarget = false;
    ui->txt_rtip1 = Label("txt_rtip1", tips, glm::vec2(0.5f), glm::vec2(0.0f, 70.0f), glm::vec2(900.0f, 220.0f), 60);
    ui->txt_rtip2 = Label("txt_rtip2", tips, glm::vec2(0.5f), glm::vec2(0.0f, -130.0f), glm::vec2(900.0f, 140.0f), 110);
    ui->ReConstructTip = tip;
    tip->SetActive(false);

    BuildSharedWidgets(root->transform());
    // The heads-up display's two canvases are the bottom and top layer roots.
    BuildMainPanel(ui->bot.get(), ui->top.get());
}
}  // namespace

void RegisterGameScene() {
    RegisterSharedWidgetTemplates();
    content::prison::RegisterPrisonTemplates();
    RegisterLinePanelTemplates();
    RegisterPrisonUiTemplates();
    RegisterManagementPanelTemplates();
    RegisterGuideTemplates();
    content::ui::RegisterRewardPanels();
    engine::SceneManager::RegisterScene("Game", [] {
        // The economy comes first: whatever is made after it reads the cell and line levels when
        // it is created, and the wallet must be filled before the line data adds offline income.
        GameObject::Create("GameDataMgr")->AddComponent<GameDataMgr>();
        GameObject::Create("PLDataMgr")->AddComponent<PLDataMgr>();
        content::prison::BuildPrison();
        BuildInterface();
    });
}
