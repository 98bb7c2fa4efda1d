/*
 * Checks the saved record of the production lines from three sides: what is written when the game
 * loses focus, what a relaunch reads back, and what a start makes of missing, odd or unreadable
 * content. The tests change the state through broadcast events, call h.Focus(false) to make the
 * game write pldata.json, then compare the parsed text with the manager's memory. The damage tests
 * go the other way: they write the file first and only then start the game, because the record is
 * read during the start. The fixture gives each test its own harness.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "core/EventCenter.h"
#include "engine/Clock.h"
#include "engine/FileUtil.h"
#include "tests/economy/PLDataMgrTestFixture.h"

namespace {

using json = nlohmann::ordered_json;
using PLDataMgrSaveTest = PLDataMgrFixture;

// The json alias is ordered_json, so items() follows the order of the file's text. With the plain
// json type the keys would come out sorted, and a changed write order would pass unnoticed.
std::vector<std::string> Keys(const json& j) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items()) keys.push_back(k);
    return keys;
}

TEST_F(PLDataMgrSaveTest, FocusLossWritesTheRecordWithItsKeysInOrder) {
    StartGame();
    BuildUpTo(2);
    EventCenter::Broadcast<int, int>(EventDefine::PLLineLvUp, 2, 0);
    EventCenter::Broadcast<int>(EventDefine::PLNumAdd, 2);
    EventCenter::Broadcast<int, int>(EventDefine::PLTimeLvUp, 0, 0);  // 60 * 12 / 11.4f: no short decimal
    // The arguments are line, effect index and level. Index 0 ends up in PermanentEffectLv_1 and
    // index 1 in PermanentEffectLv_2, as the checks on m_parmanentDic below show.
    EventCenter::Broadcast<int, int, int>(EventDefine::PLPermanentEffect, 1, 0, 9);
    EventCenter::Broadcast<int, int, int>(EventDefine::PLPermanentEffect, 2, 1, 0);
    BuyDoubleRevenue();
    // A float holds 1234.75 exactly, so the 1234 expected below shows that the fraction is cut
    // off; rounding would store 1235.
    pl().leftAdtTime = 1234.75f;

    h.Focus(false);
    EXPECT_EQ(h.LogCount("离开游戏"), 2u);  // both managers
    // The time is kept as text. The save and this line must see the same clock second for the
    // strings to match.
    EXPECT_EQ(engine::Settings::GetString("lastFocusTime"), std::to_string(engine::Clock::NowSeconds()));
    EXPECT_EQ(engine::Settings::GetInt("leftAdtTime"), 1234);

    const json j = json::parse(ReadSave("pldata.json"));
    // Comparing whole vectors catches a missing, additional, renamed or moved key at once.
    EXPECT_EQ(Keys(j), (std::vector<std::string>{"m_productLineDic", "m_parmanentDic", "profitMaxLineNo",
                                                 "profitMinLineNo", "profitMaxPerMin", "profitMinPerMin",
                                                 "profitInterval"}));
    EXPECT_EQ(Keys(j["m_productLineDic"]), (std::vector<std::string>{"0", "1", "2"}));
    // j is const, so operator[] cannot insert a missing key: the entry must already be there.
    const json& line2 = j["m_productLineDic"]["2"];
    EXPECT_EQ(Keys(line2), (std::vector<std::string>{"LineNo", "LineLv", "TimeLv", "NumOfLine", "DollarPerMin",
                                                     "BSpecial", "PermanentEffectLv_1", "PermanentEffectLv_2"}));
    EXPECT_EQ(line2["LineNo"], 2);
    EXPECT_EQ(line2["LineLv"], 1);
    EXPECT_EQ(line2["NumOfLine"], 2);
    // The type needs its own check, because the comparison above would also accept 1.0 for 1.
    EXPECT_TRUE(line2["LineLv"].is_number_integer());
    EXPECT_TRUE(line2["DollarPerMin"].is_number());
    EXPECT_TRUE(line2["BSpecial"].is_boolean());
    EXPECT_EQ(line2["BSpecial"], true);
    EXPECT_EQ(line2["PermanentEffectLv_1"], -1);  // the effects live in m_parmanentDic
    EXPECT_EQ(line2["PermanentEffectLv_2"], -1);

    std::vector<std::string> effectKeys;
    for (int i = 0; i <= 10; ++i) effectKeys.push_back(std::to_string(i));
    EXPECT_EQ(Keys(j["m_parmanentDic"]), effectKeys);
    EXPECT_EQ(Keys(j["m_parmanentDic"]["1"]), (std::vector<std::string>{"PermanentEffectLv_1", "PermanentEffectLv_2"}));
    EXPECT_EQ(j["m_parmanentDic"]["1"]["PermanentEffectLv_1"], 9);
    EXPECT_EQ(j["m_parmanentDic"]["2"]["PermanentEffectLv_2"], 0);
    EXPECT_EQ(j["profitInterval"].get<double>(), 2.0);
    // The value must be written as 2.0. A bare 2 would parse as an integer and still pass the
    // comparison above.
    EXPECT_TRUE(j["profitInterval"].is_number_float());

    // Doubles read back to the same bits.
    for (const char* key : {"0", "1", "2"}) {
        SCOPED_TRACE(key);
        const double inMemory = pl().GetPLData().m_productLineDic.at(key).DollarPerMin();
        // Comparing bits proves that enough digits were written: a value shortened in the text
        // would come back as a neighbouring double.
        EXPECT_EQ(std::bit_cast<uint64_t>(j["m_productLineDic"][key]["DollarPerMin"].get<double>()),
                  std::bit_cast<uint64_t>(inMemory));
    }
    EXPECT_EQ(j["profitMaxPerMin"].get<double>(), pl().GetPLData().profitMaxPerMin);
    EXPECT_EQ(j["profitMinPerMin"].get<double>(), pl().GetPLData().profitMinPerMin);
}

TEST_F(PLDataMgrSaveTest, ARelaunchReadsBackTheSameRecord) {
    StartGame();
    BuildUpTo(3);
    EventCenter::Broadcast<int, int>(EventDefine::PLTimeLvUp, 0, 0);
    EventCenter::Broadcast<int, int, int>(EventDefine::PLPermanentEffect, 1, 0, 9);
    EventCenter::Broadcast<int, int, int>(EventDefine::PLPermanentEffect, 3, 1, 0);
    for (int i = 0; i < 30; ++i) EventCenter::Broadcast<int, int>(EventDefine::PLLineLvUp, 3, 0);
    h.Focus(false);
    const std::string written = ReadSave("pldata.json");
    // This has to be a copy. Relaunch() replaces the running game, and a reference into the
    // manager could not keep the earlier state for the comparison.
    const PLData before = pl().GetPLData();

    Relaunch();
    const PLData& after = pl().GetPLData();
    // Fatal on purpose: the loop below moves the iterator a once per entry of before, so a shorter
    // dictionary would run it past the end.
    ASSERT_EQ(after.m_productLineDic.size(), before.m_productLineDic.size());
    auto a = after.m_productLineDic.begin();
    for (const auto& [key, item] : before.m_productLineDic) {
        SCOPED_TRACE(key);
        EXPECT_EQ(a->first, key);
        EXPECT_EQ(a->second.LineLv(), item.LineLv());
        EXPECT_EQ(a->second.TimeLv(), item.TimeLv());
        EXPECT_EQ(a->second.NumOfLine(), item.NumOfLine());
        EXPECT_EQ(std::bit_cast<uint64_t>(a->second.DollarPerMin()), std::bit_cast<uint64_t>(item.DollarPerMin()));
        EXPECT_EQ(a->second.BSpecial(), item.BSpecial());
        ++a;
    }
    EXPECT_EQ(after.m_parmanentDic.at("1").PermanentEffectLv_1(), 9);
    EXPECT_EQ(after.m_parmanentDic.at("3").PermanentEffectLv_2(), 0);
    EXPECT_EQ(after.profitMaxLineNo, before.profitMaxLineNo);
    EXPECT_EQ(after.profitMinLineNo, before.profitMinLineNo);
    // Read from the manager itself, not through GetPLData(), although it is saved in the same
    // file.
    EXPECT_EQ(pl().profitInterval, 2.0f);

    // Saved again unchanged, the file is the same text.
    h.Focus(false);
    EXPECT_EQ(ReadSave("pldata.json"), written);
}

// Hand-edited and damaged files: the game starts on whatever can be kept.
struct DamageCase {
    // CaseName() also builds the test name from this, "not JSON" becoming "NotJSON", so
    // descriptions must still differ once spaces and punctuation are dropped.
    const char* what;
    std::string file;
    std::vector<int> lines;         // built lines after the start
    std::vector<int> lineLevels;    // their levels
    int freshEffects;               // effect entries that are -1/-1 after the start
    bool keptAside;                 // the file was moved to "pldata.json.broken"
    // gtest finds this friend through the argument type and prints the short description instead
    // of the bytes of the struct.
    friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.what; }
};

// WithParamInterface adds only the parameter, since the fixture already derives from
// ::testing::Test.
class PLDataMgrDamageTest : public PLDataMgrFixture, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PLDataMgrDamageTest, StartsOnADamagedRecord) {
    const DamageCase& c = GetParam();
    SCOPED_TRACE(c.what);
    WriteSave("pldata.json", c.file);
    StartGame();
    EXPECT_NE(PLDataMgr::Instance, nullptr);
    std::vector<int> lines, levels;
    // The pointer may be null. The list then stays empty, which is what the cases without built
    // lines expect.
    if (const auto* built = pl().GetLinesAlreadyBuild()) lines = *built;
    for (int n : lines) levels.push_back(pl().GetLvOfLine(n));
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(levels, c.lineLevels);
    ASSERT_EQ(pl().GetPLData().m_parmanentDic.size(), 11u);
    int fresh = 0;
    for (const auto& [k, e] : pl().GetPLData().m_parmanentDic)
        fresh += (e.PermanentEffectLv_1() == -1 && e.PermanentEffectLv_2() == -1) ? 1 : 0;
    EXPECT_EQ(fresh, c.freshEffects);
    EXPECT_EQ(std::filesystem::exists(SavePath("pldata.json.broken")), c.keptAside);
    // Every line answers its income queries, refreshed by the start step.
    for (int n : lines) {
        EXPECT_EQ(pl().GetProductLineItem(n)->DollarPerMin(), pl().GetRewardPerMinOfLine(n));
        EXPECT_GT(pl().GetRewardPerMinOfLine(n), 0.0);
        EXPECT_GT(pl().GetProduceTimeOfLine(n, true), 0.0f);
    }
    // Sixty seconds of income must equal the sum of the per-minute figures, and 0 without lines.
    // Exact comparison works because no case has more than two lines, so the order of adding
    // cannot change the sum.
    EXPECT_EQ(pl().GetAllLinesProfitForAWhile(60, false), [&] {
        double s = 0;
        for (int n : lines) s += pl().GetRewardPerMinOfLine(n);
        return s;
    }());
    // And the game goes on: a cycle pays, the record saves.
    EventCenter::Broadcast<int>(EventDefine::PLPrisonWorkingDoneOnce, 0);
    h.Step(10);
    h.Focus(false);
    EXPECT_NO_THROW(json::parse(ReadSave("pldata.json")));
}

const char* kLine0And1 = R"({"0":{"LineNo":0,"LineLv":4,"TimeLv":0,"NumOfLine":1,"DollarPerMin":84.0,"BSpecial":false},
                              "1":{"LineNo":1,"LineLv":2,"TimeLv":3,"NumOfLine":2,"DollarPerMin":1.0,"BSpecial":false}})";

// The text is joined without any check, so it can also carry broken content. A non-empty rest must
// bring its own leading comma.
std::string File(const std::string& lines, const std::string& rest) {
    return "{\"m_productLineDic\":" + lines + rest + "}";
}

// Two outcomes are told apart. Absent or null sections, unknown keys and levels out of range are
// repaired and the file stays: LineLv 5000 becomes 1999, and the keys "12", "01" and "x" build
// nothing. Text that does not parse, wrong types, numbers beyond an int, extreme nesting and
// oversized files cost the whole record, which is set aside.
INSTANTIATE_TEST_SUITE_P(
    Files, PLDataMgrDamageTest,
    ::testing::Values(
        DamageCase{"no permanent effects", File(kLine0And1, ""), {0, 1}, {4, 2}, 11, false},
        DamageCase{"null permanent effects", File(kLine0And1, ",\"m_parmanentDic\":null"), {0, 1}, {4, 2}, 11, false},
        DamageCase{"effects of lines 0 and 5 missing",
                   File(kLine0And1, R"(,"m_parmanentDic":{"1":{"PermanentEffectLv_1":3,"PermanentEffectLv_2":0},
                        "2":{},"3":{},"4":{},"6":{},"7":{},"8":{},"9":{},"10":{}})"),
                   {0, 1}, {4, 2}, 10, false},
        DamageCase{"levels out of range, unknown keys",
                   R"({"m_productLineDic":{"0":{"LineNo":7,"LineLv":5000,"TimeLv":-4,"NumOfLine":40},
                       "12":{"LineNo":12},"01":{"LineNo":1},"x":{}},
                       "m_parmanentDic":{"0":{"PermanentEffectLv_1":42,"PermanentEffectLv_2":7}}})",
                   {0}, {1999}, 10, false},
        DamageCase{"no line dictionary", R"({"m_parmanentDic":{},"profitMaxLineNo":3})", {}, {}, 11, false},
        DamageCase{"null line dictionary", R"({"m_productLineDic":null})", {}, {}, 11, false},
        DamageCase{"a level of the wrong type", R"({"m_productLineDic":{"0":{"LineLv":"four"}}})", {}, {}, 11, true},
        // Numbers an int cannot hold must not wrap into a valid level (4294967297 would read as 1).
        DamageCase{"a level beyond an int", R"({"m_productLineDic":{"0":{"LineLv":4294967297}}})", {}, {}, 11, true},
        DamageCase{"a unit count beyond an int as a fraction",
                   R"({"m_productLineDic":{"0":{"NumOfLine":1e10}}})", {}, {}, 11, true},
        DamageCase{"a tracked line beyond an int",
                   File(R"({"0":{"LineNo":0}})", R"(,"profitMaxLineNo":-1e300)"), {}, {}, 11, true},
        DamageCase{"an effect level beyond an int",
                   File(R"({"0":{"LineNo":0}})", R"(,"m_parmanentDic":{"0":{"PermanentEffectLv_1":2147483648}})"),
                   {}, {}, 11, true},
        DamageCase{"the largest int is a number like any other",
                   R"({"m_productLineDic":{"0":{"LineLv":2147483647.0,"NumOfLine":-2147483648}}})", {0}, {1999}, 11,
                   false},
        DamageCase{"lines as a list", R"({"m_productLineDic":[1,2]})", {}, {}, 11, true},
        DamageCase{"nested too deeply",
                   File(R"({"0":{"LineNo":0,"removedLongAgo":)" + std::string(100000, '[') + std::string(100000, ']') + "}}", ""),
                   {}, {}, 11, true},
        DamageCase{"larger than any save",
                   File(R"({"0":{"LineNo":0}})", R"(,"pad":")" + std::string(engine::kMaxReadBytes, '0') + "\""), {},
                   {}, 11, true},
        DamageCase{"not JSON", "{\"m_productLineDic\":{\"0\":", {}, {}, 11, true},
        DamageCase{"empty", "", {}, {}, 11, true},
        DamageCase{"not an object", "[]", {}, {}, 11, true}),
    CaseName<DamageCase>);

TEST_F(PLDataMgrSaveTest, TrackedLinesThatAreNotBuiltAreTrackedAfresh) {
    // No real income exceeds 1e300 or falls below -5, so if these figures were kept, no line could
    // ever take over either place.
    WriteSave("pldata.json", File(kLine0And1, R"(,"profitMaxLineNo":7,"profitMinLineNo":9,
                                                   "profitMaxPerMin":1e300,"profitMinPerMin":-5.0)"));
    StartGame();
    EXPECT_EQ(pl().GetProfitMaxLineNo(), 1);  // 108 x 2 units x 30 / 27 s = 240 a minute
    EXPECT_EQ(pl().GetProfitMinLineNo(), 0);  // 84 a minute
    EXPECT_EQ(pl().GetPLData().profitMaxPerMin, 240.0);
    EXPECT_EQ(pl().GetPLData().profitMinPerMin, 84.0);
}

}  // namespace
