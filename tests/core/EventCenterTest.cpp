/*
 * Pins how EventCenter stores, calls and drops listeners: each event key holds an ordered list of
 * callbacks of a single type, and the key goes with its last listener. The listeners append a text
 * to the shared calls log, and the tests compare that log with the expected order. Listener::then
 * lets a test add, remove, broadcast again or throw while a broadcast is under way. The listener
 * table outlives a single test, so the fixture runs the engine's reset hooks before and after each
 * one.
 */
#include "core/EventCenter.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ResetHooks.h"

// A payload class passed by pointer, as the walkers are.
struct TestWalker {
    int id = 0;
};

namespace {

// One log for all kinds of listener, so it shows the order across objects. SetUp clears it, and
// tests with several phases clear it again between them.
std::vector<std::string> calls;

struct Listener {
    explicit Listener(std::string n) : name(std::move(n)) {}

    std::string name;
    std::function<void()> then;  // runs after the call is recorded

    // The entry is written before then runs. Entries of a nested broadcast therefore follow it,
    // and a listener that throws has still left its mark.
    void Record(const std::string& text) {
        calls.push_back(text);
        if (then) then();
    }
    void OnNone() { Record(name); }
    void OnInt(int v) { Record(name + ":" + std::to_string(v)); }
    void OnPair(int a, int b) { Record(name + ":" + std::to_string(a) + "," + std::to_string(b)); }
    // Keeps the address of the payload, so a test can tell whether the sender's own object
    // arrived. The pointer is good only as long as that object lives.
    void OnMoney(const BigInteger& v) {
        lastMoney = &v;
        Record(name + ":" + BigToString(v));
    }
    void OnMoneyCopy(BigInteger v) { Record(name + ":" + BigToString(v)); }
    void OnWalker(TestWalker* w) { Record(name + ":w" + std::to_string(w->id)); }
    void OnFive(int a, bool b, float c, double d, const BigInteger& e) {
        Record(fmt::format("{}:{},{},{},{},{}", name, a, b, c, d, BigToString(e)));
    }
    // Record is not const, so this writes to the log directly and does not run then.
    void OnNoneConst() const { calls.push_back(name + " const"); }

    const BigInteger* lastMoney = nullptr;
};

struct Base {
    virtual ~Base() = default;
    virtual void OnNone() { calls.push_back("base"); }
};
struct Derived : Base {
    void OnNone() override { calls.push_back("derived"); }
};

void FreeListener(int v) { calls.push_back("free:" + std::to_string(v)); }

// What the methods of a listener may look like for a given callback type.
static_assert(std::is_constructible_v<CallBack<BigInteger>, Listener*, decltype(&Listener::OnMoney)>);
// A method may take its payload by value and so make its own copy.
static_assert(std::is_constructible_v<CallBack<BigInteger>, Listener*, decltype(&Listener::OnMoneyCopy)>);
static_assert(std::is_constructible_v<CallBack<>, Listener*, decltype(&Listener::OnNoneConst)>);
// A non-const reference is refused, so a listener cannot take the payload in a form that lets it
// change the value for those after it.
static_assert(!std::is_constructible_v<CallBack<BigInteger>, Listener*, void (Listener::*)(BigInteger&)>);
// Parameter types must match exactly. An int would convert to long in a plain call, but such a
// method is still refused at compile time.
static_assert(!std::is_constructible_v<CallBack<int>, Listener*, void (Listener::*)(long)>);
static_assert(!std::is_constructible_v<CallBack<int>, Listener*, decltype(&Listener::OnPair)>);
static_assert(!std::is_constructible_v<CallBack<int>, Listener*, decltype(&Listener::OnNone)>);
// Deduction strips the const reference: a method taking const BigInteger& gives
// CallBack<BigInteger>, the same type a by-value method is registered under.
static_assert(std::is_same_v<decltype(CallBack(static_cast<Listener*>(nullptr), &Listener::OnMoney)),
                             CallBack<BigInteger>>);
static_assert(std::is_same_v<decltype(CallBack(static_cast<Listener*>(nullptr), &Listener::OnNone)), CallBack<>>);

// Runs the action and compares the whole error text. An exception of another type is not caught
// here and fails the test through GoogleTest.
template <class F>
void ExpectHubError(F&& action, const std::string& text) {
    try {
        action();
        ADD_FAILURE() << "no error, expected: " << text;
    } catch (const EventCenterError& e) {
        EXPECT_EQ(e.what(), text);
    }
}

class EventCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RunResetHooks();
        calls.clear();
    }
    // The listeners a and b are members of the fixture and die with it, so their pointers must
    // leave the table first.
    void TearDown() override { engine::RunResetHooks(); }

    Listener a{"a"};
    Listener b{"b"};
};

TEST_F(EventCenterTest, BroadcastWithoutListenersDoesNothing) {
    EventCenter::Broadcast(EventDefine::GameSpeedUp);
    // With no listener the key has no type yet, so a broadcast with or without a payload is
    // accepted.
    EventCenter::Broadcast<int>(EventDefine::PLLineBuild, 3);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventCenterTest, ListenersRunInOrderAddedAndDuplicatesTwice) {
    EventCenter::AddListener(EventDefine::PLLineBuild, CallBack<int>(&a, &Listener::OnInt));
    EventCenter::AddListener(EventDefine::PLLineBuild, CallBack<int>(&b, &Listener::OnInt));
    EventCenter::AddListener(EventDefine::PLLineBuild, CallBack<int>(&a, &Listener::OnInt));
    EventCenter::Broadcast<int>(EventDefine::PLLineBuild, 3);
    // Nothing merges equal entries: a was added twice and is called twice, at both of its places.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:3", "b:3", "a:3"}));

    // One removal takes the last equal entry and leaves the other.
    calls.clear();
    EventCenter::RemoveListener(EventDefine::PLLineBuild, CallBack<int>(&a, &Listener::OnInt));
    EventCenter::Broadcast<int>(EventDefine::PLLineBuild, 4);
    // The order shows which entry went. Had the first a been removed, the log would read b:4, a:4.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:4", "b:4"}));
}

TEST_F(EventCenterTest, RemovalMatchesTargetAndMethod) {
    EventCenter::AddListener(EventDefine::GameSpeedUp, CallBack<>(&a, &Listener::OnNone));
    EventCenter::AddListener(EventDefine::GameSpeedUp, CallBack<>(&b, &Listener::OnNone));

    // Another object of the same class, or another method of the same object: no match, no error.
    Listener other{"other"};
    // A callback that is not found is passed over quietly only because the key exists; with the
    // key missing, removal raises an error.
    EventCenter::RemoveListener(EventDefine::GameSpeedUp, CallBack<>(&other, &Listener::OnNone));
    EventCenter::RemoveListener(EventDefine::GameSpeedUp, CallBack<>(&a, &Listener::OnNoneConst));
    EventCenter::Broadcast(EventDefine::GameSpeedUp);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    // A value made anew from the same object and method removes it.
    calls.clear();
    EventCenter::RemoveListener(EventDefine::GameSpeedUp, CallBack<>(&a, &Listener::OnNone));
    EventCenter::Broadcast(EventDefine::GameSpeedUp);
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}

// Equality needs both the same object and the same method; removal depends on it, since callers
// build a new CallBack each time.
TEST_F(EventCenterTest, CallBackEquality) {
    Derived d;
    EXPECT_EQ(CallBack<>(&a, &Listener::OnNone), CallBack<>(&a, &Listener::OnNone));
    EXPECT_FALSE(CallBack<>(&a, &Listener::OnNone) == CallBack<>(&b, &Listener::OnNone));
    EXPECT_FALSE(CallBack<>(&a, &Listener::OnNone) == CallBack<>(&a, &Listener::OnNoneConst));
    EXPECT_EQ(CallBack<int>(&FreeListener), CallBack<int>(&FreeListener));
    // A free function has no object, so the target is null and the function alone decides
    // equality.
    EXPECT_EQ(CallBack<int>(&FreeListener).Target(), nullptr);
    EXPECT_EQ(CallBack<>(&d, &Base::OnNone), CallBack<>(&d, &Base::OnNone));
    EXPECT_FALSE(CallBack<>() == CallBack<>(&a, &Listener::OnNone));
    // A default-made callback is empty and tests as false, and it differs from one that is bound.
    EXPECT_FALSE(static_cast<bool>(CallBack<>()));
}

TEST_F(EventCenterTest, KeyIsGoneAfterItsLastListener) {
    EventCenter::AddListener(EventDefine::PLLineBuild, CallBack<int>(&a, &Listener::OnInt));
    EventCenter::RemoveListener(EventDefine::PLLineBuild, CallBack<int>(&a, &Listener::OnInt));

    EventCenter::Broadcast<int>(EventDefine::PLLineBuild, 1);
    // With the key gone a broadcast of any type is to nobody.
    EventCenter::Broadcast(EventDefine::PLLineBuild);
    EXPECT_TRUE(calls.empty());
    // Removing the same listener a second time is an error here, because the first removal took
    // the key along.
    ExpectHubError([&] { EventCenter::RemoveListener(EventDefine::PLLineBuild, CallBack<int>(&a, &Listener::OnInt)); },
                   "移除监听错误：没有事件码PLLineBuild");

    // The key's type went with it.
    EventCenter::AddListener(EventDefine::PLLineBuild, CallBack<>(&b, &Listener::OnNone));
    EventCenter::Broadcast(EventDefine::PLLineBuild);
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}

// Five misuses are tried against two keys of known type, then both keys are broadcast to show that
// the table is as it was.
TEST_F(EventCenterTest, TypeMismatchesRaiseTheirTextsAndChangeNothing) {
    EventCenter::AddListener(EventDefine::GameSpeedUp, CallBack<>(&a, &Listener::OnNone));
    EventCenter::AddListener(EventDefine::PLLineLvUp, CallBack<int, int>(&a, &Listener::OnPair));

    ExpectHubError([&] { EventCenter::AddListener(EventDefine::GameSpeedUp, CallBack<int>(&b, &Listener::OnInt)); },
                   "尝试为事件GameSpeedUp添加不同类型的委托，当前事件所对应的委托是CallBack，要添加的委托类型为CallBack<int>");
    // The number of payloads is part of the type: one int does not match a listener of two, and
    // neither does a broadcast without payload.
    ExpectHubError([&] { EventCenter::Broadcast<int>(EventDefine::PLLineLvUp, 1); },
                   "广播事件错误：事件PLLineLvUp对应委托具有不同的类型");
    ExpectHubError([&] { EventCenter::Broadcast(EventDefine::PLLineLvUp); },
                   "广播事件错误：事件PLLineLvUp对应委托具有不同的类型");
    ExpectHubError([&] { EventCenter::RemoveListener(EventDefine::PLLineLvUp, CallBack<int>(&a, &Listener::OnInt)); },
                   "移除监听错误：尝试为事件PLLineLvUp移除不同类型的委托，当前委托类型为CallBack<int, int>，要移除的委托类型为"
                   "CallBack<int>");
    ExpectHubError([&] { EventCenter::RemoveListener(EventDefine::KeyDown, CallBack<>(&a, &Listener::OnNone)); },
                   "移除监听错误：没有事件码KeyDown");
    // The refused broadcasts must fail before any listener has run.
    EXPECT_TRUE(calls.empty());

    EventCenter::Broadcast(EventDefine::GameSpeedUp);
    EventCenter::Broadcast<int, int>(EventDefine::PLLineLvUp, 2, 5);
    // Only a answers, so the refused CallBack<int> of b was not stored beside it.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a:2,5"}));
}

TEST_F(EventCenterTest, CallBackTypeNames) {
    EXPECT_EQ(CallBackTypeName<>(), "CallBack");
    EXPECT_EQ(CallBackTypeName<bool>(), "CallBack<bool>");
    EXPECT_EQ(CallBackTypeName<float>(), "CallBack<float>");
    EXPECT_EQ(CallBackTypeName<double>(), "CallBack<double>");
    EXPECT_EQ(CallBackTypeName<BigInteger>(), "CallBack<BigInteger>");
    // A pointer payload is named by its class, without the star.
    EXPECT_EQ(CallBackTypeName<TestWalker*>(), "CallBack<TestWalker>");
    // The outer parentheses keep the commas between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((CallBackTypeName<int, int, int>()), "CallBack<int, int, int>");
    EXPECT_EQ((CallBackTypeName<int, bool, float, double, BigInteger>()),
              "CallBack<int, bool, float, double, BigInteger>");
}

TEST_F(EventCenterTest, PayloadsArriveUncopied) {
    EventCenter::AddListener(EventDefine::PlayerDollarsChange, CallBack<BigInteger>(&a, &Listener::OnMoney));
    EventCenter::AddListener(EventDefine::PlayerDollarsChange, CallBack<BigInteger>(&b, &Listener::OnMoneyCopy));
    const BigInteger wallet("123456789012345678901234567890");
    EventCenter::Broadcast<BigInteger>(EventDefine::PlayerDollarsChange, wallet);
    // Equal addresses prove that the sender's object itself came through; equal values would also
    // hold for a copy.
    EXPECT_EQ(a.lastMoney, &wallet);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:123456789012345678901234567890", "b:123456789012345678901234567890"}));

    calls.clear();
    TestWalker walker{7};
    EventCenter::AddListener(EventDefine::ArriveTheCell, CallBack<TestWalker*>(&a, &Listener::OnWalker));
    EventCenter::Broadcast<TestWalker*>(EventDefine::ArriveTheCell, &walker);
    EventCenter::AddListener(EventDefine::PLPermanentEffect, CallBack<int, bool, float, double, BigInteger>(&a, &Listener::OnFive));
    // The temporary BigInteger lives until the end of this statement, which covers every listener
    // called by the broadcast.
    EventCenter::Broadcast<int, bool, float, double, BigInteger>(EventDefine::PLPermanentEffect, 1, true, 0.5f, 2.25,
                                                                  BigInteger(9));
    EventCenter::AddListener(EventDefine::CarArrivePark, CallBack<int>(&FreeListener));
    EventCenter::Broadcast<int>(EventDefine::CarArrivePark, 4);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:w7", "a:1,true,0.5,2.25,9", "free:4"}));
}

// The method is named through Base, yet the call must land in Derived. The second broadcast adds
// nothing, which shows that the removal found the same entry.
TEST_F(EventCenterTest, VirtualMethodsReachTheOverride) {
    Derived d;
    EventCenter::AddListener(EventDefine::GameSpeedNor, CallBack<>(&d, &Base::OnNone));
    EventCenter::Broadcast(EventDefine::GameSpeedNor);
    EventCenter::RemoveListener(EventDefine::GameSpeedNor, CallBack<>(&d, &Base::OnNone));
    EventCenter::Broadcast(EventDefine::GameSpeedNor);
    EXPECT_EQ(calls, (std::vector<std::string>{"derived"}));
}

TEST_F(EventCenterTest, ListenerAddedDuringBroadcastWaitsForTheNext) {
    a.then = [this] {
        a.then = nullptr;
        EventCenter::AddListener(EventDefine::GameSpeedUp, CallBack<>(&b, &Listener::OnNone));
    };
    EventCenter::AddListener(EventDefine::GameSpeedUp, CallBack<>(&a, &Listener::OnNone));
    EventCenter::Broadcast(EventDefine::GameSpeedUp);
    // b was added while a ran but is not called: a broadcast goes through the listeners present
    // when it began.
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    EventCenter::Broadcast(EventDefine::GameSpeedUp);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "b"}));
}

// Removal takes effect from the next broadcast. A listener must therefore stay alive until a
// running broadcast is over, even after it has been removed.
TEST_F(EventCenterTest, ListenerRemovedDuringBroadcastStillRunsIfNotReached) {
    // `a` removes itself and `b`, the last listeners of the key, so the key goes mid-broadcast.
    a.then = [this] {
        EventCenter::RemoveListener(EventDefine::GameSpeedUp, CallBack<>(&a, &Listener::OnNone));
        EventCenter::RemoveListener(EventDefine::GameSpeedUp, CallBack<>(&b, &Listener::OnNone));
    };
    EventCenter::AddListener(EventDefine::GameSpeedUp, CallBack<>(&a, &Listener::OnNone));
    EventCenter::AddListener(EventDefine::GameSpeedUp, CallBack<>(&b, &Listener::OnNone));
    EventCenter::Broadcast(EventDefine::GameSpeedUp);
    // b is called although a removed it and the key is already gone from the table.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EventCenter::Broadcast(EventDefine::GameSpeedUp);
    EXPECT_EQ(calls.size(), 2u);

    // A lone listener removing itself (a panel closing on the event) frees the list as it runs.
    Listener c{"c"};
    // The removal happens inside the listener's own call, so the broadcast must not depend on the
    // stored list after that call returns.
    c.then = [&c] { EventCenter::RemoveListener(EventDefine::GameSpeedNor, CallBack<>(&c, &Listener::OnNone)); };
    EventCenter::AddListener(EventDefine::GameSpeedNor, CallBack<>(&c, &Listener::OnNone));
    EventCenter::Broadcast(EventDefine::GameSpeedNor);
    EventCenter::Broadcast(EventDefine::GameSpeedNor);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(EventCenterTest, NestedBroadcastsRunToCompletionFirst) {
    Listener c{"c"};
    int depth = 0;
    a.then = [&] {
        // Lets only the first call of a broadcast again; without it the inner GameSpeedUp would
        // call a without end.
        if (depth++ > 0) return;
        EventCenter::Broadcast<int>(EventDefine::PLNumAdd, 9);
        EventCenter::Broadcast(EventDefine::GameSpeedUp);  // the key being broadcast, once more
    };
    EventCenter::AddListener(EventDefine::GameSpeedUp, CallBack<>(&a, &Listener::OnNone));
    EventCenter::AddListener(EventDefine::GameSpeedUp, CallBack<>(&b, &Listener::OnNone));
    EventCenter::AddListener(EventDefine::PLNumAdd, CallBack<int>(&c, &Listener::OnInt));
    EventCenter::Broadcast(EventDefine::GameSpeedUp);
    // The outer a comes first, then c:9, then the inner round's a and b, and only then the b that
    // the outer round still owed.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c:9", "a", "b", "b"}));
}

TEST_F(EventCenterTest, ErrorInListenerStopsTheRestAndReachesTheSender) {
    Listener c{"c"};
    // Record has logged "b" before this throws, so the log ends with b and c is never reached.
    b.then = [] { throw std::logic_error("listener failed"); };
    EventCenter::AddListener(EventDefine::GameSpeedUp, CallBack<>(&a, &Listener::OnNone));
    EventCenter::AddListener(EventDefine::GameSpeedUp, CallBack<>(&b, &Listener::OnNone));
    EventCenter::AddListener(EventDefine::GameSpeedUp, CallBack<>(&c, &Listener::OnNone));
    // The exception arrives with its own type, not wrapped in an EventCenterError.
    EXPECT_THROW(EventCenter::Broadcast(EventDefine::GameSpeedUp), std::logic_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    // The listeners are all still there.
    calls.clear();
    b.then = nullptr;
    // A full round after the failure shows that the aborted broadcast left neither a lost entry
    // nor a blocked key.
    EventCenter::Broadcast(EventDefine::GameSpeedUp);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
}

// A listener whose method is declared in a base that sits at a non-zero offset in the object.
struct Padding {
    virtual ~Padding() = default;
    // Gives the first base a size of its own, which pushes Hearer away from the start of Station.
    long long bytes[3] = {};
};
struct Hearer {
    int id = 7;
    // Reading id checks the object address used in the call: only a correctly adjusted pointer
    // finds the 7.
    void OnHear() { calls.push_back("hear:" + std::to_string(id)); }
};
struct Station : Padding, Hearer {};

TEST_F(EventCenterTest, ListenerIdentityIsTheObjectAndMethodWhateverThePointersType) {
    Station s;
    Hearer* asBase = &s;
    // The test proves something only if the two pointers differ as raw addresses, so it stops here
    // if they do not.
    ASSERT_NE(static_cast<void*>(asBase), static_cast<void*>(&s));
    Derived d;
    Base* dAsBase = &d;
    // OnHear is declared in Hearer, so &Station::OnHear is a pointer to a Hearer member. The
    // callback must identify the object by its Hearer part for both spellings to be equal.
    EXPECT_EQ(CallBack<>(&s, &Station::OnHear), CallBack<>(asBase, &Hearer::OnHear));
    // Derived::Base names the same class as Base, so both sides hold the same virtual method and
    // only the pointer's static type differs.
    EXPECT_EQ(CallBack<>(&d, &Derived::Base::OnNone), CallBack<>(dAsBase, &Base::OnNone));

    // Added through one type, removed through the other, in both directions.
    struct Way {
        CallBack<> add, remove;
    };
    const Way ways[] = {{CallBack<>(&s, &Station::OnHear), CallBack<>(asBase, &Hearer::OnHear)},
                        {CallBack<>(asBase, &Hearer::OnHear), CallBack<>(&s, &Station::OnHear)},
                        {CallBack<>(&d, &Base::OnNone), CallBack<>(dAsBase, &Base::OnNone)}};
    for (const Way& w : ways) {
        calls.clear();
        EventCenter::AddListener(EventDefine::GameSpeedUp, w.add);
        EventCenter::Broadcast(EventDefine::GameSpeedUp);
        EventCenter::RemoveListener(EventDefine::GameSpeedUp, w.remove);
        EventCenter::Broadcast(EventDefine::GameSpeedUp);
        // The first broadcast logs one entry and the second none. A removal that missed would
        // leave two here, and its entry would carry over into the next pass.
        EXPECT_EQ(calls.size(), 1u);
        EXPECT_TRUE(calls[0] == "hear:7" || calls[0] == "derived") << calls[0];
    }
}

// The second round shows that the reset hook stays registered after it has run once.
TEST_F(EventCenterTest, EngineResetEmptiesTheTableEveryTime) {
    for (int round = 0; round < 2; ++round) {
        EventCenter::AddListener(EventDefine::GameSpeedUp, CallBack<>(&a, &Listener::OnNone));
        engine::RunResetHooks();
        // The listener a is still alive, so the silence comes from the emptied table.
        EventCenter::Broadcast(EventDefine::GameSpeedUp);
        EXPECT_TRUE(calls.empty()) << "round " << round;
        // After the reset the key takes any type again.
        EventCenter::AddListener(EventDefine::GameSpeedUp, CallBack<int>(&a, &Listener::OnInt));
        // Drops the CallBack<int> entry; otherwise the next round's CallBack without payload would
        // be refused as a different type.
        engine::RunResetHooks();
    }
}

}  // namespace
