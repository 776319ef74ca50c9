/*
 * Builds the world in which the exploration windows run under test, and reads their state back as
 * short strings. ExplorePart sits on an already started campaign part: Start installs tables,
 * texts, the asset mapping, the window hook, the generals and an idle journey record, and Stop
 * takes the texts' source away again. The record lives in the facade's exploration cache, so a
 * test changes it through Record, Journey or Travel and the window reads the same objects.
 * OpenExplore and Second then drive the window, while the Shown, LabelText, Events and Rewards
 * helpers turn what it displays into comparable values. ExploreTest ties both parts to the city
 * fixture and forwards the helpers to the tests.
 */
#pragma once

// Test-only (the exploration windows' tests): the campaign fixture with the exploration's packed templates,
// small exploration tables and texts, three owned generals, and a journey record built from short lines.

#include "api/state_testing.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/table_root_testing.h"
#include "modes/campaign/campaign_testing.h"
#include "modes/campaign/explore_zev_ui_manager.h"
#include "modes/campaign/exploreformation_zev_ui_manager.h"
#include "modes/campaign/exploregrade_zev_ui_manager.h"
#include "modes/campaign/zev_explore_add_wu_jiang_prop.h"
#include "modes/campaign/zev_explore_da_guan_item.h"
#include "modes/campaign/zev_explore_da_guan_list.h"
#include "modes/campaign/zev_explore_event_item_prop.h"
#include "modes/campaign/zev_explore_event_list.h"
#include "modes/campaign/zev_explore_grade_item_prop.h"
#include "modes/campaign/zev_explore_reward_item_list.h"
#include "modes/campaign/zev_explore_reward_item_prop.h"
#include "modes/campaign/zev_explore_wu_jiang_prop.h"
#include "protocol/messages/generals.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zev::testing
{
/// The exploration's tables, texts, mapping, generals and journey record beside the campaign part: Start after
/// it, Stop before it.
struct ExplorePart
{
    // One "key = text" pair per line, with numbered placeholders for the arguments. Keys left out
    // here show up as the key itself: the tests expect "explorestart" and "exploredone" on the
    // labels for that reason, so adding such a key changes what they must compare with. The start
    // city has to match a row of "explorecity" below, or the markers of generals without an event
    // would land off screen.
    static constexpr std::string_view Texts = "explorestartcity = Luoyang\n"
                                              "exploretime = {0}h{1}m\n"
                                              "explorestarted = travelling\n"
                                              "exploregradehour = {0} hours\n"
                                              "exploregradeunlock = from level {0}\n"
                                              "lookforexistwujiang = owned: {0}\n"
                                              "explorejiangjun = (general)\n"
                                              "exploreeventresult = {0} in {1}: {2} +{3} x{4}\n"
                                              "exploreeventstartresult = {0} leaves {1}\n\n";

    explicit ExplorePart(CampaignPart& c) : campaign(c) {}

    // Needs the started campaign part, since it uses that part's engine, facade and window
    // manager. All data must be in place before a test opens the window, because the opening
    // already fills slots, totals and captions from it.
    void Start()
    {
        Engine& engine = campaign.engine;
        ZevHttpWrapper* facade = campaign.facade;
        // Each table is given by columns, and entries at the same position form one row. Grade 1
        // lasts 2 hours, which the tests turn into elapsed seconds. The three slots open at VIP 0,
        // 2 and 5. "wujiang_new" has an actor row but is not among the generals added below, so it
        // can serve as a newly won one. "item_z" has the higher colour 4, which lets a test tell
        // sorting by colour from sorting by count.
        auto root = MakeRoot({
            {"pve_daguan",
             {{"daguanID", {"PVE_01", "PVE_02", "PVE_03"}},
              {"name", {"one", "two", "three"}},
              {"icon", {"on_1", "on_2", "on_3"}},
              {"disableicon", {"off_1", "off_2", "off_3"}}}},
            {"exploregrade",
             {{"grade", {"1", "2", "3"}},
              {"hour", {"2", "4", "8"}},
              {"logo", {"g1", "g2", "g3"}},
              {"unlockLevel", {"1", "20", "40"}},
              {"title", {"short", "middle", "long"}}}},
            {"explorecity",
             {{"city", {"Luoyang", "Xuchang", "Chengdu"}},
              {"mapX", {"0", "100", "200"}},
              {"mapY", {"0", "-10", "-20"}},
              {"wujiangX", {"5", "105", "205"}},
              {"wujiangY", {"1", "11", "21"}}}},
            {"explorewujiangcount", {{"wuJiangCount", {"1", "2", "3"}}, {"unlockVipLevel", {"0", "2", "5"}}}},
            {"exploreevent", {{"id", {"1"}}, {"event", {"Met bandits. "}}, {"result1", {"Won."}}}},
            {"actor",
             {{"id", {"wujiang_a", "wujiang_b", "wujiang_c", "wujiang_new"}},
              {"title", {"Guan", "Zhang", "Zhao", "Ma"}},
              {"initialstar", {"3", "2", "1", "4"}},
              {"qualitycolor", {"4", "3", "2", "5"}}}},
            {"item", {{"id", {"item_x", "item_y", "item_z"}}, {"name", {"X", "Y", "Z"}}, {"color", {"2", "2", "4"}}}},
        });
        UseTableRoot(root);

        // The instance is shared, so one that already exists is reused instead of adding a second
        // component.
        if (!Localization::instance())
            engine.CreateObject("Localization").AddComponent<Localization>();
        // The source ignores the language asked for and hands out the bytes of Texts every time.
        // It has to be set before LoadLanguage, which draws on it.
        Localization::SetLanguageSource([](std::string_view) -> std::optional<std::vector<uint8_t>>
                                        { return std::vector<uint8_t>(Texts.begin(), Texts.end()); });
        Localization::instance()->LoadLanguage(Text("en"));

        // One "name,path" pair per line, ended by a carriage return and a line feed. A name the
        // window hook lets through needs its line here as well, so a new template has to be
        // entered in both places.
        std::string mapping;
        for (const char* name : {"home", "a", "b", "c"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_explore", "ui_item_exploreevent", "ui_item_explorereward",
                                 "ui_item_exploredaguan", "ui_win_exploreformation", "ui_win_exploregrade"})
            mapping += std::string(name) + ",Sources/Product/UI/Explore/" + name + ".prefab\r\n";
        mapping += "ui_item_formationwujiang,Sources/Product/UI/Windows/ui_item_formationwujiang.prefab\r\n";
        for (const char* name : {"ui_item_smallstar", "ui_item_star"})
            mapping += std::string(name) + ",Sources/Product/UI/ItemDisplay/" + name + ".prefab\r\n";
        mapping += "fx_loop,Sources/Product/UI/Effects/fx_loop.prefab\r\n";
        campaign.windows.manager->LoadAssetMapping(mapping);
        // The lambda reaches the campaign part through this object, so the part has to stay alive
        // as long as the hook is in use.
        UIController::checkWindowHook = [this](const Text& name)
        {
            static const std::set<std::string> own{"ui_win_home",
                                                   "ui_win_a",
                                                   "ui_win_b",
                                                   "ui_win_c",
                                                   "ui_win_explore",
                                                   "ui_item_exploreevent",
                                                   "ui_item_explorereward",
                                                   "ui_item_exploredaguan",
                                                   "ui_win_exploreformation",
                                                   "ui_win_exploregrade",
                                                   "ui_item_formationwujiang",
                                                   "ui_item_smallstar",
                                                   "ui_item_star",
                                                   "fx_loop"};
            // Recorded before the name is checked, so a test can see a request even for a window
            // that is then refused. "ui_win_destinyunlock", for instance, is not in the set: it
            // gets the empty name as its answer but still appears in the requested list.
            campaign.requested.push_back(name.str());
            return own.contains(name.str()) ? name : Text("");
        };
        LocalPlayerData::SetBool("RuleDialog_11", false);

        // The three generals get the distinct values 300, 200 and 100, so an order by fight is
        // unambiguous: a, b, c.
        int32_t fight = 300;
        for (const char* name : {"wujiang_a", "wujiang_b", "wujiang_c"})
        {
            auto general = MakeRef<WuJiangBase>();
            general->name = Text(name);
            general->level = 10;
            general->fight = fight;
            general->isWuJiang = true;
            fight -= 100;
            facade->State().wuJCache->ZevUpdateWuJiangInfo(general);
        }
        // VIP 5 reaches the highest unlock level in the table, so all three slots are open unless
        // a test lowers the level before opening the window.
        testing::FoldPlayerReply(*facade, [&](ZevPlayerInfo& player) { player.VipLevel = 5; });
        // Assigning through the returned reference replaces the record inside the cache. The fresh
        // journey keeps its default status and therefore counts as idle until Travel is called.
        Record() = MakeRef<ZevInitExploreResp>();
        Record()->resp = MakeRef<ZevExploreResp>();
        Record()->exploreVisitMoney = 30;
        // A player at VIP 0 is below this level and gets the prompt instead of a visit.
        Record()->exploreVisitVIP = 1;
        Record()->weeklyWuJiang = Text("wujiang_a");
        for (const char* name : {"wujiang_b", "wujiang_c", "wujiang_new"})
            Record()->dailyWuJiangs.Add(Text(name));
    }

    // An empty function replaces the source, so later language loads no longer read this part's
    // texts.
    void Stop() { Localization::SetLanguageSource({}); }

    // A reference to the cache's own handle, not a copy, so that a test can put in a whole new
    // record, as the daily reload does.
    Ref<ZevInitExploreResp>& Record() { return campaign.facade->State().exploreCache->resp; }
    // Both the record and its journey must be set. Fetch it again after replacing either of them,
    // because an earlier reference still names the old journey.
    ZevExploreResp& Journey() { return *Record()->resp; }

    /// One result: event id (-1 the departure), seconds, city, reward and count.
    static Ref<ZevEventResult> Result(int32_t eventId, int32_t seconds, const char* city, const char* reward,
                                      int32_t count, const char* combo = "")
    {
        // The general's name stays empty here. Within a journey the tests see it filled in by the
        // time the event list shows the result; a result used on its own needs it set by hand.
        auto r = MakeRef<ZevEventResult>();
        r->eventId = eventId;
        r->index = 1;
        r->seconds = seconds;
        r->city = Text(city);
        r->rewardName = Text(reward);
        r->rewardCount = count;
        r->comboWuJiang = Text(combo);
        return r;
    }
    /// A running journey of the grade with `leftMs` left, one item per general.
    void Travel(int32_t grade, int64_t leftMs,
                const std::vector<std::pair<const char*, std::vector<Ref<ZevEventResult>>>>& items)
    {
        // Changes the current journey in place, so an open window that holds the record sees the
        // new data. The elapsed time follows from the grade's hours less the time left: grade 1
        // with 7,000,000 ms left gives 7200 - 7000 = 200 seconds. With 0 ms left the status is
        // still 1, which the window treats as finished and waiting for the claim.
        Journey().status = 1;
        Journey().grade = grade;
        Journey().leaveTime = leftMs;
        Journey().items = List<Ref<ZevExploreItem>>::New();
        for (const auto& [general, results] : items)
        {
            auto item = MakeRef<ZevExploreItem>();
            item->wuJiang = Text(general);
            // The handle is shared, not the result copied, so a change the window makes to a
            // result is visible to the test that built it.
            for (const auto& r : results)
                item->results.Add(r);
            Journey().items.Add(item);
        }
    }

    exploreZevUIManager* OpenExplore()
    {
        // Null when the window did not open, so callers assert on the result first. The dropped
        // request still counts in the server's tally, which is why the reload test expects two of
        // them.
        exploreZevUIManager* w = campaign.windows.Open<exploreZevUIManager>("ui_win_explore");
        if (w)
            campaign.server->Drop("LoadExploreResp"); // the opening's refresh answers nothing here
        return w;
    }

    /// One second of the facade's clock, then the second's frames.
    void Second()
    {
        // The clock moves first, so that the frames which follow already work with the new second.
        // Thirty frames make one second, as each frame lasts 1/30 s.
        campaign.facade->ClockTick(1);
        campaign.engine.RunFrames(30);
    }

    static std::string LabelText(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }
    // A missing object counts as hidden, so an expectation of false also holds when the handle was
    // never bound.
    static bool Shown(const Handle<GameObject>& o) { return o && o->activeSelf(); }
    template <class T> static std::vector<T> Shown(const List<T>& values)
    {
        // A null list and an empty one give the same empty vector.
        return values ? std::vector<T>(values->begin(), values->end()) : std::vector<T>{};
    }
    /// The event list's results as "general@seconds".
    static std::string Events(const exploreZevUIManager& w)
    {
        // The entries keep the list's order, separated by blanks, so a comparison checks order as
        // well as content. Without a list or without data the result is the empty string.
        std::string s;
        const auto* list = w.eventList.Get();
        if (list && list->ZevData())
            for (const auto& r : *list->ZevData())
                s += (s.empty() ? "" : " ") + r->wuJiang.str() + "@" + std::to_string(r->seconds);
        return s;
    }
    /// The reward list as "item xcount".
    static std::string Rewards(const exploreZevUIManager& w)
    {
        std::string s;
        const auto* list = w.rewardList.Get();
        if (list && list->ZevData())
            for (const auto& r : *list->ZevData())
                s += (s.empty() ? "" : " ") + r->itemName.str() + " x" + std::to_string(r->count);
        return s;
    }

    CampaignPart& campaign;
};

/// The campaign and exploration parts on the city fixture, under the names the exploration tests use.
class ExploreTest : public CityTest
{
protected:
    // The order matters: the campaign part works on the city fixture's windows and api, and the
    // exploration part needs the campaign's engine and facade. TearDown goes the opposite way.
    void SetUp() override
    {
        CityTest::SetUp();
        campaign.Start();
        RecordBuyCountAlerts();
        explore.Start();
    }
    void TearDown() override
    {
        explore.Stop();
        campaign.Stop();
        CityTest::TearDown();
    }

    void MakeCampaign(int32_t frontierChapter, int32_t frontierStage, const std::vector<bool>& hard)
    {
        campaign.MakeCampaign(frontierChapter, frontierStage, hard);
    }
    static std::string Reports() { return CampaignPart::Reports(); }

    Ref<ZevInitExploreResp>& Record() { return explore.Record(); }
    ZevExploreResp& Journey() { return explore.Journey(); }
    static Ref<ZevEventResult> Result(int32_t eventId, int32_t seconds, const char* city, const char* reward,
                                      int32_t count, const char* combo = "")
    {
        return ExplorePart::Result(eventId, seconds, city, reward, count, combo);
    }
    void Travel(int32_t grade, int64_t leftMs,
                const std::vector<std::pair<const char*, std::vector<Ref<ZevEventResult>>>>& items)
    {
        explore.Travel(grade, leftMs, items);
    }
    exploreZevUIManager* OpenExplore() { return explore.OpenExplore(); }
    void Second() { explore.Second(); }
    static std::string LabelText(const Handle<ui::Label>& label) { return ExplorePart::LabelText(label); }
    static bool Shown(const Handle<GameObject>& o) { return ExplorePart::Shown(o); }
    template <class T> static std::vector<T> Shown(const List<T>& values) { return ExplorePart::Shown(values); }
    static std::string Events(const exploreZevUIManager& w) { return ExplorePart::Events(w); }
    static std::string Rewards(const exploreZevUIManager& w) { return ExplorePart::Rewards(w); }

    // Declared before the exploration part, which keeps a reference to it: members are built in
    // this order and destroyed in reverse, so the reference stays valid throughout.
    CampaignPart campaign{windows, api, requested};
    ExplorePart explore{campaign};
};
} // namespace zev::testing
