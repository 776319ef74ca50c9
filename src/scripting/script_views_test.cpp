// The script-driven widgets: names, views, clicks and presses, items, rows and script-made views.
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "scripting/list_for_lua.h"
#include "scripting/lua_objects.h"
#include "scripting/script_widgets_testing.h"
#include "scripting/ui_event_for_lua.h"
#include "scripting/ui_lua_behaviour.h"
#include "ui/sound_hooks.h"
#include "ui/template_containers.h"
#include "ui/ui_manager.h"

namespace zev
{
namespace
{
using Client::Library::ListItemForLua;
using Client::Library::LuaUIUtility;
using Client::Library::UIEventForLua;
using Client::Library::UIItem;
using Client::Library::UILuaBehaviour;
using testing::ScriptWidgetsTest;
using Strings = std::vector<std::string>;

// A class table that records each call of its view as "<function>(<args>)" in the global `calls`.
std::string RecordingScript(const std::string& className, const Strings& functions)
{
    // The class table takes three lines and each function one more, which fixes the line numbers
    // that error messages carry. The functions are defined with a colon, so self is not among the
    // recorded arguments. Counting with select('#') keeps nil arguments, which tostring turns into
    // text before table.concat would fail on them.
    std::string text = className + " = {}\n" + className + ".__index = " + className + "\n" + "function " + className +
                       ".new() return setmetatable({}, " + className + ") end\n";
    for (const std::string& f : functions)
        text += "function " + className + ":" + f +
                "(...) local a = {...} for i = 1, select('#', ...) do a[i] = tostring(a[i]) end "
                "_G.calls = (_G.calls and _G.calls .. ' ' or '') .. '" +
                f + "(' .. table.concat(a, ',') .. ')' end\n";
    return text;
}

// A window that records its own steps.
class OwnStepsWindow final : public UIManager
{
public:
    // The names of the window's own steps that ran, in order; a step that the script took over
    // leaves no entry here.
    Strings own;
    void ZevInitOther() override { own.push_back("InitOther"); }
    void ZevDoInitShow(const Pars&, Action onFinished) override
    {
        // Finishes at once, so a caller waiting for onFinished needs no engine step.
        own.push_back("DoInitShow");
        onFinished();
    }
    void ZevDoEnable() override { own.push_back("DoEnable"); }
    void ZevDoDisable() override { own.push_back("DoDisable"); }
};

class ScriptViewsTest : public ScriptWidgetsTest
{
protected:
    // Gives "nil", not an empty string, when no view has recorded a call yet.
    std::string Calls() { return Global("calls"); }
    ui::EventSystem& Events() { return ui::UiSystem::For(engine).events(); }
};

TEST(ScriptNameTest, RowsDropEveryItemPrefixAndWindowsTheirCloneSuffixAndWindowPrefix)
{
    // The prefix goes wherever it stands and as often as it occurs: ui_item_ui_item_gift becomes
    // gift, and my_ui_item_x becomes my_x.
    const std::pair<const char*, const char*> rows[] = {
        {"ui_item_reward", "reward"}, {"ui_item_ui_item_gift", "gift"}, {"reward", "reward"}, {"my_ui_item_x", "my_x"}};
    for (const auto& [object, script] : rows)
        EXPECT_EQ(ListItemForLua::ScriptName(object), script) << object;
    // Spaces around the name go too, both before the prefix and between the name and the clone
    // suffix.
    const std::pair<const char*, const char*> windows[] = {
        {"ui_win_bag(Clone)", "bag"}, {" ui_win_bag (Clone)", "bag"}, {"ui_win_ui_win_pay", "pay"}};
    for (const auto& [object, script] : windows)
        EXPECT_EQ(UIManager::ScriptName(object), script) << object;
}

TEST_F(ScriptViewsTest, ClicksWithinATenthOfARealSecondOnOneButtonAreDroppedAndPlayNoSound)
{
    // Buy has an InitButton and Sell has none, so only Buy's start is recorded, when its component
    // is added.
    scripts["Buy"] = RecordingScript("Buy", {"InitButton", "BuyOnClick"});
    scripts["Sell"] = RecordingScript("Sell", {"SellOnClick"});
    Host();
    Strings sounds;
    SoundHooks::playUISound = [&](const Text& name) { sounds.push_back(name.str()); };
    auto& buy = engine.CreateObject("Buy").AddComponent<UIEventForLua>();
    auto& sell = engine.CreateObject("Sell").AddComponent<UIEventForLua>();
    buy.soundName = "click";
    EXPECT_TRUE(buy.hasLuaScript);

    // The clicks on Buy fall at 0, 0.05 and 0.2 s. The second is within 0.1 s of the first and is
    // dropped; the third is past the limit from either earlier click. Sell is clicked at 0.05 s as
    // well, but the limit is kept for each button.
    buy.OnClick(); // at start-up: taken
    engine.Step(0.05f);
    buy.OnClick();
    sell.OnClick(); // another button within the tenth: taken
    engine.Step(0.15f);
    buy.OnClick(); // 0.2 s after the first
    EXPECT_EQ(Calls(), "InitButton() BuyOnClick() SellOnClick() BuyOnClick()");
    // Two sounds for Buy's two accepted clicks; the dropped one is silent, and Sell was given no
    // sound name.
    EXPECT_EQ(sounds, (Strings{"click", "click"}));
}

TEST_F(ScriptViewsTest, APressTriggerIgnoresClicksButEveryPressReachesTheViewWithItsFlag)
{
    // HoldOnClick is defined so that a click passing the trigger would show up in the record.
    scripts["Hold"] = RecordingScript("Hold", {"HoldOnClick", "HoldOnPress"});
    Host();
    GameObject& object = engine.CreateObject("Hold");
    auto& hold = object.AddComponent<UIEventForLua>();
    hold.trigger = UIEventForLua::Trigger::OnPress;
    Events().SimulateClick(object); // press, release, click
    EXPECT_EQ(Calls(), "HoldOnPress(true) HoldOnPress(false)");

    Strings pressed;
    hold.onPress = [&](Handle<GameObject> sender, bool down) { pressed.push_back(sender->name + (down ? "+" : "-")); };
    hold.OnPress(true);
    EXPECT_EQ(pressed, (Strings{"Hold+"}));
    // A disabled component passes no press on, so the list keeps its one entry.
    hold.SetEnabled(false);
    hold.OnPress(false);
    EXPECT_EQ(pressed.size(), 1u);
}

TEST_F(ScriptViewsTest, AClickActionReplacesTheScriptAndWorksWithoutOne)
{
    Host();
    auto& plain = engine.CreateObject("NoScript").AddComponent<UIEventForLua>();
    EXPECT_FALSE(plain.hasLuaScript);
    int clicked = 0;
    // With no script to call, the action alone receives the click.
    plain.onClick = [&](Handle<GameObject>) { ++clicked; };
    plain.OnClick();
    EXPECT_EQ(clicked, 1);
}

TEST_F(ScriptViewsTest, TheViewSeesMinusOneUntilASpecialValueWhichCallsDoShowBtn)
{
    scripts["Tab"] = "Tab = {} Tab.__index = Tab function Tab.new() return setmetatable({}, Tab) end\n"
                     "function Tab:InitButton() _G.first = self.constValue end\n"
                     "function Tab:DoShowBtn() _G.shown = self.constValue end";
    Host();
    auto& tab = engine.CreateObject("Tab").AddComponent<UIEventForLua>();
    // InitButton has already run inside AddComponent, so the default must be in the view before
    // that call.
    EXPECT_EQ(Global("first"), "-1");
    // Read as an integer, since a float would reach scripts as -1.0 and print differently.
    EXPECT_EQ(Eval("return math.type(first)"), "integer");
    tab.SetSpecialValue(Variant(7));
    EXPECT_EQ(Global("shown"), "7");

    auto& bare = engine.CreateObject("Bare").AddComponent<UIEventForLua>();
    // There is no script to tell, yet the component still stores the value.
    bare.SetSpecialValue(Variant("kept"));
    EXPECT_EQ(bare.constValue.AsString(), "kept");
}

TEST_F(ScriptViewsTest, ASpecialValueSentByTheRegisteredHandlerNameReachesTheScript)
{
    scripts["Trader"] =
        "Trader = {} Trader.__index = Trader function Trader.new() return setmetatable({}, Trader) end\n"
        "function Trader:DoShowBtn() _G.left = self.constValue end";
    Host();
    auto& trader = engine.CreateObject("Trader").AddComponent<UIEventForLua>();
    // Looks the handler up by the component's registered type name, as a sender that knows only
    // names would, instead of calling the method directly.
    const TypeInfo* type = TypeRegistry::FindType(trader.TypeName());
    const HandlerInfo* handler = type ? type->FindHandler("SetSpecialValue", Case::Exact) : nullptr;
    ASSERT_NE(handler, nullptr);
    const Variant value(int64_t{7200000});
    // The span covers one local value, which has to live until the call returns.
    handler->call(trader, std::span<const Variant>(&value, 1));
    EXPECT_EQ(Global("left"), "7200000");
    EXPECT_EQ(trader.constValue.AsInt64(), 7200000);
}

TEST_F(ScriptViewsTest, AScriptWithoutItsClassTableOrWithoutNewGivesNoScript)
{
    // Four ways to end up without a view: a script that defines no table of its name, a table
    // without new, a new that returns nil, and a name for which the source gives empty bytes.
    scripts["Lonely"] = "something = 1";
    scripts["NoNew"] = "NoNew = {}";
    scripts["NilView"] = "NilView = {new = function() return nil end}";
    Host();
    for (const char* name : {"Lonely", "NoNew", "NilView", "Missing"})
        EXPECT_FALSE(engine.CreateObject(name).AddComponent<UIEventForLua>().hasLuaScript) << name;
}

TEST_F(ScriptViewsTest, AnItemCallsOnClickUnderscoreButtonAndARaisingFunctionIsLoggedWithItsBareChunk)
{
    scripts["panel"] = RecordingScript("panel", {"InitOther", "Start", "OnClick_Buy"}) +
                       "function panel:OnClick_Fail() error('no stock') end";
    Host();
    auto& item = engine.CreateObject("panel").AddComponent<UIItem>();
    // Start runs with the first step, so the step comes before the first click to fix the order of
    // the record.
    engine.Step(Engine::DefaultStep);
    item.BtnClick("Buy");
    LogCapture log;
    item.BtnClick("Fail");
    // A button without a function in the script is passed over; nothing is added to the record.
    item.BtnClick("Missing");
    EXPECT_TRUE(log.Contains(LogType::Error, "panel:7: no stock"));
    // Clicked again to show that the error raised before leaves the view usable.
    item.BtnClick("Buy");
    EXPECT_EQ(Calls(), "InitOther() Start() OnClick_Buy() OnClick_Buy()");
}

TEST_F(ScriptViewsTest, ARewardRowRunsTheRewardScriptShowsItsValueAndWiresItsTwoClickAreas)
{
    Host();
    LogCapture log;
    GameObject* row = cache->CreateObject("ui_item_reward", true, nullptr);
    ASSERT_NE(row, nullptr);
    auto& item = row->AddComponent<ListItemForLua>();
    // The script is asked for under the row's name without its prefix, and only once.
    EXPECT_EQ(asked["reward"], 1);
    ASSERT_TRUE(item.view.hasLuaScript());
    const auto* clicks = row->GetComponent<OnClickContainer>();
    // The order in the container decides the roles: the first wrapper is the detail area, the
    // second the button.
    EXPECT_EQ(item.onDetailZevClick.Get(), clicks->onClickWrappers[0].Get());
    EXPECT_EQ(item.onBtnZevClick.Get(), clicks->onClickWrappers[1].Get());

    lua_State* L = Host().state();
    // Leaves the returned table on the stack; it is boxed from there and then popped, so the
    // Variant must hold the table by itself.
    ASSERT_EQ(luaL_dostring(L, "return {itemId = 'item_jade', count = 3}"), LUA_OK);
    item.SetZevValue(lua::ScriptValue(L, -1));
    lua_pop(L, 1);
    const auto* labels = row->GetComponent<UILabelContainer>();
    EXPECT_EQ(labels->labels[0]->text(), "item_jade");
    EXPECT_EQ(labels->labels[1]->text(), "x3");
    EXPECT_EQ(log.Count(LogType::Error), 0);
}
TEST_F(ScriptViewsTest, ARowWithOneClickWrapperHasADetailClickAndNoButton)
{
    Host();
    GameObject& row = engine.CreateObject("ui_item_single");
    GameObject& detail = engine.CreateObject("detail");
    auto& wrapper = detail.AddComponent<OnClickWrapper>();
    // Filled before the item is added, because the item takes its click areas from the container
    // while it is being added.
    row.AddComponent<OnClickContainer>().onClickWrappers = {Handle<OnClickWrapper>(wrapper)};
    auto& item = row.AddComponent<ListItemForLua>();
    EXPECT_EQ(item.onDetailZevClick.Get(), &wrapper);
    EXPECT_FALSE(item.onBtnZevClick);
    EXPECT_FALSE(item.view.hasLuaScript());
}

TEST_F(ScriptViewsTest, AWindowsScriptTakesOverItsStepsAndRunsOnDestroy)
{
    // DoInitShow is written by hand because a recorded function would never call onFinished. It
    // appends to calls without a nil check, which relies on InitOther having been recorded first.
    scripts["shop"] =
        RecordingScript("shop", {"InitOther", "DoEnable", "OnDestroy"}) +
        "function shop:DoInitShow(pars, onFinished) _G.calls = _G.calls .. ' DoInitShow(' .. pars[1] .. ')' "
        "onFinished() end";
    Host();
    // The script name comes from the object's name: without the window prefix and clone suffix it
    // is shop.
    GameObject& object = engine.CreateObject("ui_win_shop(Clone)");
    auto& window = object.AddComponent<OwnStepsWindow>();
    ASSERT_TRUE(window.hasLuaScript);
    bool shown = false;
    window.InitShow(List<Variant>(std::vector<Variant>{Variant("gold")}), [&] { shown = true; });
    window.doEnable();
    window.dodisable(); // the script has none: the window's own
    EXPECT_TRUE(shown);
    // InitOther runs in both the window and the script, while DoInitShow and DoEnable run in the
    // script alone. Read before the destruction below, which ends the window.
    EXPECT_EQ(window.own, (Strings{"InitOther", "DoDisable"}));
    engine.world().Destroy(object);
    // Destroy only marks the object; the step carries it out and lets the script's OnDestroy run
    // before the record is read.
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(Calls(), "InitOther() DoInitShow(gold) DoEnable() OnDestroy()");
}

TEST_F(ScriptViewsTest, CreateViewOfAMissingTemplateLogsAndGivesNoView)
{
    Host();
    LogCapture log;
    EXPECT_FALSE(LuaUIUtility::CreateView("nothing", nullptr));
    EXPECT_TRUE(log.Contains(LogType::Error, "无法创建视图nothing"));
    // A script gets a plain nil for the same failure, so it can test the result itself.
    EXPECT_EQ(Eval("return tostring(LuaUIUtility.CreateView('nothing', nil))"), "nil");
}

TEST_F(ScriptViewsTest, CreateViewRunsTheTextGloballyThenInItsEnvironmentAndCallsAwakeBeforeOnEnable)
{
    Host();
    GameObject& parent = engine.CreateObject("parent");
    lua_State* L = Host().state();
    // view is left global on purpose, since the later checks read it with Eval. The parent comes
    // in as the chunk's argument, pushed after the chunk and counted in lua_pcall.
    ASSERT_EQ(luaL_loadstring(L, "local parent = ... view = LuaUIUtility.CreateView('hero', parent) "
                                 "view:Show('Guan Yu') return table.concat(view.calls, ' ')"),
              LUA_OK);
    lua::PushObject(L, &parent.transform());
    ASSERT_EQ(lua_pcall(L, 1, 1, 0), LUA_OK) << lua_tostring(L, -1);
    // No start yet: awake and onenable come from within CreateView, start only with the next
    // engine step. Compared before the pop, while the string is still held by the stack.
    EXPECT_STREQ(lua_tostring(L, -1), "awake onenable");
    lua_pop(L, 1);
    // One read of the source serves both runs of the text.
    EXPECT_EQ(asked["Logic.hero"], 1);
    // Globally first, then in the view's environment, whose class table made the view.
    EXPECT_EQ(Global("runs"), "1");
    // The global count stayed at 1, so the second run wrote to the environment's own variable and
    // left the global one alone.
    EXPECT_EQ(Eval("return view.behavior.scriptEnv.runs"), "2");
    EXPECT_EQ(
        Eval("return tostring(getmetatable(view) == view.behavior.scriptEnv.hero and getmetatable(view) ~= hero)"),
        "true");

    // An ASSERT, because the next line takes the first child without checking.
    ASSERT_EQ(parent.transform().childCount(), 1);
    GameObject& made = parent.transform().GetChild(0)->gameObject();
    EXPECT_EQ(made.GetComponent<UILabelContainer>()->labels[0]->text(), "Guan Yu");
    engine.Step(Engine::DefaultStep);
    // Disposing of an enabled view disables it first, so ondisable comes before ondestroy.
    made.GetComponent<UILuaBehaviour>()->Dispose();
    EXPECT_EQ(Eval("return table.concat(view.calls, ' ')"), "awake onenable start ondisable ondestroy");
}

TEST_F(ScriptViewsTest, TheHostsDestructionDisposesEveryViewItMade)
{
    Host();
    // Both views are made without a parent, so they are not under the host's object and outlive
    // it. The return 0 gives Eval its one result.
    Eval("a = LuaUIUtility.CreateView('hero', nil) b = LuaUIUtility.CreateView('hero', nil) return 0");
    engine.world().Destroy(host->gameObject());
    engine.Step(Engine::DefaultStep);
    auto views = engine.world().FindAllOfType<UILuaBehaviour>();
    // The components are still there after the host is gone; what they lose is their hold on the
    // script table.
    ASSERT_EQ(views.size(), 2u);
    for (UILuaBehaviour* view : views)
        EXPECT_FALSE(view->viewTable.IsValid());
}
} // namespace
} // namespace zev
