/*
 * Fills a SavedPlayer with late-game values and writes it to the data folder.
 */
#include "tests/support/LateGame.h"

#include "economy/JailCellConfig.h"
#include "economy/ProductLineConfig.h"
#include "tests/support/SavedPlayer.h"

void PrepareLateGame(const std::string& dataDir) {
    SavedPlayer player;
    player.wallet = "1000000000000000000000000";
    player.diamonds = 500;
    player.renovation = 5;
    player.security = 10;
    player.gateLevels.assign(6, 49);
    // Levels count from zero, so the last one is the table's size minus one; the lines below
    // follow the same rule.
    player.cellLevel = static_cast<int>(JailCellConfig::maxPrisonerNum().size()) - 1;
    player.lines.clear();
    for (int n = 0; n < ProductLineConfig::lineCount; ++n)
        player.lines.push_back({ProductLineConfig::levelCount - 1, 99, ProductLineConfig::maxLineNumArr[static_cast<size_t>(n)]});
    WriteSavedPlayer(dataDir, player);
}
