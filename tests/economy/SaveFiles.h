#pragma once
// The save files of a test's data folder, as the game writes them under "GameData/".
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/Harness.h"

namespace savefiles {

inline std::string SavePath(const Harness& h, const std::string& file) { return h.dataDir() + "/GameData/" + file; }

inline bool SaveExists(const Harness& h, const std::string& file) {
    return std::filesystem::exists(SavePath(h, file));
}

inline void WriteSave(const Harness& h, const std::string& file, const std::string& text) {
    std::filesystem::create_directories(h.dataDir() + "/GameData");
    std::ofstream(SavePath(h, file), std::ios::binary) << text;
}

inline std::string ReadSaveText(const Harness& h, const std::string& file) {
    std::ifstream in(SavePath(h, file), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace savefiles
