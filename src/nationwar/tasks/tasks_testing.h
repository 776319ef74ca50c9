/*
 * Prepares what the task windows read before they open, then offers ways to open them, inspect
 * their requests and build their records. SetUp lays its layers over CityTest in order: tables,
 * language, atlas manager, asset mapping, and the hook that decides which windows may open. A test
 * then builds records with Item, Boxes and Task, opens a window through Open, and finds the
 * request it sent through Last. TearDown removes the language source and tables before the base
 * fixture goes.
 */
#pragma once

// Test-only (the country task, daily task and fight windows' tests): the city's window fixture with the shipped
// war-map pack and tables, texts that show their arguments, an effect player that keeps a played effect on, and
// builders of the task records. The windows open through the nation war's own opener.

#include "city/city_testing.h"
#include "engine/platform/fs.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "gamedata/tables/table_testing.h"
#include "nationwar/countrywar/country_war_helper.h"
#include "protocol/messages/nation_war_task.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"
#include "resources/atlas_manager.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zev::testing
{
class TasksTest : public CityTest
{
protected:
    // The list serves twice: SetUp maps these names to their prefabs, and the window hook lets
    // them open. A name missing here gets neither, and an attempt to open it is only recorded. The
    // static local is built once, so the returned reference stays valid.
    static const std::vector<std::string>& Own()
    {
        static const std::vector<std::string> names{"ui_win_CountryTask",
                                                    "ui_item_CountryTaskReward",
                                                    "ui_win_CountryDailyTask",
                                                    "ui_item_CountryDailyTask",
                                                    "ui_item_TaskReward",
                                                    "ui_win_CountryWarFightRecord",
                                                    "ui_item_CountryWarFightRecord",
                                                    "ui_win_CountryWarFightReward"};
        return names;
    }

    void SetUp() override
    {
        // The base comes first: the engine, the manager and the player used below are set up by
        // it.
        CityTest::SetUp();
        UseSampleTableFile();
        // The source must be in place before LoadLanguage asks for the text. It ignores the name
        // it is asked for and gives the same lines for any language.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                // The texts repeat their arguments, so a test can read from a label what was
                // passed in: "kills {0}" with 3 shows "kills 3".
                const std::string_view text = "CountryWar_Country1 = Wei\nCountryWar_CurSingleKill = kills {0}\n"
                                              "huodongjieshu = over\nlevel = Lv{0}\ncountryWar_NPCUnknown = ??\n"
                                              "PVP_resultBattle = Won_Lost\n"
                                              "pvprecordattackdesp = {0} attacked {1}\n"
                                              "pvprecorddefenddesp = {0} held against {1}\n"
                                              "countryWar_fightRecordSituationDesc = lost {0} / {1}\n"
                                              "CountryWar_TaskReward = {0} x{1}\nactivityPower = power +\n"
                                              "z3 = refused three\ncountryWar_openFightBoxTips = nothing inside\n";
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
        engine.CreateObject("atlasManager").AddComponent<AtlasManager>();

        // One line per asset, in the form name, comma, path. The first loop maps the plain test
        // windows, the second the war-map pack, and the rest are the reward view with its item and
        // the chest effect.
        std::string mapping;
        for (const char* name : {"home", "a", "b", "c", "slow", "popup", "start"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const std::string& name : Own())
            mapping += name + ",Sources/Product/UI/CountryWarMap/" + name + ".prefab\r\n";
        mapping += "ui_win_receiveditemview,Sources/Product/UI/Popups/ui_win_receiveditemview.prefab\r\n";
        mapping += "ui_item_receiveditem,Sources/Product/UI/Popups/ui_item_receiveditem.prefab\r\n";
        mapping += "fx_ui_box,Sources/Product/UI/Effects/fx_ui_box.prefab\r\n";
        manager->LoadAssetMapping(mapping);
        // Only the home window and the names in Own pass. Another name is noted in requested and
        // answered with an empty text, so a test can check that a window was asked for without
        // drawing it.
        UIController::checkWindowHook = [this](const Text& name)
        {
            const std::string& n = name.str();
            if (n == "ui_win_home" || std::find(Own().begin(), Own().end(), n) != Own().end())
                return name;
            requested.push_back(n);
            return Text("");
        };
        Player().playerId = Text("p7");
    }

    void TearDown() override
    {
        // An empty function takes the test's source away again, so that later tests do not read
        // these texts.
        Localization::SetLanguageSource({});
        DropTables();
        CityTest::TearDown();
    }

    template <class W> W* Open(const char* name, UIManager::Pars pars = UIManager::Pars::New())
    {
        CountryWarHelper::ShowWindow(Current(), Text(name), pars, false, nullptr);
        // The window is looked up only after the opening has settled.
        Settle();
        return Window<W>(name);
    }

    // Searches from the newest request back, so a repeated url gives its latest message, and null
    // means that none was sent. The cast is unchecked: T must be the type that is really sent to
    // this url.
    template <class T> std::shared_ptr<const T> Last(const std::string& url) const
    {
        for (auto it = server->sent.rbegin(); it != server->sent.rend(); ++it)
            if ((*it)->url.str() == url)
                return std::static_pointer_cast<const T>((*it)->message);
        return nullptr;
    }

    static Ref<ZevRewardItem> Item(const char* name, int32_t count)
    {
        auto item = MakeRef<ZevRewardItem>();
        item->itemName = Text(name);
        item->count = count;
        return item;
    }

    /// Boxes with the given thresholds and statuses, ids "b0", "b1" …, one reward each.
    template <class Box, class V> static List<Ref<Box>> Boxes(std::initializer_list<std::pair<V, int32_t>> rows)
    {
        auto boxes = List<Ref<Box>>::New();
        int32_t i = 0;
        for (const auto& [vitality, status] : rows)
        {
            auto box = MakeRef<Box>();
            // The numbering restarts with each list, so the country's and the player's boxes both
            // begin at "b0"; an id alone does not tell the rows apart.
            box->boxId = Text("b" + std::to_string(i++));
            box->vitality = vitality;
            box->status = status;
            // The claim test counts on exactly this reward, two of "item_gem".
            box->items.Add(Item("item_gem", 2));
            boxes.Add(box);
        }
        return boxes;
    }

    /// The country task "countrytask_kill" for country 1 with the time left, the country's value and boxes,
    /// and the player's value and boxes.
    static Ref<ZevInitCountryTaskVitalityBox> Task(int64_t leaveTime, int64_t country,
                                                   const List<Ref<ZevTaskVitalityBox>>& countryBoxes, int64_t single,
                                                   const List<Ref<ZevTaskVitalityBox>>& singleBoxes)
    {
        auto info = MakeRef<ZevInitCountryTaskVitalityBox>();
        info->status = 1;
        info->countryTaskVitalityBox = MakeRef<ZevCountryTaskVitalityBox>();
        info->countryTaskVitalityBox->taskID = Text("countrytask_kill");
        // Country 1 is the one the language text names: "CountryWar_Country1" gives the "Wei" seen
        // in the task's description.
        info->countryTaskVitalityBox->aimCountry = 1;
        // In milliseconds: 3'600'000 is one hour, and 0 is an activity already over.
        info->countryTaskVitalityBox->leaveTime = leaveTime;
        info->countryTaskVitalityBox->countryVitality = country;
        info->countryTaskVitalityBox->countryTaskVitalityBoxes = countryBoxes;
        info->singleTaskVitalityBox = MakeRef<ZevSingleTaskVitalityBox>();
        info->singleTaskVitalityBox->singleVitality = single;
        info->singleTaskVitalityBox->singleTaskVitalityBoxes = singleBoxes;
        return info;
    }
};
} // namespace zev::testing
