#include "tests/support/LateGame.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "economy/GameData.h"
#include "economy/JailCellConfig.h"
#include "economy/PLData.h"
#include "economy/ProductLineConfig.h"
#include "engine/Settings.h"

namespace {
void Write(const std::string& path, const nlohmann::ordered_json& j) { std::ofstream(path, std::ios::binary) << j.dump(); }
}  // namespace

void PrepareLateGame(const std::string& dataDir) {
    GameData game;
    game.playerItem = PlayerItem{"1000000000000000000000000", 500};
    game.jailItem = JailItem{5, 10, -1, 0};
    game.gateDic.emplace();
    for (int g = 0; g < 6; ++g) game.gateDic->emplace(std::to_string(g), GateItem{g, 49});
    game.ceilLv = static_cast<int>(JailCellConfig::maxPrisonerNum().size()) - 1;

    PLData lines;
    for (int n = 0; n < ProductLineConfig::lineCount; ++n) {
        ProductLineItem item;
        item.LineNo(n);
        item.LineLv(ProductLineConfig::levelCount - 1);
        item.TimeLv(99);
        item.NumOfLine(ProductLineConfig::maxLineNumArr[static_cast<size_t>(n)]);
        item.BSpecial(ProductLineConfig::IsSpecialLine(n));
        lines.m_productLineDic.emplace(std::to_string(n), ProductLineItem(item));
        lines.m_parmanentDic.emplace(std::to_string(n), ProductLinePermanentEffect{});
    }

    const std::string folder = dataDir + "/GameData";
    std::filesystem::create_directories(folder);
    Write(folder + "/gamedata.json", nlohmann::ordered_json(game));
    Write(folder + "/pldata.json", nlohmann::ordered_json(lines));

    engine::Settings::SetInt("UserGuideComplete", 1);
    engine::Settings::SetInt("GateCount", 6);
    engine::Settings::SetInt("CellBuildCount", 16);
}
