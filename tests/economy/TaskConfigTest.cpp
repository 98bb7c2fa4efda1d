/*
 * Checks the task table row by row against an independent copy, then the titles and descriptions
 * built for each kind of task. ExpectedTasks rebuilds the list from compact text grouped by kind
 * and line, with AddPairs parsing each group and working out the awards. The result is keyed by
 * task id, so the first test can walk the real table by index and look up its counterpart. The
 * later tests look at the same table from other sides: rows per kind, the opening tasks, and the
 * limits on targets. The text tests use no task rows, only a kind, a target, a name and a language
 * number.
 */
#include "economy/TaskConfig.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What one row should hold, apart from its id, which is the map key. lineNo is 0 for kinds that
// belong to no line.
struct Expected {
    int kind, lineNo, target, award;
};

// "id:T id:T ..." pairs of one kind (and line).
void AddPairs(std::map<int, Expected>& out, int kind, int lineNo, const std::string& pairs) {
    std::istringstream in(pairs);
    std::string pair;
    // Extraction splits on any run of whitespace, so the number of blanks between pairs does not
    // matter.
    while (in >> pair) {
        const auto colon = pair.find(':');
        // For "24:400" the colon is at 2, which gives id 24 and target 400.
        const int id = std::stoi(pair.substr(0, colon));
        const int target = std::stoi(pair.substr(colon + 1));
        int award = 0;
        // Awards follow from kind and target, so the lists need not carry them. Kind 1 is missing
        // because its awards differ row by row; ExpectedTasks enters those itself. A new kind
        // needs a case here, or its award stays 0.
        switch (kind) {
            case 2: case 3: award = 3; break;
            case 4: case 5: case 6: award = 5; break;
            // Kind 7 pays its target, so 51:15 gives 15, but task 2 has target 2 and pays 5.
            case 7: award = id == 2 ? 5 : target; break;
            case 8: award = 50; break;
            // Ten per unit of target: 33:2 gives 20 and 315:5 gives 50.
            case 9: award = 10 * target; break;
        }
        // emplace keeps the first entry when an id comes again, so a mistyped id would quietly
        // lose a row. The check names the id and lets the parsing go on.
        EXPECT_TRUE(out.emplace(id, Expected{kind, lineNo, target, award}).second) << "id " << id << " twice";
    }
}

// The task list as the designers keep it: grouped by kind and line.
std::map<int, Expected> ExpectedTasks() {
    std::map<int, Expected> t;
    const int kind1[][3] = {{6, 2, 5},     {21, 3, 5},    {34, 4, 10},   {60, 5, 10},   {96, 6, 20},
                            {126, 7, 20},  {166, 8, 30},  {196, 9, 40},  {225, 10, 40}, {267, 11, 50}};
    // The target is 1 for the whole kind. These ids go in first, so a later pair that reuses one
    // is reported by AddPairs.
    for (const auto& r : kind1) t.emplace(r[0], Expected{1, r[1], 1, r[2]});

    const char* kind2[] = {
        "0:25 4:75 7:200 24:400 58:800 120:1250 175:1500 212:2000",
        "12:25 17:75 31:200 46:400 59:800 77:800 122:1250 176:1500 241:2000",
        "22:25 35:75 40:200 47:200 56:400 80:800 137:1250 193:1500 242:2000",
        "38:25 43:75 55:200 64:400 76:400 88:800 138:1250 194:1500 250:2000",
        "62:25 65:75 72:75 73:200 81:400 91:800 140:1250 207:1500 260:2000",
        "97:25 99:75 101:200 105:400 119:800 206:1250 219:1500",
        "127:25 128:75 132:200 133:400 144:800 211:1250 253:1500 302:2000",
        "167:25 168:75 170:200 171:400 184:800 240:1250 289:1500 294:1500 303:2000",
        "198:25 199:75 200:200 204:400 205:800 255:1250 290:1500 306:1500 308:2000",
        "226:25 228:75 229:200 231:400 236:800 282:1250 307:1500 314:2000",
        "268:25 270:75 271:200 274:400 276:800 298:1250 310:1500 316:2000",
    };
    // Same layout as kind2, and it must also keep 11 entries, because one loop indexes both
    // arrays.
    const char* kind3[] = {
        "1:2 9:4 28:6 41:8 75:9",
        "13:2 18:3 32:4 74:6 82:7 92:8 106:9",
        "23:2 39:3 54:4 83:5 107:6",
        "45:2 53:3 85:4 93:5 109:6 111:7 150:8 151:9",
        "63:2 110:3 113:4 154:5 155:6 159:7 173:8 174:9",
        "102:2 123:3 125:4 156:5 177:6",
        "130:2 134:3 160:4 179:5 182:6 183:7 190:8 214:9",
        "178:2 189:3 191:4 208:5 213:6 218:7 220:8 247:9",
        "201:2 217:3 223:4 246:5 248:6",
        "232:2 237:3 238:4 262:5 265:6 283:7 284:8 292:9",
        "273:2 277:3 278:4 280:5 286:6 291:7 295:8 300:9",
    };
    for (int line = 1; line <= 11; ++line) {
        AddPairs(t, 2, line, kind2[line - 1]);
        AddPairs(t, 3, line, kind3[line - 1]);
    }
    // Adjacent literals are joined into one string, so the blank before each closing quote
    // matters. Without it "254:28" and "259:30" would run together as "254:28259:30", which parses
    // as id 254 with target 28259 and loses task 259.
    AddPairs(t, 4, 0,
             "3:4 11:5 15:6 25:7 36:8 48:9 69:10 70:12 71:14 117:16 136:18 162:20 222:22 234:24 244:26 254:28 "
             "259:30 264:32");
    AddPairs(t, 5, 0, "5:2 19:3 29:4 49:5 68:6 87:7 116:8 141:9 161:10 185:11");
    AddPairs(t, 6, 0, "52:2 94:3 115:4 143:5 158:6");
    AddPairs(t, 7, 0,
             "2:2 8:5 14:5 20:5 26:5 37:5 42:5 51:15 57:5 66:5 79:5 86:15 89:5 98:25 103:15 104:5 108:5 114:15 "
             "121:25 124:5 131:5 139:25 142:15 145:5 148:15 149:5 153:5 157:5 164:25 165:15 172:25 181:25 188:15 "
             "192:5 195:5 202:5 210:25 216:25 224:25 230:15 235:25 243:25 249:25 252:15 258:15 261:25 266:5 "
             "272:25 279:25 285:25 288:15 296:25 297:15 301:25 304:25 309:25 312:15 313:30");
    AddPairs(t, 8, 0, "30:1 90:2 147:3 187:4 256:5");
    AddPairs(t, 9, 0,
             "10:1 16:1 27:1 33:2 44:3 50:1 61:2 67:1 78:3 84:1 95:2 100:2 112:3 118:1 129:2 135:1 146:3 152:1 "
             "163:2 169:1 180:3 186:1 197:3 203:1 209:1 215:2 221:1 227:2 233:1 239:3 245:1 251:1 257:2 263:1 "
             "269:1 275:3 281:1 287:1 293:2 299:1 305:1 311:3 315:5");
    return t;
}

TEST(TaskConfigTest, EveryRowMatchesTheTaskList) {
    const std::map<int, Expected> expected = ExpectedTasks();
    const auto& tasks = TaskConfig::tasks();
    // Both sizes are asserted before the loop. With 317 distinct keys, finding every index from 0
    // to 316 also proves that the expected ids have no gap and no stray number.
    ASSERT_EQ(tasks.size(), 317u);
    ASSERT_EQ(expected.size(), 317u);
    for (size_t i = 0; i < tasks.size(); ++i) {
        SCOPED_TRACE(i);
        const JailTask& row = tasks[i];
        // at() throws for a missing id instead of inserting an empty entry as operator[] would.
        const Expected& e = expected.at(static_cast<int>(i));
        // A row's id equals its position, which is what lets other code index the table by task
        // id.
        EXPECT_EQ(row.taskId, static_cast<int>(i));
        EXPECT_EQ(row.taskType, e.kind);
        EXPECT_EQ(row.lineNo, e.lineNo);
        EXPECT_EQ(row.targetN, e.target);
        EXPECT_EQ(row.award, e.award);
    }
}

TEST(TaskConfigTest, RowsPerKind) {
    std::map<int, int> count;
    for (const JailTask& t : TaskConfig::tasks()) ++count[t.taskType];
    // The counts add up to 317. Comparing whole maps also catches a row of a kind that is not
    // listed, which a check of each known kind would miss.
    const std::map<int, int> expected{{1, 10}, {2, 93}, {3, 75}, {4, 18}, {5, 10},
                                      {6, 5},  {7, 58}, {8, 5},  {9, 43}};
    EXPECT_EQ(count, expected);
}

// A new game shows tasks 0, 1 and 2: line 1 to level 25, line 1 with 2 units, two vending collections.
TEST(TaskConfigTest, FirstThreeTasksOfANewGame) {
    const auto& t = TaskConfig::tasks();
    EXPECT_EQ(t[0].taskType, 2);
    EXPECT_EQ(t[0].lineNo, 1);
    EXPECT_EQ(t[0].targetN, 25);
    EXPECT_EQ(t[1].taskType, 3);
    EXPECT_EQ(t[1].lineNo, 1);
    EXPECT_EQ(t[1].targetN, 2);
    EXPECT_EQ(t[2].taskType, 7);
    EXPECT_EQ(t[2].targetN, 2);
    EXPECT_EQ(t[2].award, 5);  // the one kind-7 task that does not pay its target
}

// Targets stay within what the game allows, but for three unit tasks of line 11 (a special line,
// 6 units at most) that ask for 7, 8 and 9 units.
TEST(TaskConfigTest, TargetsWithinTheGameLimitsButThreeUnitTasks) {
    const int unitCap[] = {9, 9, 6, 9, 9, 6, 9, 9, 6, 9, 6};  // by 0-based line
    std::set<int> beyondCap;
    for (const JailTask& t : TaskConfig::tasks()) {
        SCOPED_TRACE(t.taskId);
        // Only kinds 1 to 3 are tied to a line; the others must carry 0, matching the 0 passed to
        // AddPairs.
        switch (t.taskType) {
            case 1: case 2: case 3: EXPECT_GE(t.lineNo, 1); EXPECT_LE(t.lineNo, 11); break;
            default: EXPECT_EQ(t.lineNo, 0);
        }
        switch (t.taskType) {
            case 1: EXPECT_EQ(t.targetN, 1); break;
            case 2: EXPECT_LE(t.targetN, 2000); break;
            case 3:
                if (t.targetN > unitCap[t.lineNo - 1]) beyondCap.insert(t.taskId);
                break;
            case 4: EXPECT_LE(t.targetN, 32); break;
            case 5: EXPECT_LE(t.targetN, 11); break;
            case 6: EXPECT_LE(t.targetN, 6); break;
            case 8: EXPECT_LE(t.targetN, 5); break;
        }
    }
    // An exact set fails both when a new task exceeds its cap and when one of these three is
    // brought within it.
    EXPECT_EQ(beyondCap, (std::set<int>{291, 295, 300}));
}

TEST(TaskConfigTest, TitlesByKindAndLanguage) {
    const char* en[] = {"Construct production line(s)",
                        "Improve production line",
                        "Install production line",
                        "Construct more prison cells",
                        "Upgrade the prison's safety level",
                        "Increase entry security check points",
                        "Receive income",
                        "Renovate the prison",
                        "Increase income instantly"};
    const char* cn[] = {"修建生产线",     "改善生产线",     "安装生产线", "修建更多牢房", "提升监狱安全等级",
                        "增加入口安检门", "收取收益",       "改造监狱",   "立即提升收益"};
    // Kinds count from 1 and the title arrays from 0, hence kind - 1. Language 0 is English and 1
    // is Chinese, both as the argument and as the first index of taskTitles().
    for (int kind = 1; kind <= 9; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(TaskConfig::GetTaskTitle(kind, 0), en[kind - 1]);
        EXPECT_EQ(TaskConfig::GetTaskTitle(kind, 1), cn[kind - 1]);
        EXPECT_EQ(TaskConfig::taskTitles()[0][kind - 1], en[kind - 1]);
        EXPECT_EQ(TaskConfig::taskTitles()[1][kind - 1], cn[kind - 1]);
    }
    // The values just outside 1 to 9, and a negative one, must give an empty title instead of
    // reading past the table.
    for (int kind : {0, 10, -1}) {
        EXPECT_EQ(TaskConfig::GetTaskTitle(kind, 0), "");
        EXPECT_EQ(TaskConfig::GetTaskTitle(kind, 1), "");
    }
}

TEST(TaskConfigTest, DescriptionsByKindAndLanguage) {
    struct Case {
        int kind, target;
        const char* en;
        const char* cn;
    };
    // The unit text has no blank between the line's name and "to".
    const Case cases[] = {
        {1, 1, "Install Laundry", "安装洗衣房"},
        {2, 25, "Increase the level of Laundry to level 25", "洗衣房等级提升到25"},
        {3, 6, "Increase the amount of Laundryto 6", "洗衣房数量增加到6"},
        {4, 10, "Prison cell level increase to level 10", "牢房等级提升到10"},
        {5, 11, "Increase the safety level of prison to 11", "监狱知名度等级提升到11"},
        {6, 2, "Increase the amount of auto gate to 2", "入口闸机数量增加到2"},
        {7, 15, "Collect the income of vending machine for 15 time(s)", "自动售货机收取15次"},
        {8, 3, "Renovate the prison completely", "彻底改造监狱"},
        {9, 1, "Watch ads for 1 time(s)", "观看广告1次"},
        {0, 1, "", ""},
        {10, 1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The name is passed in the wanted language, because the function puts it into the
        // sentence as given. Only kinds 1 to 3 show it, and kinds 1 and 8 leave the target out of
        // their text.
        EXPECT_EQ(TaskConfig::GetTaskDescription(c.kind, c.target, "Laundry", 0), c.en);
        EXPECT_EQ(TaskConfig::GetTaskDescription(c.kind, c.target, "洗衣房", 1), c.cn);
    }
    // Kinds without a line ignore the name.
    EXPECT_EQ(TaskConfig::GetTaskDescription(4, 10, "", 0), "Prison cell level increase to level 10");
}

}  // namespace
