/*
 * Prepares what the legion windows need before a test opens one: tables, asset names, a filter on
 * window names and a known player. SetUp builds these on top of the city fixture, and TearDown
 * drops them before the base is torn down. Derived fixtures add their own templates through
 * extraMapping and extraOwn, then call SetUp. During a test, Answer delivers replies, and the Take
 * methods hand over what the windows have reported.
 */
#pragma once

// Test-only (the legion windows' tests): the city's window fixture with the legion's packed templates, a
// small "skill" table of flags, the word filter's and the activities' tables, recorders of the warnings and
// of the chat hook, and the SDK bridge's calls.

#include "boot/gen_sdk_helper.h"
#include "city/city_testing.h"
#include "engine/bridge/java_bridge.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "legion/legion_hooks.h"
#include "protocol/messages/legion.h"

#include <set>
#include <string>
#include <vector>

namespace zev::testing
{
class LegionTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        // Each table is given by columns, so the first entries together form row 0. The activities
        // are listed with ID 2 before 1, so row order and ID order differ.
        auto root = MakeRoot({
            {"skill",
             {{"skillName", {"sunjian0", "caocao0", "liubei0"}},
              {"atlasName", {"atlas_skill", "atlas_skill", "atlas_skill"}},
              {"iconFullName", {"ui_skill_sunjian0", "ui_skill_caocao0", "ui_skill_liubei0"}}}},
            {"dirtyWords", {{"index", {"bad"}}}},
            {"legionActivities",
             {{"activityID", {"2", "1"}},
              {"activityName", {"war", "boss"}},
              {"activityStatus", {"1", "0"}},
              {"Texture", {"ui_legion_activity_war", "ui_legion_activity_boss"}}}},
        });
        UseTableRoot(root);

        std::string mapping;
        for (const char* name : {"home", "a", "b", "c", "slow", "popup", "start"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name : Own())
            mapping += std::string(name) + ",Sources/Product/UI/Legion/" + name + ".prefab\r\n";
        for (const char* name : {"ui_legion_activity_boss", "ui_legion_activity_war"})
            mapping += std::string(name) + ",Sources/Product/UI/Legion/" + name + ".png\r\n";
        // Read once, here; names added to extraMapping after this have no asset. extraOwn is read
        // on each call of the hook below.
        mapping += extraMapping;
        manager->LoadAssetMapping(mapping);
        // Returning the name lets the window open. Other names, even mapped ones such as
        // ui_win_popup, are noted in requested and replaced by redirect, or by an empty text when
        // none is set.
        UIController::checkWindowHook = [this](const Text& name)
        {
            if (name == "ui_win_home" || name == "ui_win_a" || name == "ui_win_b")
                return name;
            for (const char* own : Own())
                if (name.str() == own)
                    return name;
            for (const std::string& own : extraOwn)
                if (name.str() == own)
                    return name;
            requested.push_back(name.str());
            return redirect.IsNull() ? Text("") : redirect;
        };
        dialogs.RecordWarnings();
        LegionHooks::resetLegionChat = [this](const Text& id) { chats.push_back(id.str()); };
        sdk = &engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        // Emptied after the component is added, so calls made while it was created are not
        // counted.
        BridgeRecorder::Clear();
        facade->SetZone(Text("s3"), Text("Xuchang"));
        Player().playerId = Text("p5");
        Player().nickName = Text("Cao");
        Player().gold = 500;
        Player().Level = 30;
        Rules().maxWuJiangLevel = 100;
        Rules().unlockLegionBossLevel = 3;
    }

    void TearDown() override
    {
        BridgeRecorder::Clear();
        // The chat hook captures this fixture, so it must be gone before the fixture is.
        LegionHooks::Clear();
        DropTables();
        CityTest::TearDown();
    }

    // Serves both the asset mapping and the window hook, so the two cannot disagree. The pointers
    // are to string literals and stay valid after the vector is gone.
    static std::vector<const char*> Own()
    {
        return {
            "ui_win_legion",          "ui_win_addLegion",           "ui_win_createLegion",  "ui_win_ChooseLegionFlag",
            "ui_win_legionMail",      "ui_win_legiondec",           "ui_item_legionlog",    "ui_item_legionapply",
            "ui_item_legion",         "ui_item_chooseFlag",         "ui_item_legionmember", "ui_item_legiontech",
            "ui_item_legionActivity", "ui_win_legionmemberdetail",  "ui_win_legiontech",    "ui_win_legionboss",
            "ui_item_legionboss",     "ui_win_legionbossbattleend", "ui_win_legionActivity"};
    }

    /// Answers the oldest open request of that name and lets the window react.
    template <class T> void Answer(const std::string& url, Ref<T> reply)
    {
        server->Reply(url, std::move(reply));
        // The window handles the reply during these frames, so callers can check the result
        // straight away.
        StepFrames(2);
    }

    /// Takes the warnings and toasts shown so far, in order.
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }
    // Taking leaves the list empty, so the next check sees only newer toasts.
    std::vector<std::string> TakeToasts() { return std::exchange(toasts, {}); }

    std::string extraMapping;          ///< set before SetUp for names of other bundles
    std::vector<std::string> extraOwn; ///< further names the window hook lets through
    GenSDKHelper* sdk = nullptr;
    // A reference to the recorder's list, not a copy, so TakeWarnings empties the recorder itself.
    std::vector<std::string>& warnings = dialogs.warnings;
    std::function<void()>& lastWarningSure = dialogs.lastBack;
    std::vector<std::string> chats;
};
} // namespace zev::testing
