/*
 * Sends each line to up to three places: standard error, an append-only file and an in-memory
 * list. One shared state holds the switches, the file and the list, and both log levels pass
 * through Write. Echo starts on and capture off, so counting finds nothing until capture is
 * switched on.
 */
#include "engine/Debug.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

namespace engine {
namespace {
struct LogState {
    bool capture = false;
    bool echo = true;
    std::vector<LogEntry> lines;
    std::unique_ptr<std::ofstream> file;
};
LogState& State() {
    static LogState s;
    return s;
}
void Write(bool error, std::string_view text) {
    auto& s = State();
    if (s.echo) {
        std::cerr << (error ? "[error] " : "[log] ") << text << '\n';
    }
    // A stream that failed to open tests false, so its lines are skipped.
    if (s.file && *s.file) {
        *s.file << (error ? "[error] " : "[log] ") << text << '\n';
        // Flushed per line so that the log survives a crash right after it.
        s.file->flush();
    }
    if (s.capture) s.lines.push_back(LogEntry{error, std::string(text)});
}
}  // namespace

void Debug::Log(std::string_view text) { Write(false, text); }
void Debug::LogError(std::string_view text) { Write(true, text); }
void Debug::SetCapture(bool on) { State().capture = on; }
void Debug::SetEcho(bool on) { State().echo = on; }
void Debug::SetLogFile(const std::string& path) {
    auto& s = State();
    s.file.reset();
    if (!path.empty()) s.file = std::make_unique<std::ofstream>(path, std::ios::app);
}
const std::vector<LogEntry>& Debug::Captured() { return State().lines; }
void Debug::ClearCaptured() { State().lines.clear(); }
size_t Debug::CountContaining(std::string_view needle, bool errorsOnly) {
    size_t n = 0;
    for (const auto& l : State().lines)
        if ((!errorsOnly || l.error) && l.text.find(needle) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
