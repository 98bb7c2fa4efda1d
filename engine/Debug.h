#pragma once
// The debug log: two levels, plain and error. Lines go to standard error (and a file when
// asked); tests capture them.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LogEntry {
    bool error = false;
    std::string text;
};

class Debug {
public:
    static void Log(std::string_view text);
    static void LogError(std::string_view text);

    // Capture keeps every line in memory (tests read it); echo controls standard error.
    static void SetCapture(bool on);
    static void SetEcho(bool on);
    static void SetLogFile(const std::string& path);  // empty: no file
    static const std::vector<LogEntry>& Captured();
    static void ClearCaptured();
    // Lines captured so far that contain `needle` (errors only when errorsOnly).
    static size_t CountContaining(std::string_view needle, bool errorsOnly = false);
};

}  // namespace engine
