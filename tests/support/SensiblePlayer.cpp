/*
 * Plays the game through its real interface: it boots, does the tutorial, then works in rounds
 * that take offers, renovate if affordable, shop by payback time and watch the prison. Wallet
 * events split into earned_ and spent_; a round's earnings give incomePerMinute_, which sets how
 * far away the next goal is and so what is worth buying next round. Purchases go through Purchase,
 * which demands that the level rose and that money went. The first failure is kept in failure_ and
 * makes the loops and later actions give up. Boot must come first, since it loads the game scene
 * and starts the wallet listener.
 */
#include "tests/support/SensiblePlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "content/Content.h"
#include "core/ButtonExtension.h"
#include "core/CallBack.h"
#include "core/EventCenter.h"
#include "core/GuideState.h"
#include "economy/GameDataMgr.h"
#include "economy/GateConfig.h"
#include "economy/JailCellConfig.h"
#include "economy/JailConfig.h"
#include "economy/PLDataMgr.h"
#include "economy/ProductLineConfig.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "simulation/lines/BasePLMgr.h"
#include "simulation/stations/GateMgr.h"
#include "simulation/walkers/PrisonerMgr.h"
#include "tests/support/Harness.h"
#include "tests/support/LinePanelPaths.h"
#include "tests/support/PlayerSupport.h"
#include "tests/support/SceneDriver.h"
#include "tests/support/TutorialPlayer.h"
#include "tests/support/UiDriver.h"
#include "ui/MainPanel.h"
#include "ui/PLPanelMgr.h"
#include "ui/panels/PLinePanelBase.h"
#include "ui/panels/RebuildPanel.h"

using engine::GameObject;
using PLC = ProductLineConfig;
using namespace line_panel_paths;

namespace {
constexpr size_t kRecentActions = 30;
constexpr const char* kHud = "UIRoot/Bot/MainPanel/";
constexpr const char* kMid = "UIRoot/Mid";
constexpr const char* kSystem = "UIRoot/System";
constexpr const char* kCentre = "UIRoot/Mid/JailCenter";
constexpr const char* kLineRows = "UIRoot/Mid/JailCenter/fa_tab/scroll/content";
constexpr const char* kGatePanel = "UIRoot/Mid/GatePanel";
constexpr const char* kCellPanel = "UIRoot/Mid/CeilPanel";
constexpr const char* kTaskPanel = "UIRoot/Mid/TaskPanel";
constexpr const char* kRebuildPanel = "UIRoot/Mid/RebuildPanel";
constexpr int kLongGateQueue = 4;  // prisoners waiting at one check point
constexpr double kHoldDelay = 1.0;  // a hold's first repeat comes after this
// Flow purchases (security, check points, cells) are made when they cost at most this many
// minutes of income: without them the lines wait.
constexpr double kFlowMinutes = 20.0;

// A steady clock has no meaningful zero, so use this only as a difference, as Milestone does with
// wallStart_.
double Wall() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Looked up afresh on each call, because a renovation reload puts a new instance in place; do not
// keep the reference across frames. It needs a live instance, which Boot makes sure of before play
// begins.
GameDataMgr& Game() { return *GameDataMgr::Instance; }
PLDataMgr& Lines() { return *PLDataMgr::Instance; }
// A double is enough for choosing purchases. The checks that money really moved compare
// BigIntegers instead.
double Dollars() { return Game().GetPlayerDollars().get_d(); }

std::string Money(double amount) {
    char text[32];
    // Four significant digits keep the columns narrow: 1234567 prints as 1.235e+06.
    std::snprintf(text, sizeof text, "%.4g", amount);
    return text;
}

std::vector<GameObject*> ChildrenOf(const std::string& path) {
    // A missing path gives the same empty list as a parent without children. Hidden children are
    // included, so callers that care must filter them.
    std::vector<GameObject*> found;
    if (GameObject* o = UiDriver::Find(path))
        for (engine::Transform* child : o->transform()->children()) found.push_back(child->gameObject());
    return found;
}

// Income a line brings a minute with every unit staffed: each unit's cycle pays the line's
// income for that cycle, so the staffed units multiply it (special lines pay all places at once).
double LineIncome(int lineNo) {
    const ProductLineItem* item = Lines().GetProductLineItem(lineNo);
    // With 50 a minute from DollarPerMin and 3 units this gives 150. A line without an item counts
    // as 0.
    return item ? item->DollarPerMin() * item->NumOfLine() : 0.0;
}

// The level part of a line's income: base income times the milestone factor.
double LevelFactor(int lineNo, int level) {
    // LineOffers uses this only as a ratio between two levels, so its absolute size does not
    // matter.
    return PLC::GetBaseRewardOfLine(lineNo, level) * static_cast<double>(PLC::GetRewardAdditionRatioForLineLv(lineNo, level));
}

bool LineBuilt(int lineNo) { return PLDataMgr::Instance && Lines().IsProductLineAlreadyBuild(lineNo); }

// Whether the lines stand idle for want of prisoners: no queue at any ordinary line, and hardly
// more prisoners inside than units to work (the others eat, rest or queue).
bool LinesWaitForPrisoners() {
    PrisonerMgr* pm = PrisonerMgr::Instance.get();
    if (!pm) return false;
    int units = 0, waiting = 0;
    for (const auto& line : pm->basePLMgrs) {
        if (!line) continue;
        units += line->GetWorkCount();
        waiting += line->GetWaitPrisonerCount();
    }
    // With 5 units and nobody waiting this is true for up to 6 prisoners inside and false from 7
    // on. A single waiting prisoner at any line makes it false.
    return waiting == 0 && pm->CurrNum() < units + 2;
}
}  // namespace

// One purchase the round may make: its price, the income a minute it adds, and how to make it.
struct SensiblePlayer::Offer {
    std::string what;
    double price = 0;
    double gain = 0;
    std::function<bool()> buy;
    // Minutes until the purchase has earned its price: 600 for 50 more a minute is 12. Without a
    // gain it is infinite, so such offers sort last.
    double Payback() const { return gain > 0 ? price / gain : INFINITY; }
};

SensiblePlayer::SensiblePlayer(Harness& harness, SensiblePlayerOptions options)
    : h_(harness), options_(std::move(options)) {}

SensiblePlayer::~SensiblePlayer() {
    // The callback holds this object's address, so it has to be taken out before the object goes.
    if (listening_)
        EventCenter::RemoveListener(EventDefine::PlayerDollarsChange, CallBack<BigInteger>(this, &SensiblePlayer::OnDollars));
}

// ------------------------------------------------------------------ frames and checks

void SensiblePlayer::Listen() {
    // Keeps to one registration, which matches the single removal in the destructor.
    if (listening_) return;
    EventCenter::AddListener(EventDefine::PlayerDollarsChange, CallBack<BigInteger>(this, &SensiblePlayer::OnDollars));
    listening_ = true;
}

void SensiblePlayer::OnDollars(const BigInteger& now) {
    // Works from successive balances: 100 to 70 adds 30 to spent_, then 70 to 95 adds 25 to
    // earned_. lastWallet_ must hold the true balance before the first event, or the opening money
    // would count as earned.
    if (now < lastWallet_) spent_ += lastWallet_ - now;
    else earned_ += now - lastWallet_;
    lastWallet_ = now;
}

void SensiblePlayer::Frame() {
    const double before = h_.engine().gameTime();
    h_.Step(1);
    const double step = h_.engine().gameTime() - before;
    // Only time that passes inside the step is added, and a clock that jumps back adds nothing, so
    // gameSeconds_ never falls. The limits and milestones rely on that.
    gameSeconds_ += step > 0 ? step : 0;
    ++stats_.frames;
    Check();
}

void SensiblePlayer::Check() {
    for (const auto& l : engine::Debug::Captured()) {
        if (!l.error) continue;
        // The first error that is not tolerated ends the scan; tolerated ones are passed over.
        if (!player_support::EndsInOneOf(l.text, options_.toleratedErrorEndings)) {
            Fail("an error was logged: " + l.text);
            break;
        }
    }
    // Cleared after each look, so a line is judged once and the next check sees only what came
    // later.
    engine::Debug::ClearCaptured();
    if (GameDataMgr::Instance && Game().GetPlayerDollars() < 0)
        Fail("the wallet is below zero: " + BigToString(Game().GetPlayerDollars()));
}

bool SensiblePlayer::Wait(double seconds) {
    // The end is fixed up front and frames run until it is reached, so the wait can overrun by
    // part of a frame. The small tolerance below stops rounding in the summed steps from costing
    // one frame more.
    const double end = gameSeconds_ + seconds;
    while (!failed() && gameSeconds_ < end - 1e-9) Frame();
    return !failed();
}

bool SensiblePlayer::WaitUntil(const std::function<bool()>& done, double maxSeconds, const std::string& what) {
    const double end = gameSeconds_ + maxSeconds;
    // The condition is tested before the first frame, so one that already holds costs no time, and
    // again before the time limit, so one that comes true in the last allowed frame still counts.
    while (!failed() && !done()) {
        if (gameSeconds_ >= end) return Fail(what + " did not happen within " + std::to_string(maxSeconds) + " s");
        Frame();
    }
    return !failed();
}

bool SensiblePlayer::Fail(const std::string& what) {
    // The first failure stays, since later ones are often its consequences. The result is false on
    // both paths, which lets callers write "return Fail(...)".
    if (!failure_.empty()) return false;
    std::ostringstream s;
    s << "sensible player, game time " << gameSeconds_ << " s: " << what << "\nlast actions:\n";
    for (const auto& a : recent_) s << "  " << a << "\n";
    failure_ = s.str();
    return false;
}

void SensiblePlayer::Note(const std::string& action) {
    std::ostringstream s;
    s << static_cast<long long>(gameSeconds_) << " s: " << action;
    recent_.push_back(s.str());
    // Drops the oldest entry, so the failure text shows the 30 latest actions.
    if (recent_.size() > kRecentActions) recent_.pop_front();
}

void SensiblePlayer::Milestone(const std::string& what) {
    // The text is also the key that MilestoneAt searches for, so rewording a milestone means
    // changing its lookups too.
    milestones_.push_back({what, gameSeconds_, Wall() - wallStart_});
    Note("milestone: " + what);
    if (options_.printMilestones) {
        std::printf("  %-28s game %8.1f min  (wall %6.1f s)\n", what.c_str(), gameSeconds_ / 60.0, milestones_.back().wallSeconds);
        std::fflush(stdout);
    }
}

double SensiblePlayer::MilestoneAt(const std::string& what) const {
    // The earliest milestone with this text wins. A missing one gives -1, which is why callers
    // test for >= 0.
    for (const auto& m : milestones_)
        if (m.what == what) return m.gameSeconds;
    return -1.0;
}

// ------------------------------------------------------------------ the interface

GameObject* SensiblePlayer::Find(const std::string& path) { return UiDriver::Find(path); }

bool SensiblePlayer::Shown(const std::string& path) {
    GameObject* o = Find(path);
    return o && o->activeInHierarchy();
}

bool SensiblePlayer::Usable(GameObject* widget) {
    if (!widget || !widget->activeInHierarchy()) return false;
    auto* s = widget->GetComponent<engine::Selectable>();
    // Being interactable is not enough: a button covered by another widget cannot take a tap, so
    // the ray test is part of the answer.
    return s && s->IsActive() && s->IsInteractable() && UiDriver::Reaches(widget);
}

bool SensiblePlayer::Tap(GameObject* widget, const std::string& what) {
    if (failed()) return false;
    // Each obstacle fails the run instead of being skipped, so callers that merely want to know
    // whether a widget can be tapped must ask Usable or Shown first.
    if (!widget) return Fail("no " + what + " to tap");
    if (!widget->activeInHierarchy()) return Fail(what + " is not shown");
    if (!UiDriver::Reaches(widget)) {
        // Names the widget in the way, or the scene when no widget is hit, so the failure text
        // shows what would have taken the tap.
        GameObject* hit = UiDriver::TopHit(UiDriver::Center(widget));
        return Fail("a tap on " + what + " lands on " + (hit ? UiDriver::PathOf(hit) : std::string("the scene")));
    }
    Note("tap " + UiDriver::PathOf(widget));
    ++stats_.taps;
    engine::Input::SimulateTap(UiDriver::Center(widget));
    // A tap goes down in one frame and up in the next. Both run through Frame, so the time is
    // counted and the log is checked after each.
    Frame();
    Frame();
    return !failed();
}

bool SensiblePlayer::HoldWidget(GameObject* widget, double seconds, const std::string& what) {
    if (failed()) return false;
    if (!widget || !widget->activeInHierarchy() || !UiDriver::Reaches(widget)) return Fail("cannot hold " + what);
    Note("hold " + UiDriver::PathOf(widget) + " for " + std::to_string(seconds) + " s");
    ++stats_.holds;
    const glm::vec2 at = UiDriver::Center(widget);
    engine::Input::SimulateTouch(0, engine::TouchPhase::Began, at);
    Wait(seconds);
    // The release is sent even when the wait ended in a failure, so no finger stays down in the
    // input queue.
    engine::Input::SimulateTouch(0, engine::TouchPhase::Ended, at);
    Frame();
    return !failed();
}

bool SensiblePlayer::BringIntoView(GameObject* building) {
    const glm::vec2 screen(static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height));
    const glm::vec2 centre = screen * 0.5f;
    for (int attempt = 0; attempt < 6; ++attempt) {
        const glm::vec2 p = SceneDriver::ScreenPoint(building);
        // On a 1000 by 2000 screen the point must lie between 150 and 850 across and between 400
        // and 1600 up.
        const bool onScreen = p.x > 0.15f * screen.x && p.x < 0.85f * screen.x && p.y > 0.2f * screen.y && p.y < 0.8f * screen.y;
        // Three separate conditions: the point is well inside the screen, no widget covers it, and
        // no other collider stands in front of the building.
        if (onScreen && !UiDriver::TopHit(p) && SceneDriver::Reaches(building)) return true;
        // Drag the scene from the middle of the screen towards where the building should come,
        // at most a third of the screen at a time.
        glm::vec2 delta = centre - p;
        const float most = screen.x / 3.0f;
        // Only the length is cut, not the direction: on a screen 900 wide a drag of 600 is halved
        // to 300, and the next attempt covers the rest.
        if (glm::length(delta) > most) delta *= most / glm::length(delta);
        Note("pan the camera by " + std::to_string(static_cast<int>(delta.x)) + ", " + std::to_string(static_cast<int>(delta.y)));
        // Starting half the drag before the centre keeps the whole movement around the middle:
        // with the centre at 450 and a drag of 200 across, the finger goes from 350 to 550.
        const glm::vec2 from = centre - delta * 0.5f;
        // A touch that begins on a widget would go to that widget and not to the scene, so no pan
        // is tried.
        if (UiDriver::TopHit(from)) return false;
        engine::Input::SimulateTouch(0, engine::TouchPhase::Began, from);
        Frame();
        // Eight equal moves, one a frame, make a gradual drag: 200 across becomes 25 a frame, and
        // the last move lands on the full distance.
        for (int i = 1; i <= 8; ++i) {
            engine::Input::SimulateTouch(0, engine::TouchPhase::Moved, from + delta * (static_cast<float>(i) / 8.0f));
            Frame();
        }
        engine::Input::SimulateTouch(0, engine::TouchPhase::Ended, from + delta);
        Frame();
        if (glm::length(SceneDriver::ScreenPoint(building) - p) < 1.0f) return false;  // at the pan bounds
    }
    return false;
}

bool SensiblePlayer::TapBuilding(GameObject* building, const std::string& what) {
    // Not being able to show the building is no failure here. The caller gets false and can take
    // the way through the display instead.
    if (!building || !BringIntoView(building)) return false;
    Note("tap building " + what);
    ++stats_.sceneTaps;
    SceneDriver(h_).Tap(building);
    return !failed();
}

bool SensiblePlayer::OpenFromHud(const std::string& button, const std::string& panelPath) {
    TakeWhatIsOffered();  // a hint may have come up over the display
    if (!Tap(std::string(kHud) + button)) return false;
    // Panels opened from the display load in the background.
    return WaitUntil([&] { return Shown(panelPath); }, 2.0, panelPath + " opening");
}

bool SensiblePlayer::ClosePanel(const std::string& closePath, const std::string& panelPath) {
    if (!Tap(closePath)) return false;
    // Closing means the object is gone from the tree, which is stricter than hidden; opening only
    // asks that it be shown.
    return WaitUntil([&] { return Find(panelPath) == nullptr; }, 1.0, panelPath + " closing");
}

bool SensiblePlayer::CloseEverything() {
    // Closes one panel a pass and lists the layer again, since closing one may change what else is
    // there.
    for (int guard = 0; guard < 10 && !failed(); ++guard) {
        // Line panels held hidden for the arrows go with the shown one.
        std::vector<GameObject*> open = ChildrenOf(kMid);
        std::erase_if(open, [](GameObject* o) { return !o->activeSelf(); });
        if (open.empty()) return true;
        // The last child goes first, so a panel added later is closed before the ones it may
        // cover.
        GameObject* panel = open.back();
        const std::string path = std::string(kMid) + "/" + panel->name;
        if (panel->GetComponent<PLinePanelBase>()) {
            CloseLinePanel(panel);
        } else if (panel->name == "RebuildPanel") {
            ClosePanel(path + "/bg/btn_close", path);
        } else if (panel->name == "WecPanel") {
            // Goes through the same path as an offered panel, so its income is checked and counted
            // here too.
            TakeWelcomeBack(panel);
        } else if (GameObject* close = UiDriver::Find(panel->transform(), "btn_close")) {
            Tap(close, path + "/btn_close");
            // There is no check that the panel has gone; if it has not, the next pass finds it
            // again.
            Wait(0.1);
        } else {
            // A new kind of panel without a btn_close child ends up here and needs its own branch
            // above.
            return Fail("cannot close the panel " + panel->name);
        }
    }
    return !failed();
}

GameObject* SensiblePlayer::OpenLinePanel(int lineNo) {
    const auto shown = [lineNo]() -> GameObject* {
        GameObject* panel = PLPanelMgr::getInstance()->GetPanel(lineNo);
        return panel && panel->activeInHierarchy() ? panel : nullptr;
    };
    // The building in the scene, when the camera can show it; else the centre's row.
    static const char* const kTags[] = {"PL1", "PL2", "SPL1", "PL3", "PL4", "SPL2", "PL5", "PL6", "SPL3", "PL7", "SPL4"};
    std::vector<GameObject*> buildings = engine::GameObject::FindGameObjectsWithTag(kTags[lineNo]);
    GameObject* building = buildings.empty() ? nullptr : buildings.front();
    // A building that cannot be brought into view gives false without failing, and the way through
    // the centre's rows below takes over.
    if (!failed() && building && TapBuilding(building, std::string("line ") + std::to_string(lineNo))) {
        Wait(0.1);
        if (GameObject* panel = shown()) return panel;
        CloseEverything();  // the tap opened something else
    }
    if (failed() || !OpenFromHud("PLBuildIcon", kLineRows)) return nullptr;
    Wait(0.1);
    std::vector<GameObject*> rows = ChildrenOf(kLineRows);
    // The rows stand in order of line number, so the number is used as the index. The size is
    // tested first because the list comes from the live interface.
    if (static_cast<size_t>(lineNo) >= rows.size()) {
        Fail("the line page has no row for line " + std::to_string(lineNo));
        return nullptr;
    }
    if (!Tap(rows[static_cast<size_t>(lineNo)], "the row of line " + std::to_string(lineNo))) return nullptr;
    if (!WaitUntil([&] { return shown() != nullptr; }, 1.0, "line " + std::to_string(lineNo) + "'s panel")) return nullptr;
    return shown();
}

bool SensiblePlayer::CloseLinePanel(GameObject* panel) {
    if (!panel) return !failed();
    if (!Tap(UiDriver::Find(panel->transform(), kClose), "the line panel's close button")) return false;
    // Waits for every line panel to be released, including neighbours held hidden, so that a later
    // GetPanel cannot return one that is on its way out.
    return WaitUntil([] { return PLPanelMgr::getInstance()->plPanelDic.empty(); }, 1.0, "the line panels closing");
}

// ------------------------------------------------------------------ purchases

bool SensiblePlayer::Purchase(const std::string& what, const std::function<long long()>& level,
                              const std::function<bool()>& act, long long* bought, double settleSeconds, bool inDiamonds) {
    if (failed()) return false;
    // The state is read before the action and again after the settling time, so the check covers
    // what the interface did and not what the caller meant to do. The caller's level function must
    // rise with the purchase; for building a line it goes from 0 to 1.
    const BigInteger spentBefore = spent_;
    const int diamondsBefore = Game().GetPlayerDiamonds();
    const long long before = level();
    Note("buy " + what);
    if (!act() || !Wait(settleSeconds)) return false;
    const long long after = level();
    if (after <= before) return Fail("buying " + what + " through the interface raised nothing");
    // Dollars are judged by spent_ and not by the wallet, because income keeps arriving while the
    // purchase settles: from 100, paying 30 and earning 50 ends at 120, yet spent_ is up by 30.
    if (inDiamonds ? Game().GetPlayerDiamonds() >= diamondsBefore : spent_ <= spentBefore)
        return Fail("buying " + what + " through the interface cost nothing");
    // Counts levels, not presses: a hold that takes a line from 4 to 7 adds 3.
    if (bought) *bought += after - before;
    return true;
}

// ------------------------------------------------------------------ boot and tutorial

bool SensiblePlayer::Boot() {
    wallStart_ = Wall();
    h_.LoadScene(kStartSceneName);
    // The boot frames run through this object's own Frame, so an error logged while the scenes
    // load already stops the run.
    if (!player_support::FramesUntilTheGameScene([this] { Frame(); }, [this] { return failed(); }))
        return Fail("the game scene never opened");
    Frame();
    if (!GameDataMgr::Instance || !PLDataMgr::Instance) return Fail("the game scene has no economy");
    // Must come before Listen, so the first wallet event is measured against the loaded balance
    // and not against zero.
    lastWallet_ = Game().GetPlayerDollars();
    Listen();
    // PlayToRenovation aims at one level above this.
    renovationAtStart_ = Game().GetJailConstructLv();
    return !failed();
}

bool SensiblePlayer::PlayTutorial() {
    if (GuideComplete()) return Fail("the tutorial was already done");
    TutorialPlayer tutorial(h_);
    const double before = h_.engine().gameTime();
    const std::vector<std::string> problems = tutorial.PlayFrom(1);
    // The tutorial player steps the harness itself: count its time and check what it left.
    gameSeconds_ += h_.engine().gameTime() - before;
    Check();
    if (!problems.empty()) return Fail("the tutorial: " + problems.front());
    // The stored flag alone is not enough: a panel left on the system layer would later be taken
    // for a hint by TakeWhatIsOffered.
    if (!GuideComplete() || !ChildrenOf(kSystem).empty()) return Fail("the tutorial did not end");
    Milestone("tutorial done");
    return !failed();
}

// ------------------------------------------------------------------ playing

bool SensiblePlayer::PlayToRenovation(double maxGameSeconds) {
    const double end = gameSeconds_ + maxGameSeconds;
    while (!failed() && gameSeconds_ < end) {
        Round();
        // Starting from renovation 0 this looks for "reloaded at renovation 1", which TryRenovate
        // records only once the new game scene is running. The time limit is tested between
        // rounds, so the last round may run past it.
        if (MilestoneAt("reloaded at renovation " + std::to_string(renovationAtStart_ + 1)) >= 0) return !failed();
    }
    if (!failed()) Fail("no renovation within " + std::to_string(maxGameSeconds / 3600.0) + " game hours");
    return false;
}

bool SensiblePlayer::Play(double seconds) {
    // Only whole rounds are played, so the time may be overrun by the rest of the last one.
    const double end = gameSeconds_ + seconds;
    while (!failed() && gameSeconds_ < end) Round();
    return !failed();
}

void SensiblePlayer::Round() {
    roundStart_ = gameSeconds_;
    roundEarnedStart_ = earned_;
    TakeWhatIsOffered();
    // After a renovation the scene and its economy are new, so the rest of the round is dropped
    // and incomePerMinute_ keeps its last value until a full round measures it again.
    if (TryRenovate() || failed()) return;
    // The order matters: a line that can be built now is bought before upgrades can spend its
    // price, and flow comes before line upgrades for the same reason. A step returns true when it
    // had nothing to do; false ends the shopping for this round, though the watching below still
    // follows unless the run failed.
    for (bool (SensiblePlayer::*shop)() : {&SensiblePlayer::ClaimTasks, &SensiblePlayer::BuildNextLine, &SensiblePlayer::ShopFlow,
                                            &SensiblePlayer::ShopLines, &SensiblePlayer::ShopPermanent}) {
        // Each step may leave panels open, so they are closed before the next one taps on the
        // display.
        if (failed() || !(this->*shop)() || !CloseEverything()) break;
        TakeWhatIsOffered();
    }
    // Watches the prison until the round is up, taking what it offers meanwhile.
    const double end = roundStart_ + options_.roundSeconds;
    while (!failed() && gameSeconds_ < end) {
        // Waits in slices of at most 5 s, so hints and panels are answered soon after they appear.
        // With a round of 60 s and 20 s spent shopping, about eight slices remain; if shopping
        // used up the round, none do.
        Wait(std::min(5.0, end - gameSeconds_));
        TakeWhatIsOffered();
    }
    const double minutes = (gameSeconds_ - roundStart_) / 60.0;
    // Counts what came in and ignores what was spent: 300 earned in 90 s gives 200 a minute.
    // MinutesToGoal, the flow budget and the printout all read this figure.
    if (minutes > 0) incomePerMinute_ = BigInteger(earned_ - roundEarnedStart_).get_d() / minutes;
    if (options_.printRounds) PrintRound();
    if (options_.sessionSeconds > 0) {
        sinceSession_ += gameSeconds_ - roundStart_;
        // Sessions end only between rounds, when the time summed over whole rounds reaches the
        // setting. GoAway resets the sum.
        if (sinceSession_ >= options_.sessionSeconds) GoAway();
    }
}

void SensiblePlayer::PrintRound() const {
    const PrisonerMgr* pm = PrisonerMgr::Instance.get();
    GateMgr* gates = GateMgr::Instance.get();
    if (!pm || !gates) return;
    int units = 0, waiting = 0;
    for (const auto& line : pm->basePLMgrs)
        if (line) units += line->GetWorkCount(), waiting += line->GetWaitPrisonerCount();
    int gateQueue = 0;
    for (int g = 0; g < gates->GetGateCount(); ++g) gateQueue += gates->GetWaitPrisonerCountByGateNum(g);
    std::ostringstream levels;
    for (int lineNo : *Lines().GetLinesAlreadyBuild())
        levels << " " << lineNo << ":" << Lines().GetLvOfLine(lineNo) + 1 << "/" << Lines().GetNumOfLine(lineNo) << "/"
               << Lines().GetTimeLvOfLine(lineNo);
    std::printf("  %6.1f min  wallet %-9s earned %-9s/min  inside %2d, before cells %2zu, at check points %2d, waiting at "
                "lines %2d for %2d units; security %d, cells %d, check points %d; lines (level/units/time)%s\n",
                gameSeconds_ / 60.0, Money(Dollars()).c_str(), Money(incomePerMinute_).c_str(), pm->CurrNum(),
                pm->waitPrisoners.size(), gateQueue, waiting, units, Game().GetLvOfJail() + 1, Game().GetLvOfCeil() + 1,
                Game().GetNumOfGates(), levels.str().c_str());
    std::fflush(stdout);
}

void SensiblePlayer::GoAway() {
    sinceSession_ = 0;
    Note("away for " + std::to_string(static_cast<long long>(options_.awaySeconds)) + " s");
    // The absence happens outside Frame, so it is not part of gameSeconds_ and does not lower the
    // measured income.
    h_.Away(options_.awaySeconds);
    Frame();
    TakeWhatIsOffered();
}

void SensiblePlayer::TakeWhatIsOffered() {
    // Looks again after each thing it deals with, since one may bring up the next, and leaves as
    // soon as neither a hint nor the welcome-back panel is there. Hints on the system layer are
    // handled before the panel in the middle layer.
    for (int guard = 0; guard < 8 && !failed(); ++guard) {
        std::vector<GameObject*> hints = ChildrenOf(kSystem);
        if (!hints.empty()) {
            if (!FollowHint(hints.back())) return;
            continue;
        }
        GameObject* welcome = Find("UIRoot/Mid/WecPanel");
        if (welcome && !TakeWelcomeBack(welcome)) return;
        if (!welcome) return;
    }
}

bool SensiblePlayer::TakeWelcomeBack(GameObject* panel) {
    // Read before the tap, because the payment may already arrive during the tap's own frames.
    const BigInteger before = earned_;
    if (!Tap(UiDriver::Find(panel->transform(), "bg/btn_close"), "the welcome-back panel's close button")) return false;
    if (!WaitUntil([] { return !UiDriver::Find("UIRoot/Mid/WecPanel"); }, 1.0, "the welcome-back panel closing")) return false;
    if (earned_ <= before) return Fail("the welcome-back income was not paid");
    ++stats_.welcomeBacks;
    return true;
}

bool SensiblePlayer::FollowHint(GameObject* hint) {
    // The hint's name decides how it is followed. A name without a branch below fails the run, so
    // a new hint on the system layer has to be added here.
    const std::string name = hint->name;
    const std::string path = std::string(kSystem) + "/" + name;
    Note("follow the hint " + name);
    ++stats_.hintsFollowed;
    if (!Wait(0.5)) return false;  // a moment to read it; it lays its copies at its start
    if (name == "GuidePermanent1") {
        // Line 0 through the overlay's hole once the camera is there; its panel takes over with
        // the next hint.
        Wait(0.5);
        GameObject* hole = UiDriver::Find(hint->transform(), "HollowOutMask/Target");
        std::vector<GameObject*> line0 = engine::GameObject::FindGameObjectsWithTag("PL1");
        if (!hole || line0.empty()) return Fail("the permanent-upgrade hint shows no line");
        const glm::vec2 shown = SceneDriver::ScreenPoint(line0.front());
        if (!UiDriver::ScreenRect(hole).Contains(shown) || UiDriver::TopHit(shown))
            return Fail("the permanent-upgrade hint's hole does not let the tap through to line 0");
        ++stats_.sceneTaps;
        SceneDriver(h_).Tap(line0.front());
        return WaitUntil([&] { return !Find(path); }, 1.0, "line 0's panel taking over from the hint");
    }
    if (name == "GuidePermanent2" || name == "GuideJailActivity1") {
        if (!Tap(UiDriver::Find(hint->transform(), "tr_img_icon"), name + "'s copy")) return false;
        // The tap on the copy has to make the hint itself go away before its follow-up on the page
        // is waited for.
        if (!WaitUntil([&] { return !Find(path); }, 1.0, name + " going at its copy's tap")) return false;
        // The page's own hint plays for a few seconds, then the panels close.
        Wait(4.0);
        return CloseEverything();
    }
    if (name == "Zhuangchang") return Wait(0.5);  // the renovation's transition
    return Fail("an unexpected panel on the system layer: " + name);
}

bool SensiblePlayer::ClaimTasks() {
    MainPanel* hud = MainPanel::Instance;
    auto* icon = hud && hud->TaskIcon ? hud->TaskIcon->GetComponent<engine::Image>() : nullptr;
    // The highlighted sprite is the sign that something can be claimed. Without it, or without a
    // visible icon, there is nothing to do and true lets the round go on.
    if (!icon || !hud->TaskIcon->activeInHierarchy() || icon->sprite != hud->spr_task_icon_enh) return true;
    if (!OpenFromHud("TaskIcon", kTaskPanel) || !Wait(0.1)) return false;
    for (int guard = 0; guard < 6 && !failed(); ++guard) {
        GameObject* claim = nullptr;
        // The rows are listed anew for each claim, so no row or button pointer is used again after
        // a claim has changed the list.
        for (GameObject* row : ChildrenOf(std::string(kTaskPanel) + "/scroll/content")) {
            GameObject* button = UiDriver::Find(row->transform(), "go_btn_linqu");
            if (Usable(button)) claim = button;
            if (claim) break;
        }
        if (!claim) break;
        const int diamonds = Game().GetPlayerDiamonds();
        Note("claim a task");
        // The pause gives the reward time to arrive before the diamonds are compared.
        if (!Tap(claim, "a task's claim button") || !Wait(0.45)) return false;
        if (Game().GetPlayerDiamonds() <= diamonds) return Fail("claiming a task paid no diamonds");
        ++stats_.tasksClaimed;
    }
    return ClosePanel(std::string(kTaskPanel) + "/btn_close", kTaskPanel);
}

bool SensiblePlayer::BuildNextLine() {
    for (int lineNo = 1; lineNo < PLC::lineCount; ++lineNo) {
        if (LineBuilt(lineNo)) continue;
        E_PL_STATE state = E_PL_STATE::E_CAN_BE_BUILD;
        // The first line not yet built decides: when it cannot be built, later lines are not
        // considered and the result is still true. At most one line is built in a call.
        if (!Lines().IsProductLineCanBeBuilt(lineNo, state)) return true;
        if (!OpenFromHud("PLBuildIcon", kLineRows) || !Wait(0.1)) return false;
        std::vector<GameObject*> rows = ChildrenOf(kLineRows);
        GameObject* button = UiDriver::Find(rows[static_cast<size_t>(lineNo)]->transform(), "btn_jz");
        // The economy has just said yes, so a button that cannot be used means the interface
        // disagrees with it, and that is a failure.
        if (!Usable(button)) return Fail("line " + std::to_string(lineNo) + " can be built but its build button cannot be used");
        const bool ok = Purchase("line " + std::to_string(lineNo), [lineNo] { return LineBuilt(lineNo) ? 1 : 0; },
                                 [&] { return Tap(button, "the build button of line " + std::to_string(lineNo)); },
                                 &stats_.linesBuilt);
        if (!ok) return false;
        Milestone("line " + std::to_string(lineNo) + " built");
        return ClosePanel(std::string(kCentre) + "/btn_close", kCentre);
    }
    return true;
}

double SensiblePlayer::GoalPrice() const {
    for (int lineNo = 1; lineNo < PLC::lineCount; ++lineNo) {
        if (LineBuilt(lineNo)) continue;
        E_PL_STATE state = E_PL_STATE::E_CAN_BE_BUILD;
        // Called for the state it writes. The result is not needed, because a line that is merely
        // too expensive remains the goal being saved for.
        Lines().IsProductLineCanBeBuilt(lineNo, state);
        // A line that waits for a renovation makes the renovation itself the goal, as does having
        // every line built.
        if (state == E_PL_STATE::E_NEED_CONSTRUCT) break;
        return PLC::lines()[static_cast<size_t>(lineNo)].unlockCoin;
    }
    const int next = Game().GetJailConstructLv() + 1;
    // At renovation 0 this reads entry 1. From level 5 on the index stays at 5, so it cannot grow
    // past the last stage used here.
    return JailConfig::reConstructConfig()[static_cast<size_t>(std::min(next, 5))].reConstructCost;
}

double SensiblePlayer::MinutesToGoal() const {
    // A goal of 5000 with 2000 in hand and 100 a minute is 30 minutes away. A goal that can
    // already be paid is 0 away, and the floor of 1 on the income avoids a division by zero before
    // the first round has been measured.
    const double left = std::max(0.0, GoalPrice() - Dollars());
    return left / std::max(incomePerMinute_, 1.0);
}

// Buying with payback p/g speeds up reaching the goal exactly when it is shorter than the time
// the goal is away; a few minutes' payback is always worth it.
bool SensiblePlayer::PaysBack(double price, double gainPerMinute) const {
    if (gainPerMinute <= 0 || price > Spendable()) return false;
    // With the goal 30 minutes away, 600 for 25 a minute (24 minutes) is bought and 600 for 15 a
    // minute (40 minutes) is not. Once the goal can be paid, only a payback of 3 minutes or less
    // passes.
    return price / gainPerMinute <= std::max(MinutesToGoal(), 3.0);
}

// The whole wallet: nothing is set aside for the goal, so PaysBack's time test is what holds
// upgrades back.
double SensiblePlayer::Spendable() const { return Dollars(); }

bool SensiblePlayer::BuyOnLinePanel(int lineNo, const std::string& what, const std::function<long long()>& level,
                                    const std::function<bool(GameObject* panel)>& press, long long* counter) {
    // The panel stays open for the next purchase on the same line.
    GameObject* panel = PLPanelMgr::getInstance()->GetPanel(lineNo);
    if (!panel || !panel->activeInHierarchy()) {
        // What is open may be another line's panel, which has to go before this line's building or
        // row can be tapped.
        if (!CloseEverything()) return false;
        panel = OpenLinePanel(lineNo);
    }
    // The panel pointer is handed to press only for this purchase; a panel that did not open gives
    // false without trying to buy.
    return panel && Purchase(what + " of line " + std::to_string(lineNo), level, [&] { return press(panel); }, counter, 0.1);
}

std::vector<SensiblePlayer::Offer> SensiblePlayer::LineOffers() {
    std::vector<Offer> offers;
    const std::vector<int>* built = Lines().GetLinesAlreadyBuild();
    if (!built) return offers;
    // Prices and gains are taken from the line's state now and copied into the buy actions, so the
    // offers are good for one purchase. ShopLines makes a new list after each.
    for (int lineNo : *built) {
        const ProductLineItem* item = Lines().GetProductLineItem(lineNo);
        const double income = LineIncome(lineNo);
        const int lv = item->LineLv();
        const int n = item->NumOfLine();
        const int t = item->TimeLv();
        const std::string line = "line " + std::to_string(lineNo);
        const auto levelOf = [lineNo] { return static_cast<long long>(Lines().GetLvOfLine(lineNo)); };
        // Levels: one, or the run up to the next milestone (whose factor makes the run pay).
        if (lv < Lines().maxLineLv) {
            const double one = PLC::GetCostForUpgradeLineLvOfLine(lineNo, lv + 1);
            // Stored levels start at 0 and the text counts from 1: at stored level 4 the offer
            // buys stored level 5 and is called "level 6". The gain scales today's income by the
            // ratio of the level factors: 100 a minute with a factor going from 10 to 12 gives 20
            // more.
            offers.push_back({line + " level " + std::to_string(lv + 2), one,
                              income * (LevelFactor(lineNo, lv + 1) / LevelFactor(lineNo, lv) - 1.0), [=, this] {
                                  return BuyOnLinePanel(lineNo, "a level", levelOf, [this](GameObject* panel) {
                                      return Tap(UiDriver::Find(panel->transform(), kLevelButton), "the level button");
                                  }, &stats_.lineLevels);
                              }});
            // The run stops at the next milestone or at the highest level, whichever comes first.
            const int target = std::min(PLC::GetNextTargetLvOfLine(lineNo, lv), Lines().maxLineLv);
            double price = 0;
            int k = 0;
            // Adds level after level while the sum can still be paid: from level 7 towards 10 at
            // 100, 110 and 120 with 250 in hand, it stops at k = 2 and a price of 210. The run may
            // therefore end short of the milestone, and its gain is worked out for the level
            // really reached.
            while (lv + k < target && price + PLC::GetCostForUpgradeLineLvOfLine(lineNo, lv + k + 1) <= Spendable())
                price += PLC::GetCostForUpgradeLineLvOfLine(lineNo, lv + ++k);
            // A run of one would only repeat the single-level offer above.
            if (k > 1)
                offers.push_back({line + " levels to " + std::to_string(lv + 1 + k), price,
                                  income * (LevelFactor(lineNo, lv + k) / LevelFactor(lineNo, lv) - 1.0), [=, this] {
                                      return BuyOnLinePanel(lineNo, "levels", levelOf, [this, k](GameObject* panel) {
                                          GameObject* button = UiDriver::Find(panel->transform(), kLevelButton);
                                          auto* hold = button ? button->GetComponent<ButtonExtension>() : nullptr;
                                          // A repeat at most once a frame, the first after the hold's delay.
                                          const double repeat = std::max<double>(hold ? hold->pressDurationTime : 0.1, 1.0 / 30.0);
                                          // The first repeat comes after the delay and k - 1 more
                                          // follow, with a little extra for the last: 5 levels at
                                          // 0.1 s are 1 + 0.4 + 0.05 = 1.45 s. Purchase accepts
                                          // any rise, so a repeat more or fewer does not fail the
                                          // run.
                                          return HoldWidget(button, kHoldDelay + repeat * (k - 1) + 0.05, "the level button");
                                      }, &stats_.lineLevels);
                                  }});
        }
        // A unit, when the level allows it; it earns only with a prisoner to staff it.
        if (n < PLC::GetLimitNumOfLine(lineNo) && n < PLC::GetLimitNumOfCurLineLv(lineNo, lv)) {
            // Income is taken to grow with the square of the units. Going from 2 to 3 gives 9/4 -
            // 1 = 1.25, so a line at 80 a minute gains 100; when the lines lack prisoners the
            // offer counts only 25 of it.
            const double gain = income * (static_cast<double>((n + 1) * (n + 1)) / static_cast<double>(n * n) - 1.0);
            offers.push_back({line + " unit " + std::to_string(n + 1), PLC::GetCostForAddNumOfLine(lineNo, n + 1),
                              LinesWaitForPrisoners() ? gain / 4 : gain, [=, this] {
                                  return BuyOnLinePanel(lineNo, "a unit", [lineNo] { return Lines().GetNumOfLine(lineNo); },
                                                        [this](GameObject* panel) {
                                                            return Tap(UiDriver::Find(panel->transform(), kUnitsButton), "the units button");
                                                        }, &stats_.units);
                              }});
        }
        // Production time.
        if (t < Lines().maxTimeLv) {
            // Shorter cycles raise income in proportion: from 10 to 8 is 10/8 - 1 = 0.25, so 200 a
            // minute gains 50. A next time of zero gives no gain, and PaysBack then refuses the
            // offer.
            const double now = PLC::GetBaseTimeAccordingTimeLv(lineNo, t);
            const double then = PLC::GetBaseTimeAccordingTimeLv(lineNo, t + 1);
            offers.push_back({line + " time level " + std::to_string(t + 1), PLC::GetCostForUpgradeTimeLvOfLine(lineNo, t + 1),
                              then > 0 ? income * (now / then - 1.0) : 0.0, [=, this] {
                                  return BuyOnLinePanel(lineNo, "a time level", [lineNo] { return Lines().GetTimeLvOfLine(lineNo); },
                                                        [this](GameObject* panel) {
                                                            return Tap(UiDriver::Find(panel->transform(), kTimeButton), "the time button");
                                                        }, &stats_.timeLevels);
                              }});
        }
    }
    return offers;
}

bool SensiblePlayer::ShopLines() {
    // The best payback first, again and again, while something pays back and can be paid.
    for (int guard = 0; guard < 40 && !failed(); ++guard) {
        // Made again on each pass, since the last purchase changed prices, gains and the wallet.
        std::vector<Offer> offers = LineOffers();
        std::sort(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) { return a.Payback() < b.Payback(); });
        const Offer* pick = nullptr;
        // Takes the first offer in payback order that also passes PaysBack. An excellent offer
        // that cannot be paid is passed over for the next best, not saved for.
        for (const Offer& o : offers)
            if (PaysBack(o.price, o.gain)) {
                pick = &o;
                break;
            }
        // Running out of worthwhile offers is the normal end, and the line panel left open for
        // further purchases is closed here. The guard limits one call to 40 purchases.
        if (!pick) return CloseEverything();
        Note("chose " + pick->what + " for " + Money(pick->price) + " (+" + Money(pick->gain) + "/min)");
        if (!pick->buy()) return false;
    }
    return !failed();
}

bool SensiblePlayer::OpenGatePanel() {
    // The check points stand in the play view: a tap on them opens their panel; the display's
    // button when the camera cannot show them.
    std::vector<GameObject*> booths = engine::GameObject::FindGameObjectsWithTag("GateTag");
    if (!booths.empty() && TapBuilding(booths.front(), "the check points")) {
        Wait(0.1);
        if (Shown(kGatePanel)) return true;
    }
    // The tap on the building may have opened something else, so everything is closed before the
    // display's button is used.
    return !failed() && CloseEverything() && OpenFromHud("btn_gate", kGatePanel) && Wait(0.1);
}

bool SensiblePlayer::ShopFlow() {
    // At 500 a minute the budget is 10000. It is tested beside the wallet, so a rich player still
    // does not buy flow that costs more than this share of income.
    const double budget = std::max(incomePerMinute_, 1.0) * kFlowMinutes;
    PrisonerMgr* pm = PrisonerMgr::Instance.get();
    GateMgr* gates = GateMgr::Instance.get();
    if (!pm || !gates) return true;

    // Cells: prisoners queue before them.
    const int cellLv = Game().GetLvOfCeil();
    // Cells are short when prisoners wait before them or when the number inside has reached the
    // level's maximum. The bound on cellLv keeps the index into the cost table at 30 or below.
    if ((!pm->waitPrisoners.empty() || pm->CurrNum() >= JailCellConfig::maxPrisonerNum()[static_cast<size_t>(cellLv)]) &&
        cellLv < 31) {
        const double price = JailCellConfig::upgradeCost()[static_cast<size_t>(cellLv)];
        if (price <= Spendable() && price <= budget) {
            if (!OpenFromHud("btn_ceil", kCellPanel) || !Wait(0.1)) return false;
            if (!Purchase("a cell level", [] { return Game().GetLvOfCeil(); },
                          [&] { return Tap(std::string(kCellPanel) + "/Ceil/btn_sj"); }, &stats_.cellLevels, 0.1))
                return false;
            if (!ClosePanel(std::string(kCellPanel) + "/btn_close", kCellPanel)) return false;
        }
    }

    // Check points: the longest queue gets a level, or a new check point when that is cheaper.
    int longest = -1, queue = 0;
    for (int g = 0; g < gates->GetGateCount(); ++g) {
        const int q = gates->GetWaitPrisonerCountByGateNum(g);
        // Only a strictly longer queue replaces the choice, so the first of equals wins: queues of
        // 3, 5 and 5 pick check point 1. When all are empty, longest stays -1 and nothing is
        // bought.
        if (q > queue) queue = q, longest = g;
    }
    if (longest >= 0 && queue >= kLongGateQueue) {
        const int count = Game().GetNumOfGates();
        const int lv = Game().GetLvOfGate(longest);
        // An option that is used up costs infinity, so the other one wins, and when both are, the
        // price test fails. On equal prices the upgrade is chosen, because building must be
        // strictly cheaper.
        const double upgrade = lv < 49 ? GateConfig::gates()[static_cast<size_t>(longest)].upgradeGateCost[static_cast<size_t>(lv)] : INFINITY;
        const double build = count < 6 ? GateConfig::gates()[static_cast<size_t>(count)].buildCost : INFINITY;
        const bool building = build < upgrade;
        const double price = std::min(upgrade, build);
        if (price <= Spendable() && price <= budget) {
            if (!OpenGatePanel()) return false;
            std::vector<GameObject*> rows = ChildrenOf(std::string(kGatePanel) + "/scroll/content");
            // Rows follow the check points' numbers, so the next one to build sits right after the
            // built ones: with 3 built it is row 3.
            const size_t row = static_cast<size_t>(building ? count : longest);
            if (row >= rows.size()) return Fail("the check-point panel has no row " + std::to_string(row));
            const bool ok = building ? Purchase("check point " + std::to_string(count), [] { return Game().GetNumOfGates(); },
                                                [&] { return Tap(UiDriver::Find(rows[row]->transform(), "go_jianzao/go_jz_Btn"), "the build button"); },
                                                &stats_.gatesBuilt)
                                     : Purchase("a level of check point " + std::to_string(longest),
                                                [longest] { return Game().GetLvOfGate(longest); },
                                                [&] { return Tap(UiDriver::Find(rows[row]->transform(), "go_sj/btn_sj"), "the upgrade button"); },
                                                &stats_.gateLevels, 0.1);
            if (!ok || !ClosePanel(std::string(kGatePanel) + "/btn_close", kGatePanel)) return false;
        }
    }

    // Security, while the cells and check points keep up: more prisoners pay more entry fees,
    // and work the lines when these wait for them.
    const int jailLv = Game().GetLvOfJail();
    // More prisoners would only lengthen the queues while cells or check points are behind. The
    // queue is the length measured above, before any check point was bought in this call.
    if (jailLv < Game().maxJailLv && pm->waitPrisoners.empty() && queue < kLongGateQueue) {
        const double price = Game().GetJailUpgradeCost();
        const auto& levels = JailConfig::lvConfig();
        const int more = levels[static_cast<size_t>(jailLv + 1)].prisonerRate - levels[static_cast<size_t>(jailLv)].prisonerRate;
        // The extra prisoners times what each one pays, compared as income a minute: a rate going
        // from 12 to 15 at a fee of 40 adds 120.
        const double fees = more * static_cast<double>(Game().GetImprisonmentProfit());
        // Two ways in: when the lines stand idle the flow budget is enough, whatever the payback;
        // otherwise the fees alone have to pay the price back in time.
        if ((LinesWaitForPrisoners() && price <= Spendable() && price <= budget) || PaysBack(price, fees)) {
            if (!OpenFromHud("YinXiaoIcon", std::string(kCentre) + "/ja_tab") || !Wait(0.1)) return false;
            if (!Purchase("a security level", [] { return Game().GetLvOfJail(); },
                          [&] { return Tap(std::string(kCentre) + "/ja_tab/upgradeButton"); }, &stats_.securityLevels, 0.1))
                return false;
            if (!ClosePanel(std::string(kCentre) + "/btn_close", kCentre)) return false;
        }
    }
    return !failed();
}

bool SensiblePlayer::ShopPermanent() {
    // Diamonds buy the Trader on the line that earns most; they do not survive a renovation.
    const std::vector<int>* built = Lines().GetLinesAlreadyBuild();
    if (!built) return true;
    int best = -1;
    for (int lineNo : *built)
        if (best < 0 || LineIncome(lineNo) > LineIncome(best)) best = lineNo;
    const int lv = Lines().GetLvOfEffect(best, 0);
    // The next level would be above the effect's maximum, so there is nothing to buy and the round
    // goes on.
    if (lv + 1 > PLC::GetMaxLvOfPermernentEffect(best, 0)) return true;
    const int price = PLC::GetCostForPermernentEffect(best, 0, lv + 1);
    if (price <= 0 || Game().GetPlayerDiamonds() < price) return true;
    GameObject* panel = OpenLinePanel(best);
    if (!panel || !Tap(UiDriver::Find(panel->transform(), kPermanentTab), "the permanent tab") || !Wait(0.1)) return false;
    // After the first price test the button's own state decides whether another level can be had.
    // The final true makes Purchase judge the cost in diamonds instead of dollars.
    while (!failed() && Usable(UiDriver::Find(panel->transform(), kTraderButton)))
        if (!Purchase("the Trader of line " + std::to_string(best), [best] { return Lines().GetLvOfEffect(best, 0); },
                      [&] { return Tap(UiDriver::Find(panel->transform(), kTraderButton), "the Trader button"); },
                      &stats_.permanentLevels, 0.1, true))
            return false;
    return CloseLinePanel(panel);
}

bool SensiblePlayer::TryRenovate() {
    const int level = Game().GetJailConstructLv();
    // False means both "not now" and "went wrong", so Round asks failed() as well. Level 5 is the
    // last stage, and below it level + 1 is a valid index for the next price.
    if (level >= 5) return false;
    const double price = JailConfig::reConstructConfig()[static_cast<size_t>(level + 1)].reConstructCost;
    if (Dollars() < price) return false;
    CloseEverything();
    if (!OpenFromHud("btn_gaizao", kRebuildPanel) || !Wait(0.2)) return false;
    // Page on to the next stage with the right arrow.
    for (int guard = 0; guard < 6 && !failed(); ++guard) {
        // The panel is looked up again after each arrow tap. From level 2 the paging goes on until
        // curIndex is 3.
        auto* panel = Find(kRebuildPanel)->GetComponent<RebuildPanel>();
        if (panel->curIndex >= level + 1) break;
        if (!Tap(std::string(kRebuildPanel) + "/bg/go_RightButton") || !Wait(0.5)) return false;
    }
    std::vector<GameObject*> pages = ChildrenOf(std::string(kRebuildPanel) + "/bg/PageView/scorllContent");
    if (pages.size() <= static_cast<size_t>(level + 1)) return Fail("the renovation panel has no page for the next stage");
    GameObject* buy = UiDriver::Find(pages[static_cast<size_t>(level + 1)]->transform(), "go_btn_jz");
    if (!Usable(buy)) return Fail("the renovation can be paid but its buy button cannot be used");
    // Kept only to compare addresses later: a different instance shows that the scene has been
    // loaded again. It must not be dereferenced after the reload.
    GameDataMgr* before = GameDataMgr::Instance;
    const BigInteger spentBefore = spent_;
    if (!Tap(buy, "the renovation's buy button")) return false;
    // The level rises in the running game first. The price is checked straight after this, before
    // the reload replaces the economy and its wallet.
    if (!WaitUntil([&] { return GameDataMgr::Instance && GameDataMgr::Instance->GetJailConstructLv() > level; }, 2.0,
                   "the renovation"))
        return false;
    if (spent_ - spentBefore < BigFromDouble(price)) return Fail("the renovation did not take its price");
    ++stats_.renovations;
    Milestone("renovation bought");
    // The transition plays, then the game scene loads again.
    if (!WaitUntil([&] { return GameDataMgr::Instance && GameDataMgr::Instance != before && PLDataMgr::Instance &&
                                engine::SceneManager::GetActiveSceneName() == "Game"; },
                   10.0, "the game scene coming back after the renovation"))
        return false;
    Frame();
    // The wallet of the reloaded game is a new starting point; without this the jump to it would
    // be counted as earned or spent at the next event.
    lastWallet_ = Game().GetPlayerDollars();
    if (Game().GetJailConstructLv() != level + 1) return Fail("the game came back at another renovation level");
    // PlayToRenovation searches for exactly this text, so it is recorded only after the new game's
    // level has been confirmed.
    Milestone("reloaded at renovation " + std::to_string(level + 1));
    return true;
}
