// warden: runs the game. Headless for now: the registered start scene boots and the game runs
// at full speed for the asked game time, printing a status line per game minute.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/StatusLine.h"
#include "content/Content.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"

namespace {
void Usage(FILE* out) {
    std::fprintf(out,
                 "usage: warden --headless [--seconds S] [--data DIR] [--seed N] [--quiet]\n"
                 "\n"
                 "Runs the prison game without a window: boots the start scene and plays S seconds of\n"
                 "game time (default 120) as fast as the machine allows, at 30 frames per game second.\n"
                 "  --seconds S  game time to run\n"
                 "  --data DIR   data folder (settings and saves); default $WARDEN_DATA, else\n"
                 "               $XDG_DATA_HOME/warden, else ~/.local/share/warden\n"
                 "  --seed N     seed of the game's random draws (default: from the clock)\n"
                 "  --quiet      no debug log on standard error\n"
                 "Prints the loading scene's progress while it runs, then one status line per game minute\n"
                 "and a summary at the end.\n");
}
}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    bool quiet = false;
    double seconds = 120.0;
    engine::EngineOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* what) -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "warden: %s needs a value\n", what);
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            Usage(stdout);
            return 0;
        } else if (a == "--headless") {
            headless = true;
        } else if (a == "--seconds") {
            seconds = std::atof(value("--seconds").c_str());
        } else if (a == "--data") {
            options.dataPath = value("--data");
        } else if (a == "--seed") {
            options.seed = static_cast<uint32_t>(std::strtoul(value("--seed").c_str(), nullptr, 10));
        } else if (a == "--quiet") {
            quiet = true;
        } else {
            std::fprintf(stderr, "warden: unknown option %s\n", a.c_str());
            Usage(stderr);
            return 2;
        }
    }
    if (!headless) {
        std::fprintf(stderr, "warden: only --headless runs are available on this build\n");
        Usage(stderr);
        return 2;
    }
    if (seconds < 0) seconds = 0;
    engine::Debug::SetEcho(!quiet);

    auto wallStart = std::chrono::steady_clock::now();
    int64_t frames = 0;
    {
        engine::Engine e(options);
        engine::Application::EnsureDataFolder();
        RegisterGameContent();
        e.LoadSceneNow(kStartSceneName);
        std::printf("warden: data folder %s\n", engine::Application::persistentDataPath().c_str());
        double nextStatus = 60.0;
        int64_t lastPrintedFrame = -1;
        // At most one line a frame.
        auto printStatus = [&] {
            if (lastPrintedFrame == e.frameCount()) return;
            lastPrintedFrame = e.frameCount();
            std::printf("%s\n", StatusLine(e).c_str());
            std::fflush(stdout);
        };
        bool loading = e.activeScene() == kStartSceneName;
        bool gameJustOpened = false;  // the switch happened last frame: the game has now started
        while (e.gameTime() + 1e-9 < seconds) {
            e.Step(1);
            // The loading scene lasts a few seconds: its progress is shown every half second, and
            // the game once its first frame has run.
            const bool stillLoading = e.activeScene() == kStartSceneName;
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
