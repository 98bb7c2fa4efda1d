/*
 * Builds the game's own save objects from a SavedPlayer, dumps them as JSON under the data folder,
 * then stores the settings that go with them. The files and the settings describe the same prison,
 * so both are derived here from the one argument.
 */
#include "tests/support/SavedPlayer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "economy/GameData.h"
#include "economy/PLData.h"
#include "economy/ProductLineConfig.h"
#include "engine/Settings.h"

namespace {
void Write(const std::string& path, const nlohmann::ordered_json& j) { std::ofstream(path, std::ios::binary) << j.dump(); }
// The restore makes at most this many cell builds; a new game has made one.
constexpr int kMaxCellBuilds = 16;
}  // namespace

void WriteSavedPlayer(const std::string& dataDir, const SavedPlayer& player) {
    GameData game;
    game.playerItem = PlayerItem{player.wallet, player.diamonds};
    game.jailItem = JailItem{player.renovation, player.security, -1, 0};
    game.gateDic.emplace();
    const int gates = static_cast<int>(player.gateLevels.size());
    // Entries are keyed by the check point's number as text: levels {3, 0} give "0" at level 3 and
    // "1" at level 0.
    for (int g = 0; g < gates; ++g)
        game.gateDic->emplace(std::to_string(g), GateItem{g, player.gateLevels[static_cast<size_t>(g)]});
    game.ceilLv = player.cellLevel;

    PLData lines;
    for (int n = 0; n < ProductLineConfig::lineCount; ++n) {
        // Lines past the end of player.lines get no item.
        if (static_cast<size_t>(n) < player.lines.size()) {
            const SavedLine& saved = player.lines[static_cast<size_t>(n)];
            ProductLineItem item;
            item.LineNo(n);
            item.LineLv(saved.level);
            item.TimeLv(saved.timeLevel);
            item.NumOfLine(saved.units);
            item.BSpecial(ProductLineConfig::IsSpecialLine(n));
            lines.m_productLineDic.emplace(std::to_string(n), ProductLineItem(item));
        }
        // Written for each line number, built or not, unlike the item above.
        lines.m_parmanentDic.emplace(std::to_string(n), ProductLinePermanentEffect{});
    }

    const std::string folder = dataDir + "/GameData";
    std::filesystem::create_directories(folder);
    Write(folder + "/gamedata.json", nlohmann::ordered_json(game));
    Write(folder + "/pldata.json", nlohmann::ordered_json(lines));

    engine::Settings::SetInt("UserGuideComplete", 1);
    engine::Settings::SetInt("GateCount", gates);
    // Cell level 0 gives 1 build and level 4 gives 5; from level 15 on the count stays at 16.
    engine::Settings::SetInt("CellBuildCount", std::min(player.cellLevel + 1, kMaxCellBuilds));
}
