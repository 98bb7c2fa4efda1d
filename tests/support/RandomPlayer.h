#pragma once
// A careless player, driven by one seed: taps, holds and drags at random screen points and on
// whatever buttons, toggles and sliders are visible and interactable at that moment (found
// through the real UI ray cast, so panels added later are played without changes), taps
// buildings and prisoners through the main camera, answers videos at random (the desktop ad
// host's mode is switched), loses and regains focus, goes away for random times and is now and
// then killed and launched again (booting through the start scene).
//
// After every frame it checks what must always hold: no error in the log, the wallet and the
// diamonds never below zero, every pool and queue bounded, the live objects bounded, prisoners
// in and out in balance, and the two saves and the settings on disk readable by the game's own
// readers and, once the tutorial is done, holding what the game held at the last focus loss.
// The first failed check stops the run; failure() says what, with the seed, the frame, the last
// actions and the log.
//
// The same seed on the same build plays the same game: the harness's clock and the game's draws
// are seeded too.
#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

class DesktopAdHost;
class Harness;

namespace engine {
class GameObject;
}

struct RandomPlayerLimits {
    size_t liveObjects = 30000;
    size_t idlePerPool = 1000;        // idle objects of one pool name
    size_t waitBeforeCells = 400;     // PrisonerMgr::waitPrisoners
    size_t lineQueueSlack = 0;        // over each ordinary line's own limit
    // Error lines that end in one of these are counted and listed (missingContent) rather than
    // failing the run: panels whose templates are not in the build yet.
    std::vector<std::string> toleratedErrorEndings;
};

struct RandomPlayerStats {
    long long frames = 0;
    double gameSeconds = 0;   // summed over every launch
    double awaySeconds = 0;
    long long taps = 0;       // on screen points and widgets, not counting scene taps
    long long widgetPresses = 0;
    long long sceneTaps = 0;
    long long holds = 0;
    long long drags = 0;
    long long panelsOpened = 0;
    long long videos = 0;     // videos asked of the ad host
    long long focusLosses = 0;
    long long relaunches = 0;
    long long errors = 0;     // error lines in the log
    size_t peakObjects = 0;
    size_t peakPrisoners = 0;
    long long toleratedErrors = 0;
    std::set<std::string> missingContent;  // the tolerated error lines, each once
};

class RandomPlayer {
public:
    RandomPlayer(Harness& harness, uint32_t seed, RandomPlayerLimits limits = {});
    ~RandomPlayer();

    // Boots the game through the start scene (a new player skips the tutorial), then plays
    // until `gameSeconds` more of game time have passed or a check fails. False on a failure.
    bool Play(double gameSeconds);

    const RandomPlayerStats& stats() const { return stats_; }
    const std::string& failure() const { return failure_; }
    bool failed() const { return !failure_.empty(); }

private:
    // ---- actions: each runs its frames through Frame()
    void Act();
    void PressWidget(bool preferClose);
    void TapScreen();
    void HoldSomewhere();
    void DragSomewhere();
    void TapSceneObject();
    void SwitchAds();
    void BlinkFocus();
    void GoAway();
    void KillAndRelaunch();
    void Idle(int frames);
    void Boot();

    // One frame of the game, then every check.
    void Frame();
    void Frames(int n);
    void Check();
    void CheckLog();
    void CheckMoney();
    void CheckBounds();
    void CheckBalance();
    void CheckFilesReadable();
    // Right after a focus loss: what is on disk is what the game held.
    void CheckSavedAtFocusLoss();
    void CountPanels();
    void StartWatching();
    void Fail(const std::string& what);
    void Note(const std::string& action);

    glm::vec2 RandomPoint();
    std::vector<engine::GameObject*> Pressables(bool closeOnly) const;
    std::vector<engine::GameObject*> SceneTargets() const;
    int Uniform(int lo, int hi);  // inclusive
    bool Chance(double p);

    Harness& h_;
    uint32_t seed_;
    RandomPlayerLimits limits_;
    std::mt19937 rng_;
    std::shared_ptr<DesktopAdHost> ads_;
    int adsMode_ = 0;
    size_t adCallsSeen_ = 0;
    RandomPlayerStats stats_;
    std::string failure_;
    std::deque<std::string> recent_;   // the last actions, for the failure text
    std::deque<std::string> logTail_;  // the last log lines, for the failure text
    long long action_ = 0;

    // The flow of prisoners, counted from the events since the watch started on this launch.
    struct Flow;
    std::unique_ptr<Flow> flow_;
    const void* watchedPrisonerMgr_ = nullptr;
    long long balanceOffset_ = 0;
    int settleFrames_ = 0;

    // The files as last read (size and change time), so each is parsed again only when written.
    struct FileStamp {
        long long size = -1;
        long long mtimeNs = -1;
    };
    FileStamp stamps_[3];
    std::vector<const void*> openPanels_;
};
