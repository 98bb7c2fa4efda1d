// The heads-up display's two boost icons: each a button with its countdown label, its in-effect
// label "TurnoffLater" and its effect, tagged for the offers that write into them.
#include "content/ui/PanelBuild.h"
#include "content/ui/RewardPanels.h"
#include "core/AudioMgr.h"
#include "core/UIManager.h"
#include "engine/fx/ParticleSystem.h"
#include "ui/boosts/TransportPrisonerTime.h"

namespace content::ui {
namespace {

struct IconSpec {
    const char* name;
    function_Type type;
    float x;
    const char* offer;          // the offer panel a tap opens
    const char* countdownTag;   // the countdown label
    const char* inEffectTag;    // the in-effect label
};

void BuildIcon(engine::GameObject* topIcons, const IconSpec& spec) {
    const std::string offer = spec.offer;
    engine::Button* button = Button(spec.name, topIcons, glm::vec2(spec.x, 0.0f), glm::vec2(160.0f, 160.0f), [offer] {
        AudioMgr::getInstance()->PlaySound("btnClicked");
        if (UIManager::Instance) UIManager::Instance->ShowPanel(offer, E_UI_Layer::Mid);
    });
    engine::GameObject* icon = button->gameObject();
    icon->GetComponent<engine::Image>()->sprite = PanelSprite(std::string("Sprites/UI/TopIcons/") + spec.name, 160.0f, 160.0f);
    icon->transform()->localScale = glm::vec3(0.0f);  // shown when the first cool-down ends

    auto* timer = icon->AddComponent<TransportPrisonerTime>();
    timer->TorJ_Type = spec.type;
    timer->thisbutton = button;

    engine::Text* countdown = Text("textDaojishi", icon, glm::vec2(0.0f, -110.0f), glm::vec2(200.0f, 60.0f), 36);
    countdown->gameObject()->tag = spec.countdownTag;
    countdown->gameObject()->SetActive(false);
    timer->textDaojishi = countdown->gameObject();

    engine::Text* inEffect = Text("TurnoffLater", icon, glm::vec2(0.0f, -170.0f), glm::vec2(600.0f, 60.0f), 36);
    inEffect->gameObject()->tag = spec.inEffectTag;
    inEffect->transform()->localScale = glm::vec3(0.0f);

    engine::GameObject* effect = engine::GameObject::CreateUI("texiao", icon->transform());
    Stretch(effect);
    effect->AddComponent<engine::ParticleSystem>()->loop = true;
    timer->texiao = effect;
}

}  // namespace

void BuildBoostIcons(engine::GameObject* topIcons) {
    const IconSpec icons[] = {
        {"yunshuqiufan", function_Type::yunshuqiufan, -100.0f, "transportPrisoner", "TransportPrisonerTimedaojishi",
         "TurnoffLaterText"},
        {"jiasushengchan", function_Type::jiasushengchan, 100.0f, "Jiasushengchan", "TransportPrisonerTimedaojishiTwo",
         "TurnoffLaterTextTwo"},
    };
    for (const IconSpec& spec : icons) BuildIcon(topIcons, spec);
}

}  // namespace content::ui
