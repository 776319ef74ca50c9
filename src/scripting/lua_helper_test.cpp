/*
 * Drives the Lua host through a test engine and checks its observable results: values that scripts
 * return, captured log lines, and counters on the host. A test first fills `scripts` with source
 * text by module name, because creating the host through `Host()` already runs "Core.Main";
 * `asked` then tells how often a name was requested from the loader. `Eval` runs a piece of Lua
 * and hands its result back as text, so most expectations compare strings. Tests that change the
 * settings do so before the host exists and reload them afterwards. The tick tests build engines
 * of their own where the count must start from zero.
 */
#include "api/script_host_hooks.h"
#include "core/crypto/base64.h"
#include "core/settings.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "scripting/script_widgets_testing.h"
#include "scripting/scripting_testing.h"

namespace zev
{
namespace
{
using testing::ScriptingTest;
using LuaHelperTest = ScriptingTest;
using PackedScriptsTest = testing::ScriptWidgetsTest;

// The module name is part of the returned source, so a comparison shows both that the fallback
// answered and which name it was given: "Core.Main" yields "return 'unpacked Core.Main'".
std::vector<uint8_t> Unpacked(std::string_view name)
{
    const std::string text = "return 'unpacked " + std::string(name) + "'";
    return {text.begin(), text.end()};
}

TEST(PackedScriptsBeforeStartUpTest, ScriptsComeFromTheUnpackedSourcesUntilThePacksAreLoaded)
{
    // The absence of a resource manager is the precondition here; with one present the reader
    // could answer from the script bundle instead.
    ASSERT_EQ(ResManager::instance(), nullptr);
    const auto read = Client::Library::LuaHelper::PackedScriptsOr(&Unpacked);
    EXPECT_EQ(read("Core.Main"), Unpacked("Core.Main"));
}

TEST_F(PackedScriptsTest, OnceTheStartUpLoadedThePacksScriptsComeFromTheirScriptBundle)
{
    // The fixture maps only its templates; the shipped mapping names the scripts.
    const auto mapping = Fs::ReadAllText("res/packs/globalconfig/asset_mapping.txt");
    ASSERT_TRUE(mapping);
    manager->LoadAssetMapping(*mapping);
    const auto read = LuaHelper::PackedScriptsOr(&Unpacked);
    // Fetched straight from the manager as the reference value. It must not be empty, since an
    // empty bundle result makes the reader fall back to `Unpacked`.
    const auto bundled = manager->loadLua("Core.Main");
    ASSERT_FALSE(bundled.empty());
    EXPECT_EQ(read("Core.Main"), bundled);
    {
        // The capture lives only in this block, so what the refused name further down logs does
        // not count against the zero errors expected here.
        LogCapture log;
        EXPECT_EQ(read("Logic.NotInThePacks"), Unpacked("Logic.NotInThePacks")); // what the bundle lacks
        EXPECT_EQ(log.Count(LogType::Error), 0) << "a script the packs lack is no error: the unpacked sources hold it";
    }
    // Empty, not the text of `Unpacked`: a name that leaves the script root is refused before the
    // fallback gets a chance to answer.
    EXPECT_TRUE(read("../Core.Main").empty());

    // The host's require reads that way, through its root check and its byte cache.
    LuaHelper& host = Host();
    LuaHelper::sources().loadLua = read;
    EXPECT_EQ(host.readFile("Core.Main"), bundled);
    // The leading slash alone makes the name rooted, so it is refused although the rest names a
    // script that the bundle holds.
    EXPECT_TRUE(host.readFile("/Core.Main").empty());
}

TEST_F(LuaHelperTest, RunsCoreMainOnWakingUnderItsAssetAndChunkName)
{
    scripts["Core.Main"] = "mainRan = true\nerror('stop here')";
    LogCapture log;
    Host();
    EXPECT_EQ(asked["Core.Main"], 1);
    EXPECT_EQ(Eval("return tostring(mainRan)"), "true");
    // The chunk is "Core.Main.lua"; the "@" of the file-style chunk name is not shown.
    EXPECT_TRUE(log.Contains(LogType::Error, "Core.Main.lua:2: stop here"));
    EXPECT_FALSE(log.Contains("@Core.Main"));
    EXPECT_TRUE(log.Contains("stack traceback"));
}

TEST_F(LuaHelperTest, ACoreMainThatLoopsForEverIsStoppedByTheConfiguredBudgetAndTheHostGoesOn)
{
    // The budget has to be in the settings before `Host()`, because "Core.Main" runs while the
    // host is being created.
    ASSERT_TRUE(Settings::UseLoadedText(R"({"LuaInstructionBudget": 100000})", "test"));
    scripts["Core.Main"] = "mainRan = true\nwhile true do end";
    LogCapture log;
    Host();
    Settings::Reload();
    EXPECT_TRUE(log.Contains(LogType::Error, "Core.Main.lua:2: the script ran past its budget of 100000 instructions"));
    EXPECT_TRUE(log.Contains(LogType::Error, "stack traceback"));
    EXPECT_EQ(Eval("return tostring(mainRan)"), "true");
    // Running frames after the aborted script shows that the stop ended only that one call and
    // left the state usable.
    engine.RunFrames(3);
    EXPECT_EQ(Eval("return 'still running'"), "still running");
}

TEST_F(LuaHelperTest, TheDataManagerSummaryRunsAHostileIndexUnderTheBudgetAndTheMemoryLimit)
{
    struct Case
    {
        const char* index;
        const char* logged;
    };
    // The first index function spends instructions without allocating. The second keeps strings of
    // just over 1000 bytes alive, so roughly 4,100 rounds fill 4194304 bytes, and the memory limit
    // is met before the instruction budget.
    const Case cases[] = {
        {"function() while true do end end", "the script ran past its budget of 100000 instructions"},
        {"function() local t = {} while true do t[#t + 1] = string.rep('x', 1000) .. #t end end", "not enough memory"},
    };
    // 4 << 20 is 4194304, the number in the settings text below; the two have to change together.
    constexpr std::size_t Limit = std::size_t{4} << 20;
    ASSERT_TRUE(Settings::UseLoadedText(R"({"LuaInstructionBudget": 100000, "LuaMemoryLimitBytes": 4194304})", "test"));
    Host();
    // The settings are put back before the hostile code runs, yet both limits still apply: the
    // state took them over when it was created.
    Settings::Reload();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.index);
        // The table is empty, so the host's lookup of "summary" misses and lands in the `__index`
        // function. That makes a plain field read run script code.
        Eval(std::string("_G.DataManager = setmetatable({}, {__index = ") + c.index + "}) return 0");
        LogCapture log;
        EXPECT_EQ(Host().DataManagerSummary(), "DataManager has no summary");
        EXPECT_TRUE(log.Contains(LogType::Error, c.logged));
        EXPECT_LE(Host().luaState().MemoryInUse(), Limit * 2);
        EXPECT_EQ(Eval("return 'still running'"), "still running");
    }
}

TEST_F(LuaHelperTest, ScriptsReadNoNameThatLeavesTheScriptRoot)
{
    scripts["Game.Util"] = "return {answer = 42}";
    LogCapture log;
    // The last name passes through two levels of escaping: four backslashes in C++ are two in the
    // Lua source and one in the string that Lua sees, so its separators are backslashes.
    for (const char* name : {"../../secret", "/etc/passwd", "Game\\\\..\\\\..\\\\secret"})
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(Eval(std::string("return #LuaHelper.readFile('") + name + "')"), "0");
        EXPECT_NE(Eval(std::string("return require('") + name + "')").find("stays inside the script root"),
                  std::string::npos);
        EXPECT_EQ(asked.count(name), 0u);
    }
    // Both `readFile` and `require` refuse these names, six refusals in all, but only one error
    // per name is logged; the refusal by `require` is read from the text that `Eval` returns.
    EXPECT_EQ(log.Count(LogType::Error), 3);
    EXPECT_EQ(Eval("return require('Game.Util').answer"), "42");
}

TEST_F(LuaHelperTest, RequireFindsTheBuiltInPbBeforeAPackThatAnswersEveryName)
{
    // The loader offers a script under the built-in's name. A count of zero for "pb" then proves
    // that the built-in is found without asking the loader at all.
    scripts["pb"] = "return 'from the pack'";
    scripts["Game.Util"] = "return {answer = 42}";
    EXPECT_EQ(Eval("return type(require('pb').decode)"), "function");
    EXPECT_EQ(asked.count("pb"), 0u);
    EXPECT_EQ(Eval("return require('Game.Util').answer"), "42");
}

TEST_F(LuaHelperTest, AModuleThePacksLackIsAnEmptyModuleAndIsLogged)
{
    LogCapture log;
    // An empty chunk returns nothing, and Lua's `require` records and returns true for a module
    // that gives no value.
    EXPECT_EQ(Eval("return tostring(require 'Game.Missing')"), "true");
    EXPECT_TRUE(log.Contains(LogType::Warning, "no script \"Game.Missing\""));
}

TEST_F(LuaHelperTest, ASecondReadComesFromTheByteCacheAlsoForAMissingScript)
{
    scripts["Game.Row"] = "x = 1";
    EXPECT_EQ(Host().readFile("Game.Row"), ScriptingTest::Bytes("x = 1"));
    EXPECT_EQ(Host().readFile("Game.Row"), ScriptingTest::Bytes("x = 1"));
    EXPECT_TRUE(Host().readFile("Game.None").empty());
    EXPECT_TRUE(Host().readFile("Game.None").empty());
    // Two reads but one request per name. For the missing script this shows that an empty result
    // is cached like a real one, so a script supplied later under that name would not be seen by
    // this host.
    EXPECT_EQ(asked["Game.Row"], 1);
    EXPECT_EQ(asked["Game.None"], 1);

    bool called = false;
    Host().loadFile("Game.None",
                    [&](bool hasLua, std::vector<uint8_t> bytes)
                    {
                        called = true;
                        EXPECT_FALSE(hasLua);
                        EXPECT_TRUE(bytes.empty());
                    });
    // The callback has already run when `loadFile` returns, also for a missing script; the lambdas
    // here rely on that when they capture locals by reference.
    EXPECT_TRUE(called);
}

TEST_F(LuaHelperTest, LoadFileOfAScriptThePacksHoldReportsItWithItsBytes)
{
    scripts["Game.Row"] = "x = 1";
    bool hasLua = false;
    std::vector<uint8_t> got;
    Host().loadFile("Game.Row",
                    [&](bool found, std::vector<uint8_t> bytes) { hasLua = found, got = std::move(bytes); });
    EXPECT_TRUE(hasLua);
    EXPECT_EQ(got, ScriptingTest::Bytes("x = 1"));
}

TEST_F(LuaHelperTest, AChunksGlobalsStayInItsEnvironmentAndReadThroughToTheGlobals)
{
    // `shared_base` is not in the environment and is read from the globals as 41, while the
    // assignment to `shared` writes 42 into the environment alone. The global `shared` is
    // therefore still nil at the end.
    scripts["Win.Bag"] = "shared = shared_base + 1 return 'done', shared";
    Eval("shared_base = 41 return 0");
    const LuaRef env = Host().NewScriptEnv();
    bool ran = false;
    std::vector<LuaRef> results;
    Host().loadFile(
        env, "Win.Bag", [&](bool r, std::vector<LuaRef> values) { ran = r, results = std::move(values); }, "Win.Bag");
    ASSERT_TRUE(ran);
    ASSERT_EQ(results.size(), 2u);
    lua_State* state = L();
    results[1].Push(state);
    EXPECT_EQ(lua_tointeger(state, -1), 42);
    env.Push(state);
    lua_getfield(state, -1, "shared");
    EXPECT_EQ(lua_tointeger(state, -1), 42);
    // Three values were pushed: the second result, the environment and its field.
    lua_pop(state, 3);
    EXPECT_EQ(Eval("return tostring(shared)"), "nil");

    // Starts as true so that the check fails both when the callback reports success and when it is
    // never called for empty bytes.
    bool reported = true;
    Host().doLua(
        env, {}, [&](bool r, std::vector<LuaRef>) { reported = r; }, "empty");
    EXPECT_FALSE(reported);
}

TEST_F(LuaHelperTest, TicksOncePerSecondOfGameTimeAndCollectsFullyEvery120thTick)
{
    // 300 frames are 10 seconds. At scale 1, 30 frames make exactly one second, which is not yet
    // more than one, so a tick takes 31 frames and 300 / 31 gives 9. At scale 2 a tick takes 16
    // frames and 300 / 16 gives 18. At scale 0 game time stands still.
    struct Case
    {
        float scale;
        int frames;
        int64_t ticks;
    };
    // 30 frames a second of real time; a tick needs more than one second of game time since the last.
    for (const Case& c : {Case{0.0f, 300, 0}, Case{1.0f, 300, 9}, Case{2.0f, 300, 18}})
    {
        Engine fresh;
        auto& helper = fresh.CreateObject("LuaHelper").AddComponent<Client::Library::LuaHelper>();
        fresh.clock().SetTimeScale(c.scale);
        fresh.RunFrames(c.frames);
        EXPECT_EQ(helper.ticks, c.ticks) << "scale " << c.scale;
    }
    Host();
    engine.clock().SetTimeScale(100.0f);
    // One frame of 1/30 s at scale 100 is 3.3 s of game time: one tick a frame.
    engine.RunFrames(2);
    const int64_t before = Host().ticks;
    // One tick a frame lets the loop stop exactly at 119, the last tick before a full collection
    // is due.
    while (Host().ticks < 119)
        engine.RunFrames(1);
    EXPECT_EQ(Host().fullCollections, 0) << "from tick " << before;
    engine.RunFrames(1);
    EXPECT_EQ(Host().ticks, 120);
    EXPECT_EQ(Host().fullCollections, 1);
    // 119 more frames reach tick 239, still one short of the next multiple of 120.
    engine.RunFrames(119);
    EXPECT_EQ(Host().fullCollections, 1);
    engine.RunFrames(1);
    EXPECT_EQ(Host().fullCollections, 2);
}

TEST_F(LuaHelperTest, AWaitPassesTheFramesBetweenTicksAndTicksAsSteppingDoes)
{
    for (const float scale : {1.0f, 2.0f})
    {
        Engine fresh;
        auto& helper = fresh.CreateObject("LuaHelper").AddComponent<Client::Library::LuaHelper>();
        fresh.clock().SetTimeScale(scale);
        fresh.Step(Engine::DefaultStep);
        int32_t frames = 1;
        int32_t stepped = 0;
        while (frames < 300)
        {
            // Asks for no more than the frames left, so the total cannot pass 300. A result of
            // zero means that the next frame has work to do and must be stepped.
            const int32_t passed = fresh.SkipIdleFrames(300 - frames, {});
            frames += passed;
            if (passed > 0)
                continue;
            fresh.Step(Engine::DefaultStep);
            ++frames;
            ++stepped;
        }
        const int64_t ticks = scale == 1.0f ? 9 : 18; // as stepping each frame counts them above
        EXPECT_EQ(helper.ticks, ticks) << "scale " << scale;
        // The very first step before the loop is not counted in `stepped`, and it does not tick
        // either, so the two numbers have to match.
        EXPECT_EQ(stepped, ticks) << "only the frames that tick run, scale " << scale;
    }
}

class MainDataTest : public ScriptingTest
{
protected:
    // Set in the constructor so that "Core.Main" defines DataManager before a test body creates
    // the host.
    MainDataTest()
    {
        scripts["Core.Main"] = R"(
            DataManager = {calls = 0, removed = 0}
            function DataManager:GetMainMsgData(info)
                self.calls = self.calls + 1
                self.bytes = info:GetByteData()
                self.error = info.ServerError
            end
            function DataManager:RemoveAllListener() self.removed = self.removed + 1 end)";
    }
};

TEST_F(MainDataTest, HandsTheDecodedPayloadToDataManager)
{
    // The length 3 is given explicitly because a plain C string would end at the zero byte; the
    // script must receive all three bytes.
    Host().GetLuaMainMsgData(Text(Base64Encode(Bytes(std::string("a\0b", 3)))));
    EXPECT_EQ(Eval("return DataManager.calls .. ' ' .. #DataManager.bytes .. ' ' .. tostring(DataManager.error)"),
              "1 3 nil");
    // An empty payload is still a message: the function is called a second time, with an empty
    // string.
    Host().GetLuaMainMsgData(Text(""));
    EXPECT_EQ(Eval("return DataManager.calls .. ' [' .. DataManager.bytes .. ']'"), "2 []");
    Host().RemoveAllLuaAction();
    EXPECT_EQ(Eval("return DataManager.removed"), "1");
}

TEST_F(MainDataTest, InvalidBase64IsLoggedAndTheScriptIsNotCalled)
{
    LogCapture log;
    Host().GetLuaMainMsgData(Text("not base64!"));
    EXPECT_EQ(Eval("return DataManager.calls"), "0");
    EXPECT_TRUE(log.Contains(LogType::Error, "not valid Base64"));
}

TEST_F(MainDataTest, TheFacadeHooksReachTheHost)
{
    Host();
    ASSERT_TRUE(ScriptHostHooks::GetLuaMainMsgData);
    ScriptHostHooks::GetLuaMainMsgData(Text(Base64Encode(Bytes("xy"))));
    ScriptHostHooks::RemoveAllLuaAction();
    // Two counters joined as text, one call and one removal, not the number eleven.
    EXPECT_EQ(Eval("return DataManager.calls .. DataManager.removed"), "11");
}

TEST_F(LuaHelperTest, WithoutDataManagerNothingIsCalled)
{
    LogCapture log;
    Host().GetLuaMainMsgData(Text(Base64Encode(Bytes("xy"))));
    Host().RemoveAllLuaAction();
    // The first half has no DataManager at all; from here on it exists but lacks the function.
    // Both count as nothing to call, not as an error.
    Eval("DataManager = {} return 0");
    Host().RemoveAllLuaAction();
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(MainDataTest, ARaisingGetMainMsgDataIsLoggedWithItsTracebackAndFramesGoOn)
{
    Eval("function DataManager:GetMainMsgData(info) local t = nil; return t.x end return 0");
    LogCapture log;
    Host().GetLuaMainMsgData(Text(Base64Encode(Bytes("xy"))));
    EXPECT_TRUE(log.Contains(LogType::Error, "DataManager.GetMainMsgData failed"));
    EXPECT_TRUE(log.Contains(LogType::Error, "stack traceback"));
    engine.RunFrames(3);
    EXPECT_EQ(Eval("return 'still running'"), "still running");
}

TEST_F(LuaHelperTest, TheEnvironmentIsRestricted)
{
    struct Case
    {
        const char* code;
        const char* expected;
    };
    // `string.dump` yields precompiled code, which `load` refuses by returning nil, while source
    // text still loads. Stock Lua has four package searchers; here two remain.
    const Case cases[] = {
        {"return tostring(os.execute)", "nil"},
        {"return tostring(os.remove)", "nil"},
        {"return tostring(io)", "nil"},
        {"return tostring(debug)", "nil"},
        {"return tostring(package.loadlib)", "nil"},
        {"return tostring(dofile)", "nil"},
        {"return tostring(loadfile)", "nil"},
        {"local f, e = load(string.dump(function() return 1 end)) return tostring(f)", "nil"},
        {"return load('return 5')()", "5"},
        {"return math.type(os.time())", "integer"},
        {"return type(os.clock()) .. type(os.date('%Y')) .. type(os.difftime(2, 1))", "numberstringnumber"},
        {"local a, b = require('pb.io').read('/etc/passwd') return tostring(a) .. ', ' .. b", "nil, disabled"},
        {"return #package.searchers", "2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Eval(c.code), c.expected) << c.code;
    LogCapture log;
    Eval("print('hello', 3) return 0");
    EXPECT_TRUE(log.Contains("Lua: hello\t3"));
}

TEST_F(LuaHelperTest, CallsAGlobalFunctionWithItsArgumentsAsOneArrayAndSkipsANonFunction)
{
    // `join` takes a single parameter, so "a+b" can only come out if the arguments arrive together
    // in one table.
    Eval("function join(t) joined = table.concat(t, '+') end notAFunction = 3 return 0");
    Host().CallLuaGlobalFunctionStr("join", {"a", "b"});
    EXPECT_EQ(Eval("return joined"), "a+b");
    // The number arrives as a Lua integer; a float would be joined as "1.0".
    Host().CallLuaGlobalFunctionObj("join", VariantList{Variant(1), Variant("x")});
    EXPECT_EQ(Eval("return joined"), "1+x");
    LogCapture log;
    Host().CallLuaGlobalFunctionObj("notAFunction", {});
    Host().CallLuaGlobalFunctionStr("missing", {});
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(PackedScriptsTest, TheLocalLoaderReadsAModuleOfTheLocalScriptFolderForScripts)
{
    const ScopedDataRoot& root = dataRoot;
    const auto folder = Paths::Packaged() / "Scripts" / "LuaScripts";
    EXPECT_EQ(Eval("return LuaHelper.LocalLuaScriptPath()"), folder.string());
    std::filesystem::create_directories(folder);
    // The dot stays part of the file name: "Dev.Tool" is looked up as "Dev.Tool.lua" and not as a
    // file in a folder "Dev".
    ASSERT_TRUE(Fs::WriteAllText(folder / "Dev.Tool.lua", "return 7"));
    ASSERT_TRUE(Fs::WriteAllText(root.Root() / "secret.lua", "hidden"));

    EXPECT_EQ(Eval("return load(LuaHelper.LocalLuaLoader('Dev.Tool'))()"), "7");
    // The parameter is read and written: it goes in as a module name and comes back as a path, so
    // it needs a variable.
    std::string path = "Dev.Tool";
    ASSERT_TRUE(Client::Library::LuaHelper::LocalLuaLoader(path));
    EXPECT_EQ(path, (folder / "Dev.Tool.lua").string()) << "the name becomes the file's path";
    EXPECT_EQ(Eval("return tostring(LuaHelper.LocalLuaLoader('Dev.Missing'))"), "nil");
    LogCapture log;
    EXPECT_EQ(Eval("return tostring(LuaHelper.LocalLuaLoader('../../../secret'))"), "nil")
        << "a name that climbs out of the folder reads nothing";
    EXPECT_TRUE(log.Contains(LogType::Error, "leaves the script folder"));
}

TEST_F(LuaHelperTest, SplitsAFileListIntoLines)
{
    // Both line endings are accepted without leaving a carriage return behind, and a last line
    // without an ending still counts.
    EXPECT_EQ(Client::Library::LuaHelper::GetLuaFileList(Bytes("a\r\nb\nc")),
              (std::vector<std::string>{"a", "b", "c"}));
}
} // namespace
} // namespace zev
