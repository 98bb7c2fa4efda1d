#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioMgr.h"
#include "engine/Resources.h"
#include "engine/fx/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "simulation/lines/SpecProLine.h"
#include "simulation/lines/SpecProLine1Mgr.h"
#include "simulation/lines/SpecProLine4Mgr.h"
#include "tests/simulation/PlaceFixture.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;
const char* const kTimerPath = "Prefabs/Effect/EffectTimer_1";
const char* const kMoneyPath = "Prefabs/Effect/Effect_money";

// The line number of special manager 1 .. 4.
int LineOf(int index) {
    constexpr int kLines[] = {2, 5, 8, 10};
    return kLines[index - 1];
}

// Every line paid for a cycle, in order.
struct Pays {
    std::vector<int> lines;
    void On(int line) { lines.push_back(line); }
};

void ExpectNear(const glm::vec3& got, const glm::vec3& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

class SpecialLineTest : public PlaceFixture {
protected:
    SpecProLineMgr* Mgr(int index) { return static_cast<SpecProLineMgr*>(refs.specialLines.at(index - 1)); }

    // Builds the line of manager `index` (and every line before it) with `places` places.
    SpecProLineMgr* Build(int index, int places) {
        BuildLinesUpTo(LineOf(index));
        for (int i = 1; i < places; ++i) EventCenter::Broadcast<int>(EventDefine::PLNumAdd, LineOf(index));
        SpecProLineMgr* m = Mgr(index);
        EXPECT_EQ(m->GetWorkCount(), places);
        return m;
    }
    void TimeLevels(int line, int times) {
        for (int i = 0; i < times; ++i) EventCenter::Broadcast<int, int>(EventDefine::PLTimeLvUp, line, 0);
    }
    // The line's level rises step by step to `lv`, as the line panel raises it.
    void LevelTo(int line, int lv) {
        for (int l = PLDataMgr::Instance->GetLvOfLine(line) + 1; l <= lv; ++l)
            EventCenter::Broadcast<int, int>(EventDefine::PLLineLvUp, line, l);
    }
    void RestOut(SpecProLineMgr* m) {
        for (int i = 0; i < 30 * 60 && m->isCooling; ++i) h.Step();
        ASSERT_FALSE(m->isCooling);
    }
    // Each prisoner is given a place by the line and reaches it.
    void Fill(SpecProLineMgr* m, const std::vector<Prisoner*>& ps, EventDefine arrange) {
        for (Prisoner* p : ps) {
            EventCenter::Broadcast<Prisoner*>(arrange, p);
            Arrive(p);
        }
    }
    Pays& ListenForPay() {
        EventCenter::AddListener(EventDefine::PLPrisonWorkingDoneOnce, CallBack<int>(&pays, &Pays::On));
        return pays;
    }
    static BigInteger Cycles(int line, int units) {
        return BigFromDouble(units * PLDataMgr::Instance->GetPLRevenuePerRound(line));
    }
    static engine::Text* CountText(SpecProLineMgr* m) {
        return m->countDown->transform()->Find("bg/Slider/CountDown")->gameObject()->GetComponent<engine::Text>();
    }

    Pays pays;
};

// A new line rests one full rest before it takes anybody; the countdown shows whole seconds
// left (10.8 s shows "10S"), and the cover and countdown go when the rest ends.
TEST_F(SpecialLineTest, NewLineRestsOneFullRestBeforeTakingPrisoners) {
    SpecProLineMgr* m = Build(1, 1);
    TimeLevels(2, 28);
    ASSERT_FLOAT_EQ(PLDataMgr::Instance->GetCoolTimeOfLine(2), 10.8f);
    EXPECT_EQ(SpecProLine1Mgr::Instance.get(), m);
    EXPECT_EQ(m->TypeName(), "SpecProLine1Mgr");
    Prisoner* p = MakePrisoners(1)[0];
    SpecProLine* place = m->RefreshPlaces()[0];

    EXPECT_TRUE(m->isCooling);
    EXPECT_TRUE(m->countDown->activeSelf());
    EXPECT_TRUE(m->zhezhao->activeSelf());
    EXPECT_EQ(CountText(m)->text, "10S");
    EventCenter::Broadcast<Prisoner*>(EventDefine::ArrangePrisonToSpecProLine1, p);
    EXPECT_FALSE(place->isOrder) << "a resting line takes nobody";

    h.StepSeconds(10.8 - 3 * kFrame);
    EXPECT_TRUE(m->isCooling);
    EXPECT_EQ(CountText(m)->text, "0S");
    h.StepSeconds(3 * kFrame);
    EXPECT_FALSE(m->isCooling);
    EXPECT_FALSE(m->countDown->activeSelf());
    EXPECT_FALSE(m->zhezhao->activeSelf());
    EventCenter::Broadcast<Prisoner*>(EventDefine::ArrangePrisonToSpecProLine1, p);
    EXPECT_TRUE(place->isOrder);
    EXPECT_EQ(p->targetPoint.get(), place->workPoint.get());
}

// Three places start when the third prisoner arrives, finish together after the cycle time
// and the line is paid once for the three; then it rests and the prisoners go back.
TEST_F(SpecialLineTest, ThreePlacesStartWithTheThirdPrisonerAndArePaidOnce) {
    SpecProLineMgr* m = Build(1, 3);
    RestOut(m);
    Pays& paid = ListenForPay();
    HandBacks& back = ListenFor(EventDefine::SpecProLineFinishedSendToPM);
    std::vector<Prisoner*> ps = MakePrisoners(4);
    const std::vector<SpecProLine*> places = m->RefreshPlaces();

    Fill(m, {ps[0], ps[1]}, EventDefine::ArrangePrisonToSpecProLine1);
    EventCenter::Broadcast<Prisoner*>(EventDefine::ArrangePrisonToSpecProLine1, ps[2]);
    EventCenter::Broadcast<Prisoner*>(EventDefine::ArrangePrisonToSpecProLine1, ps[3]);
    EXPECT_EQ(ps[3]->targetPoint.get(), nullptr) << "every place is taken";
    EXPECT_FALSE(m->isWorking);
    for (SpecProLine* place : places) EXPECT_FALSE(place->isShow);

    Arrive(ps[2]);
    ASSERT_TRUE(m->isWorking);
    for (int i = 0; i < 3; ++i) {
        SpecProLine* place = places[static_cast<size_t>(i)];
        EXPECT_TRUE(place->isShow);
        ASSERT_TRUE(place->timer);
        EXPECT_EQ(place->timer->transform()->parent(), place->transform());
        EXPECT_TRUE(place->invisibles[0]->activeSelf());
        EXPECT_TRUE(ps[static_cast<size_t>(i)]->animator->GetBool("isShower"));
    }
    EventCenter::Broadcast(EventDefine::GameSpeedUp);
    auto* fore = places[0]->timer->transform()->Find("Canvas/foreground")->gameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(fore->sprite->name, "foreground1");

    const BigInteger before = Wallet();
    const float cycle = PLDataMgr::Instance->GetProduceTimeOfLine(2, true);
    h.StepSeconds(cycle - 2 * kFrame);
    EXPECT_TRUE(m->isWorking);
    EXPECT_GT(fore->fillAmount, 0.9f);
    EXPECT_EQ(Wallet(), before);
    h.StepSeconds(3 * kFrame);
    EXPECT_TRUE(m->isCooling);
    EXPECT_FALSE(m->isWorking);
    EXPECT_EQ(paid.lines, std::vector<int>{2});
    EXPECT_EQ(Wallet() - before, Cycles(2, 3));
    for (int i = 0; i < 3; ++i) {
        SpecProLine* place = places[static_cast<size_t>(i)];
        Prisoner* p = ps[static_cast<size_t>(i)];
        EXPECT_FALSE(place->isShow);
        EXPECT_FALSE(place->isOrder);
        EXPECT_FALSE(place->invisibles[0]->activeSelf());
        EXPECT_EQ(p->workTime, 1);
        EXPECT_EQ(p->lastActionType, "SpecProLine1Mgr");
        ASSERT_TRUE(place->moneyEffect);
        EXPECT_EQ(place->moneyEffect->GetComponentInChildren<engine::Text>(true)->text,
                  PLDataMgr::Instance->GetPLRevenuePerRoundString(2));
    }
    EXPECT_EQ(PoolMgr::Instance->GetPoolSize(kTimerPath), 3);

    h.StepSeconds(1.0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(back.CountOf(ps[static_cast<size_t>(i)]), 1u);
    EXPECT_EQ(back.got.size(), 3u);
    EXPECT_EQ(PoolMgr::Instance->GetPoolSize(kMoneyPath), 3);
    EXPECT_EQ(paid.lines.size(), 1u);
}

// Level 24 rebuilds the places with the second look where they stood, gives back the prisoners
// on their way or waiting, pays one cycle and starts a full rest; 25 changes nothing more.
TEST_F(SpecialLineTest, LookChangeAtLevel24RebuildsInPlaceAndPaysOneCycle) {
    SpecProLineMgr* m = Build(1, 3);
    RestOut(m);
    std::vector<Prisoner*> ps = MakePrisoners(3);
    Fill(m, {ps[0], ps[1]}, EventDefine::ArrangePrisonToSpecProLine1);
    EventCenter::Broadcast<Prisoner*>(EventDefine::ArrangePrisonToSpecProLine1, ps[2]);  // on his way
    std::vector<glm::vec3> where;
    for (SpecProLine* place : m->RefreshPlaces()) where.push_back(Pos(place));

    LevelTo(2, 23);
    EXPECT_EQ(m->RefreshPlaces()[0]->gameObject()->name, "Prefabs/Building/SpecProLine1/SpecPL1_lv1");
    EXPECT_FALSE(m->isCooling);
    Pays& paid = ListenForPay();
    HandBacks& again = ListenFor(EventDefine::ReArrangePrisonToWork);
    const BigInteger before = Wallet();

    LevelTo(2, 24);
    const std::vector<SpecProLine*> rebuilt = m->RefreshPlaces();
    ASSERT_EQ(rebuilt.size(), 3u);
    for (size_t i = 0; i < rebuilt.size(); ++i) {
        EXPECT_EQ(rebuilt[i]->gameObject()->name, "Prefabs/Building/SpecProLine1/SpecPL1_lv2");
        ExpectNear(Pos(rebuilt[i]), where[i], "place " + std::to_string(i + 1));
        EXPECT_FALSE(rebuilt[i]->isOrder);
    }
    EXPECT_EQ(m->SPLRoom->name, "Prefabs/Building/SpecProLine1/SpecRoom1_Lv2");
    EXPECT_EQ(paid.lines, std::vector<int>{2});
    EXPECT_EQ(Wallet() - before, Cycles(2, 3));
    EXPECT_TRUE(m->isCooling);
    EXPECT_EQ(m->tempTime, 0.0f);
    EXPECT_EQ(m->readyNum, 0);
    ASSERT_EQ(again.got.size(), 3u);
    for (Prisoner* p : ps) {
        EXPECT_EQ(again.CountOf(p), 1u);
        EXPECT_FALSE(p->isMovingPoint);
        EXPECT_EQ(p->workTime, 0);
    }

    LevelTo(2, 25);
    EXPECT_EQ(m->RefreshPlaces(), rebuilt);
    EXPECT_EQ(paid.lines.size(), 1u);
    h.Step();
    EXPECT_EQ(m->GetWorkCount(), 3);
    int rooms = 0;
    for (engine::Transform* child : m->transform()->children()) rooms += child->gameObject()->name.find("SpecRoom") != std::string::npos;
    EXPECT_EQ(rooms, 1);
}

// A look change during a cycle ends it at once: every prisoner is handed back with his work
// counted, and the line is paid one cycle in all.
TEST_F(SpecialLineTest, LookChangeDuringACycleHandsEveryoneBackAndPaysOnce) {
    SpecProLineMgr* m = Build(1, 3);
    RestOut(m);
    LevelTo(2, 23);
    std::vector<Prisoner*> ps = MakePrisoners(3);
    Fill(m, ps, EventDefine::ArrangePrisonToSpecProLine1);
    ASSERT_TRUE(m->isWorking);
    h.StepSeconds(5.0);
    Pays& paid = ListenForPay();
    HandBacks& back = ListenFor(EventDefine::SpecProLineFinishedSendToPM);
    const BigInteger before = Wallet();

    LevelTo(2, 24);
    EXPECT_EQ(paid.lines, std::vector<int>{2});
    EXPECT_EQ(Wallet() - before, Cycles(2, 3));
    EXPECT_TRUE(m->isCooling);
    EXPECT_FALSE(m->isWorking);
    h.StepSeconds(0.5 + 2 * kFrame);
    for (Prisoner* p : ps) {
        EXPECT_EQ(p->workTime, 1);
        EXPECT_EQ(back.CountOf(p), 1u);
    }
    EXPECT_EQ(PoolMgr::Instance->GetPoolSize(kTimerPath), 3);
    EXPECT_EQ(paid.lines.size(), 1u);
}

// Each level picks its look (lower-case "lv" for places, "Lv" for rooms), and every look of
// every line is a template whose work point is of the line's kind and owned by the place.
TEST_F(SpecialLineTest, LevelsPickTheirLooksAndEveryLookIsATemplate) {
    const std::pair<int, int> looks[] = {{-1, 1}, {0, 1},  {23, 1},  {24, 2},  {48, 2},  {49, 3},
                                         {73, 3}, {74, 4}, {98, 4},  {99, 5},  {148, 5}, {149, 6}, {1999, 6}};
    for (int index = 1; index <= 4; ++index) {
        const std::string n = std::to_string(index);
        const std::string folder = "Prefabs/Building/SpecProLine" + n + "/";
        for (auto [level, look] : looks) {
            const auto [place, room] = Mgr(index)->CheckBuildPathByLv(level);
            EXPECT_EQ(place, folder + "SpecPL" + n + "_lv" + std::to_string(look)) << "level " << level;
            EXPECT_EQ(room, folder + "SpecRoom" + n + "_Lv" + std::to_string(look)) << "level " << level;
            EXPECT_TRUE(engine::Resources::HasTemplate(room)) << room;
            engine::GameObject* o = PoolMgr::Instance->Spawn(place);
            auto* spl = o->GetComponent<SpecProLine>();
            ASSERT_NE(spl, nullptr) << place;
            EXPECT_EQ(static_cast<int>(spl->workPoint->pointType), static_cast<int>(POINT_TYPE::SPECPROLINE1) + index - 1);
            EXPECT_EQ(spl->workPoint->ownGameObj.get(), o);
            EXPECT_EQ(o->transform()->Find("lanqiu") != nullptr, index == 4) << place;
            PoolMgr::Instance->Unspawn(place, o);
        }
    }
}

// The place layouts, from the first place: lines 2, 5 and 8 two rows of three 4 apart along
// -x, the second row 4.5 further on z; line 10 three rows of two 15 apart, 4.5 apart on z. A
// seventh place is never built.
struct LayoutCase {
    const char* what;
    int index;
    glm::vec2 offsets[6];  // x, z from the first place
};
const LayoutCase kLayouts[] = {
    {"HallRowsOfThree", 1, {{0, 0}, {-4, 0}, {-8, 0}, {0, 4.5f}, {-4, 4.5f}, {-8, 4.5f}}},
    {"CourtRowsOfTwo", 4, {{0, 0}, {-15, 0}, {0, 4.5f}, {-15, 4.5f}, {0, 9}, {-15, 9}}},
};

class LayoutTest : public SpecialLineTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, SixPlacesStandInTheirRows) {
    const LayoutCase& c = GetParam();
    SpecProLineMgr* m = Build(c.index, 1);
    auto* court = dynamic_cast<SpecProLine4Mgr*>(m);
    for (int n = 1; n <= 6; ++n) {
        if (n > 1) EventCenter::Broadcast<int>(EventDefine::PLNumAdd, LineOf(c.index));
        ASSERT_EQ(m->GetWorkCount(), n);
        if (court) {
            EXPECT_TRUE(court->displayScreen->activeSelf());
            EXPECT_EQ(court->displayScreen->GetComponent<engine::TextMesh>()->text, std::to_string(n));
        }
    }
    m->CreateProLine(true);
    const std::vector<SpecProLine*> places = m->RefreshPlaces();
    ASSERT_EQ(places.size(), 6u);
    const glm::vec3 first = Pos(places[0]);
    for (size_t i = 0; i < 6; ++i) {
        const glm::vec2 o = c.offsets[i];
        ExpectNear(Pos(places[i]), first + glm::vec3(o.x, 0.0f, o.y), "place " + std::to_string(i + 1));
        if (court) {
            const auto& basket = i % 2 == 0 ? court->lookPoint1 : court->lookPoint2;
            ExpectNear(places[i]->GetLookPoint(), Pos(basket->transform()), "basket of place " + std::to_string(i + 1));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SpecialLines, LayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.what); });

// On the court the player faces his basket, and the balls show while the line rests and hide
// while it plays.
TEST_F(SpecialLineTest, CourtPlayersFaceTheirBasketAndBallsRestWithTheLine) {
    auto* court = static_cast<SpecProLine4Mgr*>(Build(4, 1));
    EXPECT_EQ(court->TypeName(), "SpecProLine4Mgr");
    SpecProLine* place = court->RefreshPlaces()[0];
    auto* ball = place->transform()->Find("lanqiu")->gameObject()->GetComponent<engine::MeshRenderer>();
    RestOut(court);
    EXPECT_TRUE(ball->enabled());
    Prisoner* p = MakePrisoners(1)[0];

    Fill(court, {p}, EventDefine::ArrangePrisonToSpecProLine4);
    ASSERT_TRUE(court->isWorking);
    EXPECT_FALSE(ball->enabled());
    glm::vec3 toBasket = Pos(court->lookPoint1->transform()) - Pos(p);
    toBasket.y = 0.0f;
    ExpectNear(Forward(p), glm::normalize(toBasket), "player facing");
    EXPECT_TRUE(p->animator->GetBool("isNba_yunqiu"));

    h.StepSeconds(PLDataMgr::Instance->GetProduceTimeOfLine(10, true) + kFrame);
    EXPECT_TRUE(court->isCooling);
    EXPECT_TRUE(ball->enabled());
}

// The marker of the next place shows only while the line may have another place, where that
// place will stand, at its own height.
TEST_F(SpecialLineTest, BuildMarkerShowsWhereTheNextAllowedPlaceWillStand) {
    SpecProLineMgr* m = Build(1, 1);
    const float height = Pos(m->buildIcon->transform()).y;
    const glm::vec3 first = Pos(m->RefreshPlaces()[0]);
    ASSERT_TRUE(m->buildIcon->activeSelf()) << "three places are allowed at the first level";
    ExpectNear(Pos(m->buildIcon->transform()), glm::vec3(first.x - 4.0f, height, first.z), "second place");

    EventCenter::Broadcast<int>(EventDefine::PLNumAdd, 2);
    EventCenter::Broadcast<int>(EventDefine::PLNumAdd, 2);
    EXPECT_FALSE(m->buildIcon->activeSelf()) << "a fourth place needs level 25";

    LevelTo(2, 24);
    ASSERT_TRUE(m->buildIcon->activeSelf());
    ExpectNear(Pos(m->buildIcon->transform()), glm::vec3(first.x, height, first.z + 4.5f), "fourth place");
}

// The first place of each line makes its scene edit once (edits add up as the lines are built
// in order) and starts the line's sound; later places make none.
struct EditCase {
    int index;
    float room1x, room2x;  // -1e9: destroyed
    bool basket;
};
class FirstBuildTest : public SpecialLineTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(FirstBuildTest, MakesTheLinesSceneEditOnce) {
    const EditCase& c = GetParam();
    GameCtrl& gc = *GameCtrl::Instance;
    SpecProLineMgr* m = Build(c.index, 1);
    EventCenter::Broadcast<int>(EventDefine::PLNumAdd, LineOf(c.index));
    h.Step();
    ASSERT_EQ(m->GetWorkCount(), 2);
    for (auto [room, x] : {std::pair{gc.moveRoom1, c.room1x}, std::pair{gc.moveRoom2, c.room2x}}) {
        if (x < -1e8f) {
            EXPECT_FALSE(room);
        } else {
            ASSERT_TRUE(room);
            EXPECT_FLOAT_EQ(Pos(room->transform()).x, x);
        }
    }
    EXPECT_EQ(static_cast<bool>(gc.BasketObj), c.basket);
    ASSERT_TRUE(m->audioSource);
    EXPECT_TRUE(m->audioSource->isPlaying());
    AudioMgr::getInstance()->IsSoundOn(false);
    EXPECT_FALSE(m->audioSource->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(SpecialLines, FirstBuildTest,
                         ::testing::Values(EditCase{1, -14, -14, true}, EditCase{2, -28, -28, true},
                                           EditCase{3, -1e9f, -28, true}, EditCase{4, -1e9f, -28, false}),
                         [](const auto& info) { return "Line" + std::to_string(LineOf(info.param.index)); });

}  // namespace
