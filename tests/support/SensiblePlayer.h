#pragma once
// A thoughtful new player, deterministic: boots the game through the start scene, plays the
// tutorial through its steps (tests/support/TutorialPlayer.h), then once a round (a game minute
// by default) takes what the game offers for free and spends on what pays best, until the first
// renovation. Everything it does goes through the interface: taps and holds on visible,
// interactable widgets (UiDriver) and taps on buildings through the main camera (SceneDriver).
// It reads the game's state only to decide, as a person reads the panels.
//
// What it buys, each when it pays back sooner than the money it would save would reach the
// next goal (the next line or the renovation): the next line from the prison centre's line page,
// line levels (one tap, or a hold of the level button for a run of levels), units and production
// time from the line panels; the security level when the lines wait for prisoners, check points
// when their queues are long, cells when prisoners queue before them; the permanent Trader
// effect with the diamonds the tasks give. It claims tasks as their icon lights up, follows the
// optional hints, takes the welcome-back income (no videos) and buys the renovation as soon as
// its panel lets it.
//
// Along the way it checks: no error in the log, the wallet never below zero, and every purchase
// it made actually changed the game (something was paid and the level rose). The first failed
// check stops the run; failure() says what, with the game time and the last actions.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/BigInteger.h"

class Harness;

namespace engine {
class GameObject;
}

struct SensibleMilestone {
    std::string what;
    double gameSeconds = 0;  // since the first frame
    double wallSeconds = 0;
};

struct SensibleStats {
    long long frames = 0;
    long long taps = 0;        // on widgets
    long long holds = 0;       // of the line level button
    long long sceneTaps = 0;   // on buildings
    long long linesBuilt = 0;
    long long lineLevels = 0;  // levels bought, by taps and holds
    long long units = 0;
    long long timeLevels = 0;
    long long securityLevels = 0;
    long long gatesBuilt = 0;
    long long gateLevels = 0;
    long long cellLevels = 0;
    long long tasksClaimed = 0;
    long long permanentLevels = 0;
    long long welcomeBacks = 0;
    long long hintsFollowed = 0;
    long long renovations = 0;
};

struct SensiblePlayerOptions {
    double roundSeconds = 60.0;  // game time between two shopping rounds
    // Every `sessionSeconds` of play the player leaves for `awaySeconds` of wall time (0: never).
    double sessionSeconds = 0.0;
    double awaySeconds = 0.0;
    bool printMilestones = false;  // to stdout, as they happen
    bool printRounds = false;      // a line a round: wallet, income, queues, levels
    // Error lines ending in one of these are not failures (the bridge's designed line).
    std::vector<std::string> toleratedErrorEndings{"invokeMeta type = 1118485"};
};

class SensiblePlayer {
public:
    SensiblePlayer(Harness& harness, SensiblePlayerOptions options = {});
    ~SensiblePlayer();

    // The start scene, then the game scene's first frame.
    bool Boot();
    // A new player: every tutorial step played through. Milestone "tutorial done".
    bool PlayTutorial();
    // Rounds of free things and shopping until the first renovation is bought and the game
    // scene is back at renovation level 1 (milestones "line N built", "renovation bought",
    // "reloaded at renovation 1"), or until `maxGameSeconds` more have passed. False on a
    // failure or when the time ran out.
    bool PlayToRenovation(double maxGameSeconds);
    // Rounds for `gameSeconds`, renovating if it can; false on a failure.
    bool Play(double gameSeconds);

    const std::vector<SensibleMilestone>& milestones() const { return milestones_; }
    // The game time of the first milestone named `what`; negative when it did not happen.
    double MilestoneAt(const std::string& what) const;
    const SensibleStats& stats() const { return stats_; }
    const std::string& failure() const { return failure_; }
    bool failed() const { return !failure_.empty(); }
    double gameSeconds() const { return gameSeconds_; }
    // The income of the last round, earned (not spent) per game minute.
    double incomePerMinute() const { return incomePerMinute_; }

private:
    struct Offer;  // one purchase the round may make

    // ---- frames and checks
    void Frame();
    bool Wait(double seconds);
    bool WaitUntil(const std::function<bool()>& done, double maxSeconds, const std::string& what);
    void Check();
    bool Fail(const std::string& what);
    void Note(const std::string& action);
    void Milestone(const std::string& what);
    void OnDollars(const BigInteger& now);
    void Listen();

    // ---- the interface
    bool Tap(engine::GameObject* widget, const std::string& what);
    bool Tap(const std::string& path) { return Tap(Find(path), path); }
    bool HoldWidget(engine::GameObject* widget, double seconds, const std::string& what);
    bool TapBuilding(engine::GameObject* building, const std::string& what);
    // Pans the camera (a drag on the scene) until the building shows on the screen away from the
    // interface; false when it cannot be brought there.
    bool BringIntoView(engine::GameObject* building);
    static engine::GameObject* Find(const std::string& path);
    static bool Shown(const std::string& path);
    static bool Usable(engine::GameObject* widget);
    // Opens a panel from the heads-up display and waits until it is there.
    bool OpenFromHud(const std::string& button, const std::string& panelPath);
    bool ClosePanel(const std::string& closePath, const std::string& panelPath);
    // Closes every panel left open on the middle layer.
    bool CloseEverything();
    // The shown line panel of `lineNo`, opened by a tap on its building or through the centre.
    engine::GameObject* OpenLinePanel(int lineNo);
    bool CloseLinePanel(engine::GameObject* panel);
    // Opens the line's panel, buys with `press`, checks the purchase and closes the panel.
    bool BuyOnLinePanel(int lineNo, const std::string& what, const std::function<long long()>& level,
                        const std::function<bool(engine::GameObject* panel)>& press, long long* counter);

    // ---- a purchase: `act` taps; afterwards something was paid (money, or diamonds) and `level` rose.
    bool Purchase(const std::string& what, const std::function<long long()>& level, const std::function<bool()>& act,
                  long long* bought = nullptr, double settleSeconds = 0.45, bool inDiamonds = false);

    // ---- the round
    void Round();
    void TakeWhatIsOffered();
    bool FollowHint(engine::GameObject* hint);
    bool TakeWelcomeBack(engine::GameObject* panel);
    bool ClaimTasks();
    bool BuildNextLine();
    bool ShopLines();
    bool ShopFlow();
    bool OpenGatePanel();
    bool ShopPermanent();
    bool TryRenovate();
    void GoAway();
    void PrintRound() const;

    // ---- judgement
    double GoalPrice() const;      // the next line's price, else the renovation's
    double MinutesToGoal() const;  // at the last round's income
    bool PaysBack(double price, double gainPerMinute) const;
    double Spendable() const;
    std::vector<Offer> LineOffers();

    Harness& h_;
    SensiblePlayerOptions options_;
    std::vector<SensibleMilestone> milestones_;
    SensibleStats stats_;
    std::string failure_;
    std::deque<std::string> recent_;
    double gameSeconds_ = 0;
    double wallStart_ = 0;
    double sinceSession_ = 0;
    BigInteger spent_ = 0;        // every fall of the wallet, summed
    BigInteger lastWallet_ = 0;
    BigInteger earned_ = 0;       // every rise of the wallet, summed
    BigInteger roundEarnedStart_ = 0;
    double roundStart_ = 0;
    double incomePerMinute_ = 0;
    bool listening_ = false;
    int renovationAtStart_ = 0;
};
