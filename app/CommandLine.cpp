/*
 * Turns the program's arguments into a checked set of options, and tests that the data folder can
 * take new files. ParseCommandLine walks the arguments once, left to right, and stops at the first
 * bad one; the number helpers accept a value only when the whole text is one number. The caller
 * gets either filled options or an error text, never both. Parsing does not touch the disk;
 * CheckDataFolder does, as a separate step afterwards.
 */
#include "app/CommandLine.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Plain decimal seconds: digits with at most one decimal point ("90", "2.5"); no sign, exponent,
// hex, "inf" or "nan".
std::optional<double> Seconds(const std::string& text) {
    size_t digits = 0, points = 0;
    for (char c : text) {
        if (IsDigit(c)) ++digits;
        else if (c == '.') ++points;
        else return std::nullopt;
    }
    // "5." and ".5" pass, while "", "." and "1.2.3" stop here.
    if (digits == 0 || points > 1) return std::nullopt;
    double v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
    if (ec != std::errc() || p != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A decimal whole number from 0 to 4294967295, digits only.
std::optional<uint32_t> Seed(const std::string& text) {
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (!IsDigit(c)) return std::nullopt;
    uint32_t v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Digits alone do not prove the range: 4294967296 overflows the 32 bits and comes back as an
    // error code, not as a wrapped 0.
    if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return v;
}

ParsedCommandLine Error(std::string text) { return ParsedCommandLine{std::nullopt, std::move(text)}; }
}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    std::vector<std::string> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Help does not end the parse, so a bad option after it still makes the whole line an
        // error. It also skips the duplicate check: "-h --help" is accepted.
        if (a == "--help" || a == "-h") {
            line.help = true;
            continue;
        }
        const bool takesValue =
            a == "--seconds" || a == "--seed" || a == "--data" || a == "--ads" || a == "--screenshot";
        if (!takesValue && a != "--headless" && a != "--quiet" && a != "--skip-tutorial")
            return Error("unknown option " + a);
        for (const std::string& s : seen)
            if (s == a) return Error(a + " is given twice");
        seen.push_back(a);
        if (a == "--headless") {
            line.headless = true;
            continue;
        }
        if (a == "--quiet") {
            line.quiet = true;
            continue;
        }
        if (a == "--skip-tutorial") {
            line.skipTutorial = true;
            continue;
        }
        // A flag in a value's place means the value was left out.
        if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return Error(a + " needs a value");
        // Steps past the value so that the loop does not read it as an option. Only a leading "--"
        // was refused above, so "-5" gets this far and is turned down by Seconds or Seed.
        const std::string& v = args[++i];
        if (a == "--seconds") {
            const std::optional<double> s = Seconds(v);
            if (!s) return Error("--seconds takes game seconds as a plain decimal number (like 90 or 2.5), not \"" + v + "\"");
            line.seconds = *s;
            // The number alone cannot tell an asked 120 from the default 120, and a window stops
            // on time only when the flag was given.
            line.secondsGiven = true;
        } else if (a == "--seed") {
            line.seed = Seed(v);
            if (!line.seed)
                return Error("--seed takes a whole number from 0 to 4294967295, not \"" + v + "\"");
        } else if (a == "--ads") {
            // main dereferences the result of DesktopAdHost::ParseMode unchecked, so a word added
            // here must be one that ParseMode knows.
            if (v != "complete" && v != "early" && v != "none")
                return Error("--ads takes complete, early or none, not \"" + v + "\"");
            line.ads = v;
        } else if (a == "--screenshot") {
            if (v.empty()) return Error("--screenshot needs a file name, not an empty text");
            line.screenshot = v;
        } else {
            if (v.empty()) return Error("--data needs a folder name, not an empty text");
            line.dataPath = v;
        }
    }
    return ParsedCommandLine{line, {}};
}

std::string CheckDataFolder(const std::string& folder) {
    if (folder.empty()) return "the data folder has an empty name";
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(folder, ec) && !fs::is_directory(folder, ec))
        return "the data folder " + folder + " is not a folder";
    fs::create_directories(folder, ec);
    if (ec) return "cannot make the data folder " + folder + ": " + ec.message();
    // Saves are written as new files renamed into place: try exactly that.
    const std::string probe = folder + "/.write-test." + std::to_string(::getpid());
    // The process id in the name keeps two programs apart here, because main locks the folder only
    // after this check.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot write in the data folder " + folder + ": " + std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}
