/*
 * Runs the message bus inside a real engine and checks whom a broadcast calls, in what order and
 * with which payload. Listeners made by the fixture write their names into one shared list, and
 * each test compares that list with the expected order. A listener's optional callback lets a test
 * subscribe, unsubscribe or throw in the middle of a broadcast, which is where the bus has to keep
 * its positions steady.
 */
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/world.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// A listener that notes its name and the payload, then runs the test's callback if one is set.
class Listener final : public Behaviour
{
public:
    void OnMsg(const Variant& info)
    {
        // Recorded before `then` runs, so a listener that throws or unsubscribes itself still
        // counts as called.
        calls->push_back(name());
        payloads.push_back(info);
        if (then)
            then(info);
    }
    // Points to the fixture's list. Make sets it, and it must be set before the first message
    // arrives because OnMsg doesn't check it.
    std::vector<std::string>* calls = nullptr;
    std::vector<Variant> payloads;
    std::function<void(const Variant&)> then;
};

class MsgCenterTest : public testing::Test
{
protected:
    Listener& Make(const std::string& name)
    {
        auto& l = engine.CreateObject(name).AddComponent<Listener>();
        l.calls = &calls;
        return l;
    }
    // Builds a new delegate at each call. Unsubscribing with the result works because delegates
    // compare by target and method, not by identity.
    static MsgAction Of(Listener& l) { return MsgAction(Handle<Listener>(l), &Listener::OnMsg); }

    // Must be declared before `bus`: members are initialised in order, and the bus is created from
    // the engine.
    Engine engine;
    MsgCenter& bus = engine.CreateObject("boot").AddComponent<MsgCenter>();
    std::vector<std::string> calls;
};
} // namespace

TEST_F(MsgCenterTest, TheBusThatWokeLastIsTheInstance)
{
    EXPECT_EQ(MsgCenter::instance(), &bus);
    auto& later = engine.CreateObject("second").AddComponent<MsgCenter>();
    EXPECT_EQ(MsgCenter::instance(), &later);
}

TEST_F(MsgCenterTest, CallsListenersLastSubscribedFirst)
{
    for (const char* name : {"A", "B", "C"})
        bus.Subscribe(MsgDef::Notify_SoldierDead, Of(Make(name)));
    bus.Broadcast(MsgDef::Notify_SoldierDead);
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(MsgCenterTest, AListenerSubscribedTwiceIsCalledOnceAndOneUnsubscribeRemovesIt)
{
    Listener& a = Make("A");
    bus.Subscribe(MsgDef::Notify_PlayerInfoChanged, Of(a));
    bus.Subscribe(MsgDef::Notify_PlayerInfoChanged, Of(a)); // a new delegate of the same target and method
    bus.Broadcast(MsgDef::Notify_PlayerInfoChanged);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));

    bus.Unsubscribe(MsgDef::Notify_PlayerInfoChanged, Of(a));
    bus.Broadcast(MsgDef::Notify_PlayerInfoChanged);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(MsgCenterTest, HandsThePayloadOrNullToEachListenerAndIgnoresOtherIds)
{
    Listener& a = Make("A");
    Listener& b = Make("B");
    bus.Subscribe(MsgDef::Notify_EndCombo, Of(a));
    bus.Subscribe(MsgDef::Notify_EndCombo, Of(b));
    // A second id for `b`; its payload count of 2 at the end shows that broadcasts of the first id
    // don't leak into this one.
    bus.Subscribe(SysMsgDef::Notify_SessionExpired, Of(b));

    const Variant list = VariantList{Variant(7), Variant("x")};
    bus.Broadcast(MsgDef::Notify_EndCombo, list);
    bus.Broadcast(MsgDef::Notify_EndCombo);
    bus.Broadcast(ZevWorkMsg::Notify_ResetZone, 5); // nobody ever subscribed

    ASSERT_EQ(a.payloads.size(), 2u);
    EXPECT_EQ(a.payloads[0].SharedList(), list.SharedList()); // the same list object, not a copy
    EXPECT_TRUE(a.payloads[1].IsNull());
    EXPECT_EQ(b.payloads.size(), 2u);
}

TEST_F(MsgCenterTest, UnsubscribingAnAbsentListenerOrIdChangesNothing)
{
    Listener& a = Make("A");
    Listener& stranger = Make("S");
    bus.Subscribe(MsgDef::Notify_Boss, Of(a));
    // Two different early exits: here the id has a list without this listener, while the next call
    // names an id that has no list at all.
    bus.Unsubscribe(MsgDef::Notify_Boss, Of(stranger));
    bus.Unsubscribe(MsgDef::Notify_NextWave, Of(a));
    bus.Broadcast(MsgDef::Notify_Boss);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

TEST_F(MsgCenterTest, AListenerSubscribedDuringABroadcastIsFirstCalledByTheNextOne)
{
    Listener& a = Make("A");
    Listener& late = Make("late");
    // Appends behind the running walk, which started at index 0 of a one-entry list and moves
    // down, so `late` has to wait. The second broadcast subscribes it again, which is ignored as a
    // duplicate.
    a.then = [&](const Variant&) { bus.Subscribe(MsgDef::Notify_ShowCombo, Of(late)); };
    bus.Subscribe(MsgDef::Notify_ShowCombo, Of(a));

    bus.Broadcast(MsgDef::Notify_ShowCombo);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    bus.Broadcast(MsgDef::Notify_ShowCombo);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "late", "A"}));
}

TEST_F(MsgCenterTest, ListenersThatUnsubscribeDuringABroadcastNeverMakeItCallTwiceOrReadPastTheEnd)
{
    // Subscribed A, B, C, D, so called D, C, B, A. C unsubscribes the listed ones while it runs.
    struct Case
    {
        const char* name;
        std::vector<std::string> removedByC;
        std::vector<std::string> first;  // calls of the broadcast during which C unsubscribes
        std::vector<std::string> second; // calls of the next broadcast
    };
    // For "everyone", D has been called when C empties all four entries; the walk goes on to B and
    // A, finds them empty and skips them, giving D, C. For "one already called", removing D comes
    // too late to change the first broadcast and shows only in the second.
    const Case cases[] = {
        {"itself", {"C"}, {"D", "C", "B", "A"}, {"D", "B", "A"}},
        {"one not yet called", {"A"}, {"D", "C", "B"}, {"D", "C", "B"}},
        {"one already called", {"D"}, {"D", "C", "B", "A"}, {"C", "B", "A"}},
        {"everyone", {"A", "B", "C", "D"}, {"D", "C"}, {}},
        {"everyone but itself", {"A", "B", "D"}, {"D", "C"}, {"C"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        calls.clear();
        const int32_t id = MsgDef::Notify_DecreaseBlood;
        std::map<std::string, Listener*> byName;
        for (const char* name : {"A", "B", "C", "D"})
        {
            byName[name] = &Make(name);
            bus.Subscribe(id, Of(*byName[name]));
        }
        // Limits the unsubscribing to the first broadcast, so the second one only shows what was
        // left behind.
        bool removed = false;
        byName["C"]->then = [&](const Variant&)
        {
            if (removed)
                return;
            removed = true;
            for (const auto& name : c.removedByC)
                bus.Unsubscribe(id, Of(*byName[name]));
        };

        bus.Broadcast(id);
        EXPECT_EQ(calls, c.first);
        calls.clear();
        bus.Broadcast(id);
        EXPECT_EQ(calls, c.second);

        // Every case uses the same id, and the old listeners live on in the engine. They must
        // leave the id here, or the next case would call them too, including a C whose callback
        // refers to variables of this turn that are gone. Those already removed are ignored.
        for (const auto& [name, listener] : byName)
            bus.Unsubscribe(id, Of(*listener));
    }
}

TEST_F(MsgCenterTest, AListenerThatThrowsIsLoggedAndTheBroadcastGoesOn)
{
    Listener& a = Make("A");
    Listener& b = Make("B");
    Listener& c = Make("C");
    // B sits in the middle of the call order, so C shows the calls before the throw and A the
    // calls after it.
    b.then = [](const Variant&) { throw std::runtime_error("bad payload"); };
    for (Listener* l : {&a, &b, &c})
        bus.Subscribe(MsgDef::Notify_GradeUp, Of(*l));

    LogCapture log;
    bus.Broadcast(MsgDef::Notify_GradeUp, 3);

    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
    // 138 is the value of Notify_GradeUp; the bus logs an integer id as decimal text.
    EXPECT_TRUE(log.Contains(LogType::Error, "138"));
    EXPECT_TRUE(log.Contains(LogType::Error, "bad payload"));
}

TEST_F(MsgCenterTest, AListenerWhoseObjectWasDestroyedIsSkipped)
{
    Listener& a = Make("A");
    Listener& gone = Make("gone");
    bus.Subscribe(MsgDef::Notify_UpOver, Of(a));
    bus.Subscribe(MsgDef::Notify_UpOver, Of(gone));
    // The bus isn't told of this and still holds the subscription. `gone` was subscribed last, so
    // its turn comes first and the walk has to get past it to reach A.
    engine.world().DestroyImmediate(gone.gameObject());
    bus.Broadcast(MsgDef::Notify_UpOver);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}
} // namespace zev
