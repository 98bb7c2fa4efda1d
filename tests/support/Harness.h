#pragma once
// The test harness: a fresh engine with a temporary data folder, a set clock and seed.
// Step frames or seconds, move the wall clock, raise focus changes, read the log and settings.
#include <memory>
#include <string>

#include "engine/Debug.h"
#include "engine/Engine.h"

struct HarnessOptions {
    double clockStart = 1767261600.0;  // 2026-01-01 10:00:00 UTC
    int utcOffsetSeconds = 0;
    uint32_t seed = 42;
    bool registerContent = true;
    std::string dataDir;  // empty: a fresh temporary folder, removed afterwards
    bool echoLog = false;
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    engine::Engine& engine() { return *engine_; }
    const std::string& dataDir() const { return dataDir_; }

    void Step(int frames = 1) { engine_->Step(frames); }
    void StepSeconds(double seconds) { engine_->StepSeconds(seconds); }
    void LoadScene(const std::string& name);
    void AdvanceClock(double seconds);
    void SetClock(double unixSeconds);
    void Focus(bool hasFocus) { engine_->SetFocus(hasFocus); }
    // Leaves the app for `seconds` of wall time and comes back: focus lost, clock moved, focus gained.
    void Away(double seconds);
    // The app is killed and launched again on the same data folder, at the clock's current time.
    void Relaunch();

    size_t ErrorCount() const;
    size_t LogCount(const std::string& needle, bool errorsOnly = false) const;
    std::string LogText() const;

private:
    void StartEngine();
    HarnessOptions options_;
    std::string dataDir_;
    bool ownsDir_ = false;
    std::unique_ptr<engine::Engine> engine_;
};
