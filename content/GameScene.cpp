// The game scene: the prison and everything that runs it.
#include <string>

#include "content/SharedWidgets.h"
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
using engine::GameObject;

void Stretch(GameObject* o) {
    engine::RectTransform* rt = o->rectTransform();
    rt->anchorMin = glm::vec2(0.0f);
    rt->anchorMax = glm::vec2(1.0f);
    rt->sizeDelta = glm::vec2(0.0f);
    rt->anchoredPosition = glm::vec2(0.0f);
}

// A full-screen canvas of its own inside the root, drawn and hit in `sortingOrder`.
GameObject* Layer(const std::string& name, const std::string& tag, int sortingOrder, GameObject* root) {
    GameObject* o = GameObject::CreateUI(name, root->transform());
    o->tag = tag;
    Stretch(o);
    auto* canvas = o->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    o->AddComponent<engine::GraphicRaycaster>();
    return o;
}

engine::Text* TipLine(const std::string& name, GameObject* parent, float y, float height, int fontSize) {
    GameObject* o = GameObject::CreateUI(name, parent->transform());
    engine::RectTransform* rt = o->rectTransform();
    rt->sizeDelta = glm::vec2(900.0f, height);
    rt->anchoredPosition = glm::vec2(0.0f, y);
    auto* t = o->AddComponent<engine::Text>();
    t->fontSize = fontSize;
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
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
    GameObject* tip = GameObject::CreateUI("ReConstructTip", root->transform());
    Stretch(tip);
    auto* tipCanvas = tip->AddComponent<engine::Canvas>();
    tipCanvas->overrideSorting = true;
    tipCanvas->sortingOrder = 40;
    GameObject* tips = GameObject::CreateUI("Tips", tip->transform());
    tips->rectTransform()->sizeDelta = glm::vec2(960.0f, 420.0f);
    auto* board = tips->AddComponent<engine::Image>();
    board->color = glm::vec4(0.0f, 0.0f, 0.0f, 0.6f);
    board->raycastTarget = false;
    ui->txt_rtip1 = TipLine("txt_rtip1", tips, 70.0f, 220.0f, 60);
    ui->txt_rtip2 = TipLine("txt_rtip2", tips, -130.0f, 140.0f, 110);
    ui->ReConstructTip = tip;
    tip->SetActive(false);

    BuildSharedWidgets(root->transform());
}
}  // namespace

void RegisterGameScene() {
    RegisterSharedWidgetTemplates();
    engine::SceneManager::RegisterScene("Game", [] {
        // The economy comes first: whatever is made after it reads the cell and line levels when
        // it is created, and the wallet must be filled before the line data adds offline income.
        GameObject::Create("GameDataMgr")->AddComponent<GameDataMgr>();
        GameObject::Create("PLDataMgr")->AddComponent<PLDataMgr>();
        BuildInterface();
    });
}
