/*
 * Boots the real game scene for the reward panel tests and records what happens there while a test
 * taps through it. The event listeners are plain functions without an object, so they reach the
 * running fixture through Heard::current, which the constructor sets and the destructor clears.
 * Boot must come before the other helpers: it installs the host that SetAnswer changes, adds the
 * icons and starts the listening. After that, each wallet change is kept as a difference, which
 * PaidTimes later compares with an expected award.
 */
#include "tests/ui/RewardGame.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/UiBuild.h"
#include "content/ui/PanelBuild.h"
#include "content/ui/RewardPanels.h"
#include "core/UIEffect.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "tests/support/Tutorial.h"
#include "ui/lab/PrisonResearchTime.h"
#include "ui/panels/SaleAdsTime.h"

namespace uitest {
namespace {
void OnAdsWatched() { ++Heard::current->adsWatched; }
void OnRaise() { ++Heard::current->prisonCountRaise; }
void OnNor() { ++Heard::current->prisonCountNor; }
void OnSpeedUp() { ++Heard::current->gameSpeedUp; }
void OnSpeedNor() { ++Heard::current->gameSpeedNor; }

BigInteger lastWallet;
// The event carries the new balance, so the step is found by subtracting the previous one: 100 to
// 150 records 50, and a later drop to 120 records -30.
void OnWallet(const BigInteger& now) {
    Heard::current->walletSteps.push_back(now - lastWallet);
    lastWallet = now;
}
}  // namespace

const char* AnswerName(Answer a) {
    switch (a) {
        case Answer::Completed: return "completed";
        case Answer::ClosedEarly: return "closed early";
        case Answer::NoAnswer: return "no answer";
        case Answer::NoVideo: return "no video";
    }
    // Reached only by a value outside the four enumerators.
    return "?";
}

RewardGame::RewardGame() { Heard::current = &heard; }
RewardGame::~RewardGame() { Heard::current = nullptr; }

void RewardGame::Boot() {
    h.LoadScene(kStartSceneName);
    // Gives up after 400 frames, so a boot that hangs fails at the assertion below instead of
    // looping forever.
    for (int frames = 0; frames < 400 && engine::SceneManager::GetActiveSceneName() != "Game"; ++frames) h.Step(1);
    ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), "Game");
    // A host that is already there is kept, so RelaunchAndBoot can install one with its own mode
    // first.
    if (!host) host = InstallDesktopAdHost(Mode::Complete);
    AddDisplayParts();
    h.Step(1);  // the game scene's start steps
    if (engine::Settings::GetInt("UserGuideComplete", 0) != 1) {
        SkipTutorialAtOnce();
        h.Step(1);  // the closed step goes at the end of the frame
    }
    // Comes last, so nothing raised during the boot or the tutorial skip is counted.
    Listen();
}

void RewardGame::RelaunchAndBoot() {
    // Read before the reset, since the mode is lost with the old host.
    const Mode mode = host ? host->mode : Mode::Complete;
    host.reset();
    h.Relaunch();
    host = InstallDesktopAdHost(mode);
    Boot();
}

void RewardGame::SetAnswer(Answer a) {
    // NoAnswer and NoVideo both end up as Mode::None; only this flag tells them apart.
    host->availableByDefault = a != Answer::NoVideo;
    host->mode = a == Answer::Completed ? Mode::Complete : a == Answer::ClosedEarly ? Mode::Early : Mode::None;
}

void RewardGame::Listen() {
    EventCenter::AddListener(EventDefine::AdsWatched, CallBack<>(&OnAdsWatched));
    EventCenter::AddListener(EventDefine::PrisonCountRaise, CallBack<>(&OnRaise));
    EventCenter::AddListener(EventDefine::PrisonCountNor, CallBack<>(&OnNor));
    EventCenter::AddListener(EventDefine::GameSpeedUp, CallBack<>(&OnSpeedUp));
    EventCenter::AddListener(EventDefine::GameSpeedNor, CallBack<>(&OnSpeedNor));
    // Taken before the wallet listener is added, so the first recorded step is measured from the
    // current balance and not from zero or an earlier test's value.
    lastWallet = Wallet();
    EventCenter::AddListener(EventDefine::PlayerDollarsChange, CallBack<BigInteger>(&OnWallet));
}

// The display's parts these panels need, as the display's template carries them: the boost
// icons at the top, the salesman icon with its countdown, the laboratory icon with a part that
// hides while a study runs.
void RewardGame::AddDisplayParts() {
    engine::Engine& e = engine::Engine::Current();
    e.BeginBatch();
    engine::GameObject* hud = engine::GameObject::CreateUI("HudParts", UIManager::Instance->bot.get());
    content::Stretch(hud);

    engine::GameObject* sale = content::ui::Button("SaleIcon", hud, glm::vec2(-400.0f, 600.0f), glm::vec2(160.0f, 160.0f), [] {
                                   UIManager::Instance->ShowPanel("SalePanel", E_UI_Layer::Mid);
                               })->gameObject();
    hud->AddComponent<SaleAdsTime>()->SaleIcon = sale;

    engine::GameObject* lab = content::ui::Button("ResearchIcon", hud, glm::vec2(400.0f, 600.0f), glm::vec2(160.0f, 160.0f), [] {
                                  UIManager::Instance->ShowPanel("PrisonResearch", E_UI_Layer::Mid);
                              })->gameObject();
    engine::GameObject* badge = engine::GameObject::CreateUI("badge", lab->transform());
    lab->AddComponent<PrisonResearchTime>()->specialObjs.emplace_back(badge);
    e.EndBatch();
}

engine::GameObject* RewardGame::PanelNamed(const std::string& name) {
    engine::GameObject* o = UiDriver::Find(Mid(name));
    // A panel that is found but already destroyed counts as closed.
    return o && !o->destroyed() ? o : nullptr;
}

engine::GameObject* RewardGame::Open(const std::string& name) {
    UIManager::Instance->ShowPanel(name, E_UI_Layer::Mid);
    for (int frames = 0; frames < 20 && !PanelNamed(name); ++frames) h.Step();
    h.Step();  // its start step
    // Looked up again, so a panel that never came, or closed itself in its first step, gives null.
    return PanelNamed(name);
}

std::string RewardGame::OnDisk(const std::string& key) const {
    std::ifstream in(h.dataDir() + "/settings.json");
    // With exceptions turned off, a missing or malformed file yields a discarded value, which is
    // no object and so returns "".
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object() || !j.contains(key)) return "";
    const nlohmann::json& v = j[key]["v"];
    return v.is_string() ? v.get<std::string>() : v.dump();
}

int RewardGame::PaidTimes(const BigInteger& amount) const {
    int n = 0;
    // Only exact matches count: steps of 50, -20 and 50 give 2 for 50, while two steps of 25 give
    // 0.
    for (const BigInteger& step : heard.walletSteps) n += step == amount ? 1 : 0;
    return n;
}

bool RewardGame::TipShows(const std::string& text) {
    UIEffect* fx = UIEffect::Instance;
    // The checks run left to right, so a missing effect, tip or text gives false before it is
    // dereferenced.
    return fx && fx->Tip && fx->Tip->gameObject()->activeSelf() && fx->txt_tip && fx->txt_tip->text == text;
}

}  // namespace uitest
