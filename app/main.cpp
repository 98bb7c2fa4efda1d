// warden: runs the game. Headless for now: the registered start scene boots and the game runs
// at full speed for the asked game time, printing a status line per game minute.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/StatusLine.h"
#include "content/Content.h"
#include "core/UIManager.h"
#include "engine/Settings.h"
#include "sdk/desktop/DesktopAdHost.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"

namespace {
void Usage(FILE* out) {
    std::fprintf(out,
                 "usage: warden --headless [--seconds S] [--data DIR] [--seed N] [--skip-tutorial]\n"
                 "                         [--ads complete|early|none] [--quiet]\n"
                 "\n"
                 "Runs the prison game without a window: boots the start scene and plays S seconds of\n"
                 "game time (default 120) as fast as the machine allows, at 30 frames per game second.\n"
                 "  --seconds S  game time to run, in seconds (a plain decimal number)\n"
                 "  --data DIR   data folder (settings and saves); default $WARDEN_DATA, else\n"
                 "               $XDG_DATA_HOME/warden, else ~/.local/share/warden. One warden at a\n"
                 "               time may use a folder.\n"
                 "  --seed N     seed of the game's random draws, 0 to 4294967295 (default: from the clock)\n"
                 "  --skip-tutorial  a new player skips the tutorial as soon as the game opens\n"
                 "  --ads MODE   how the stand-in advertising host answers a video: complete (default),\n"
                 "               early (closed before the end) or none (never answers)\n"
                 "  --quiet      no debug log on standard error\n"
                 "Prints the loading scene's progress while it runs, then one status line per game minute\n"
                 "and a summary at the end.\n");
}

// Exits with a one-line error on standard error.
int Fail(const std::string& error, bool usage) {
    std::fprintf(stderr, "warden: %s\n", error.c_str());
    if (usage) std::fprintf(stderr, "Run warden --help for the options.\n");
    return 2;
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
    if (!line.headless) return Fail("only --headless runs are available on this build", true);
    const bool quiet = line.quiet;
    const double seconds = line.seconds;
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

    engine::Debug::SetEcho(!quiet);

    auto wallStart = std::chrono::steady_clock::now();
    int64_t frames = 0;
    {
        engine::Engine e(options);
        engine::Application::EnsureDataFolder();
        RegisterGameContent();
        auto adHost = InstallDesktopAdHost(*DesktopAdHost::ParseMode(line.ads));
        PrisonTally& tally = PrisonTally::Start();
        e.LoadSceneNow(kStartSceneName);
        std::printf("warden: data folder %s\n", engine::Application::persistentDataPath().c_str());
        double nextStatus = 60.0;
        int64_t lastPrintedFrame = -1;
        // At most one line a frame.
        auto printStatus = [&] {
            if (lastPrintedFrame == e.frameCount()) return;
            lastPrintedFrame = e.frameCount();
            std::printf("%s\n", StatusLine(e, &tally).c_str());
            std::fflush(stdout);
        };
        bool loading = e.activeScene() == kStartSceneName;
        bool gameJustOpened = false;  // the switch happened last frame: the game has now started
        while (e.gameTime() + 1e-9 < seconds) {
            e.Step(1);
            // The loading scene lasts a few seconds: its progress is shown every half second, and
            // the game once its first frame has run.
            const bool stillLoading = e.activeScene() == kStartSceneName;
            // Once the game scene's start steps have run, a new player asked to skip does so, as
            // the tutorial's skip button would.
            if (gameJustOpened && line.skipTutorial && engine::Settings::GetInt("UserGuideComplete", 0) == 0 &&
                UIManager::Instance)
                UIManager::Instance->SkipNewUserGuide();
            if ((stillLoading && e.frameCount() % 15 == 0) || gameJustOpened) printStatus();
            gameJustOpened = loading && !stillLoading;
            loading = stillLoading;
            if (e.gameTime() + 1e-9 >= nextStatus) {
                printStatus();
                nextStatus += 60.0;
            }
        }
        printStatus();  // the closing state
        e.SetFocus(false);  // leaving the game saves as a phone would on going to the background
        e.Quit();
        frames = e.frameCount();
        std::printf("summary: %lld frames, %.1f game seconds, ", static_cast<long long>(frames), e.gameTime());
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("%.3f wall seconds\n", wall);
    return 0;
}
