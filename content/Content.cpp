/*
 * Fills the engine's lookup tables before play: sound clips under their paths, the start scene
 * under its name, then the game scene with its templates. The start scene is handed over as a
 * builder function, so its objects come into being when the scene is loaded, not at registration.
 * That builder makes the canvas and its widgets first and the loading component last, passing it
 * the pointers it works through. RegisterGameContent has to run before the start scene is opened
 * by name.
 */
#include "content/Content.h"

#include <memory>

#include "content/UiBuild.h"
#include "core/LoadingScene.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "sdk/MyMetaVelt.h"

void RegisterGameScene();  // content/GameScene.cpp

namespace {
using content::Label;
using content::Stretch;
using content::Widget;
using engine::GameObject;

// The path is the key a clip is loaded by; the name, here the path's last part, goes into the clip
// itself along with its length in seconds. No sound data is passed.
void RegisterSounds() {
    struct Clip {
        const char* path;
        const char* name;
        float seconds;
    };
    const Clip clips[] = {
        {"Music/Bg/bgLoad", "bgLoad", 32.0f},
        {"Music/Bg/bgMusic", "bgMusic", 96.0f},
        {"Music/loadFinished", "loadFinished", 1.2f},
        {"Music/baoQian", "baoQian", 0.9f},
        {"Music/btnClicked", "btnClicked", 0.2f},
        {"Music/addEquip", "addEquip", 0.8f},
        {"Music/promtRegion", "promtRegion", 1.2f},
        {"Music/alarm", "alarm", 1.5f},
        {"Music/buildAreaClick", "buildAreaClick", 0.3f},
        {"Music/diamondFetch", "diamondFetch", 1.0f},
    };
    for (const Clip& c : clips) engine::Resources::RegisterAsset(c.path, std::make_shared<engine::AudioClip>(c.name, c.seconds));
}

// The start scene: a full-screen picture, the hint line, the caption and the bar near the
// bottom, and the loading component that drives them; and the advertising bridge, which stays
// for the rest of the run.
void BuildStartScene() {
    GameObject::Create("MetaVelt")->AddComponent<MyMetaVelt>();

    GameObject* canvas = GameObject::CreateUI("LoadingCanvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();

    GameObject* bg = GameObject::CreateUI("Bg", canvas->transform());
    Stretch(bg);
    bg->AddComponent<engine::Image>()->color = glm::vec4(0.16f, 0.2f, 0.27f, 1.0f);

    // The three rows hang from the bottom centre, placed by their centres: the hint covers heights
    // 350 to 490 (420 ± 70), the caption 265 to 335 and the bar 200 to 240. A row that outgrows
    // these gaps overlaps its neighbour.
    engine::Text* tip = Label("tipText", canvas, glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, 420.0f), glm::vec2(960.0f, 140.0f), 40);
    tip->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    engine::Text* caption = Label("loadingText", canvas, glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, 300.0f), glm::vec2(600.0f, 70.0f), 48);
    // Overrides the centring done by Label, so the start of the caption stays put when its text
    // changes length.
    caption->alignment = engine::TextAnchor::MiddleLeft;

    GameObject* bar = Widget("Slider", canvas, glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, 220.0f), glm::vec2(900.0f, 40.0f));
    bar->AddComponent<engine::Image>()->color = glm::vec4(0.1f, 0.1f, 0.1f, 1.0f);
    GameObject* fillArea = GameObject::CreateUI("Fill Area", bar->transform());
    Stretch(fillArea);
    GameObject* fill = GameObject::CreateUI("Fill", fillArea->transform());
    Stretch(fill);
    fill->AddComponent<engine::Image>()->color = glm::vec4(0.98f, 0.75f, 0.2f, 1.0f);
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->fillRect = fill->rectTransform();
    slider->interactable = false;  // shows progress; the player cannot drag it

    GameObject* audio = GameObject::Create("Audio");
    GameObject* main = GameObject::Create("LoadingScene");
    auto* loading = main->AddComponent<LoadingScene>();
    loading->loadingText = caption;
    loading->tipText = tip;
    loading->slider = slider;
    loading->Audio = audio;
}
}  // namespace

void RegisterGameContent() {
    RegisterSounds();
    engine::SceneManager::RegisterScene(kStartSceneName, BuildStartScene);
    RegisterGameScene();
}
