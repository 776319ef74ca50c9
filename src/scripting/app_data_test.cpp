// The script data store and the proto map, with recording scripts and with the samples.
#include "protocol/codec.h"
#include "protocol/messages/generals.h"
#include "scripting/app_data.h"
#include "scripting/lua_binding.h"
#include "scripting/script_widgets_testing.h"

namespace zev
{
namespace
{
using Client::Library::AppData;
using Client::Library::ProtoManager;

// Records each call of the store's script in the global `calls`; "addItem" of class "bad" raises.
constexpr const char* RecordingAppData = R"(
local function note(text) _G.calls = (_G.calls and _G.calls .. ' ' or '') .. text end
function doInit() note('doInit') end
function addSingleData(key, bytes) note('single(' .. key .. ',' .. bytes .. ')') self:addData(key, bytes) end
function addItem(cls, item, bytes)
    if cls == 'bad' then error('cannot decode') end
    note('item(' .. cls .. ',' .. item .. ',' .. bytes .. ')')
    self:addDataItem(cls, item, bytes)
end)";

// Builds the store on a script host. A test sets its entry in scripts before it calls Store,
// because the component loads its script once, while it awakes.
class AppDataTest : public testing::ScriptWidgetsTest
{
protected:
    AppData& Store()
    {
        // The host must exist before the component is added: AfterAwake gives up without a
        // LuaHelper instance.
        Host();
        return engine.CreateObject("AppData").AddComponent<AppData>();
    }
    // Wrapped as an optional, so a test can pass std::nullopt in the same place for a missing
    // payload.
    static std::optional<std::vector<uint8_t>> Payload(std::string_view text) { return Bytes(text); }
    std::string Calls() { return Global("calls"); }
};

// Sends six updates: three for items, one for a single value, one with too many key parts and one
// without bytes. The last two must not reach the script.
TEST_F(AppDataTest, UpdatesGoToTheScriptByKeyShapeAndAreAnnouncedOnTheBus)
{
    scripts["AppData"] = RecordingAppData;
    AppData& store = Store();
    ASSERT_TRUE(store.hasLuaScript);
    // The recorders listen before the first update, so the counts below cover all announcements of
    // the test.
    BusRecorder items, singles;
    items.Listen(*bus, SysMsgDef::Notify_ItemDataChanged);
    singles.Listen(*bus, SysMsgDef::Notify_SingleDataChanged);
    LogCapture log;

    store.updateValue("hero.1001", Payload("p1"), 1);
    store.updateValue("hero.1002", Payload("p2"), 0);
    store.updateValue("hero.1001", Payload("p3"), 7); // any kind but 2 replaces
    store.updateValue("player", Payload("p4"), 1);
    store.updateValue("a.b.c", Payload("p5"), 1);
    store.updateValue("hero.1003", std::nullopt, 1);
    // doInit comes first because it ran while the component awoke. The kind 7 went through addItem
    // like 0 and 1.
    EXPECT_EQ(Calls(), "doInit item(hero,1001,p1) item(hero,1002,p2) item(hero,1001,p3) single(player,p4)");
    // Three events for two items, since a replacement is announced like an add.
    ASSERT_EQ(items.events.size(), 3u);
    EXPECT_EQ(items.events[0].AsList(), (VariantList{"hero", "1001"}));
    ASSERT_EQ(singles.events.size(), 1u);
    EXPECT_EQ(singles.events[0].AsString(), "player");
    EXPECT_TRUE(log.Contains(LogType::Error, "a.b.c is error, only two layers allowed!!!"));

    // Insertion order, the replaced item where it was.
    const VariantList heroes = store.checkAllItems("hero").AsList();
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(heroes[0].AsString(), "p3");
    EXPECT_EQ(heroes[1].AsString(), "p2");

    // Removals call no script and announce nothing; a.b.c and a missing payload do nothing.
    store.updateValue("a.b.c", Payload("x"), 2);
    store.updateValue("hero.1001", std::nullopt, 2);
    // Both items are still there: the removal had no payload, and updateValue returns before it
    // looks at the kind.
    EXPECT_EQ(store.checkAllItems("hero").AsList().size(), 2u);
    store.updateValue("hero.1001", Payload("x"), 2);
    store.updateValue("player", Payload("x"), 2);
    // Item 1001 is gone and 1002 remains.
    EXPECT_EQ(store.checkAllItems("hero").AsList().size(), 1u);
    // Removing an undotted key erases the whole entry, not just its value.
    EXPECT_FALSE(store.isValueLoaded("player"));
    // The same counts as before the removals.
    EXPECT_EQ(items.events.size(), 3u);
    EXPECT_EQ(singles.events.size(), 1u);
}

TEST_F(AppDataTest, ARaisingDecoderIsLoggedWithItsKeyAndLosesOnlyThatUpdate)
{
    scripts["AppData"] = RecordingAppData;
    AppData& store = Store();
    BusRecorder items;
    items.Listen(*bus, SysMsgDef::Notify_ItemDataChanged);
    LogCapture log;
    // The script raises before it notes or stores anything, so CallScript returns false and the
    // broadcast is skipped.
    store.updateValue("bad.1", Payload("x"), 1);
    // The label that CallScript builds from the function and the key, which tells a maintainer
    // which update was lost.
    EXPECT_TRUE(log.Contains(LogType::Error, "AppData.addItem of \"bad.1\""));
    EXPECT_TRUE(log.Contains(LogType::Error, "cannot decode"));
    EXPECT_TRUE(items.events.empty());
    // A second update shows that the Lua stack and the environment are still usable after the
    // error.
    store.updateValue("good.1", Payload("y"), 1);
    EXPECT_EQ(items.events.size(), 1u);
}

TEST_F(AppDataTest, WithoutAScriptValuesStillStoreAndUpdatesAreLoggedAsLost)
{
    scripts["AppData"] = "";
    AppData& store = Store();
    EXPECT_FALSE(store.hasLuaScript);
    LogCapture log;
    store.updateValue("hero.1", Payload("x"), 1);
    // The log names the key, as the payload itself is not kept for a later try.
    EXPECT_TRUE(log.Contains(LogType::Error, "\"hero.1\""));
    // addData writes to dataMap directly and so works without a script.
    store.addData("gold", Variant(5));
    EXPECT_EQ(store.checkData("gold").AsInt(), 5);
}

TEST_F(AppDataTest, SingleValuesAndItemMapsRefuseTheOtherKindOfAccess)
{
    scripts["AppData"] = RecordingAppData;
    AppData& store = Store();
    LogCapture log;
    // This first write makes "hero" an item map, and the addData after it is refused.
    store.addDataItem("hero", "1", Variant(1));
    store.addData("hero", Variant(2));
    EXPECT_TRUE(log.Contains(LogType::Error, "hero is item, but no itemName gived"));
    EXPECT_TRUE(store.checkData("hero").IsNull());
    // The refused write left the item as it was.
    EXPECT_EQ(store.checkItem("hero", "1").AsInt(), 1);
    // An absent item in an existing map is plain null, with no error logged.
    EXPECT_TRUE(store.checkItem("hero", "2").IsNull());

    store.addData("gold", Variant(3));
    EXPECT_TRUE(store.checkAllItems("gold").IsNull());
    EXPECT_TRUE(store.checkItem("gold", "1").IsNull());
    EXPECT_TRUE(log.Contains(LogType::Error, "gold is not item, but itemName gived"));
    // addDataItem throws on the wrong kind, whereas addData logs and returns.
    EXPECT_THROW(store.addDataItem("gold", "1", Variant(4)), std::runtime_error);
    EXPECT_TRUE(store.checkAllItems("none").IsNull());
}

TEST_F(AppDataTest, AScriptMakesTheStoreByAddingItToAnObject)
{
    scripts["AppData"] = RecordingAppData;
    Host();
    // The object is handed to Lua as a global, so that the chunk below can add the component by
    // its registered type name.
    GameObject& holder = engine.CreateObject("holder");
    lua_State* L = Host().state();
    lua::PushObject(L, &holder);
    lua_setglobal(L, "holder");
    // Writes through the component that AddComponent returned and reads through the singleton,
    // which proves that both are the same store.
    EXPECT_EQ(Eval("local store = holder:AddComponent('AppData') store:addData('gold', 9) "
                   "return AppData.instance():checkData('gold')"),
              "9");
    // A direct addData does not pass through the script's decoders, so nothing but the start is
    // noted.
    EXPECT_EQ(Calls(), "doInit");
    EXPECT_EQ(holder.GetComponent<AppData>(), AppData::instance());
}

TEST_F(AppDataTest, TheSampleScriptsDecodeAGeneralThroughTheProtoMap)
{
    Host();
    // The proto map is created first so that it is there when the sample script decodes.
    engine.CreateObject("ProtoManager").AddComponent<ProtoManager>();
    AppData& store = engine.CreateObject("AppData").AddComponent<AppData>();
    EXPECT_EQ(Eval("return tostring(AppData.instance().scriptEnv.initialised)"), "true"); // doInit ran in it
    WuJiangBase general;
    general.name = Text("wujiang_zhaoyun");
    general.level = 42;
    const auto bytes = Serialize(general);
    LogCapture log;
    store.updateValue("hero.1001", bytes, 1);
    // Checked before the value is read, so that a decoding failure shows its own message. The
    // streamed part is evaluated just on failure, when the log has an entry.
    ASSERT_EQ(log.Count(LogType::Error), 0) << log.entries.front().second;
    lua_State* L = Host().state();
    lua::Value<Variant>::Push(L, store.checkItem("hero", "1001"));
    lua_setglobal(L, "hero1001");
    // The decoded general reaches Lua as a value with named fields, although the store holds it as
    // a Variant.
    EXPECT_EQ(Eval("return hero1001.name .. ' ' .. hero1001.level"), "wujiang_zhaoyun 42");
}

TEST_F(AppDataTest, TheProtoMapNamesTheFileAndTheQualifiedMessage)
{
    // One answer without a folder, one with a folder, and nil for other classes, which covers the
    // branches of ScriptPath and of the cut at the slash.
    scripts["protoMap"] = "function checkProtoFile(c) if c == 'Flat' then return 'flat' end "
                          "if c == 'ZevMailReq' then return 'proto/mail' end end";
    Host();
    auto& protos = engine.CreateObject("ProtoManager").AddComponent<ProtoManager>();
    EXPECT_EQ(protos.checkProtoFile("ZevMailReq"), "proto/mail.pb");
    EXPECT_EQ(protos.checkProtoMessage("ZevMailReq"), "mail.ZevMailReq");
    EXPECT_EQ(protos.checkProtoFile("Flat"), "flat.pb");
    EXPECT_EQ(protos.checkProtoMessage("Flat"), "flat.Flat");
    // The script answers nil here, which is not a string, so no ".pb" is appended.
    EXPECT_TRUE(protos.checkProtoFile("Unknown").IsNull());
}

TEST_F(AppDataTest, WithoutAProtoMapScriptThereIsNoName)
{
    scripts["protoMap"] = "";
    Host();
    auto& protos = engine.CreateObject("ProtoManager").AddComponent<ProtoManager>();
    EXPECT_FALSE(protos.hasLuaScript);
    // Both lookups stop in ScriptPath and give null text, not a bare ".pb" or a lone class name.
    EXPECT_TRUE(protos.checkProtoFile("ZevMailReq").IsNull());
    EXPECT_TRUE(protos.checkProtoMessage("ZevMailReq").IsNull());
}
} // namespace
} // namespace zev
