/*
 * Plays the game with random input and checks its state after each frame. Play boots to the game
 * scene, then calls Act until the game time is used up or a check fails. Act draws a weighted
 * action, which sends touches or moves focus and clock and mostly ends in Frames; Frame steps the
 * engine once and runs Check. The random draws come from rng_, seeded once, so adding or
 * reordering a draw changes what a seed plays. The first Fail keeps its report, and the loops stop
 * on it.
 */
#include "tests/support/RandomPlayer.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "content/Content.h"
#include "core/BigInteger.h"
#include "core/CallBack.h"
#include "core/EventCenter.h"
#include "core/GuideState.h"
#include "core/PoolMgr.h"
#include "core/UIManager.h"
#include "economy/GameData.h"
#include "economy/GameDataMgr.h"
#include "economy/PLData.h"
#include "economy/PLDataMgr.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/JsonFile.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "sdk/desktop/DesktopAdHost.h"
#include "simulation/lines/BasePLMgr.h"
#include "simulation/stations/GateMgr.h"
#include "simulation/walkers/Prisoner.h"
#include "simulation/walkers/PrisonerMgr.h"
#include "tests/support/Harness.h"
#include "tests/support/PlayerSupport.h"
#include "tests/support/SceneDriver.h"
#include "tests/support/UiDriver.h"

using engine::GameObject;

namespace {
// These two caps bound a failure report to the last 40 actions and 60 log lines, and keep memory
// flat over a long run.
constexpr size_t kRecentActions = 40;
constexpr size_t kLogTail = 60;
// kModes and kModeNames share the index adsMode_, which SwitchAds draws from 0 to 2. A new mode
// needs an entry in both arrays and a wider draw.
const DesktopAdHost::Mode kModes[] = {DesktopAdHost::Mode::Complete, DesktopAdHost::Mode::Early,
                                      DesktopAdHost::Mode::None};
const char* const kModeNames[] = {"complete", "early", "none"};


std::string Lower(std::string s) {
    // tolower is undefined for negative values, which a plain char can hold, hence the step
    // through unsigned char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string PointText(glm::vec2 p) {
    std::ostringstream s;
    s << "(" << static_cast<int>(p.x) << "," << static_cast<int>(p.y) << ")";
    return s.str();
}

// Reads a file the game wrote, as the game reads it: Ok, Missing, or why not.
template <class Record>
std::string ReadRecord(const std::string& path, bool& missing, nlohmann::ordered_json* parsed = nullptr) {
    nlohmann::ordered_json j;
    std::string error;
    const engine::ReadResult r = engine::ReadJsonFile(path, j, error);
    // A missing file gives an empty error just as a good one does, so a caller that cares must
    // look at `missing` as well.
    missing = r == engine::ReadResult::Missing;
    if (r == engine::ReadResult::Missing) return "";
    if (r != engine::ReadResult::Ok) return error;
    try {
        // Converting to Record throws when a field has the wrong shape, and the catch turns that
        // into the error text. With Record void there is no type to convert to, so only a JSON
        // object is asked for.
        if constexpr (!std::is_same_v<Record, void>) {
            Record record = j.template get<Record>();
            (void)record;
        } else if (!j.is_object()) {
            return "not an object";
        }
    } catch (const std::exception& e) {
        return e.what();
    }
    // Handed over only after the record converted, so the caller's value is untouched on an error.
    if (parsed) *parsed = std::move(j);
    return "";
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// The prisoners' flow, heard from the events that move them (as tests/scenarios/PrisonTest does).
struct RandomPlayer::Flow {
    // checks minus released is the change in prisoners held since Listen, which CheckBalance
    // compares with the manager's own counts.
    long long checks = 0;
    long long released = 0;
    long long letOut = 0;

    // The handlers are static functions without an object, so they count through this pointer to
    // the Flow that listened last.
    static inline Flow* current = nullptr;
    static void OnCheck(Prisoner*) { ++current->checks; }
    static void OnLetOut(Prisoner*) { ++current->letOut; }
    static void OnReleased(Prisoner*) { ++current->released; }

    // The event table starts empty at each launch, so this is done once per launch.
    void Listen() {
        current = this;
        EventCenter::AddListener(EventDefine::GateFinishedSendToPM, CallBack<Prisoner*>(&OnCheck));
        EventCenter::AddListener(EventDefine::ArrangePrisonToGate, CallBack<Prisoner*>(&OnLetOut));
        EventCenter::AddListener(EventDefine::ReleaseFinishedSendToPM, CallBack<Prisoner*>(&OnReleased));
    }
};

RandomPlayer::RandomPlayer(Harness& harness, uint32_t seed, RandomPlayerLimits limits)
    : h_(harness), seed_(seed), limits_(limits), rng_(seed) {}

RandomPlayer::~RandomPlayer() {
    // Cleared only while it still points at this player's Flow, so a Flow that took over later
    // keeps counting.
    if (Flow::current == flow_.get()) Flow::current = nullptr;
}

// Both ends are included, so an index draw passes size - 1, and lo must not exceed hi.
int RandomPlayer::Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
bool RandomPlayer::Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < p; }

static glm::vec2 RandomPoint(std::mt19937& rng) {
    std::uniform_real_distribution<float> x(0.0f, static_cast<float>(engine::Screen::width));
    std::uniform_real_distribution<float> y(0.0f, static_cast<float>(engine::Screen::height));
    // x is drawn before y in its own statement; swapping them would change the points a seed
    // gives.
    const float px = x(rng);
    return {px, y(rng)};
}

glm::vec2 RandomPlayer::RandomPoint() { return ::RandomPoint(rng_); }

void RandomPlayer::Note(const std::string& action) {
    // The number keeps rising after old entries drop out: when #50 is noted, the list runs from
    // #11 to #50.
    ++action_;
    std::ostringstream s;
    s << "#" << action_ << " frame " << stats_.frames << ": " << action;
    recent_.push_back(s.str());
    if (recent_.size() > kRecentActions) recent_.pop_front();
}

void RandomPlayer::Fail(const std::string& what) {
    // Several checks can fail in the same frame, and the first one is kept because the later ones
    // may only follow from it.
    if (!failure_.empty()) return;
    std::ostringstream s;
    s << "random player, seed " << seed_ << ", frame " << stats_.frames << " (game time "
      << stats_.gameSeconds << " s): " << what << "\nlast actions:\n";
    for (const auto& a : recent_) s << "  " << a << "\n";
    s << "log (last lines):\n";
    for (const auto& l : logTail_) s << "  " << l << "\n";
    failure_ = s.str();
}

// ---------------------------------------------------------------------------------------------
// Playing

bool RandomPlayer::Play(double gameSeconds) {
    Boot();
    // Set after Boot, so boot frames do not use up the requested time. The time is tested between
    // actions only, so the last Act may run past the end.
    const double end = stats_.gameSeconds + gameSeconds;
    while (!failed() && stats_.gameSeconds < end) Act();
    return !failed();
}

void RandomPlayer::Boot() {
    ads_ = InstallDesktopAdHost(kModes[adsMode_]);
    // The index counts into the call list of the host just installed, so it has to start over with
    // it.
    adCallsSeen_ = 0;
    flow_ = std::make_unique<Flow>();
    // Listening starts before the scene loads, so that no prisoner event of the new launch is
    // missed.
    flow_->Listen();
    // Forgetting the manager makes CheckBalance settle again after a relaunch, even if the new
    // manager lands at the old address.
    watchedPrisonerMgr_ = nullptr;
    openPanels_.clear();
    h_.LoadScene(kStartSceneName);
    if (!player_support::FramesUntilTheGameScene([this] { Frame(); }, [this] { return failed(); }))
        return Fail("the game scene never opened");
    Frame();
    // A new player skips the tutorial, as `warden --skip-tutorial` does.
    if (!GuideComplete() && UIManager::Instance) {
        Note("skip the tutorial");
        UIManager::Instance->SkipNewUserGuide();
        Frame();
    }
}

void RandomPlayer::Act() {
    // The bounds are running sums out of 1000: 30% press a widget, 8% prefer a close button, 12%
    // tap anywhere, 0.3% relaunch, and the 20.7% left over idle. That idle multiplies two draws,
    // so it lasts 1 to 1800 frames and is usually short.
    const int roll = Uniform(0, 999);
    if (roll < 300) PressWidget(false);
    else if (roll < 380) PressWidget(true);
    else if (roll < 500) TapScreen();
    else if (roll < 560) HoldSomewhere();
    else if (roll < 620) DragSomewhere();
    else if (roll < 720) TapSceneObject();
    else if (roll < 750) SwitchAds();
    else if (roll < 775) BlinkFocus();
    else if (roll < 790) GoAway();
    else if (roll < 793) KillAndRelaunch();
    else Idle(Uniform(1, 30) * Uniform(1, 60));
    // Between actions the player watches for a moment.
    if (!failed()) Idle(Uniform(1, 45));
}

// Collects the widgets a finger could press now: active, interactable, under a Canvas and
// reachable. The pointers are raw and a frame may destroy their objects, so callers take what they
// need before stepping.
std::vector<GameObject*> RandomPlayer::Pressables(bool closeOnly) const {
    std::vector<GameObject*> found;
    for (const auto& o : engine::Engine::Current().objects()) {
        if (!o || o->destroyed() || !o->activeInHierarchy()) continue;
        auto* s = o->GetComponent<engine::Selectable>();
        if (!s || !s->IsActive() || !s->IsInteractable()) continue;
        if (!o->GetComponentInParent<engine::Canvas>()) continue;
        // Matches "close" anywhere in the name and in any case, such as btn_close or BtnClose.
        if (closeOnly && Lower(o->name).find("close") == std::string::npos) continue;
        if (!UiDriver::Reaches(o.get())) continue;
        found.push_back(o.get());
    }
    return found;
}

// Unlike Pressables this makes no reach test, so a tap on a target may land on whatever lies in
// front of it.
std::vector<GameObject*> RandomPlayer::SceneTargets() const {
    std::vector<GameObject*> found;
    // Without a main camera there is no screen point to aim at; the empty list makes
    // TapSceneObject tap at random instead.
    if (!engine::Camera::main()) return found;
    for (const auto& o : engine::Engine::Current().objects()) {
        if (!o || o->destroyed() || !o->activeInHierarchy()) continue;
        auto* c = o->GetComponent<engine::BoxCollider>();
        if (!c || !c->enabled() || c->isTrigger) continue;
        found.push_back(o.get());
    }
    return found;
}

void RandomPlayer::PressWidget(bool preferClose) {
    std::vector<GameObject*> targets = Pressables(preferClose);
    // Falls back in two steps: with no close button any widget will do, and with no widget at all
    // a random point is tapped.
    if (targets.empty() && preferClose) targets = Pressables(false);
    if (targets.empty()) return TapScreen();
    GameObject* o = targets[static_cast<size_t>(Uniform(0, static_cast<int>(targets.size()) - 1))];
    if (auto* slider = o->GetComponent<engine::Slider>()) {
        const float to = std::uniform_real_distribution<float>(slider->minValue(), slider->maxValue())(rng_);
        const glm::vec2 from = slider->ScreenPointForValue(slider->value());
        Note("drag slider " + UiDriver::PathOf(o) + " to " + std::to_string(to));
        ++stats_.drags;
        // With 4 steps there are six touch events, one Began, four Moved and one Ended, and six
        // frames are run for them. The last Moved already lies on the target value.
        const int frames = Uniform(2, 8);
        engine::Input::SimulateTouch(0, engine::TouchPhase::Began, from);
        for (int i = 1; i <= frames; ++i)
            engine::Input::SimulateTouch(0, engine::TouchPhase::Moved,
                                         from + (slider->ScreenPointForValue(to) - from) * (float(i) / float(frames)));
        engine::Input::SimulateTouch(0, engine::TouchPhase::Ended, slider->ScreenPointForValue(to));
        return Frames(frames + 2);
    }
    const glm::vec2 at = UiDriver::Center(o);
    Note("press " + UiDriver::PathOf(o) + " at " + PointText(at));
    ++stats_.taps;
    ++stats_.widgetPresses;
    engine::Input::SimulateTap(at);
    Frames(2);
}

void RandomPlayer::TapScreen() {
    const glm::vec2 at = RandomPoint();
    Note("tap " + PointText(at));
    ++stats_.taps;
    engine::Input::SimulateTap(at);
    Frames(2);
}

void RandomPlayer::HoldSomewhere() {
    glm::vec2 at = RandomPoint();
    // About half of the holds aim at a widget's centre, so that long presses on buttons come up
    // often; the random point stays when nothing can be pressed.
    if (Chance(0.5)) {
        std::vector<GameObject*> targets = Pressables(false);
        if (!targets.empty()) at = UiDriver::Center(targets[static_cast<size_t>(Uniform(0, int(targets.size()) - 1))]);
    }
    const int frames = Uniform(3, 90);
    Note("hold " + PointText(at) + " for " + std::to_string(frames) + " frames");
    ++stats_.holds;
    engine::Input::SimulateTouch(0, engine::TouchPhase::Began, at);
    Frames(frames);
    // Sent even when a check stopped the frames early, so each Began has its Ended.
    engine::Input::SimulateTouch(0, engine::TouchPhase::Ended, at);
    Frames(1);
}

void RandomPlayer::DragSomewhere() {
    const glm::vec2 from = RandomPoint(), to = RandomPoint();
    const int frames = Uniform(2, 20);
    Note("drag " + PointText(from) + " to " + PointText(to) + " in " + std::to_string(frames) + " frames");
    ++stats_.drags;
    engine::Input::SimulateTouch(0, engine::TouchPhase::Began, from);
    // Even steps that end exactly on the target: from x 100 to 200 in 4 frames gives 125, 150, 175
    // and 200.
    for (int i = 1; i <= frames; ++i)
        engine::Input::SimulateTouch(0, engine::TouchPhase::Moved, from + (to - from) * (float(i) / float(frames)));
    engine::Input::SimulateTouch(0, engine::TouchPhase::Ended, to);
    Frames(frames + 2);
}

void RandomPlayer::TapSceneObject() {
    std::vector<GameObject*> targets = SceneTargets();
    if (targets.empty()) return TapScreen();
    GameObject* o = targets[static_cast<size_t>(Uniform(0, static_cast<int>(targets.size()) - 1))];
    const glm::vec2 at = SceneDriver::ScreenPoint(o);
    Note("tap scene object " + UiDriver::PathOf(o) + " at " + PointText(at));
    ++stats_.sceneTaps;
    engine::Input::SimulateTap(at);
    Frames(2);
}

void RandomPlayer::SwitchAds() {
    // Kept in the player and not only in the host, because Boot passes it to the new host after a
    // relaunch.
    adsMode_ = Uniform(0, 2);
    Note(std::string("videos answer ") + kModeNames[adsMode_]);
    if (ads_) ads_->mode = kModes[adsMode_];
}

void RandomPlayer::BlinkFocus() {
    Note("lose focus");
    ++stats_.focusLosses;
    h_.Focus(false);
    // Has to come before the next frame, since the running game would move on from what it saved.
    CheckSavedAtFocusLoss();
    // The draw may be 0, so focus can return with no frame in between.
    Frames(Uniform(0, 10));
    Note("regain focus");
    h_.Focus(true);
}

void RandomPlayer::GoAway() {
    // Mostly minutes, sometimes hours, now and then days.
    static const double kScales[] = {60.0, 3600.0, 86400.0};
    // Picks minutes 60% of the time, hours 32% (0.4 x 0.8) and days 8%, then scales by 0.1 to 5.0.
    // Hours with a draw of 25 give 3600 x 25 / 10 = 9000 s; the range runs from 6 s to 5 days.
    const double seconds = kScales[Chance(0.6) ? 0 : Chance(0.8) ? 1 : 2] * Uniform(1, 50) / 10.0;
    Note("away for " + std::to_string(static_cast<long long>(seconds)) + " s");
    ++stats_.focusLosses;
    // Counted apart from gameSeconds, which grows only by the engine's own time in Frame, so a
    // long absence does not shorten the run.
    stats_.awaySeconds += seconds;
    // Harness::Away, with the check between the loss and the return.
    h_.Focus(false);
    CheckSavedAtFocusLoss();
    h_.AdvanceClock(seconds);
    h_.Focus(true);
}

void RandomPlayer::KillAndRelaunch() {
    Note("killed and launched again");
    ++stats_.relaunches;
    // The ad host and the Flow belong to the old launch and go before its engine does; Boot makes
    // new ones.
    ads_.reset();
    if (Flow::current == flow_.get()) Flow::current = nullptr;
    flow_.reset();
    h_.Relaunch();
    // With blank stamps the files are read again on the first check after the launch, even if they
    // did not change.
    for (auto& s : stamps_) s = {};
    Boot();
}

void RandomPlayer::Idle(int frames) { Frames(frames); }

void RandomPlayer::Frames(int n) {
    for (int i = 0; i < n && !failed(); ++i) Frame();
}

void RandomPlayer::Frame() {
    // Adding up differences lets the total run on across relaunches, whatever time a new engine
    // starts from.
    const double before = h_.engine().gameTime();
    h_.Step(1);
    stats_.gameSeconds += h_.engine().gameTime() - before;
    ++stats_.frames;
    Check();
}

// ---------------------------------------------------------------------------------------------
// Checks

void RandomPlayer::Check() {
    // The log goes first, so a failure found by a later check already has this frame's lines in
    // its report.
    CheckLog();
    CheckMoney();
    CheckBounds();
    CheckBalance();
    CheckFilesReadable();
    CountPanels();
    if (ads_) {
        for (; adCallsSeen_ < ads_->calls().size(); ++adCallsSeen_)
            if (ads_->calls()[adCallsSeen_].rfind("SdkShowVideo", 0) == 0) ++stats_.videos;
    }
}

void RandomPlayer::CheckLog() {
    // Only the lines since the last frame are read; the capture is emptied so a long run keeps
    // no more than the tail.
    const auto& lines = engine::Debug::Captured();
    // The error is only remembered here and reported after the loop, so the report also holds the
    // lines logged after it in the same frame.
    bool error = false;
    for (const auto& l : lines) {
        logTail_.push_back((l.error ? "[error] " : "[log] ") + l.text);
        if (logTail_.size() > kLogTail) logTail_.pop_front();
        if (!l.error) continue;
        if (player_support::EndsInOneOf(l.text, limits_.toleratedErrorEndings)) {
            ++stats_.toleratedErrors;
            // A set, so a tolerated line that repeats is kept once, while toleratedErrors counts
            // each time it came.
            stats_.missingContent.insert(l.text);
            continue;
        }
        ++stats_.errors;
        error = true;
    }
    engine::Debug::ClearCaptured();
    if (error) Fail("an error was logged");
}

void RandomPlayer::CheckMoney() {
    GameDataMgr* game = GameDataMgr::Instance;
    if (!game) return;
    if (game->GetPlayerDollars() < 0) Fail("the wallet is below zero: " + BigToString(game->GetPlayerDollars()));
    if (game->GetPlayerDiamonds() < 0) Fail("diamonds below zero: " + std::to_string(game->GetPlayerDiamonds()));
}

void RandomPlayer::CheckBounds() {
    const size_t live = h_.engine().liveObjectCount();
    stats_.peakObjects = std::max(stats_.peakObjects, live);
    if (live > limits_.liveObjects) Fail("too many live objects: " + std::to_string(live));
    if (PoolMgr* pool = PoolMgr::Instance.get()) {
        for (const auto& [name, queue] : pool->poolsDict) {
            // Items before head have already been handed out: 50 items with head at 20 leave 30
            // idle. The second limit catches a queue whose used front keeps growing while few
            // items are idle.
            const size_t idle = queue.items.size() - queue.head;
            if (idle > limits_.idlePerPool || queue.items.size() > 2 * limits_.idlePerPool)
                Fail("pool " + name + " holds " + std::to_string(idle) + " idle of " + std::to_string(queue.items.size()));
        }
    }
    if (PrisonerMgr* pm = PrisonerMgr::Instance.get()) {
        if (pm->waitPrisoners.size() > limits_.waitBeforeCells)
            Fail("the queue before the cells holds " + std::to_string(pm->waitPrisoners.size()));
        for (const auto& line : pm->basePLMgrs) {
            if (!line) continue;
            const int waits = line->GetWaitPrisonerCount();
            // Lines may exceed the game's own limit by the slack, while the check points below get
            // none.
            if (waits > pm->proLineWaitCountLimit + static_cast<int>(limits_.lineQueueSlack))
                Fail("line " + std::to_string(line->lineNum) + " queue holds " + std::to_string(waits));
        }
    }
    if (GateMgr* gm = GateMgr::Instance.get()) {
        for (int g = 0; g < gm->GetGateCount(); ++g) {
            const int waits = gm->GetWaitPrisonerCountByGateNum(g);
            if (waits > gm->limitWaitPrisoners)
                Fail("check point " + std::to_string(g) + " queue holds " + std::to_string(waits));
        }
    }
}

void RandomPlayer::StartWatching() {
    PrisonerMgr* pm = PrisonerMgr::Instance.get();
    if (!pm || !flow_) return;
    // The offset covers prisoners who were there before counting began. With 12 inside, 3 waiting,
    // 5 checked and 1 released it is 15 - 4 = 11; one more check must then make 5 + 11 = 16
    // prisoners.
    balanceOffset_ = pm->CurrNum() + static_cast<long long>(pm->waitPrisoners.size()) - (flow_->checks - flow_->released);
}

void RandomPlayer::CheckBalance() {
    PrisonerMgr* pm = PrisonerMgr::Instance.get();
    // A new scene (a launch, the reload after a renovation) restores its prisoners from the
    // stored counts in the start step of its second frame: the count starts again after it.
    if (pm != watchedPrisonerMgr_) {
        watchedPrisonerMgr_ = pm;
        settleFrames_ = 2;
    }
    // The frame that first sees a manager sets 2 and drops to 1 at once; the next frame reaches 0,
    // takes the offset and goes on to compare. Frames before that are skipped, as the restored
    // counts are not in yet.
    if (settleFrames_ > 0 && --settleFrames_ == 0) StartWatching();
    if (!pm || !flow_ || settleFrames_ > 0) return;
    const long long inside = pm->CurrNum() + static_cast<long long>(pm->waitPrisoners.size());
    if (flow_->checks - flow_->released + balanceOffset_ != inside) {
        std::ostringstream s;
        s << "prisoners out of balance: " << flow_->checks << " checked - " << flow_->released << " released + "
          << balanceOffset_ << " at the start != " << pm->CurrNum() << " inside + " << pm->waitPrisoners.size()
          << " waiting before the cells";
        Fail(s.str());
    }
    // Both counters start at zero with each Flow, and a prisoner leaves a car before being
    // checked, so letOut may equal checks but not fall below it.
    if (flow_->letOut < flow_->checks) Fail("more prisoners checked than let out of the cars");
    // Clamped before the cast, as a negative count would wrap to a huge peak.
    const size_t prisoners = static_cast<size_t>(std::max(0, pm->CurrNum()));
    stats_.peakPrisoners = std::max(stats_.peakPrisoners, prisoners);
}

void RandomPlayer::CheckFilesReadable() {
    const std::string dir = h_.dataDir();
    // The order matters: the index picks the record type below and the slot in stamps_.
    const std::string paths[3] = {dir + "/GameData/gamedata.json", dir + "/GameData/pldata.json", dir + "/settings.json"};
    for (int i = 0; i < 3; ++i) {
        struct stat st {};
        FileStamp now;
        if (::stat(paths[i].c_str(), &st) == 0) {
            now.size = st.st_size;
            now.mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
        }
        // Size and time together tell whether a file was written, so unchanged files are not
        // parsed again on each frame.
        if (now.size == stamps_[i].size && now.mtimeNs == stamps_[i].mtimeNs) continue;
        // A file not seen since the launch may be absent, as on a new player's first frames; only
        // one that was there and vanished fails.
        if (now.size < 0 && stamps_[i].size >= 0) Fail(paths[i] + " is gone");
        stamps_[i] = now;
        if (now.size < 0) continue;
        bool missing = false;
        const std::string error = i == 0   ? ReadRecord<GameData>(paths[i], missing)
                                  : i == 1 ? ReadRecord<PLData>(paths[i], missing)
                                           : ReadRecord<void>(paths[i], missing);
        if (!error.empty()) Fail(paths[i] + " cannot be read: " + error);
    }
}

void RandomPlayer::CheckSavedAtFocusLoss() {
    // Nothing is compared until the tutorial is complete.
    if (!GuideComplete()) return;
    const std::string dir = h_.dataDir() + "/GameData/";
    bool missing = false;
    nlohmann::ordered_json saved;
    if (GameDataMgr* game = GameDataMgr::Instance) {
        const std::string error = ReadRecord<GameData>(dir + "gamedata.json", missing, &saved);
        if (!error.empty() || missing) return Fail("gamedata.json after a focus loss: " + (missing ? "missing" : error));
        // Compares the whole document with the data in memory turned into JSON the same way, so a
        // field that was changed but not saved shows up.
        if (saved != nlohmann::ordered_json(game->data))
            return Fail("gamedata.json does not hold the game at the focus loss: " + saved.dump() + " vs " +
                        nlohmann::ordered_json(game->data).dump());
        // The wallet is also compared through its getter, which catches stored data that lags
        // behind the wallet the game reports, a case the comparison above would pass.
        if (saved["playerItem"]["playerDollars"] != BigToString(game->GetPlayerDollars()))
            return Fail("gamedata.json holds another wallet than the game's " + BigToString(game->GetPlayerDollars()));
    }
    if (PLDataMgr* lines = PLDataMgr::Instance) {
        const std::string error = ReadRecord<PLData>(dir + "pldata.json", missing, &saved);
        if (!error.empty() || missing) return Fail("pldata.json after a focus loss: " + (missing ? "missing" : error));
        if (saved != nlohmann::ordered_json(lines->data))
            return Fail("pldata.json does not hold the lines at the focus loss");
    }
}

// A panel is a direct child of the mid or system layer, and one absent at the last check counts as
// opened. Closing and reopening counts again if a check fell in between.
void RandomPlayer::CountPanels() {
    UIManager* ui = UIManager::Instance;
    if (!ui) return;
    std::vector<const void*> now;
    for (engine::Transform* layer : {ui->mid.get(), ui->system.get()}) {
        if (!layer) continue;
        for (int i = 0; i < layer->childCount(); ++i) now.push_back(layer->GetChild(i)->gameObject());
    }
    // The old pointers are only compared and never followed, so it does not matter that their
    // objects may be gone.
    for (const void* p : now)
        if (std::find(openPanels_.begin(), openPanels_.end(), p) == openPanels_.end()) ++stats_.panelsOpened;
    openPanels_ = std::move(now);
}
