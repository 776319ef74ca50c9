/*
 * Tests the window base with and without a script view, and its asset list helper. The first test
 * sets ScriptViewHost::load to hand out a recording view, whose log shows which steps and clicks
 * reached the script. The loader must be set before AddComponent, because the window asks for its
 * view while it is being added. The second test leaves the loader unset and checks what the window
 * does by itself.
 */
#include "ui/ui_manager.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/ui_self_tween.h"
#include "ui/name_map_helper.h"
#include "ui/script_view.h"

#include <gtest/gtest.h>
#include <set>

namespace zev
{
namespace
{
using Strings = std::vector<std::string>;

/// A script view stand-in: has the functions it is given and records every call.
class RecordingView final : public ScriptView
{
public:
    RecordingView(std::set<std::string> functions_, Strings& calls_) : functions(std::move(functions_)), calls(calls_)
    {
    }
    bool Has(std::string_view function) const override { return functions.contains(std::string(function)); }
    Variant Call(std::string_view function, const VariantList& args) override
    {
        // Logs the argument count too: a step without arguments reads "DoEnable/0", a click
        // handler given only its sender "OnOkZevClick/1".
        calls.push_back(std::string(function) + "/" + std::to_string(args.size()));
        return {};
    }
    void Set(std::string_view name, const Variant&) override { calls.push_back("set " + std::string(name)); }
    void CallInitShow(const List<Variant>&, std::function<void()> onFinished) override
    {
        calls.push_back("DoInitShow");
        // Continues inside the call, so a test can check the continuation without stepping the
        // engine.
        onFinished();
    }
    void Dispose() override { calls.push_back("Dispose"); }

private:
    std::set<std::string> functions;
    // A reference to the fixture's log, so the "Dispose" entry can still be read once the view is
    // gone.
    Strings& calls;
};

class Spin final : public ui::UISelfTweenBase
{
public:
    int32_t plays = 0;
    // Counts forward plays only; a backward one leaves the count unchanged.
    void Play(bool forward) override { plays += forward ? 1 : 0; }
};

class WindowBaseTest : public ::testing::Test
{
protected:
    // The loader is static and its lambda captures the fixture, so it must not outlast the test.
    void TearDown() override { ScriptViewHost::load = {}; }
    Engine engine;
    Strings calls;
    std::string loadedName;
};

TEST_F(WindowBaseTest, AScriptViewTakesOverTheStepsItDefinesAndTheHandlersByPlainName)
{
    ScriptViewHost::load = [this](const std::string& scriptName, UIManager&) -> std::unique_ptr<ScriptView>
    {
        loadedName = scriptName;
        return std::make_unique<RecordingView>(std::set<std::string>{"DoEnable", "DoInitShow", "OnOkZevClick"}, calls);
    };
    // Maps the plain name to the renamed one: the click below arrives as "OnRenamedZevClick" and
    // must reach the view as "OnOkZevClick".
    NameMapHelper::instance()->Load(R"({"OnOkZevClick":"OnRenamedZevClick"})");
    // Cut before "(", trimmed and without "ui_win_", this name gives "pay".
    GameObject& object = engine.CreateObject("ui_win_pay (Clone)");
    auto& window = object.AddComponent<UIManager>();
    EXPECT_EQ(loadedName, "pay");
    EXPECT_TRUE(window.hasLuaScript);

    bool continued = false;
    window.doEnable();
    window.dodisable(); // not in the view: the virtual step
    window.InitShow({}, [&] { continued = true; });
    window.OnClick(Handle<GameObject>(object), Text("OnRenamedZevClick"));
    window.OnClick(Handle<GameObject>(object), Text("OnMissingZevClick"));
    EXPECT_TRUE(continued);
    // Three entries for five calls: dodisable and the unknown click name match no function of the
    // view, so neither leaves a trace.
    EXPECT_EQ(calls, (Strings{"DoEnable/0", "DoInitShow", "OnOkZevClick/1"}));
    engine.world().DestroyImmediate(object);
    EXPECT_EQ(calls.back(), "Dispose");
}

TEST_F(WindowBaseTest, WithoutAViewOnlyShowingAndInitialisingDoAnything)
{
    GameObject& object = engine.CreateObject("ui_win_plain");
    GameObject& child = engine.CreateObject("spin");
    child.transform().SetParent(&object.transform());
    // In place before the window is added, since the tween must be disabled right after that and
    // play once on ShowUI.
    auto& spin = child.AddComponent<Spin>();
    auto& window = object.AddComponent<UIManager>();
    EXPECT_FALSE(window.hasLuaScript);
    EXPECT_FALSE(spin.enabled()); // it plays only when the window shows
    object.SetActive(false);
    window.ShowUI();
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(spin.plays, 1);
    bool continued = false;
    window.InitShow({}, [&] { continued = true; });
    EXPECT_TRUE(continued);
    EXPECT_TRUE(window.GetGroupName().IsNullOrEmpty());
}

TEST(WindowBaseAssetsTest, AddAssetSkipsEmptyNamesAndRepeats)
{
    std::vector<std::string> assets;
    UIManager::ZevAddAsset(assets, Text(""));
    UIManager::ZevAddAsset(assets, Text("icon"));
    List<Text> more = List<Text>::New();
    // Already in the list, so only "frame" is appended and the first "icon" keeps its place.
    more.Add(Text("icon"));
    more.Add(Text("frame"));
    UIManager::ZevAddAsset(assets, more);
    EXPECT_EQ(assets, (Strings{"icon", "frame"}));
}
} // namespace
} // namespace zev
