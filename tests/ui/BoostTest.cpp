// The two boost icons and their offers in the real game: each icon shows when its cool-down
// ends, a watched video starts its boost for 119 s (double prisoners: every car brings 6; the
// speed-up: prisoners walk at 4), the end is broadcast once and the icon comes back 59 s later;
// an unfinished video changes nothing, a refusal restarts the cool-down.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Analytics.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/Button.h"
#include "simulation/walkers/Prisoner.h"
#include "tests/support/LateGame.h"
#include "tests/ui/RewardGame.h"
#include "ui/boosts/TransportPrisonerTime.h"

namespace uitest {
namespace {

struct BoostCase {
    const char* icon;
    const char* offer;
    const char* inEffect;
    int Heard::*started;
    int Heard::*ended;
    const char* pressToken;    // analytics at a press; "" none
    const char* watchedToken;  // for a completed video; "" none
};

const BoostCase kBoosts[] = {
    {"yunshuqiufan", "transportPrisoner", "Double Prisoners is now in effect", &Heard::prisonCountRaise,
     &Heard::prisonCountNor, "49ky83", "hm3yz9"},
    {"jiasushengchan", "Jiasushengchan", "Production Speed-up is now in effect", &Heard::gameSpeedUp,
     &Heard::gameSpeedNor, "", ""},
};

// What a prison car announced at the parking point, and the walking speeds of live prisoners.
std::vector<int> carLoads;
void OnCarArrived(int count) { carLoads.push_back(count); }

class BoostTest : public RewardGame {
protected:
    bool lateGame = false;
    void SetUp() override {
        carLoads.clear();
        if (lateGame) PrepareLateGame(h.dataDir());
        Boot();
        EventCenter::AddListener(EventDefine::CarArrivePark, CallBack<int>(&OnCarArrived));
    }
    static std::string Icon(const BoostCase& c) { return std::string("UIRoot/Bot/MainPanel/TopIcons/") + c.icon; }
    static bool IconShown(const BoostCase& c) {
        return UiDriver::Find(Icon(c))->transform()->localScale == glm::vec3(1.0f);
    }
    static TransportPrisonerTime* Timer(const BoostCase& c) {
        return UiDriver::Find(Icon(c))->GetComponent<TransportPrisonerTime>();
    }
    // The icon is hidden for `seconds` from now and shown from then on.
    void ExpectIconAfter(const BoostCase& c, double seconds) {
        h.StepSeconds(seconds - 0.2);
        EXPECT_FALSE(IconShown(c)) << "not before " << seconds << " s";
        h.StepSeconds(0.3);
        EXPECT_TRUE(IconShown(c)) << "at " << seconds << " s";
        EXPECT_TRUE(UiDriver::Find(Icon(c) + "/texiao")->activeSelf());
    }
    // Taps the icon and waits for its offer.
    bool OpenOffer(const BoostCase& c) {
        if (!Click(Icon(c))) return false;
        for (int frames = 0; frames < 20 && !PanelNamed(c.offer); ++frames) h.Step();
        h.Step();
        return PanelNamed(c.offer) != nullptr;
    }
    // Up to the frame the video's answer comes in.
    void StepUntilAnswered(const BoostCase& c, int startedBefore) {
        for (int frames = 0; frames < 60 && heard.*c.started == startedBefore && PanelNamed(c.offer); ++frames) h.Step();
    }
    static std::vector<float> PrisonerSpeeds() {
        std::vector<float> speeds;
        for (Prisoner* p : engine::GameObject::FindObjectsOfType<Prisoner>())
            if (p->agent) speeds.push_back(p->agent->speed);
        return speeds;
    }
};

TEST_F(BoostTest, EachBoostFromItsOfferToItsEndAndTheIconsReturn) {
    // Both icons start their cool-down with the scene: each shows 59 s after it.
    ExpectIconAfter(kBoosts[0], 59.0);
    EXPECT_TRUE(IconShown(kBoosts[1]));

    for (const BoostCase& c : kBoosts) {
        SCOPED_TRACE(c.icon);
        ASSERT_TRUE(OpenOffer(c));
        EXPECT_EQ(UiDriver::TextOf(Mid(std::string(c.offer) + "/bg/txt_title")).empty(), false);
        const int started = heard.*c.started;
        ASSERT_TRUE(Click(Mid(std::string(c.offer) + "/bg/btn_ads")));
        StepUntilAnswered(c, started);
        h.Step();  // the icon takes the boost in its next frame
        EXPECT_EQ(heard.*c.started, started + 1);
        EXPECT_EQ(PanelNamed(c.offer), nullptr);
        EXPECT_FALSE(Timer(c)->thisbutton->interactable) << "no second offer while it runs";
        EXPECT_TRUE(IconShown(c));

        engine::Transform* inEffect = UiDriver::Find(Icon(c) + "/TurnoffLater")->transform();
        EXPECT_EQ(UiDriver::TextOf(Icon(c) + "/TurnoffLater"), c.inEffect);
        EXPECT_EQ(inEffect->localScale, glm::vec3(1.0f));
        h.StepSeconds(1.05);
        EXPECT_EQ(UiDriver::TextOf(Icon(c) + "/textDaojishi"), "01:59");
        EXPECT_EQ(inEffect->localScale, glm::vec3(1.0f));
        h.StepSeconds(0.5);
        EXPECT_EQ(inEffect->localScale, glm::vec3(0.0f)) << "the in-effect label shows 1.5 s";

        // 119 s after the start: the end, once, and the icon hides.
        h.StepSeconds(118.1 - 1.55);
        EXPECT_EQ(UiDriver::TextOf(Icon(c) + "/textDaojishi"), "00:02");
        h.StepSeconds(0.8);
        EXPECT_EQ(heard.*c.ended, 0);
        h.StepSeconds(0.2);
        EXPECT_EQ(heard.*c.ended, 1);
        EXPECT_EQ(UiDriver::TextOf(Icon(c) + "/textDaojishi"), "00:01") << "the last second shown";
        EXPECT_FALSE(IconShown(c));
        EXPECT_FALSE(UiDriver::Find(Icon(c) + "/textDaojishi")->activeSelf());
        // The next cool-down starts in the frame after the end.
        ExpectIconAfter(c, 59.0 - 0.15);
        EXPECT_TRUE(Timer(c)->thisbutton->interactable);
        h.StepSeconds(200);
        EXPECT_EQ(heard.*c.ended, 1) << "one end per boost";
        if (*c.pressToken) EXPECT_EQ(engine::Analytics::Count(c.pressToken), 1u);
        if (*c.watchedToken) EXPECT_EQ(engine::Analytics::Count(c.watchedToken), 1u);
    }
    EXPECT_EQ(heard.adsWatched, 2);
    EXPECT_EQ(UnexpectedErrors(), 0u) << h.LogText();
}

// A prison with room for every car: six check points and all the cells.
class BoostInALargePrisonTest : public BoostTest {
protected:
    BoostInALargePrisonTest() { lateGame = true; }
};

// Both boosts at once, as the prison feels them: while double prisoners runs every car that
// parks brings 6, while the speed-up runs every prisoner walks at 4; after the ends, 3 and 2.
TEST_F(BoostInALargePrisonTest, ThePrisonFeelsBothBoostsWhileTheyRun) {
    ExpectIconAfter(kBoosts[0], 59.0);
    for (const BoostCase& c : kBoosts) {
        ASSERT_TRUE(OpenOffer(c));
        const int started = heard.*c.started;
        ASSERT_TRUE(Click(Mid(std::string(c.offer) + "/bg/btn_ads")));
        StepUntilAnswered(c, started);
        ASSERT_EQ(heard.*c.started, started + 1) << c.icon;
    }
    carLoads.clear();
    std::vector<float> speeds;
    for (int s = 0; s < 110; ++s) {
        h.StepSeconds(1);
        for (float v : PrisonerSpeeds()) speeds.push_back(v);
    }
    ASSERT_EQ(heard.prisonCountNor + heard.gameSpeedNor, 0);
    ASSERT_FALSE(carLoads.empty()) << "no car parked in the boost";
    EXPECT_EQ(std::count(carLoads.begin(), carLoads.end(), 6), static_cast<long>(carLoads.size()));
    ASSERT_FALSE(speeds.empty());
    EXPECT_EQ(std::count(speeds.begin(), speeds.end(), Prisoner::kFastWalkSpeed), static_cast<long>(speeds.size()));

    h.StepSeconds(15);
    ASSERT_EQ(heard.prisonCountNor, 1);
    ASSERT_EQ(heard.gameSpeedNor, 1);
    carLoads.clear();
    speeds.clear();
    for (int s = 0; s < 120; ++s) {
        h.StepSeconds(1);
        for (float v : PrisonerSpeeds()) speeds.push_back(v);
    }
    ASSERT_FALSE(carLoads.empty());
    EXPECT_EQ(std::count(carLoads.begin(), carLoads.end(), 3), static_cast<long>(carLoads.size()));
    ASSERT_FALSE(speeds.empty());
    EXPECT_EQ(std::count(speeds.begin(), speeds.end(), Prisoner::kWalkSpeed), static_cast<long>(speeds.size()));
    EXPECT_EQ(UnexpectedErrors(), 0u) << h.LogText();
}

// An unfinished or missing video leaves the offer open and the icon as it was; a refusal hides
// the icon and starts the cool-down again from its full length.
TEST_F(BoostTest, AnUnfinishedVideoChangesNothingAndARefusalRestartsTheCoolDown) {
    ExpectIconAfter(kBoosts[0], 59.0);
    for (const BoostCase& c : kBoosts) {
        SCOPED_TRACE(c.icon);
        ASSERT_TRUE(OpenOffer(c));
        for (Answer a : {Answer::ClosedEarly, Answer::NoAnswer, Answer::NoVideo}) {
            SCOPED_TRACE(AnswerName(a));
            SetAnswer(a);
            ASSERT_TRUE(Click(Mid(std::string(c.offer) + "/bg/btn_ads")));
            WaitForAnswer();
            EXPECT_NE(PanelNamed(c.offer), nullptr);
            EXPECT_EQ(heard.*c.started, 0);
            EXPECT_EQ(Timer(c)->turnoffLater, TransportPrisoner_Type::start_now);
            EXPECT_TRUE(Timer(c)->thisbutton->interactable);
            if (a == Answer::NoVideo) EXPECT_TRUE(TipShows("No ads Temporarily, please try later!"));
        }
        ASSERT_TRUE(Click(Mid(std::string(c.offer) + "/bg/btn_turnoff")));
        EXPECT_EQ(PanelNamed(c.offer), nullptr);
        EXPECT_FALSE(IconShown(c));
        ExpectIconAfter(c, 59.0);
    }
    EXPECT_EQ(heard.adsWatched, 0);
    EXPECT_EQ(engine::Analytics::Count("49ky83"), 3u);
    EXPECT_EQ(engine::Analytics::Count("hm3yz9"), 0u);
}

}  // namespace
}  // namespace uitest
