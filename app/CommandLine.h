#pragma once
// The `warden` program's command line, checked whole before anything runs: a value that is not
// exactly what its flag takes is an error naming the flag, never read as something else.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool help = false;
    bool headless = false;
    bool quiet = false;
    bool skipTutorial = false;     // a new player skips the tutorial as soon as the game opens
    std::string ads = "complete";  // how the desktop stand-in answers videos: complete, early, none
    double seconds = 120.0;        // game time to run
    bool secondsGiven = false;     // --seconds was on the line (a window then closes after it)
    std::string screenshot;        // non-empty: draw the last frame off-screen into this PNG file
    std::optional<uint32_t> seed;  // none: from the clock
    std::string dataPath;          // empty: the default data folder
};

// The parsed line, or the error to print (one line, without the program's name).
struct ParsedCommandLine {
    std::optional<CommandLine> line;
    std::string error;
};
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

// Makes the data folder when missing and checks that saves can be written there. Empty when it
// can hold them, else why not.
std::string CheckDataFolder(const std::string& folder);
