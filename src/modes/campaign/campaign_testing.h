#pragma once

// Test-only (the campaign windows' tests): the city's window fixture with the campaign's packed templates,
// a small chapter table, a campaign cache of two normal chapters (and, on request, hard ones), the battle
// launcher and the formation window stood in for by recording test windows, and the spend reports.

#include "api/city/inventory_api.h"
#include "api/state_testing.h"
#include "boot/gen_sdk_helper.h"
#include "boot/zev_battle_loading.h"
#include "city/city_testing.h"
#include "engine/bridge/java_bridge.h"
#include "gamedata/state/campaign_caches.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "modes/campaign/pve_zev_ui_manager.h"
#include "modes/mode_part_testing.h"
#include "modes/modes_install.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/rewards.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace zev::testing
{
/// The campaign's tables, mapping, hooks and cache, on the city fixture's window and facade parts: Start in SetUp
/// (after the city's), Stop in TearDown (before the city's).
struct CampaignPart : ModePart
{
    /// The windows the launcher and the formation window are stood in for by.
    static constexpr const char* LauncherStandIn = "ui_win_a";
    static constexpr const char* FormationStandIn = "ui_win_b";

    using ModePart::ModePart;

    /// The price dialogs are the city fixture's to record: it records them after this.
    void Start()
    {
        std::vector<std::string> keys, ids, titles, xs, ys;
        for (int32_t c : {1, 2, 3, 101, 102})
            for (int32_t s = 1; s <= (c > 100 ? 4 : 10); ++s)
            {
                keys.push_back(ZevStageKey(c, s));
                ids.push_back(std::to_string(s));
                titles.push_back("stage " + std::to_string(c) + "-" + std::to_string(s));
                xs.push_back(std::to_string(10 * s));
                ys.push_back(std::to_string(-s));
            }
        auto root = MakeRoot({
            {"pve_xiaoguan", {{"xiaoguanID", keys}, {"ID", ids}, {"title", titles}, {"x", xs}, {"y", ys}}},
            {"pve_daguan",
             {{"daguanID", {"PVE_01", "PVE_02", "PVE_03", "PVE_101", "PVE_102"}},
              {"title", {"Chapter 1", "Chapter 2", "Chapter 3", "Hard 1", "Hard 2"}},
              {"logo", {"ui_daguan_logo_1", "ui_daguan_logo_2", "ui_daguan_logo_1", "", ""}},
              {"name", {"one", "two", "three", "hard one", "hard two"}},
              {"icon", {"on_1", "on_2", "on_3", "on_101", "on_102"}},
              {"disableicon", {"off_1", "off_2", "off_3", "off_101", "off_102"}}}},
        });
        UseTableRoot(root);

        std::string mapping;
        for (const char* name : {"home", "a", "b", "c", "slow", "popup", "start"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        AddMapping(mapping, "Campaign",
                   {"ui_win_pve", "ui_item_pvedaguan", "ui_win_pvexiaoguandetail", "ui_item_drop", "ui_win_saodang",
                    "ui_win_pveChapterReward", "ui_win_liezhuan", "ui_item_liezhuanwujiang", "ui_item_liezhuanxiaoguan",
                    "ui_win_liezhuanxiaoguandetail"});
        AddMapping(mapping, "Campaign", {"ui_daguan_logo_1", "ui_daguan_logo_2"}, ".png");
        AddMapping(mapping, "Windows", {"ui_win_battleend_itemContent", "ui_win_battleend_pvewujiangContent"});
        AddMapping(mapping, "Atlas/itemdisplay", {"atlas_general", "atlas_head"});
        AddMapping(mapping, "ItemDisplay", {"ui_item_star", "ui_item_smallstar"});
        // A launcher opened with the other windows hidden goes by its own name: a recording window's template.
        mapping += "ui_win_BattleTemp,Sources/Product/UI/TestWindows/ui_win_BattleTemp.prefab\r\n";
        windows.manager->LoadAssetMapping(mapping);
        UIController::checkWindowHook = [this](const Text& name)
        {
            static const std::set<std::string> own{"ui_win_pve",
                                                   "ui_item_pvedaguan",
                                                   "ui_win_pvexiaoguandetail",
                                                   "ui_item_drop",
                                                   "ui_win_saodang",
                                                   "ui_win_battleend_itemContent",
                                                   "ui_win_battleend_pvewujiangContent",
                                                   "ui_win_pveChapterReward",
                                                   "ui_win_liezhuan",
                                                   "ui_item_liezhuanwujiang",
                                                   "ui_item_liezhuanxiaoguan",
                                                   "ui_win_liezhuanxiaoguandetail"};
            static constexpr std::pair<std::string_view, const char*> standIns[] = {
                {"ui_win_BattleTemp", LauncherStandIn}, {"ui_win_pveformation", FormationStandIn}};
            return OwnOrStandIn(name, own, standIns);
        };
        StartPlayer();
        testing::FoldPlayerReply(*facade,
                                 [&](ZevPlayerInfo& player)
                                 {
                                     player.power = 100;
                                     player.Level = 30;
                                 });
        auto vip0 = MakeRef<ZevBuyCount>();
        vip0->pveGuanQiaCount = 2;
        vip0->liezhuanGuanQiaCount = 3;
        testing::TakeRulesReply(*facade, [&](ZevSysInfo& rules) { rules.buyCountList.Add(vip0); });
        InstallModes();
        pveZevUIManager::ZevClearStage();
        pveZevUIManager::currentModel = 0;
        MakeCampaign(2, 5, {});
    }

    void Stop()
    {
        BridgeRecorder::Clear();
        DropTables();
    }

    static std::string ZevStageKey(int32_t c, int32_t s) { return ZevPVEHelper::GetXiaoGuanKey(c, s).str(); }

    /// Normal chapters 1 to 3 (3 locked), the frontier at `frontierChapter`-`frontierStage`, every chapter's
    /// detail cached; `hard` lists the hard chapters (101, 102 …) and whether each is unlocked.
    void MakeCampaign(int32_t frontierChapter, int32_t frontierStage, const std::vector<bool>& hard)
    {
        ZevPVECache& cache = *facade->State().pveCache;
        cache.ZevClear();
        cache.currentDaGuanIndex = frontierChapter;
        cache.currentXiaoGuanIndex = frontierStage;
        const auto add = [&](int32_t id, int32_t difficulty, bool locked, int32_t stages)
        {
            auto index = MakeRef<ZevDaGuanIndex>();
            index->id = id;
            index->difficulty = difficulty;
            index->locked = locked;
            cache.daGuans.Add(index);
            auto detail = MakeRef<ZevDaGuanDetail>();
            detail->info = MakeRef<ZevDaGuanInfo>();
            detail->info->id = id;
            detail->info->difficulty = difficulty;
            detail->info->locked = locked;
            for (int32_t s = 1; s <= stages; ++s)
            {
                auto stage = MakeRef<ZevXiaoGuan>();
                stage->daguanID = id;
                stage->id = s;
                const bool reached = id < frontierChapter || (id == frontierChapter && s <= frontierStage);
                stage->locked = difficulty == 0 ? !reached : locked;
                stage->pass = difficulty == 0 && (id < frontierChapter || (id == frontierChapter && s < frontierStage));
                stage->star = stage->pass ? 3 : 0;
                stage->leaveCount = 5;
                stage->totalCount = 5;
                stage->power = 6;
                stage->gold = 20;
                stage->level = 1;
                stage->dropItems.Add(Text("item_a"));
                detail->xiaoGuans.Add(stage);
            }
            cache.daGuanDetails.Add(detail);
        };
        for (int32_t c = 1; c <= 3; ++c)
            add(c, 0, c > frontierChapter, 10);
        for (size_t i = 0; i < hard.size(); ++i)
            add(101 + static_cast<int32_t>(i), 1, !hard[i], 4);
    }

    Ref<ZevXiaoGuan> Stage(int32_t c, int32_t s) const { return facade->State().pveCache->ZevGetXiaoGuan(c, s); }

    void GiveTokens(int32_t count)
    {
        auto item = MakeRef<ZevPackageItemInfo>();
        item->itemId = Text("item_xiaohao_saodangling");
        item->count = count;
        ZevUpdatePackageItem(*facade, item);
    }

    /// The battle launcher's stand-in when it is the current window.
    RecordingWindow* Launcher() const { return windows.Showing(LauncherStandIn); }
};

/// The campaign part on the city fixture, under the names the campaign windows' tests use.
class CampaignTest : public CityTest
{
protected:
    static constexpr const char* LauncherStandIn = CampaignPart::LauncherStandIn;
    static constexpr const char* FormationStandIn = CampaignPart::FormationStandIn;

    void SetUp() override
    {
        CityTest::SetUp();
        campaign.Start();
        RecordBuyCountAlerts();
    }
    void TearDown() override
    {
        campaign.Stop();
        CityTest::TearDown();
    }

    static std::string ZevStageKey(int32_t c, int32_t s) { return CampaignPart::ZevStageKey(c, s); }
    void MakeCampaign(int32_t frontierChapter, int32_t frontierStage, const std::vector<bool>& hard)
    {
        campaign.MakeCampaign(frontierChapter, frontierStage, hard);
    }
    Ref<ZevXiaoGuan> Stage(int32_t c, int32_t s) const { return campaign.Stage(c, s); }
    void GiveTokens(int32_t count) { campaign.GiveTokens(count); }
    static std::string Reports() { return CampaignPart::Reports(); }
    RecordingWindow* Launcher() const { return campaign.Launcher(); }
    /// A fight whose window goes while the cover rises: the cover falls and no launcher opens or is asked for.
    void ExpectNoFightOnceClosed(GameObject& window, ZevBattleLoading& cover)
    {
        engine.world().DestroyImmediate(window);
        StepFrames(2 * ZevBattleLoading::fadeFrame + 4);
        Settle();
        EXPECT_FALSE(cover.ZevisShowing());
        EXPECT_EQ(Launcher(), nullptr);
        EXPECT_EQ(std::count(requested.begin(), requested.end(), "ui_win_BattleTemp"), 0);
    }

    CampaignPart campaign{windows, api, requested};
    GenSDKHelper*& sdk = campaign.sdk;
};
} // namespace zev::testing
