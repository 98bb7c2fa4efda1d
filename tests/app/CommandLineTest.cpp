// The command line of `warden`: every flag's value is checked whole, and the data folder must be
// able to hold the saves and be free of another running warden.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/FileUtil.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The parse result holds either `line` or `error`. `line` is therefore asserted before most reads
// through it, with the error text printed on failure.
TEST(CommandLine, GoodValuesAreTakenAsWritten) {
    const ParsedCommandLine p =
        ParseCommandLine({"--headless", "--seconds", "2.5", "--seed", "4294967295", "--data", "/tmp/w", "--quiet"});
    ASSERT_TRUE(p.line) << p.error;
    EXPECT_TRUE(p.line->headless);
    EXPECT_TRUE(p.line->quiet);
    EXPECT_EQ(p.line->seconds, 2.5);
    // 4294967295 is 2^32 - 1, the largest seed accepted. The table of bad values holds 4294967296,
    // one more, which must be refused.
    EXPECT_EQ(p.line->seed, 4294967295u);
    EXPECT_EQ(p.line->dataPath, "/tmp/w");

    const ParsedCommandLine defaults = ParseCommandLine({"--headless"});
    ASSERT_TRUE(defaults.line);
    EXPECT_EQ(defaults.line->seconds, 120.0);
    // A seed that was not given stays empty rather than becoming 0, so it can be told apart from
    // an explicit `--seed 0`, checked further down.
    EXPECT_FALSE(defaults.line->seed);
    EXPECT_EQ(defaults.line->dataPath, "");

    // Zero is a valid duration, leading zeros are harmless, and digits on one side of the point
    // are enough. A point with no digits at all is refused in the next test.
    for (const char* s : {"0", "90", "007", "1.", ".5"}) {
        SCOPED_TRACE(s);
        EXPECT_TRUE(ParseCommandLine({"--seconds", s}).line);
    }
    EXPECT_EQ(ParseCommandLine({"--seed", "0"}).line->seed, 0u);

    const ParsedCommandLine played = ParseCommandLine({"--headless", "--skip-tutorial", "--ads", "early"});
    ASSERT_TRUE(played.line) << played.error;
    EXPECT_TRUE(played.line->skipTutorial);
    EXPECT_EQ(played.line->ads, "early");
    // `seconds` alone cannot show whether the user typed it, because the default fills it with
    // 120. `secondsGiven` keeps that difference, and the screenshot parse below shows it turning
    // true.
    EXPECT_FALSE(played.line->secondsGiven);
    const ParsedCommandLine shot = ParseCommandLine({"--screenshot", "/tmp/f.png", "--seconds", "3"});
    ASSERT_TRUE(shot.line) << shot.error;
    EXPECT_EQ(shot.line->screenshot, "/tmp/f.png");
    EXPECT_TRUE(shot.line->secondsGiven);
    EXPECT_EQ(defaults.line->ads, "complete");
    EXPECT_FALSE(defaults.line->skipTutorial);
}

// Each case must give no line at all, not a partly filled one, and an error containing the flag or
// word at fault.
TEST(CommandLine, ABadValueIsAnErrorNamingItsFlag) {
    struct Case {
        std::vector<std::string> args;
        std::string flag;  // named in the error
    };
    // Many of these start with a number or are numbers to the C library, such as "10abc", "0x10",
    // "nan", "inf" and "1e3", so the whole text has to be plain decimal digits with at most one
    // point. A flag given twice is an error even when both values are good.
    const Case cases[] = {
        {{"--seconds", "abc"}, "--seconds"},
        {{"--ads", "always"}, "--ads"},
        {{"--ads"}, "--ads"},
        {{"--seconds", "10abc"}, "--seconds"},
        {{"--seconds", "0x10"}, "--seconds"},
        {{"--seconds", "-5"}, "--seconds"},
        {{"--seconds", "+5"}, "--seconds"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seconds", "inf"}, "--seconds"},
        {{"--seconds", "1e3"}, "--seconds"},
        {{"--seconds", "1.2.3"}, "--seconds"},
        {{"--seconds", "."}, "--seconds"},
        {{"--seconds", ""}, "--seconds"},
        {{"--seconds", " 5"}, "--seconds"},
        {{"--seconds"}, "--seconds"},
        {{"--seconds", "--quiet"}, "--seconds"},
        {{"--seed", "abc"}, "--seed"},
        {{"--seed", "99999999999999999999"}, "--seed"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "7.0"}, "--seed"},
        {{"--seed", ""}, "--seed"},
        {{"--data", ""}, "--data"},
        {{"--data"}, "--data"},
        {{"--screenshot"}, "--screenshot"},
        {{"--screenshot", ""}, "--screenshot"},
        {{"--seed", "1", "--seed", "2"}, "--seed"},
        {{"--fast"}, "--fast"},
        {{"extra"}, "extra"},
    };
    for (const Case& c : cases) {
        std::string line;
        // Brackets make empty and space-led arguments visible in a failure: {"--seconds", " 5"} is
        // traced as "[--seconds] [ 5] ".
        for (const auto& a : c.args) line += "[" + a + "] ";
        SCOPED_TRACE(line);
        const ParsedCommandLine p = ParseCommandLine(c.args);
        EXPECT_FALSE(p.line);
        EXPECT_NE(p.error.find(c.flag), std::string::npos) << p.error;
    }
}

class DataFolderCheck : public ::testing::Test {
protected:
    // Must stay declared before `root`, which refers to the path inside it; members are
    // initialised in declaration order.
    TempFolder folder;
    const fs::path& root = folder.path();
};

TEST_F(DataFolderCheck, AFolderThatCannotHoldTheSavesIsAnError) {
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // cases use it, once as the folder itself and once as the parent of one.
    std::ofstream(root / "file") << "x";
    struct Case {
        std::string folder;
        std::string says;
    };
    const Case cases[] = {
        {"", "empty"},
        {(root / "file").string(), "not a folder"},
        {(root / "file" / "below").string(), "cannot make"},
        {"/proc/warden-test", "cannot make"},  // no folder can be made there, not even by root
        {"/proc", "cannot write"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        // CheckDataFolder returns the reason as text, and an empty string means the folder is
        // usable.
        const std::string error = CheckDataFolder(c.folder);
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    if (::geteuid() != 0) {  // root writes anywhere
        fs::create_directory(root / "readonly");
        // Read and execute let the owner list and enter the folder but not create a file in it, so
        // it exists and still cannot hold a save.
        fs::permissions(root / "readonly", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_NE(CheckDataFolder((root / "readonly").string()).find("cannot write"), std::string::npos);
    }

    // A missing folder is made; a good one leaves nothing behind.
    EXPECT_EQ(CheckDataFolder((root / "new" / "data").string()), "");
    // Both `new` and `data` were missing, so parents are made too. is_empty throws if the folder
    // does not exist, and is false if the check left a trial file behind.
    EXPECT_TRUE(fs::is_empty(root / "new" / "data"));
}

// Runs the built program and gives its exit status and what it wrote to standard error.
// `environment` goes before the program on the shell's line (like "env -u DISPLAY").
std::pair<int, std::string> RunWarden(const std::string& arguments, const std::string& environment = "") {
    // The order of the redirections matters: standard error is first pointed at the pipe, then
    // standard output alone goes to /dev/null. Swapped, both would be thrown away and the text
    // would come back empty. The parts are joined unquoted, so the shell splits them at spaces.
    const std::string command = environment + " " + std::string(WARDEN_PROGRAM) + " " + arguments + " 2>&1 >/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {-1, "popen failed"};
    std::string err;
    std::array<char, 4096> buf{};
    while (size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) err.append(buf.data(), n);
    // The output is read to its end before this wait, so the child cannot block on a full pipe. An
    // ending that is not a normal exit is reported as -1, which no exit status can equal.
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, err};
}

// The steps share one data path and depend on their order: the bad flag must leave it unmade, the
// lock then makes it busy, and the last run needs it free again.
TEST_F(DataFolderCheck, TheProgramRefusesBadFlagsAndAFolderInUse) {
    const std::string data = (root / "data").string();
    const auto [badCode, badText] = RunWarden("--headless --seconds 10abc --data " + data);
    EXPECT_EQ(badCode, 2);
    EXPECT_NE(badText.find("--seconds"), std::string::npos) << badText;
    EXPECT_FALSE(fs::exists(data)) << "nothing ran";

    const auto [fileCode, fileText] = RunWarden("--headless --seconds 1 --data /proc");
    EXPECT_NE(fileCode, 0);
    EXPECT_NE(fileText.find("/proc"), std::string::npos) << fileText;

    {
        // The block limits the life of the lock: it ends at the closing brace, and the run after
        // it succeeds on the same folder.
        engine::FolderLock running;  // another warden on the folder
        fs::create_directories(data);
        ASSERT_EQ(running.Acquire(data), "");
        const auto [code, text] = RunWarden("--headless --quiet --seconds 1 --data " + data);
        EXPECT_NE(code, 0);
        EXPECT_NE(text.find("in use"), std::string::npos) << text;
        // A refused run must stop before it writes anything into the folder the other one holds.
        EXPECT_FALSE(fs::exists(fs::path(data) / "settings.json"));
    }
    const auto [code, text] = RunWarden("--headless --quiet --seconds 1 --data " + data);
    EXPECT_EQ(code, 0) << text;
}

TEST_F(DataFolderCheck, AScreenshotNeedsNoDisplay) {
    const std::string png = (root / "frame.png").string();
    const auto [code, text] = RunWarden("--screenshot " + png + " --quiet --seconds 2 --data " + (root / "data").string());
    EXPECT_EQ(code, 0) << text;
    std::ifstream in(png, std::ios::binary);
    // Filled with zeros first, so a missing or short picture fails the comparison with the PNG
    // signature below.
    std::string head(8, '\0');
    in.read(head.data(), 8);
    EXPECT_EQ(head, std::string("\x89PNG\r\n\x1a\n", 8));

    // Asked for a window where none can open, it says so with its own status (make run then
    // plays headless) and plays nothing.
    // An empty DISPLAY names no display either.
    const std::string other = (root / "other").string();
    // SDL_VIDEODRIVER is removed in both environments because it can select a driver that needs no
    // display, and the window would then open after all.
    for (const char* env : {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                            "env -u SDL_VIDEODRIVER DISPLAY= WAYLAND_DISPLAY="}) {
        const auto [noWindow, why] = RunWarden("--quiet --data " + other, env);
        // Status 3 is distinct from the 2 given for a bad flag, so a caller can react to the lack
        // of a display alone.
        EXPECT_EQ(noWindow, 3) << env << ": " << why;
        EXPECT_NE(why.find("--headless"), std::string::npos) << why;
        EXPECT_NE(why.find("DISPLAY and WAYLAND_DISPLAY are not set"), std::string::npos) << env << ": " << why;
        EXPECT_FALSE(fs::exists(fs::path(other) / "settings.json"));
    }
}

}  // namespace
