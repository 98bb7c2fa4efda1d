/*
 * Runs one engine over a data folder and keeps the process-wide clock, log capture, scene manager
 * and resources in step with it. The constructor settles the folder before StartEngine hands it to
 * the engine, and Relaunch swaps the engine while folder and options stay. That state is global,
 * so only one harness should be alive at a time.
 */
#include "tests/support/Harness.h"

#include <cstdlib>
#include <filesystem>

#include "content/Content.h"
#include "engine/Clock.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
    dataDir_ = options_.dataDir;
    if (dataDir_.empty()) {
        // mkdtemp rewrites the six X's in place, so the template must be a writable string that
        // ends with them.
        std::string tmpl = (std::filesystem::temp_directory_path() / "warden-test-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
        dataDir_ = tmpl;
        ownsDir_ = true;
    }
    engine::Debug::SetEcho(options_.echoLog);
    engine::Debug::SetCapture(true);
    // Emptied before the engine starts, so lines logged during start-up still count.
    engine::Debug::ClearCaptured();
    StartEngine();
}

void Harness::StartEngine() {
    engine::EngineOptions eo;
    eo.dataPath = dataDir_;
    eo.clockStart = options_.clockStart;
    eo.useSystemTimeZone = false;
    eo.utcOffsetSeconds = options_.utcOffsetSeconds;
    eo.seed = options_.seed;
    engine_ = std::make_unique<engine::Engine>(eo);
    if (options_.registerContent) RegisterGameContent();
}

Harness::~Harness() {
    engine_.reset();
    engine::SceneManager::Clear();
    engine::Resources::Clear();
    engine::Clock::ResetToSystem();
    engine::Debug::SetCapture(false);
    engine::Debug::ClearCaptured();
    engine::Debug::SetEcho(true);
    if (ownsDir_) {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void Harness::LoadScene(const std::string& name) { engine_->LoadSceneNow(name); }

void Harness::AdvanceClock(double seconds) { engine::Clock::Advance(seconds); }
void Harness::SetClock(double unixSeconds) { engine::Clock::Set(unixSeconds); }

void Harness::Away(double seconds) {
    engine_->SetFocus(false);
    engine::Clock::Advance(seconds);
    engine_->SetFocus(true);
}

void Harness::Relaunch() {
    // Taken before the teardown; with the old clockStart the relaunch would jump back to the first
    // launch's time.
    double now = engine::Clock::Now();
    engine_.reset();
    engine::SceneManager::Clear();
    engine::Resources::Clear();
    options_.clockStart = now;
    StartEngine();
}

size_t Harness::ErrorCount() const {
    size_t n = 0;
    for (const auto& l : engine::Debug::Captured()) n += l.error ? 1 : 0;
    return n;
}

size_t Harness::LogCount(const std::string& needle, bool errorsOnly) const {
    return engine::Debug::CountContaining(needle, errorsOnly);
}

std::string Harness::LogText() const {
    std::string s;
    for (const auto& l : engine::Debug::Captured()) s += (l.error ? "[error] " : "[log] ") + l.text + "\n";
    return s;
}
