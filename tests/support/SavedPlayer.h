#pragma once
// A returning player written to a data folder as the game saves one: "gamedata.json" and
// "pldata.json" under GameData/ and the stored settings (tutorial done, the check points and
// cell builds to rebuild). Needs a running engine (the stored settings go through it); the game
// scene then restores the prison from these files.
#include <string>
#include <vector>

struct SavedLine {
    int level = 0;  // 0-based
    int timeLevel = 0;
    int units = 1;
};

struct SavedPlayer {
    std::string wallet = "100";
    int diamonds = 0;
    int renovation = 0;
    int security = 0;
    int cellLevel = 0;
    std::vector<int> gateLevels{0};       // one per built check point
    std::vector<SavedLine> lines{SavedLine{}};  // lines 0, 1, ... built
};

void WriteSavedPlayer(const std::string& dataDir, const SavedPlayer& player);
