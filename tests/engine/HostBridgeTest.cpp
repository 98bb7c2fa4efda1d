// The host bridge: the activity read at every call, and host messages delivered by object name
// and method on the main thread between frames.
#include <gtest/gtest.h>

#include <thread>

#include "engine/HostBridge.h"
#include "tests/engine/Probes.h"
#include "tests/support/Harness.h"

using engine::GameObject;
using engine::HostBridge;

namespace {

// Notes its updates and messages under a label, so a trace shows which listener was called and in
// what order.
class Listener : public engine::Component {
public:
    explicit Listener(std::string label = "listener") : label(std::move(label)) {}
    std::string label;
    // Set at each delivery, so a test can compare it with its own thread, which is the one that
    // steps the engine.
    std::thread::id deliveredOn;
    // The registration names a type and a method, not an object, so the bridge has to find the
    // receiving components itself when a message comes.
    void Awake() override { HostBridge::RegisterHandler<Listener, &Listener::OnAnswer>("OnAnswer"); }
    void Update() override { probes::Note(label + ".Update"); }
    void OnAnswer(const std::string& text) {
        deliveredOn = std::this_thread::get_id();
        // Noted before the throw, so the trace shows the delivery even when the handler fails.
        probes::Note(label + " got " + text);
        if (text == "throw") throw std::runtime_error("listener broke");
    }
};
// Takes the base's messages through the base's registration.
class LoudListener : public Listener {
public:
    using Listener::Listener;
};

class HostBridgeTest : public ::testing::Test {
protected:
    // The trace is shared between tests; taking it empties it, so nothing from an earlier test
    // remains.
    HostBridgeTest() { probes::Take(); }
    Harness h;
};

TEST_F(HostBridgeTest, AMessageArrivesAtTheStartOfTheNextFrameNeverInsideTheSend) {
    auto* l = GameObject::Create("Receiver")->AddComponent<Listener>();
    h.Step();
    // Drops the notes of the first frame, so that only what the message causes is compared.
    probes::Take();
    HostBridge::SendMessage("Receiver", "OnAnswer", "2097154,true");
    EXPECT_TRUE(probes::Take().empty());
    h.Step();
    // The message comes before Update in the same frame, so a component already knows the answer
    // when it updates.
    EXPECT_EQ(probes::Take(), (probes::Trace{"listener got 2097154,true", "listener.Update"}));
    EXPECT_EQ(l->deliveredOn, std::this_thread::get_id());
}

TEST_F(HostBridgeTest, AMessageSentFromTheHostsOwnThreadRunsOnTheMainThread) {
    auto* l = GameObject::Create("Receiver")->AddComponent<Listener>();
    std::thread host([] { HostBridge::SendMessage("Receiver", "OnAnswer", "from afar"); });
    // Joined before the step, so the message is surely queued when the frame starts and the test
    // does not depend on timing.
    host.join();
    h.Step();
    EXPECT_EQ(probes::Only(probes::Take(), "listener got"), (probes::Trace{"listener got from afar"}));
    EXPECT_EQ(l->deliveredOn, std::this_thread::get_id());
}

// Three objects share the name. The first is inactive and is passed over, the second gets the
// message, and the third is never asked. On the second object both listeners hear it, and the
// component between them, which has no handler, is skipped.
TEST_F(HostBridgeTest, TheFirstActiveObjectOfThatNameHearsItOnEveryComponentThatTakesIt) {
    GameObject* hidden = GameObject::Create("Receiver");
    hidden->AddComponent<Listener>("hidden");
    hidden->SetActive(false);
    GameObject* shown = GameObject::Create("Receiver");
    shown->AddComponent<Listener>("first");
    shown->AddComponent<probes::Idle>();
    shown->AddComponent<LoudListener>("second");
    GameObject::Create("Receiver")->AddComponent<Listener>("later twin");
    h.Step();
    probes::Take();

    // Both messages are queued before one step: the first must reach every component before the
    // second begins, whatever the handlers throw.
    HostBridge::SendMessage("Receiver", "OnAnswer", "throw");
    HostBridge::SendMessage("Receiver", "OnAnswer", "hello");
    h.Step();
    probes::Trace got;
    for (const auto& t : probes::Take())
        if (t.find(" got ") != std::string::npos) got.push_back(t);
    EXPECT_EQ(got, (probes::Trace{"first got throw", "second got throw", "first got hello", "second got hello"}))
        << "a broken handler ends only its own call";
    // One log entry for each of the two listeners that threw.
    EXPECT_EQ(h.LogCount("listener broke", true), 2u);
}

TEST_F(HostBridgeTest, AMessageWithNoObjectOrNoHandlerIsLoggedAndDropped) {
    GameObject::Create("Receiver")->AddComponent<Listener>();
    h.Step();
    HostBridge::SendMessage("Nobody", "OnAnswer", "x");
    HostBridge::SendMessage("Receiver", "OnQuit", "x");
    h.Step();
    EXPECT_EQ(h.LogCount("no active object named \"Nobody\""), 1u);
    EXPECT_EQ(h.LogCount("\"Receiver\" has no handler for it"), 1u);
    // Undeliverable messages are logged, but not as errors.
    EXPECT_EQ(h.ErrorCount(), 0u);
}

// Keeps each call as "method(first argument)"; further arguments are not recorded.
class RecordingActivity : public engine::HostActivity {
public:
    std::vector<std::string> calls;
    std::string CallWithResult(const std::string& method, const std::vector<std::string>& args) override {
        calls.push_back(method + "(" + (args.empty() ? "" : args[0]) + ")");
        return "answer";
    }
    void Call(const std::string& method, const std::vector<std::string>& args) override {
        calls.push_back(method + "(" + (args.empty() ? "" : args[0]) + ")");
    }
};

TEST(HostActivity, IsNoneUntilInstalledReadAnewAndGoneWithTheEngine) {
    // Shared with the bridge, so the recorded calls can still be read after the engine has gone.
    auto activity = std::make_shared<RecordingActivity>();
    {
        Harness h;
        EXPECT_EQ(HostBridge::currentActivity(), nullptr);
        HostBridge::SetCurrentActivity(activity);
        EXPECT_EQ(HostBridge::currentActivity()->CallWithResult("SdkHasVideo", {"ad_salesman"}), "answer");
        HostBridge::SetCurrentActivity(nullptr);
        EXPECT_EQ(HostBridge::currentActivity(), nullptr);
        // Installed again on purpose: the harness must end with an activity in place, or the check
        // on the next one would prove nothing.
        HostBridge::SetCurrentActivity(activity);
    }
    Harness fresh;
    EXPECT_EQ(HostBridge::currentActivity(), nullptr) << "a fresh launch starts without the old host";
    EXPECT_EQ(activity->calls, (std::vector<std::string>{"SdkHasVideo(ad_salesman)"}));
}

}  // namespace
