/*
 * Checks the binding layer between C++ and Lua from both sides: small types are bound at namespace
 * scope, then Lua chunks act on them and the tests compare the returned text or the C++ object
 * behind it. LuaBindingTest puts one Bag with two Items in the global "bag", so script and test
 * look at the same object. MediatorTest steps engine frames by hand to see when a waiting callback
 * runs. The deferred binding test uses no Lua fixture and needs the run record at namespace scope
 * to be empty when it starts.
 */
#include "engine/type_registry.h"
#include "protocol/messages/player_info.h"
#include "scripting/coroutine_mediator.h"
#include "scripting/lua_binding.h"
#include "scripting/script_value_host.h"
#include "scripting/scripting_testing.h"
#include "ui/script_values.h"

#include <functional>
#include <span>
#include <stdexcept>

namespace zev
{
namespace
{
using testing::ScriptingTest;

struct Item final
{
    int32_t id = 0;
};

// Shared by both throwing methods, so the test sets it back to 0 before each call.
int destructorsRun = 0;
struct CountsItsEnd final
{
    ~CountsItsEnd() { ++destructorsRun; }
};

struct Bag final
{
    List<Ref<Item>> items = List<Ref<Item>>::New();
    std::vector<std::string> log;
    std::function<void(int32_t)> onFire;
    int32_t requests = 0;

    List<Ref<Item>> Items() const { return items; }
    void Put(int32_t n) { log.push_back("int " + std::to_string(n)); }
    void Put(std::string s) { log.push_back("text " + s); }
    void Put(int32_t a, int32_t b) { log.push_back("two " + std::to_string(a + b)); }
    void PutAll(List<Ref<Item>> more)
    {
        // Counted before the loop, so even an empty list leaves a trace; a count of 0 proves that
        // the body was never entered.
        ++requests;
        for (const auto& item : more)
            items->push_back(item);
    }
    void Fail()
    {
        // Its destructor runs only if the stack is unwound; an error that jumped over this frame
        // would leave destructorsRun at 0.
        CountsItsEnd local;
        throw std::runtime_error("the bag is torn");
    }
    // Unlike Fail, the thrown value carries no message, so the binding has to supply the text
    // itself.
    void FailOddly()
    {
        CountsItsEnd local;
        throw 42; // not a std::exception
    }
    void SetCallback(std::function<void(int32_t)> f) { onFire = std::move(f); }
    void Fire(int32_t n)
    {
        // Calling an empty std::function throws std::bad_function_call; with this check Fire does
        // nothing before SetCallback and after Drop.
        if (onFire)
            onFire(n);
    }
    void Drop() { onFire = {}; }
};

const auto itemBinding = lua::Class<Item>("Item").Field("id", &Item::id);
// All three Put overloads share one script name. The casts are needed because &Bag::Put alone is
// ambiguous; which form runs is decided for each call from the Lua arguments.
const auto bagBinding = lua::Class<Bag>("Bag")
                            .Static("new", [] { return MakeRef<Bag>(); })
                            .Method("Items", &Bag::Items)
                            .Method("Put", static_cast<void (Bag::*)(int32_t)>(&Bag::Put))
                            .Method("Put", static_cast<void (Bag::*)(std::string)>(&Bag::Put))
                            .Method("Put", static_cast<void (Bag::*)(int32_t, int32_t)>(&Bag::Put))
                            .Method("PutAll", &Bag::PutAll)
                            .Method("Fail", &Bag::Fail)
                            .Method("FailOddly", &Bag::FailOddly)
                            .Method("SetCallback", &Bag::SetCallback)
                            .Method("Fire", &Bag::Fire)
                            .Method("Drop", &Bag::Drop)
                            .Field("requests", &Bag::requests);

// Registered by blocks deferred in the test itself: the program's own deferred blocks may have run before it.
struct Lantern final
{
    int32_t wick = 0;
};
struct Wick final
{
    int32_t length = 0;
};
// Block names in the order they ran, so one comparison shows both the order and a repeated run.
std::vector<std::string> deferredRuns;
void BindWick()
{
    deferredRuns.emplace_back("Wick");
    lua::Class<Wick>("Wick").Field("length", &Wick::length);
}
// Defers BindWick while it is itself running as a deferred block: one lookup has to go on until
// the blocks added on the way have run too.
void BindLantern()
{
    deferredRuns.emplace_back("Lantern");
    lua::Class<Lantern>("Lantern").Field("wick", &Lantern::wick);
    (void)lua::DeferBinding(&BindWick);
}

class Lamp final : public Behaviour
{
public:
    int32_t brightness = 3;
    int32_t toggles = 0;
    Variant kept; // what "Keep" was handed
    void Toggle() { ++toggles; }
};
// Lamp goes into the engine's type registry and has no lua::Class, so the component test reaches
// it from scripts through these entries alone.
ZEV_REGISTER_TYPE(Lamp)
    .Property("brightness", &Lamp::brightness)
    .Handler("Toggle", &Lamp::Toggle)
    .Handler("Keep", std::function<Variant(Lamp&, std::span<const Variant>)>(
                         [](Lamp& lamp, std::span<const Variant> args)
                         {
                             // A call without arguments resets kept to an empty Variant instead of
                             // reading past the span.
                             lamp.kept = args.empty() ? Variant() : args[0];
                             return Variant();
                         }));

class LuaBindingTest : public ScriptingTest
{
protected:
    void SetUp() override
    {
        // A new bag for each test keeps log, requests and onFire from carrying over.
        bag = MakeRef<Bag>();
        bag->items->push_back(MakeRef<Item>());
        bag->items->push_back(MakeRef<Item>());
        lua::Value<Ref<Bag>>::Push(L(), bag);
        lua_setglobal(L(), "bag");
    }
    Ref<Bag> bag;
};

// rawequal ignores metamethods, so it compares identity. "falsetrue2" reads as: two calls gave
// different tables, their first elements are the same userdata, and the list has 2 elements.
TEST_F(LuaBindingTest, OneObjectIsOneUserdataAndListsAreNewTablesOfTheSameElements)
{
    EXPECT_EQ(Eval("local a, b = bag:Items(), bag:Items()"
                   " return tostring(rawequal(a, b)) .. tostring(rawequal(a[1], b[1])) .. #a"),
              "falsetrue2");
    // Pushing the same Ref a second time has to find the existing userdata, not wrap the object
    // again.
    lua::Value<Ref<Bag>>::Push(L(), bag);
    lua_getglobal(L(), "bag");
    EXPECT_TRUE(lua_rawequal(L(), -1, -2));
    lua_pop(L(), 2);
    // The table is a copy but its elements are not, so a write through one reaches the C++ Item.
    Eval("bag:Items()[1].id = 7 return 0");
    EXPECT_EQ((*bag->items)[0]->id, 7);
}

TEST_F(LuaBindingTest, OverloadsAreChosenByArgumentCountAndType)
{
    EXPECT_EQ(Eval("bag:Put(1) bag:Put('x') bag:Put(2, 3) return 0"), "0");
    EXPECT_EQ(bag->log, (std::vector<std::string>{"int 1", "text x", "two 5"}));
    // A boolean is not converted to fit a one-argument form; the error names the method, the
    // argument count and the types.
    EXPECT_NE(Eval("bag:Put(true) return 0").find("Bag:Put: no form takes these 1 arguments (boolean)"),
              std::string::npos);
}

TEST_F(LuaBindingTest, ANilListRaisesBeforeAnyRequest)
{
    EXPECT_NE(Eval("bag:PutAll(nil) return 0").find("no form takes"), std::string::npos);
    // Still 0, so the nil was refused while the arguments were matched, before PutAll began.
    EXPECT_EQ(bag->requests, 0);
    EXPECT_EQ(Eval("bag:PutAll({bag:Items()[1]}) return bag.requests"), "1");
}

TEST_F(LuaBindingTest, AThrowingBoundFunctionIsCaughtByPcallAfterItsLocalsEnded)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Fail", "false the bag is torn"},
        {"FailOddly", "false unknown C++ exception"},
    };
    for (const auto& [method, shown] : cases)
    {
        SCOPED_TRACE(method);
        destructorsRun = 0;
        // pcall takes the function and its arguments separately, so the method is fetched with a
        // dot and bag is passed as self.
        EXPECT_EQ(Eval(std::string("local ok, e = pcall(bag.") + method + ", bag) return tostring(ok) .. ' ' .. e"),
                  shown);
        EXPECT_EQ(destructorsRun, 1);
    }
}

// The weak-valued table watches f without keeping it alive. Once the chunk ends its local is gone,
// and only the C++ callback still holds the function.
TEST_F(LuaBindingTest, AScriptFunctionBecomesATypedCallbackWhoseSlotIsFreedWithIt)
{
    Eval("seen = {} weak = setmetatable({}, {__mode = 'v'})"
         " local f = function(n) seen[#seen + 1] = n end weak[1] = f bag:SetCallback(f) return 0");
    bag->Fire(4);
    bag->Fire(5);
    EXPECT_EQ(Eval("return table.concat(seen, ',')"), "4,5");
    lua_gc(L(), LUA_GCCOLLECT, 0);
    EXPECT_EQ(Eval("return type(weak[1])"), "function"); // the registry still holds it
    bag->Drop();
    // Dropping the callback only releases the reference; the weak entry turns nil when a
    // collection runs.
    lua_gc(L(), LUA_GCCOLLECT, 0);
    EXPECT_EQ(Eval("return type(weak[1])"), "nil");
}

TEST_F(LuaBindingTest, ARaisingCallbackIsLoggedAndTheCallerGoesOn)
{
    Eval("bag:SetCallback(function(n) error('no ' .. n) end) return 0");
    // Starts after the callback is set, so what it captures comes from Fire. Fire has to return
    // normally for the checks below to be reached.
    LogCapture log;
    bag->Fire(3);
    EXPECT_TRUE(log.Contains(LogType::Error, "no 3"));
    EXPECT_TRUE(log.Contains(LogType::Error, "stack traceback"));
}

TEST_F(LuaBindingTest, ComponentsShowTheirRegisteredPropertiesAndHandlersAndReadNullOnceDestroyed)
{
    GameObject& object = engine.CreateObject("lamp");
    Lamp& lamp = object.AddComponent<Lamp>();
    lua::PushObject(L(), &lamp);
    lua_setglobal(L(), "lamp");
    // "9nil" is the written brightness followed by an unregistered name, which reads as nil and
    // raises nothing.
    EXPECT_EQ(Eval("lamp.brightness = 9 lamp:Toggle() return lamp.brightness .. tostring(lamp.secret)"), "9nil");
    EXPECT_EQ(lamp.brightness, 9);
    EXPECT_EQ(lamp.toggles, 1);
    EXPECT_EQ(Eval("return tostring(LuaUIUtility.IsNull(lamp)) .. tostring(LuaUIUtility.IsNull(nil))"), "falsetrue");
    // The script global outlives the component. From here IsNull has to answer true, and reading a
    // property has to raise an error that says so.
    engine.world().DestroyImmediate(object);
    EXPECT_EQ(Eval("return tostring(LuaUIUtility.IsNull(lamp))"), "true");
    EXPECT_NE(Eval("return lamp.brightness").find("destroyed"), std::string::npos);
}

TEST_F(LuaBindingTest, AFunctionHandedToAHandlerCanBeCalledBackAfterTheCall)
{
    lua::FillScriptValueHooks();
    GameObject& object = engine.CreateObject("lamp");
    Lamp& lamp = object.AddComponent<Lamp>();
    lua::PushObject(L(), &lamp);
    lua_setglobal(L(), "lamp");
    Eval("called = 0 lamp:Keep(function(n) called = called + n end) return 0");
    ASSERT_TRUE(ScriptValueHooks::IsFunction(lamp.kept));
    lua_gc(L(), LUA_GCCOLLECT, 0); // the box holds the function, not the script
    ScriptValueHooks::Call(lamp.kept, {Variant(4)});
    EXPECT_EQ(Eval("return called"), "4");
    Eval("lamp:Keep(7) return 0");
    EXPECT_EQ(lamp.kept.AsInt(), 7); // plain values cross as before
    lua::ClearScriptValueHooks();
}

TEST_F(LuaBindingTest, CatalogueRecordsAreReadAndWrittenByFieldName)
{
    auto player = MakeRef<ZevPlayerInfo>();
    player->nickName = Text("Zhao");
    // 2^40 is 1099511627776, too large for 32 bits, so a narrowed silver would show in the text
    // below.
    player->silver = int64_t{1} << 40;
    lua::Value<Ref<ZevPlayerInfo>>::Push(L(), player);
    lua_setglobal(L(), "player");
    EXPECT_EQ(Eval("player.Level = 12 return player.nickName .. ' ' .. player.silver .. ' ' .. tostring(player.none)"),
              "Zhao 1099511627776 nil");
    EXPECT_EQ(player->Level, 12);
    // An unknown field reads as nil, but a write of the wrong type raises and names the field.
    EXPECT_NE(Eval("player.Level = 'x' return 0").find("cannot write 'Level'"), std::string::npos);
}

class MediatorTest : public ScriptingTest
{
protected:
    void SetUp() override
    {
        mediator = &engine.CreateObject("mediator").AddComponent<Client::Library::CoroutineMediator>();
        lua::PushObject(L(), mediator);
        lua_setglobal(L(), "mediator");
        Eval("done = 0 return 0");
    }
    // std::stoi throws on text that does not start with a number, so an error text cannot pass for
    // a count.
    int Done() { return std::stoi(Eval("return done")); }
    // Not owned; it must not be used once its game object is destroyed.
    Client::Library::CoroutineMediator* mediator = nullptr;
};

TEST(LuaDeferredBindingTest, ADeferredBlockRunsOnceWhenABindingIsFirstReadAndTheBlocksItDefersWithIt)
{
    (void)lua::DeferBinding(&BindLantern);
    EXPECT_TRUE(deferredRuns.empty());
    // This lookup must leave deferred blocks waiting, so Lantern is still unknown; the FindBinding
    // below is what runs them.
    EXPECT_EQ(lua::FindBindingAsRegistered(lua::detail::TypeOf<Lantern>()), nullptr);
    const lua::ClassBinding* lantern = lua::FindBinding("Lantern");
    ASSERT_NE(lantern, nullptr);
    EXPECT_TRUE(lantern->properties.contains("wick"));
    EXPECT_NE(lua::FindBinding(lua::detail::TypeOf<Wick>()), nullptr);
    EXPECT_EQ(deferredRuns, (std::vector<std::string>{"Lantern", "Wick"}));
    // The same pointer again: a later lookup returns the existing binding and does not build a new
    // one.
    EXPECT_EQ(lua::FindBinding("Lantern"), lantern);
    EXPECT_EQ(deferredRuns.size(), 2u) << "a deferred block ran twice";
}

// Each wait is checked from both sides: no call after framesBefore frames, exactly one after two
// more. With steps of about 1/30 s, 0.5 s has not passed after 14 frames (0.47 s) but has after 16
// (0.53 s).
TEST_F(MediatorTest, EachWaitKindDecidesWhenTheCallbackRuns)
{
    struct Case
    {
        const char* wait;
        int framesBefore; // frames that pass without the callback
    };
    const Case cases[] = {
        {"nil", 0},
        {"Wait.ForSeconds(0.5)", 14},
        {"Wait.ForFrames(3)", 2},
        {"coroutine.create(function() coroutine.yield(Wait.ForFrames(2)) coroutine.yield() end)", 2},
    };
    for (const Case& c : cases)
    {
        // Resetting done for each case keeps the counts apart, and adding instead of assigning
        // makes a second call visible as 2.
        Eval("done = 0 mediator:YieldAndCallback(" + std::string(c.wait) +
             ", function() done = done + 1 end) return 0");
        engine.RunFrames(c.framesBefore);
        EXPECT_EQ(Done(), 0) << c.wait;
        engine.RunFrames(2);
        EXPECT_EQ(Done(), 1) << c.wait;
    }
}

TEST_F(MediatorTest, ADestroyedMediatorCallsNothing)
{
    Eval("mediator:YieldAndCallback(Wait.ForSeconds(1), function() done = 1 end) return 0");
    // The wait is still pending after these 5 frames; the 60 after the destruction give it ample
    // time to end.
    engine.RunFrames(5);
    engine.world().DestroyImmediate(mediator->gameObject());
    engine.RunFrames(60);
    EXPECT_EQ(Done(), 0);
}
} // namespace
} // namespace zev
