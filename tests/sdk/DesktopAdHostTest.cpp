// The desktop stand-in for the Android side: availability by placement, one answer per show,
// later, by its mode; scripted answers for the malformed cases.
#include <gtest/gtest.h>

#include "tests/sdk/BridgeScene.h"

using namespace sdktest;
using Mode = DesktopAdHost::Mode;

namespace {

TEST(DesktopAdHost, AnswersEachShowOnceAfterItsDelayByMode) {
    struct Case {
        const char* text;
        Channel channel;
        std::vector<bool> answers;
    };
    // The rows cross the modes with the two answer channels. An empty list means the panel must
    // hear nothing, so the same comparisons also prove silence.
    const Case cases[] = {
        {"complete", Channel::MetaVelt, {true}},
        {"early", Channel::MetaVelt, {false}},
        {"none", Channel::MetaVelt, {}},
        {"complete", Channel::TavoSdkGameObj, {true}},
        {"early", Channel::TavoSdkGameObj, {false}},
    };
    for (const Case& c : cases) {
        std::optional<Mode> mode = DesktopAdHost::ParseMode(c.text);
        ASSERT_TRUE(mode) << c.text;
        BridgeScene s(*mode);
        s.host->channel = c.channel;
        s.host->answerDelaySeconds = 2.0f;
        Panel* panel = s.NewPanel();
        s.Request(panel);
        // With a delay of 2.0 s, the checks fall at 1.9 s, at 2.2 s and at 7.2 s, the last to
        // catch a repeated answer.
        s.h.StepSeconds(1.9);
        EXPECT_TRUE(panel->answers.empty()) << c.text << ": not before the delay";
        s.h.StepSeconds(0.3);
        EXPECT_EQ(panel->answers, c.answers) << c.text;
        s.h.StepSeconds(5);
        EXPECT_EQ(panel->answers, c.answers) << c.text << ": one answer only";
    }
    EXPECT_FALSE(DesktopAdHost::ParseMode("always"));
}

TEST(DesktopAdHost, AvailabilityIsByPlacement) {
    BridgeScene s(Mode::Complete);
    s.host->SetAvailable(TavoAndroidSdkParam::AD_SALESMAN, false);
    EXPECT_TRUE(MyMetaVelt::Instance->CheckHasVideo(VTYPE::VIDEO)) << "asked without a placement";
    Panel* salesman = s.NewPanel();
    Panel* lab = s.NewPanel();
    s.Request(salesman, VTYPE::VIDEO, TavoAndroidSdkParam::AD_SALESMAN);
    // Lets the refusal arrive by itself: a request still waiting is answered false when another
    // comes, which would look the same here.
    s.h.Step();
    s.Request(lab, VTYPE::VIDEO, TavoAndroidSdkParam::D_INSTITUTE);
    s.h.StepSeconds(1.2);
    EXPECT_EQ(salesman->answers, (std::vector<bool>{false})) << "no video: answered not completed";
    EXPECT_EQ(lab->answers, (std::vector<bool>{true}));
    // The order counts too. The first entry is the query without a placement; each request then
    // asks for its own placement, and only the available one goes on to a show.
    EXPECT_EQ(s.host->calls(), (std::vector<std::string>{"SdkHasVideo()", "SdkHasVideo(ad_salesman)",
                                                         "SdkHasVideo(d_institute)", "SdkShowVideo(d_institute)"}));
}

TEST(DesktopAdHost, AScriptedAnswerTakesTheModesPlaceOnce) {
    BridgeScene s(Mode::Complete);
    Panel* panel = s.NewPanel();
    s.host->SetNextAnswer("2097154");  // malformed: no flag
    s.Request(panel);
    s.h.StepSeconds(1.2);
    // Without a comma the text yields no answer at all, not even false, so the request stays open
    // for the next step.
    EXPECT_TRUE(panel->answers.empty());
    EXPECT_EQ(s.h.LogCount("answer without a comma", true), 1u);

    s.Request(panel);  // the first, still waiting, is answered not completed
    s.h.StepSeconds(1.2);
    // False closes the first request when the second arrives; true is the Complete mode's own
    // answer. Had the scripted text been kept, the second request would have stayed unanswered.
    EXPECT_EQ(panel->answers, (std::vector<bool>{false, true}));
}

}  // namespace
