// warden: runs the game. In a window when a display is there (the mouse as a finger, closing the
// window as leaving the game); `--headless` plays at full speed for the asked game time, printing
// a status line per game minute; `--screenshot FILE` does the same off-screen and then draws the
// last frame into a PNG file.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "app/StatusLine.h"
#include "content/Content.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Settings.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/FrameDrawer.h"
#include "engine/platform/Painter.h"
#include "engine/platform/PngFile.h"
#include "sdk/desktop/DesktopAdHost.h"
#include "ui/guide/GuideSkip.h"

namespace {
constexpr int kNoWindowExit = 3;  // `make run` then plays headless

void Usage(FILE* out) {
    std::fprintf(out,
                 "usage: warden [--headless | --screenshot FILE] [--seconds S] [--data DIR] [--seed N]\n"
                 "              [--skip-tutorial] [--ads complete|early|none] [--quiet]\n"
                 "\n"
                 "Runs the prison game. With no mode it opens a window (the mouse is a finger; the wheel,\n"
                 "or a drag with Ctrl held, pinches; Escape is the back button) and plays at 30 frames a\n"
                 "second until the window is closed, pausing while the window has no focus as a phone app\n"
                 "in the background does; with no display it exits with status 3.\n"
                 "  --headless   no window: boots the start scene and plays S seconds of game time\n"
                 "               (default 120) as fast as the machine allows, at 30 frames per game second\n"
                 "  --screenshot FILE  as --headless, then draws the last frame off-screen into FILE (PNG);\n"
                 "               needs no display\n"
                 "  --seconds S  game time to run, in seconds (a plain decimal number); a window closes after it\n"
                 "  --data DIR   data folder (settings and saves); default $WARDEN_DATA, else\n"
                 "               $XDG_DATA_HOME/warden, else ~/.local/share/warden. One warden at a\n"
                 "               time may use a folder.\n"
                 "  --seed N     seed of the game's random draws, 0 to 4294967295 (default: from the clock)\n"
                 "  --skip-tutorial  a new player skips the tutorial as soon as the game opens\n"
                 "  --ads MODE   how the stand-in advertising host answers a video: complete (default),\n"
                 "               early (closed before the end) or none (never answers)\n"
                 "  --quiet      no debug log on standard error\n"
                 "Prints the loading scene's progress while it runs, then one status line per game minute\n"
                 "and a summary at the end. Texts are drawn in $WARDEN_FONT, else a system font that\n"
                 "covers Chinese (fonts-wqy-microhei).\n");
}

// Exits with a one-line error on standard error.
int Fail(const std::string& error, bool usage) {
    std::fprintf(stderr, "warden: %s\n", error.c_str());
    if (usage) std::fprintf(stderr, "Run warden --help for the options.\n");
    return 2;
}

// One frame after another, with what the program adds between them: the loading scene's
// progress, the status line once a game minute, the tutorial skipped when asked.
class Session {
public:
    Session(engine::Engine& e, const CommandLine& line, PrisonTally& tally) : e_(e), line_(line), tally_(tally) {
        loading_ = e.activeScene() == kStartSceneName;
    }

    void Frame() {
        e_.Step(1);
        // The loading scene lasts a few seconds: its progress is shown every half second, and
        // the game once its first frame has run.
        const bool stillLoading = e_.activeScene() == kStartSceneName;
        // Once the game scene's start steps have run, a new player asked to skip does so, as a
        // step's skip button would.
        if (gameJustOpened_ && line_.skipTutorial && engine::Settings::GetInt("UserGuideComplete", 0) == 0)
            SkipTutorialAtOnce();
        if ((stillLoading && e_.frameCount() % 15 == 0) || gameJustOpened_) PrintStatus();
        gameJustOpened_ = loading_ && !stillLoading;
        loading_ = stillLoading;
        if (e_.gameTime() + 1e-9 >= nextStatus_) {
            PrintStatus();
            nextStatus_ += 60.0;
        }
    }
    bool TimeIsUp() const { return e_.gameTime() + 1e-9 >= line_.seconds; }

    // At most one line a frame.
    void PrintStatus() {
        if (lastPrintedFrame_ == e_.frameCount()) return;
        lastPrintedFrame_ = e_.frameCount();
        std::printf("%s\n", StatusLine(e_, &tally_).c_str());
        std::fflush(stdout);
    }

private:
    engine::Engine& e_;
    const CommandLine& line_;
    PrisonTally& tally_;
    double nextStatus_ = 60.0;
    int64_t lastPrintedFrame_ = -1;
    bool loading_ = false;
    bool gameJustOpened_ = false;  // the switch happened last frame: the game has now started
};

// Frames paced at the game's frame time of wall time, each one drawn and shown, until the
// window is closed (or the asked game time is up). A window without focus runs no frames, as a
// phone app in the background runs none: it only waits for the window system.
void PlayInWindow(engine::Engine& e, Session& session, engine::platform::DesktopWindow& window,
                  const CommandLine& line) {
    using Clock = std::chrono::steady_clock;
    constexpr int kBackgroundWaitMs = 100;
    std::unique_ptr<engine::platform::Painter> painter;
    Clock::time_point due = Clock::now();
    while (window.PumpEvents(e, window.paused() ? kBackgroundWaitMs : 0) &&
           !(line.secondsGiven && session.TimeIsUp())) {
        if (window.paused()) {
            if (painter && window.TakeExposed()) window.Present(*painter);  // the last frame, uncovered
            due = Clock::now();
            continue;
        }
        session.Frame();
        if (!painter || painter->width() != engine::Screen::width || painter->height() != engine::Screen::height)
            painter = std::make_unique<engine::platform::Painter>(engine::Screen::width, engine::Screen::height);
        engine::platform::DrawFrame(*painter);
        window.Present(*painter);
        due += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(e.frameTime()));
        const Clock::time_point now = Clock::now();
        if (due > now) std::this_thread::sleep_until(due);
        else if (now - due > std::chrono::milliseconds(250)) due = now;  // fell behind: no rush to catch up
    }
}

std::string WriteScreenshot(const std::string& file) {
    engine::platform::Painter painter(engine::Screen::width, engine::Screen::height);
    engine::platform::DrawFrame(painter);
    if (painter.fontMissing()) std::fprintf(stderr, "warden: no font found: the screenshot has no texts\n");
    return engine::platform::WritePng(file, painter.pixels(), painter.width(), painter.height(), painter.pitch());
}
}  // namespace

int main(int argc, char** argv) {
    const ParsedCommandLine parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.line) return Fail(parsed.error, true);
    const CommandLine& line = *parsed.line;
    if (line.help) {
        Usage(stdout);
        return 0;
    }
    const bool windowed = !line.headless && line.screenshot.empty();
    engine::EngineOptions options;
    options.dataPath = line.dataPath;
    options.seed = line.seed.value_or(0);

    // The folder must hold the saves, and no other warden may be writing it: the lock is held
    // until the program ends.
    engine::Application::SetPersistentDataPath(options.dataPath);
    const std::string folder = engine::Application::persistentDataPath();
    if (std::string error = CheckDataFolder(folder); !error.empty()) return Fail(error, false);
    engine::FolderLock lock;
    if (std::string error = lock.Acquire(folder); !error.empty())
        return Fail(error + "; close it first or choose another folder with --data", false);
    // Saves cut short by a kill leave their temporary files; nobody else writes here now.
    engine::RemoveStaleTemporaryFiles(folder);

    std::unique_ptr<engine::platform::DesktopWindow> window;
    if (windowed) {
        std::string why;
        window = engine::platform::DesktopWindow::Open("warden", engine::Screen::width, engine::Screen::height, why);
        if (!window) {
            std::fprintf(stderr, "warden: cannot open a window (%s); run with --headless to play without one\n",
                         why.c_str());
            return kNoWindowExit;
        }
        std::printf("warden: playing in a window; close it to leave the game\n");
    }

    engine::Debug::SetEcho(!line.quiet);
    auto wallStart = std::chrono::steady_clock::now();
    int64_t frames = 0;
    std::string screenshotError;
    {
        engine::Engine e(options);
        engine::Application::EnsureDataFolder();
        RegisterGameContent();
        auto adHost = InstallDesktopAdHost(*DesktopAdHost::ParseMode(line.ads));
        PrisonTally& tally = PrisonTally::Start();
        e.LoadSceneNow(kStartSceneName);
        std::printf("warden: data folder %s\n", engine::Application::persistentDataPath().c_str());
        Session session(e, line, tally);
        if (window) {
            PlayInWindow(e, session, *window, line);
        } else {
            while (!session.TimeIsUp()) session.Frame();
        }
        session.PrintStatus();  // the closing state
        if (!line.screenshot.empty()) screenshotError = WriteScreenshot(line.screenshot);
        // Leaving the game saves as a phone would on going to the background (a window without
        // focus has done so already).
        if (e.hasFocus()) e.SetFocus(false);
        e.Quit();
        frames = e.frameCount();
        std::printf("summary: %lld frames, %.1f game seconds, ", static_cast<long long>(frames), e.gameTime());
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("%.3f wall seconds\n", wall);
    if (!screenshotError.empty()) return Fail(screenshotError, false);
    if (!line.screenshot.empty()) std::printf("warden: wrote %s\n", line.screenshot.c_str());
    return 0;
}
