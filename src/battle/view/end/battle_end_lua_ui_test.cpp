/*
 * Opens the script-driven end screen in a test UI and checks which answer it shows. UseView
 * decides which script functions exist and installs a view that records calls into a shared log;
 * Open then shows the window with a result record. With a script LoadValue the test itself plays
 * the script and calls back, otherwise the screen must settle on the local answer. The fixture
 * gives the player two generals, and Record mixes them with a blank and an unowned name.
 */
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/view/end/battle_end_lua_ui.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/label.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "ui/name_map_helper.h"
#include "ui/script_view.h"
#include "ui/ui_testing.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using Names = std::vector<std::string>;

/// The script view stand-in: has the functions it is given, keeps what is set in its table and every call.
class RecordingScriptView final : public ScriptView
{
public:
    // Held by shared_ptr from both the view and the fixture, so the tests can read it even after
    // the window has dropped its view.
    struct Log
    {
        std::set<std::string> functions;
        std::map<std::string, Variant> table;
        std::vector<std::pair<std::string, VariantList>> calls;
    };
    explicit RecordingScriptView(std::shared_ptr<Log> log) : log(std::move(log)) {}

    bool Has(std::string_view function) const override { return log->functions.contains(std::string(function)); }
    Variant Call(std::string_view function, const VariantList& args) override
    {
        // args is copied because the test reads it after this call has returned.
        log->calls.emplace_back(std::string(function), args);
        return {};
    }
    void Set(std::string_view name, const Variant& value) override { log->table[std::string(name)] = value; }
    // Calls onFinished at once, so a view that has its own DoInitShow does not hold up the window
    // change.
    void CallInitShow(const List<Variant>&, std::function<void()> onFinished) override
    {
        log->calls.emplace_back("DoInitShow", VariantList{});
        onFinished();
    }
    void Dispose() override {}

private:
    std::shared_ptr<Log> log;
};

class ScriptEndScreenTest : public WindowsTest
{
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        manager->LoadAssetMapping("ui_win_home,Sources/Product/UI/TestWindows/ui_win_home.prefab\r\n"
                                  "ui_win_b,Sources/Product/UI/TestWindows/ui_win_b.prefab\r\n");
        // Makes the window ui_win_b come up with BattleEndLuaUI as its manager.
        NameMapHelper::instance()->Load(R"({"bZevUIManager":"BattleEndLuaUI"})");
        facade = &engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
        // Level 20 is what the local answer must later repeat as old and new level.
        for (const char* name : {"wujiang_guanyu", "wujiang_zhangfei"})
        {
            auto general = MakeRef<WuJiangBase>();
            general->name = Text(name);
            general->isWuJiang = true;
            general->level = 20;
            general->star = 3;
            facade->State().wuJCache->ZevUpdateWuJiangInfo(general);
        }
    }
    void TearDown() override
    {
        // The name map is reached through a shared instance, so the entry is taken out again for
        // other tests.
        NameMapHelper::instance()->Load("{}");
        WindowsTest::TearDown();
    }

    // Must run before Open, since the loader is asked for the view when the window opens.
    void UseView(std::set<std::string> functions)
    {
        log = std::make_shared<RecordingScriptView::Log>();
        log->functions = std::move(functions);
        ScriptViewHost::load = [this](const std::string& scriptName, UIManager&) -> std::unique_ptr<ScriptView>
        {
            if (scriptName != "b")
                return nullptr;
            return std::make_unique<RecordingScriptView>(log);
        };
    }

    static std::shared_ptr<BattleEndInfo> Record(bool isWin)
    {
        auto record = std::make_shared<BattleEndInfo>();
        record->isWin = isWin;
        // Two names the player owns, a blank one and an unowned one, in an order that the answer
        // has to keep.
        for (const char* name : {"wujiang_guanyu", "", "wujiang_unknown", "wujiang_zhangfei"})
        {
            PlayerInfoOnBattleEnd line;
            line.name = name;
            record->playerInfo.push_back(line);
        }
        return record;
    }

    /// Opens the screen as the battle screen does; returns it while its show waits, or once shown.
    BattleEndLuaUI* Open(const std::shared_ptr<BattleEndInfo>& record)
    {
        controller->uiManager->ZevShowWindow(Current(), Text("ui_win_b"), BattleEndManager::EndPars(record, 30, {}),
                                             false, nullptr);
        StepFrames(3);
        // A finished change puts the window under the controller; while LoadValue is awaited it is
        // found as changeWindow instead.
        if (GameObject* object = controller->FindChild("ui_win_b"))
            return object->GetComponent<BattleEndLuaUI>();
        return dynamic_cast<BattleEndLuaUI*>(controller->changeWindow.Get()); // still in its change
    }

    ZevHttpWrapper* facade = nullptr;
    std::shared_ptr<RecordingScriptView::Log> log;
};
} // namespace

TEST_F(ScriptEndScreenTest, TheViewHoldsTheScreenAndItsLoadValueGetsTheRecordAndTheShowsContinuation)
{
    UseView({"LoadValue"});
    const auto record = Record(true);
    BattleEndLuaUI* screen = Open(record);
    ASSERT_TRUE(screen);
    EXPECT_EQ(log->table[BattleEndLuaUI::ViewEntry].AsHandle().Get(), screen);
    ASSERT_EQ(log->calls.size(), 1u);
    EXPECT_EQ(log->calls[0].first, "LoadValue");
    const VariantList& args = log->calls[0].second;
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0].AsShared<BattleEndInfo>(), record);
    // The continuation travels as a shared function object; LoadValue needs it back to complete
    // the change.
    const auto onFinished = args[1].AsShared<std::function<void()>>();
    ASSERT_TRUE(onFinished && *onFinished);
    EXPECT_EQ(screen->allWuJiangNames.Count(), 2u);
    EXPECT_EQ(controller->currentWindow.str(), "ui_win_home"); // nothing shows before the script answers

    auto resp = MakeRef<ZevBattleEndResp>();
    resp->isWin = true;
    // Equal levels keep the level-up notice from starting, as it needs the new one to be higher.
    resp->playerOldLevel = 3;
    resp->playerNewLevel = 3;
    screen->LoadValue(resp, *onFinished);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(controller->currentWindow.str(), "ui_win_b");
    EXPECT_EQ(screen->battleEndRespInfo, resp);
    EXPECT_EQ(screen->info, record);
}

TEST_F(ScriptEndScreenTest, AViewsOwnDoInitShowReplacesTheStep)
{
    UseView({"DoInitShow", "LoadValue"});
    BattleEndLuaUI* screen = Open(Record(true));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(screen);
    Names called;
    for (const auto& call : log->calls)
        called.push_back(call.first);
    EXPECT_EQ(called, (Names{"DoInitShow"}));
    // Neither is set, because the script's step ran in place of ZevDoInitShow.
    EXPECT_FALSE(screen->info);
    EXPECT_FALSE(screen->battleEndRespInfo);
}

TEST_F(ScriptEndScreenTest, WithoutAScriptLoadValueTheLocalAnswerOfTheRecordsOwnGeneralsIsShown)
{
    // One pass has a view that lacks LoadValue, the other no view at all; both must end in the
    // same local answer.
    for (bool withView : {true, false})
    {
        SCOPED_TRACE(withView);
        if (withView)
            UseView({"DoShowUI"});
        else
            ScriptViewHost::load = {};
        BattleEndLuaUI* screen = Open(Record(false));
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(screen);
        EXPECT_EQ(controller->currentWindow.str(), "ui_win_b");
        ASSERT_TRUE(screen->battleEndRespInfo);
        EXPECT_FALSE(screen->battleEndRespInfo->isWin);
        Names lines;
        for (const auto& line : screen->battleEndRespInfo->wuJiangs)
            lines.push_back(line->name.str() + "@" + std::to_string(line->oldLevel) + "-" +
                            std::to_string(line->newLevel));
        EXPECT_EQ(lines, (Names{"wujiang_guanyu@20-20", "wujiang_zhangfei@20-20"}));
        // Leaves the screen so that the second pass opens it afresh.
        controller->uiManager->ZevReturnBack(Current(), nullptr);
        ASSERT_TRUE(Settle());
    }
}

TEST_F(ScriptEndScreenTest, ShowHurtNumberCountsTheLabelUpOverTwoSecondsOfRealTime)
{
    ScriptViewHost::load = {};
    BattleEndLuaUI* screen = Open(Record(true));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(screen);
    GameObject& object = engine.CreateObject("hurt");
    auto& label = object.AddComponent<ui::Label>();
    label.SetText("0");
    screen->ShowHurtNumber(&label, 5000);
    // Halfway through the 2 s the label shows 0 + 5000 * 0.5 = 2500.
    engine.Step(1.0f);
    EXPECT_EQ(label.text(), "2500");
    // At 1.99 s the value is about 4975; the step to 2.01 s passes the end and writes 5000.
    engine.Step(0.99f);
    EXPECT_NE(label.text(), "5000");
    engine.Step(0.02f);
    EXPECT_EQ(label.text(), "5000");
}
} // namespace zev::testing
