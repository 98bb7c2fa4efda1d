/*
 * Drives a special line as a loop of filling, working and resting. While the line is not cooling,
 * ArrangeSWork reserves places and ArriveTheSWork counts arrivals in readyNum; when the count
 * equals the number of places, all of them start together. The first place to finish triggers
 * SetIsCooling, which reports one round for the whole line and starts the rest that FuncCooling
 * counts down. Places are children built one at a time by CreateProLine, and ProlineUpgrade
 * replaces the whole set when the look changes. The differences between the lines sit in kKinds
 * and in the overridable hooks.
 */
#include "simulation/lines/SpecProLineMgr.h"

#include <cstdio>

#include "core/AudioMgr.h"
#include "core/CallBack.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "core/UIManager.h"
#include "economy/PLDataMgr.h"
#include "engine/Engine.h"
#include "simulation/GameCtrl.h"
#include "simulation/lines/SpecProLine.h"
#include "simulation/walkers/FuncUtil.h"
#include "simulation/walkers/PrisonerMgr.h"
#include "simulation/walkers/Prisoner.h"

namespace {
// One row per manager, in order of its index: line number, index in class and prefab names, the
// three keys it listens to, and the GameCtrl method that changes the scene at the first build.
const SpecProLineMgr::Kind kKinds[] = {
    {2, 1, EventDefine::ArrangePrisonToSpecProLine1, EventDefine::ArriveTheSpecProLine1,
     EventDefine::SpecProLineFinishedSendToSPLM1, &GameCtrl::TestMoveTwoRoom},
    {5, 2, EventDefine::ArrangePrisonToSpecProLine2, EventDefine::ArriveTheSpecProLine2,
     EventDefine::SpecProLineFinishedSendToSPLM2, &GameCtrl::TestMoveTwoRoom},
    {8, 3, EventDefine::ArrangePrisonToSpecProLine3, EventDefine::ArriveTheSpecProLine3,
     EventDefine::SpecProLineFinishedSendToSPLM3, &GameCtrl::TestDelRoom1},
    {10, 4, EventDefine::ArrangePrisonToSpecProLine4, EventDefine::ArriveTheSpecProLine4,
     EventDefine::SpecProLineFinishedSendToSPLM4, &GameCtrl::TestDelBasket},
};

// The first level of each look; a level reaching one of them changes the look.
constexpr int kLookLevels[] = {24, 49, 74, 99, 149};

// 1 .. 6: the look of a 0-based level (-1, not built, takes the first).
int LookOfLevel(int lv) {
    // Counts the thresholds reached: level 23 gives look 1, level 24 look 2, level 60 look 3 and
    // level 149 look 6.
    int look = 1;
    for (int first : kLookLevels)
        if (lv >= first) ++look;
    return look;
}

// Moves `go` to `at` on x and z, keeping its own height.
void MoveFlat(engine::GameObject* go, const glm::vec3& at) {
    const float y = go->transform()->position().y;
    go->transform()->SetPosition(glm::vec3(at.x, y, at.z));
}
}  // namespace

// The index must be 1 .. 4; it picks the row without a range check.
SpecProLineMgr::SpecProLineMgr(int index) : kind(kKinds[index - 1]) {}

// ---- creation, listeners, frame

void SpecProLineMgr::Awake() {
    // Init comes first because the listeners may use the line number and level. The line begins
    // with a rest, which does not run down until a first place exists.
    Init();
    isCooling = true;
    isWorking = false;
    Listen(true);
}

void SpecProLineMgr::OnDestroy() { Listen(false); }

// Adding and removing share one list, so the two cannot drift apart. A first build and an added
// unit go to the same handler.
void SpecProLineMgr::Listen(bool on) {
    auto listen = [on](EventDefine key, const auto& callBack) {
        if (on) EventCenter::AddListener(key, callBack);
        else EventCenter::RemoveListener(key, callBack);
    };
    using Self = SpecProLineMgr;
    listen(kind.arrange, CallBack<Prisoner*>(this, &Self::ArrangeSWork));
    listen(kind.arrive, CallBack<Prisoner*>(this, &Self::ArriveTheSWork));
    listen(kind.endOfCycle, CallBack<>(this, &Self::SetIsCooling));
    listen(EventDefine::PLLineBuild, CallBack<int>(this, &Self::OnPLlineBuild));
    listen(EventDefine::PLNumAdd, CallBack<int>(this, &Self::OnPLlineBuild));
    listen(EventDefine::PLLineLvUp, CallBack<int, int>(this, &Self::OnProductLineLvUpgrade));
    listen(EventDefine::SoundSwitch, CallBack<bool>(this, &Self::OnSoundSwith));
}

void SpecProLineMgr::Init() {
    lineNum = kind.lineNum;
    // Without the data manager the level is -1, which LookOfLevel maps to the first look.
    lineLevel = PLDataMgr::Instance ? PLDataMgr::Instance->GetLvOfLine(lineNum) : -1;
    maxLineNum = 6;
}

void SpecProLineMgr::Update() { FuncCooling(); }

int SpecProLineMgr::GetWorkCount() { return static_cast<int>(RefreshPlaces().size()); }

// ---- the shared cycle

void SpecProLineMgr::ArrangeSWork(Prisoner* p) {
    if (isCooling || !p) return;
    const auto& places = RefreshPlaces();
    const int n = static_cast<int>(places.size());
    for (int i : FuncUtil::GetRandomSequence(n, n)) {
        SpecProLine* place = places[static_cast<size_t>(i)];
        if (place->isOrder) continue;
        place->savePrisoner = p;
        place->isOrder = true;
        p->setNextPoint(place->workPoint.get());
        return;
    }
}

// Matches the reached point to its place by the owning object, so an arrival elsewhere is not
// counted. With four places, three arrivals only wait and the fourth starts the cycle; a place
// added meanwhile raises the number needed to five.
void SpecProLineMgr::ArriveTheSWork(Prisoner* p) {
    const Point* reached = p ? p->ArriveSavePoint.get() : nullptr;
    if (!reached) return;
    const auto& places = RefreshPlaces();
    bool arrived = false;
    for (SpecProLine* place : places) {
        if (reached->ownGameObj.get() != place->gameObject()) continue;
        place->PrisonerArrived(p);
        ++readyNum;
        arrived = true;
        OnPrisonerArrived(place, p);
    }
    if (!arrived || readyNum != static_cast<int>(places.size())) return;
    // Read once and handed to each place, so that all of them end together.
    workingTime = PLDataMgr::Instance->GetProduceTimeOfLine(lineNum, true);
    for (SpecProLine* place : places) place->AllSpecProLineWork(workingTime);
    ShowRestProps(false);
    isWorking = true;
}

// Each place sends the end key, but only the first call passes the guard; without it one shared
// cycle would be reported once per place. Clearing readyNum lets the next round count its arrivals
// from zero.
void SpecProLineMgr::SetIsCooling() {
    if (isCooling) return;
    coolingTime = PLDataMgr::Instance->GetCoolTimeOfLine(lineNum);
    isCooling = true;
    isWorking = false;
    if (countDown) countDown->SetActive(true);
    ShowCountDown(0.0f, coolingTime);
    readyNum = 0;
    tempTime = 0.0f;
    EventCenter::Broadcast<int>(EventDefine::PLPrisonWorkingDoneOnce, lineNum);
    ShowRestProps(true);
}

void SpecProLineMgr::FuncCooling() {
    if (RefreshPlaces().empty() || !isCooling) return;
    if (countDown && !countDown->activeSelf()) countDown->SetActive(true);
    if (zhezhao && !zhezhao->activeSelf()) zhezhao->SetActive(true);
    // Read again on each call, so a changed rest time takes effect during the current rest.
    coolingTime = PLDataMgr::Instance->GetCoolTimeOfLine(lineNum);
    // Tested before the clock advances, so a rest time of 0 ends here and never reaches the
    // division below.
    if (tempTime >= coolingTime) {
        isCooling = false;
        tempTime = 0.0f;
        if (countDown) countDown->SetActive(false);
        if (zhezhao) zhezhao->SetActive(false);
        return;
    }
    tempTime += engine::Time::deltaTime();
    // After 2.5 of 10 seconds the slider stands at 0.25 and the text gets 7.5 seconds.
    ShowCountDown(tempTime / coolingTime, coolingTime - tempTime);
}

// Looks up the slider and text on first use and keeps them; the lookup repeats as long as no
// slider was found.
void SpecProLineMgr::ShowCountDown(float slider, float secondsLeft) {
    if (countDown && !countSlider) {
        engine::Transform* s = countDown->transform()->Find("bg/Slider");
        engine::Transform* t = countDown->transform()->Find("bg/Slider/CountDown");
        countSlider = s ? s->gameObject()->GetComponent<engine::Slider>() : nullptr;
        countText = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    }
    if (countSlider) countSlider->SetValue(slider);
    if (countText) {
        char text[16];
        // The cast drops the fraction, so 7.5 shows as 7S and a slight overshoot below zero as 0S.
        // The longest int with its S and terminator takes 13 characters and fits.
        std::snprintf(text, sizeof text, "%dS", static_cast<int>(secondsLeft));
        countText->text.assign(text);
    }
}

// ---- building places and looks

std::pair<std::string, std::string> SpecProLineMgr::CheckBuildPathByLv(int lv) const {
    const std::string folder = "Prefabs/Building/SpecProLine" + std::to_string(kind.index) + "/";
    const std::string look = std::to_string(LookOfLevel(lv));
    const std::string n = std::to_string(kind.index);
    return {folder + "SpecPL" + n + "_lv" + look, folder + "SpecRoom" + n + "_Lv" + look};
}

glm::vec3 SpecProLineMgr::NextPlacePosition(int n, const std::vector<SpecProLine*>& places) const {
    const glm::vec3 previous = places[static_cast<size_t>(n - 1)]->transform()->position();
    return n == 3 ? previous + glm::vec3(8.0f, 0.0f, 4.5f) : previous - glm::vec3(4.0f, 0.0f, 0.0f);
}

// Adds one place, up to maxLineNum. isCreate marks a real build: only then does the first place
// change the scene and start the area sound, while a rebuild passes false and gets just the room.
void SpecProLineMgr::CreateProLine(bool isCreate) {
    const int n = static_cast<int>(RefreshPlaces().size());
    if (n >= maxLineNum) return;
    const auto [placePath, roomPath] = CheckBuildPathByLv(lineLevel);
    engine::GameObject* go = PoolMgr::Instance->Spawn(placePath, {}, transform());
    if (PrisonerMgr::Instance) PrisonerMgr::Instance->ComparePLAndPrison();
    if (n == 0) {
        if (isCreate) {
            if (GameCtrl::Instance) (GameCtrl::Instance.get()->*kind.firstBuildEdit)();
            audioSource = gameObject()->GetComponentInChildren<engine::AudioSource>();
            if (audioSource && AudioMgr::getInstance()->IsSoundOn()) audioSource->Play();
        }
        SPLRoom = PoolMgr::Instance->Spawn(roomPath, {}, transform());
    } else {
        // The new place is already a child here, but only number n - 1 is read, so its presence in
        // the list does no harm.
        MoveFlat(go, NextPlacePosition(n, RefreshPlaces()));
    }
    // Hidden first, since the new place now stands where the icon was; the next call shows it
    // again one step on if another place may be added.
    if (buildIcon && buildIcon->activeSelf()) buildIcon->SetActive(false);
    IsCanAddBuildLine();
    if (SpecProLine* place = go->GetComponent<SpecProLine>()) OnPlaceBuilt(place, n);
}

void SpecProLineMgr::IsCanAddBuildLine() {
    const auto& places = RefreshPlaces();
    const int n = static_cast<int>(places.size());
    // An empty line gets no icon, because the next position is measured from an existing place.
    if (n == 0 || n >= maxLineNum || !buildIcon || !PLDataMgr::Instance->IsNumOfLineCanBeAdded(lineNum)) return;
    MoveFlat(buildIcon.get(), NextPlacePosition(n, places));
    buildIcon->SetActive(true);
}

// Compares for equality, so the rebuild happens on reaching a threshold and not at later levels:
// 24 rebuilds, 25 does not. lineLevel must hold the new level before the call.
void SpecProLineMgr::LineLvUpgrade() {
    for (int first : kLookLevels)
        if (lineLevel == first) ProlineUpgrade();
}

void SpecProLineMgr::ProlineUpgrade() {
    // Set before the places are stopped, so that the end keys they send do not pass the guard in
    // SetIsCooling and report a round of their own.
    isCooling = true;
    FuncCooling();
    // Taken apart last first; the new look is built in the same order, so in the same places.
    const std::vector<SpecProLine*> places = RefreshPlaces();
    for (auto it = places.rbegin(); it != places.rend(); ++it) {
        (*it)->StopWorkForUpgrade();
        engine::GameObject* old = (*it)->gameObject();
        // Detached before its destruction, so the old place is no longer a child when
        // CreateProLine counts anew; that count must start at 0 for the room and the positions to
        // come out right.
        old->transform()->SetParent(nullptr);
        engine::Destroy(old);
    }
    if (SPLRoom) engine::Destroy(SPLRoom.get());
    // places is a copy, so its size still tells how many to rebuild after the old ones have left.
    for (size_t i = 0; i < places.size(); ++i) CreateProLine(false);
    // Cleared only so that the next call gets past its own guard.
    isCooling = false;
    SetIsCooling();  // a full rest, and the look change pays one cycle
}

// ---- taps and sound

void SpecProLineMgr::OnClickProLineArea() {
    if (UIManager::Instance) UIManager::Instance->ShowProductLineDetailPanel(lineNum);
}

// Stays silent as long as no area sound has been found, or when no clip is given.
void SpecProLineMgr::PlayMusic(const std::shared_ptr<engine::AudioClip>& ac) {
    if (audioSource && ac) audioSource->PlayOneShot(ac);
}

void SpecProLineMgr::OnSoundSwith(bool flag) { FuncUtil::SetSoundSwitch(audioSource.get(), flag); }
