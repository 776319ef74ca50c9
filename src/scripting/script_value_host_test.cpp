/*
 * Boxes values from small Lua snippets and checks how ScriptValueHooks sorts them, calls them and
 * reads their fields while a Lua host exists. Each test calls Host() first, gets a Variant from
 * Returned and hands it to the hooks as a window would. What a called function did is read back
 * through the global got, so later checks depend on earlier calls. The last test destroys the
 * host's object and expects the hooks to be empty.
 */
#include "engine/base/log.h"
#include "engine/world.h"
#include "scripting/lua_objects.h"
#include "scripting/scripting_testing.h"
#include "ui/script_values.h"

namespace zev
{
namespace
{
using testing::ScriptingTest;

class ScriptValueHostTest : public ScriptingTest
{
protected:
    /// The script value the code returns, boxed as the host hands script values on.
    Variant Returned(const std::string& code)
    {
        lua_State* state = L();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function
        // that returns a value.
        EXPECT_EQ(luaL_loadstring(state, code.c_str()), LUA_OK);
        // Exactly one result is asked for, so a chunk that returns nothing leaves nil and the
        // single pop below still balances the stack.
        EXPECT_EQ(lua_pcall(state, 0, 1, 0), LUA_OK);
        // Boxed while the value is still on top of the stack; the pop comes after.
        Variant value = lua::ScriptValue(state, -1);
        lua_pop(state, 1);
        return value;
    }
};

TEST_F(ScriptValueHostTest, TheHostTellsScriptFunctionsFromTablesAndOtherValues)
{
    Host();
    const Variant function = Returned("return function() end");
    const Variant table = Returned("return {}");
    EXPECT_TRUE(ScriptValueHooks::IsFunction(function));
    EXPECT_FALSE(ScriptValueHooks::IsTable(function));
    EXPECT_TRUE(ScriptValueHooks::IsTable(table));
    EXPECT_FALSE(ScriptValueHooks::IsFunction(table));
    // The last value is a native list, which must not pass for a script table.
    for (const Variant& other : {Variant(), Variant("text"), Variant(3), Variant(VariantList{Variant(1)})})
    {
        EXPECT_FALSE(ScriptValueHooks::IsFunction(other));
        EXPECT_FALSE(ScriptValueHooks::IsTable(other));
    }
}

TEST_F(ScriptValueHostTest, AWindowCallsAScriptFunctionWithItsLists)
{
    Host();
    // Lua counts from 1: values[1] is the inner list {a, b}, so values[1][2] is b, and values[2]
    // is 2, giving "b/2".
    const Variant function = Returned("return function(values) got = values[1][2] .. '/' .. values[2] end");
    // The outer braces are the argument list; it holds one argument, the list that the function
    // sees as values.
    ScriptValueHooks::Call(function,
                           {Variant(VariantList{Variant(VariantList{Variant("a"), Variant("b")}), Variant(2)})});
    EXPECT_EQ(Eval("return got"), "b/2");
    // Calling what is no function does nothing.
    ScriptValueHooks::Call(Returned("return {}"), {});
    EXPECT_EQ(Eval("return got"), "b/2");
}

TEST_F(ScriptValueHostTest, ALeftOutCallbackCallsNothingQuietlyAndAValueThatIsNoFunctionIsWarnedOf)
{
    Host();
    LogCapture log;
    // A script that wants no callback leaves it out or passes nil.
    ScriptValueHooks::Call(Variant(), {});
    ScriptValueHooks::Call(Returned("return nil"), {});
    // Checked before the table is called, so that the warning below can come only from that call.
    EXPECT_EQ(log.Count(LogType::Warning), 0);
    ScriptValueHooks::Call(Returned("return {}"), {});
    EXPECT_TRUE(log.Contains(LogType::Warning, "the value to call is no script function"));
}

TEST_F(ScriptValueHostTest, AWindowReadsATablesFieldsAsScriptValues)
{
    Host();
    const Variant table = Returned("return {itemname = 'item_x', maxnum = 50, price = '7', func = function(n) got = n end}");
    EXPECT_EQ(ScriptValueHooks::Field(table, "itemname").AsString(), "item_x");
    EXPECT_TRUE(ScriptValueHooks::Field(table, "maxnum").IsNumber());
    EXPECT_EQ(ScriptValueHooks::Field(table, "maxnum").AsInt(), 50);
    // A number written as text stays text: the reader decides what it accepts.
    EXPECT_EQ(ScriptValueHooks::Field(table, "price").kind(), Variant::Kind::String);
    EXPECT_TRUE(ScriptValueHooks::Field(table, "missing").IsNull());
    const Variant func = ScriptValueHooks::Field(table, "func");
    ASSERT_TRUE(ScriptValueHooks::IsFunction(func));
    ScriptValueHooks::Call(func, {Variant(12)});
    // "12" and not "12.0": the number reaches the script as a Lua integer.
    EXPECT_EQ(Eval("return tostring(got)"), "12");
    // What is no table has no fields.
    EXPECT_TRUE(ScriptValueHooks::Field(func, "itemname").IsNull());
    EXPECT_TRUE(ScriptValueHooks::Field(Variant("text"), "itemname").IsNull());
}

TEST_F(ScriptValueHostTest, TheHooksEmptyWhenTheHostGoes)
{
    Host();
    EXPECT_TRUE(ScriptValueHooks::isFunction);
    // Destroyed at once rather than at a later step, so the hooks can be checked on the next line.
    engine.world().DestroyImmediate(host->gameObject());
    EXPECT_FALSE(ScriptValueHooks::isFunction);
    EXPECT_FALSE(ScriptValueHooks::call);
    EXPECT_FALSE(ScriptValueHooks::field);
}
} // namespace
} // namespace zev
