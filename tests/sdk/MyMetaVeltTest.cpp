// The advertising bridge: requests, the two answer channels answer by answer, and the promise
// that every request is answered once, later, and never to a panel that is gone.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Analytics.h"
#include "engine/SceneManager.h"
#include "tests/sdk/BridgeScene.h"

using namespace sdktest;
using engine::GameObject;

namespace {

// ---------------------------------------------------------------- asking

TEST(CheckHasVideo, OnlyAVideoCanBeReadyAndOnlyWhenTheHostSaysExactlyTrue) {
    // By default the scene's host reports a video as ready, so the first answer is true without
    // further setup.
    BridgeScene s;
    EXPECT_TRUE(MyMetaVelt::Instance->CheckHasVideo(VTYPE::VIDEO));
    EXPECT_EQ(s.h.LogCount("Velt检查视频 Type = Video, has = True"), 1u);
    EXPECT_EQ(s.host->calls(), (std::vector<std::string>{"SdkHasVideo()"})) << "asked without a placement";

    s.host->availableByDefault = false;
    EXPECT_FALSE(MyMetaVelt::Instance->CheckHasVideo(VTYPE::VIDEO));
    EXPECT_EQ(s.h.LogCount("Velt检查视频 Type = Video, has = False"), 1u);

    // These two kinds get false without a host call being checked; the log shows which type code
    // each one sent instead.
    EXPECT_FALSE(MyMetaVelt::Instance->CheckHasVideo(VTYPE::INTERSTITIAL));
    EXPECT_FALSE(MyMetaVelt::Instance->CheckHasVideo(VTYPE::BANNER));
    EXPECT_EQ(s.h.LogCount("invokeMeta type = 1048584", true), 1u);
    EXPECT_EQ(s.h.LogCount("invokeMeta type = 5", true), 1u);
    // The cast makes a kind outside the three used above. Errors are counted over the whole scene,
    // so the 2 is a total for every call so far.
    EXPECT_FALSE(MyMetaVelt::Instance->CheckHasVideo(static_cast<VTYPE>(7)));
    EXPECT_EQ(s.h.ErrorCount(), 2u) << "an unknown kind is not even asked";
}

// Follows one request through the whole round trip: the readiness question, the show call, the
// host's own answer about a second later and the panel's callback.
TEST(ShowVideo, AVideoIsReportedAskedForByPlacementShownAndItsAnswerLogged) {
    BridgeScene s(DesktopAdHost::Mode::Complete);
    Panel* panel = s.NewPanel();
    // Drops what building the scene and panel logged, so the captured text starts with the
    // request.
    engine::Debug::ClearCaptured();
    s.Request(panel, VTYPE::VIDEO, TavoAndroidSdkParam::AD_ADDPRISONER);
    EXPECT_EQ(s.host->calls(), (std::vector<std::string>{"SdkHasVideo(ad_addprisoner)", "SdkShowVideo(ad_addprisoner)"}));
    s.h.StepSeconds(1.2);
    EXPECT_EQ(panel->answers, (std::vector<bool>{true}));

    // Serves as both filter and expected result, so the order here is the order in which the
    // bridge must log.
    const std::vector<std::string> lines = {
        "analytics: wrmqnd",
        "javaobj=False",
        "getFromJavaSdk=False",
        "getFromJavaSdk=true",
        "invokeNative done! ret : true+ad_addprisoner",
        "Velt展示视频 Type = Video, has = True, callback=VideoWatchedCallBack",
        "CallMethodNoReturn,args=ad_addprisoner",
        "CallMethodNoReturn end",
        "TAVO_SHOW_VIDEO = ad_addprisoner",
        "velt输出 ： mmmmmmmsg = 2097154,true",
        "from sdk velt输出 ： type = 2097154, msg = true",
        "激励视频播放完毕",
    };
    // Keeps only captured lines equal to a listed one. Unrelated log lines are therefore ignored,
    // while a listed line that is missing, repeated or out of order fails the comparison.
    std::vector<std::string> seen;
    for (const auto& l : engine::Debug::Captured())
        if (std::find(lines.begin(), lines.end(), l.text) != lines.end()) seen.push_back(l.text);
    EXPECT_EQ(seen, lines) << s.h.LogText();
}

TEST(ShowVideo, VideosAndInterstitialsAreReportedBannersAreNot) {
    BridgeScene s;
    Panel* panel = s.NewPanel();
    s.Request(panel, VTYPE::VIDEO);
    s.Request(panel, VTYPE::INTERSTITIAL);
    s.Request(panel, VTYPE::BANNER);
    // Three requests but two reports: the banner adds none. Both other kinds share the same event
    // name.
    EXPECT_EQ(engine::Analytics::Count("wrmqnd"), 2u);
    EXPECT_EQ(s.h.LogCount("Velt展示视频 Type = Interstitial, has = False"), 1u);
    EXPECT_EQ(s.h.LogCount("Velt展示视频 Type = Banner, has = False"), 1u);
    EXPECT_EQ(s.host->calls(), (std::vector<std::string>{"SdkHasVideo(ad_salesman)", "SdkShowVideo(ad_salesman)"}))
        << "interstitials and banners never reach the Android side";
}

// ---------------------------------------------------------------- answers

TEST(Answers, EachAnswerCallsTheWaitingRequestAtMostOnceAndMalformedOnesChangeNothing) {
    // One scenario: the messages in delivery order, the flags the panel must receive in order, and
    // the total of errors logged. An empty called list means the request was never answered.
    struct Case {
        const char* what;
        std::vector<std::pair<Channel, std::string>> answers;
        std::vector<bool> called;
        size_t errors;
    };
    const Channel M = Channel::MetaVelt, T = Channel::TavoSdkGameObj;
    // The channels split text differently. For "2097154,true,x" the first reads the flag as
    // "true,x", which is neither true nor false, so nobody is called; the second takes only "true"
    // and answers. Where a bad message is followed by a good one, the good one proves the request
    // was still waiting.
    const Case cases[] = {
        {"completed", {{M, "2097154,true"}}, {true}, 0},
        {"closed early", {{M, "2097154,false"}}, {false}, 0},
        {"second channel", {{T, "2097154,true"}}, {true}, 0},
        {"an interstitial's code answers a video too", {{M, "1048585,false"}}, {false}, 0},
        {"repeated: the second finds nobody", {{M, "2097154,true"}, {T, "2097154,true"}}, {true}, 0},
        {"the has-code only logs", {{M, "2097153,true"}}, {}, 0},
        {"an unknown flag leaves the request waiting", {{M, "2097154,maybe"}, {M, "2097154,true"}}, {true}, 0},
        {"first channel: the flag is all after the first comma", {{M, "2097154,true,x"}}, {}, 0},
        {"second channel: the flag is the second field", {{T, "2097154,true,x"}}, {true}, 0},
        {"no comma", {{M, "2097154"}, {M, "2097154,true"}}, {true}, 1},
        {"no second field", {{T, "2097154"}, {T, "2097154,false"}}, {false}, 1},
        {"a code that is no number", {{M, "video,true"}, {T, "0x200002,true"}, {M, ",true"}}, {}, 3},
        {"a code out of range", {{M, "99999999999,true"}}, {}, 1},
        {"empty", {{M, ""}, {T, ""}}, {}, 2},
        {"white space around the code is fine", {{M, " 2097154 ,true"}}, {true}, 0},
    };
    // A fresh scene for each case keeps a request left waiting, and the error count, from leaking
    // into the next.
    for (const Case& c : cases) {
        BridgeScene s;
        Panel* panel = s.NewPanel();
        s.Request(panel);
        for (const auto& [channel, text] : c.answers) s.Answer(channel, text);
        // Extra frames give a second, unwanted call time to show up before the comparison.
        s.h.Step(3);
        EXPECT_EQ(panel->answers, c.called) << c.what;
        EXPECT_EQ(s.h.ErrorCount(), c.errors) << c.what << "\n" << s.h.LogText();
    }
}

// The same answer passes through both the channel's own log lines and the common result line, here
// the one for a video not watched to its end.
TEST(Answers, TheSecondChannelAddsItsOwnLogLine) {
    BridgeScene s;
    s.Request(s.NewPanel());
    s.Answer(Channel::TavoSdkGameObj, "2097154,false");
    EXPECT_EQ(s.h.LogCount("from sdk,str=2097154,false"), 1u);
    EXPECT_EQ(s.h.LogCount("激励视频没有播放完毕"), 1u);
    EXPECT_EQ(s.h.LogCount("from sdk,Deal2MetaCallbackAndroid"), 1u);
}

TEST(Answers, AMissingAnswerLeavesTheRequestWaitingUntilTheNextRequest) {
    BridgeScene s;
    Panel* first = s.NewPanel();
    s.Request(first);
    // There is no timeout: half a minute passes and the callback is still held, so a late answer
    // could still use it.
    s.h.StepSeconds(30);
    EXPECT_TRUE(first->answers.empty());
    EXPECT_TRUE(static_cast<bool>(MyMetaVelt::Instance->videoWatchedCallback));
}

// An answer carries only a code and a flag, nothing that names its request, so it goes to
// whichever callback is held when it arrives.
TEST(Answers, ALateAnswerGoesToTheRequestWaitingWhenItArrives) {
    BridgeScene s;
    Panel* first = s.NewPanel();
    Panel* second = s.NewPanel();
    s.Request(first);
    s.h.Step(5);
    s.Request(second);
    s.Answer(Channel::MetaVelt, "2097154,true");  // meant for the first
    // This false comes from being replaced by the second request, not from the host's message.
    EXPECT_EQ(first->answers, (std::vector<bool>{false}));
    EXPECT_EQ(second->answers, (std::vector<bool>{true}));
}

// ---------------------------------------------------------------- mends

TEST(Mends, ARequestThatFindsNoVideoIsAnsweredNotCompletedInTheNextFrame) {
    BridgeScene s;
    // Only this placement is turned off; the others keep the default.
    s.host->SetAvailable(TavoAndroidSdkParam::AD_Double, false);
    Panel* panel = s.NewPanel();
    // Taken before the request, so the answer's frame can be compared exactly: asked in frame n,
    // answered in n + 1.
    const int64_t asked = engine::Time::frameCount();
    s.Request(panel, VTYPE::VIDEO, TavoAndroidSdkParam::AD_Double);
    EXPECT_TRUE(panel->answers.empty()) << "never inside the call";
    // The callback is given up at once although the panel hears of it a frame later. A host answer
    // in between therefore cannot reach it and answer the panel twice.
    EXPECT_FALSE(static_cast<bool>(MyMetaVelt::Instance->videoWatchedCallback));
    EXPECT_EQ(s.host->calls(), (std::vector<std::string>{"SdkHasVideo(ad_doublereward)"})) << "nothing shown";
    s.h.Step();
    EXPECT_EQ(panel->answers, (std::vector<bool>{false}));
    EXPECT_EQ(panel->answeredInFrame, (std::vector<int64_t>{asked + 1}));
    s.Answer(Channel::MetaVelt, "2097154,true");
    EXPECT_EQ(panel->answers, (std::vector<bool>{false})) << "a stray answer finds nobody";
}

TEST(Mends, ANewRequestFirstAnswersTheOneItReplacesNotCompleted) {
    // In this mode the host answers shows by itself, so no answer is sent by hand here.
    BridgeScene s(DesktopAdHost::Mode::Complete);
    Panel* first = s.NewPanel();
    Panel* second = s.NewPanel();
    s.Request(first);
    s.Request(second);
    EXPECT_TRUE(first->answers.empty()) << "never inside the call";
    s.h.Step();
    EXPECT_EQ(first->answers, (std::vector<bool>{false}));
    // Long enough for the host's answer. The first one to arrive uses up the second panel's
    // callback, so anything sent for the other show finds none and the list holds a single true.
    s.h.StepSeconds(1.2);
    EXPECT_EQ(first->answers, (std::vector<bool>{false}));
    EXPECT_EQ(second->answers, (std::vector<bool>{true})) << "the first show's answer goes to the one waiting";
}

TEST(Mends, WithoutAHostActivityTheBridgeLogsAndAnswersNoVideo) {
    BridgeScene s(DesktopAdHost::Mode::None, /*withHost=*/false);
    EXPECT_FALSE(MyMetaVelt::Instance->CheckHasVideo(VTYPE::VIDEO));
    Panel* panel = s.NewPanel();
    s.Request(panel);
    s.h.Step();
    EXPECT_EQ(panel->answers, (std::vector<bool>{false}));
    // One from the direct check and one from the request's own check; the request stops there and
    // never tries to show.
    EXPECT_EQ(s.h.LogCount("javaobj=True"), 2u);
    EXPECT_EQ(s.h.LogCount("SdkUtil: no host activity, SdkHasVideo not called"), 2u);
    EXPECT_EQ(s.h.ErrorCount(), 0u);
    // Calls the lower layer directly, since a request without a ready video does not get as far as
    // showing. A missing activity yields an empty string, not an error.
    EXPECT_EQ(MetaVelt::invokeMeta(MetaVelt::TAVO_SHOW_VIDEO, "ad_salesman"), "");
    EXPECT_EQ(s.h.LogCount("SdkUtil: no host activity, SdkShowVideo not called"), 1u);
}

// Runs `once` in its next per-frame step, as a button handler runs inside a frame.
struct InFrame : engine::Component {
    std::function<void()> once;
    void Update() override {
        if (!once) return;
        // Taken out and cleared before the call, so it runs once and may set a new function while
        // running. The explicit null is needed because a moved-from std::function has an
        // unspecified value.
        auto f = std::move(once);
        once = nullptr;
        f();
    }
};

TEST(Mends, AnAnswerNeverReachesAPanelThatIsGone) {
    // A way for an answer to come due after the panel has closed. The "no video found" case needs
    // no action, because the request itself already scheduled its answer.
    struct Way {
        const char* what;
        bool videoReady;
        std::function<void(BridgeScene&)> answer;
    };
    const Way ways[] = {
        {"the host's answer", true, [](BridgeScene& s) { s.Answer(Channel::MetaVelt, "2097154,true"); }},
        {"no video found", false, [](BridgeScene& s) {}},
        {"replaced by a newer request", true, [](BridgeScene& s) { s.Request(s.NewPanel()); }},
    };
    for (const Way& w : ways) {
        BridgeScene s;
        s.host->availableByDefault = w.videoReady;
        Panel* panel = s.NewPanel();
        // Kept on the test's stack because the panel's own list of answers cannot be read once the
        // panel is destroyed.
        int calls = 0;
        // The panel asks and closes in the same frame: it is gone at the end of it.
        panel->gameObject()->AddComponent<InFrame>()->once = [panel, &calls] {
            // The panel is passed along with the lambda as the callback's owner; the lambda itself
            // touches only the counter, so a wrongly made call is counted instead of crashing.
            MyMetaVelt::Instance->ShowVideo(VTYPE::VIDEO, VideoWatchedCallBack(panel, [&calls](bool) { ++calls; }),
                                            TavoAndroidSdkParam::D_INSTITUTE);
            engine::Destroy(panel->gameObject());
        };
        // Runs the request and the destruction in one frame; the panel pointer must not be used
        // after this.
        s.h.Step();
        w.answer(s);
        s.h.Step(2);
        EXPECT_EQ(calls, 0) << w.what;
        EXPECT_EQ(s.h.ErrorCount(), 0u) << w.what << "\n" << s.h.LogText();
    }
}

// ---------------------------------------------------------------- the bridge object

TEST(BridgeObject, TheStartScenesBridgeSurvivesSceneLoadsAndASecondOneGoesAway) {
    // Uses the plain harness, because the bridge under test has to come from the loaded scene.
    Harness h;
    h.LoadScene("Start");
    MyMetaVelt* first = MyMetaVelt::Instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, "MetaVelt");
    // Loading the scene again brings a second bridge, which has to give way to the first.
    h.LoadScene("Start");
    h.Step();
    h.LoadScene("Game");
    h.Step();
    EXPECT_EQ(MyMetaVelt::Instance.get(), first);
    size_t bridges = 0;
    // The engine's list can hold empty or destroyed entries, so those are skipped before counting.
    for (const auto& o : h.engine().objects())
        if (o && !o->destroyed() && o->GetComponent<MyMetaVelt>()) ++bridges;
    EXPECT_EQ(bridges, 1u);
    EXPECT_EQ(GameObject::Find("MetaVelt"), first->gameObject());
}

}  // namespace
