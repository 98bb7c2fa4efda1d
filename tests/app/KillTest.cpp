// The program killed at random moments, saves included, over and over on one data folder: after
// every kill the two saves and the settings still read back through the game's own readers and
// hold at least the progress of the last run that finished, the next launch finds the folder
// free, and the temporary files of writes cut short do not pile up.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/BigInteger.h"
#include "economy/GameData.h"
#include "economy/PLData.h"
#include "engine/JsonFile.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {
// The loading scene, then a moment of the game: a run of tens of milliseconds.
constexpr double kRunSeconds = 6.0;

// Starts the program on `folder`, its output thrown away. Returns the child's id.
pid_t Launch(const fs::path& folder, double gameSeconds, uint32_t seed) {
    const std::vector<std::string> args = {WARDEN_PROGRAM, "--headless", "--skip-tutorial", "--quiet",
                                           "--seconds", std::to_string(gameSeconds), "--data", folder.string(),
                                           "--seed", std::to_string(seed)};
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, WARDEN_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// Waits for the child; true when it ran to its end with status 0.
bool Finished(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The wallet in the save, or why it cannot be read (or "missing").
struct Saved {
    std::string error;
    BigInteger dollars{0};
};

template <class Record>
std::string ReadAs(const fs::path& file, nlohmann::ordered_json& j) {
    std::string error;
    const engine::ReadResult r = engine::ReadJsonFile(file.string(), j, error);
    if (r == engine::ReadResult::Missing) return "missing";
    if (r != engine::ReadResult::Ok) return error;
    try {
        (void)j.template get<Record>();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

Saved ReadSaves(const fs::path& folder) {
    Saved s;
    nlohmann::ordered_json game, lines, settings;
    if (std::string e = ReadAs<GameData>(folder / "GameData" / "gamedata.json", game); !e.empty())
        return {"gamedata.json: " + e};
    if (std::string e = ReadAs<PLData>(folder / "GameData" / "pldata.json", lines); !e.empty())
        return {"pldata.json: " + e};
    std::string error;
    if (engine::ReadJsonFile((folder / "settings.json").string(), settings, error) != engine::ReadResult::Ok)
        return {"settings.json: " + error};
    if (!settings.contains("UserGuideComplete")) return {"settings.json lost the finished tutorial"};
    if (!BigTryParse(game["playerItem"]["playerDollars"].get<std::string>(), s.dollars))
        return {"gamedata.json: the wallet is no number"};
    return s;
}

size_t TemporaryFiles(const fs::path& folder) {
    size_t n = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().filename().string().find(".tmp.") != std::string::npos) ++n;
    return n;
}

TEST(Kill, SavesSurviveHundredsOfKillsAtRandomMoments) {
    TempFolder folder;
    // A first run to its end: the tutorial skipped, both saves written at the focus loss.
    ASSERT_TRUE(Finished(Launch(folder.path(), kRunSeconds, 1)));
    Saved last = ReadSaves(folder.path());
    ASSERT_EQ(last.error, "");

    // How long a short run lasts here, so the kills spread over its whole life, its closing
    // saves included.
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_TRUE(Finished(Launch(folder.path(), kRunSeconds, 2)));
    const double runMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    last = ReadSaves(folder.path());
    ASSERT_EQ(last.error, "");

    std::mt19937 rng(13);
    // Half the kills anywhere in the run, half in its last fifth, where it saves on leaving.
    std::uniform_real_distribution<double> anywhere(0.0, runMs * 1.1), closing(runMs * 0.8, runMs * 1.05);
    int kills = 0, finished = 0;
    for (int i = 0; i < 200; ++i) {
        const pid_t pid = Launch(folder.path(), kRunSeconds, static_cast<uint32_t>(100 + i));
        ASSERT_GT(pid, 0);
        const double at = i % 2 ? closing(rng) : anywhere(rng);
        // Every tenth run is left to its end, however much slower the machine has become since
        // the run was timed.
        const bool spared = i % 10 == 9;
        if (!spared) {
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(at));
            ::kill(pid, SIGKILL);
        }
        const bool ranToEnd = Finished(pid);
        if (spared) ASSERT_TRUE(ranToEnd) << "run " << i << " did not end well";
        (ranToEnd ? finished : kills) += 1;
        const Saved now = ReadSaves(folder.path());
        ASSERT_EQ(now.error, "") << "after run " << i << (ranToEnd ? " (finished)" : " (killed)");
        // A run only adds money: nothing is bought headless.
        ASSERT_GE(now.dollars, last.dollars) << "run " << i << " lost saved progress";
        last = now;
        ASSERT_LE(TemporaryFiles(folder.path()), 4u) << "after run " << i;
    }
    // Both kinds of ending happened, and the folder is free again for a run to its end.
    EXPECT_GT(kills, 50);
    EXPECT_GT(finished, 0);
    EXPECT_TRUE(Finished(Launch(folder.path(), kRunSeconds, 7)));
    EXPECT_EQ(ReadSaves(folder.path()).error, "");
}

}  // namespace
