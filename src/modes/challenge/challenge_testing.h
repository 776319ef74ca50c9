/*
 * Sets up a world in which the challenge windows can open and be checked against fixed numbers.
 * Start installs the texts, the asset mapping and the window hook, then fills the facade's caches;
 * the order matters, because the windows read all of these when they open. Reload requests stay
 * open until AnswerReloads replies with copies of the cached records, so a test first changes a
 * record through XianRen() or MoWang() and then answers. ChallengeTest binds this to the test's
 * SetUp and TearDown and forwards the part's helpers.
 */
#pragma once

// Test-only (the boss modes' tests): the city's window fixture with the challenge windows' packed templates,
// a small text dictionary, the cached xianren and demon king records, the battle launcher, the formation
// window and the ranking windows stood in for by recording test windows, and the spend reports.

#include "api/state_testing.h"
#include "boot/gen_sdk_helper.h"
#include "boot/zev_battle_loading.h"
#include "city/city_testing.h"
#include "engine/bridge/java_bridge.h"
#include "engine/transform.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "gamedata/tables/localization.h"
#include "modes/mode_part_testing.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/tower.h"

#include <set>
#include <string>
#include <vector>

namespace zev::testing
{
/// The challenge windows' mapping, texts, hooks and cached records, on the city fixture's window and facade parts:
/// Start in SetUp (after the city's), Stop in TearDown (before the city's).
struct ChallengePart : ModePart
{
    static constexpr const char* LauncherStandIn = "ui_win_a";
    static constexpr const char* FormationStandIn = "ui_win_b";
    static constexpr const char* RankStandIn = "ui_win_c";

    using ModePart::ModePart;

    /// The price dialogs are the city fixture's to record: it records them after this.
    void Start()
    {
        // The language argument is ignored, so the same dictionary answers for every language. The
        // source is static and outlives the fixture until Stop clears it.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                // One "key = value" pair per line, with numbered places for arguments. Places may
                // be out of order: "currentaddbuff" filled with 5 and "attack" reads "attack +5".
                // Tests compare against these words, so a changed text changes what they must
                // expect.
                const std::string text = "UnLockLevel = level {0}\n"
                                         "xianren_lockedtitle = not reached\n"
                                         "xianrenguanqia_0 = stage zero\n"
                                         "xianrenguanqia_1 = stage one\n"
                                         "xianrenguanqia_2 = stage two\n"
                                         "xianrentime = {0}-{1}\n"
                                         "mowangtime = {0}~{1}\n"
                                         "currentaddbuff = {1} +{0}\n"
                                         "addAttack = attack\n"
                                         "addLife = life\n"
                                         "addbuff = {0}..{1}\n"
                                         "buybuff = buy {0} {1}-{2}\n"
                                         "changebuff = change {0} {1}-{2}\n"
                                         "BuyTitle = buy\n"
                                         "xianrenrankformat = damage {0}\n"
                                         "fastestTimePass = fastest {0} {1}\n"
                                         "lowestFightPass = lowest {0} {1}\n"
                                         "nobodyPassLevel = nobody\n"
                                         "guoguanhardlimit = {0} -{1}%\n"
                                         "debufftype2 = attack\n";
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        // Chosen after the source is installed, so that the load it asks for can find the
        // dictionary above.
        if (Localization* texts = Localization::instance())
            texts->SetCurrentLanguage(Text("en"));

        std::string mapping;
        for (const char* name : {"home", "a", "b", "c", "slow", "popup", "start"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        AddMapping(mapping, "Challenge",
                   {"ui_win_xianren", "ui_item_xianren", "ui_win_xianrenxiaoguandetail", "ui_win_xianrenbattleend",
                    "ui_win_mowang", "ui_win_mowangbattleend", "ui_win_GuoGuan", "ui_win_GuoGuanDetail",
                    "ui_win_GuoGuanBattleEnd", "ui_win_GuoGuanFormation"});
        AddMapping(mapping, "Challenge", {"scene_dlzd_pvp", "scene_worldboss"});
        // The light maps are images, so their extension is passed explicitly, unlike the templates
        // above.
        AddMapping(mapping, "Challenge", {"lm_night_scene_dlzd_lm2_1", "lm_night_scene_dlzd_lm2_2"}, ".png");
        AddMapping(mapping, "Popups", {"ui_win_rule", "ui_win_ruledialog"});
        mapping += "ui_item_drop,Sources/Product/UI/Campaign/ui_item_drop.prefab\r\n";
        mapping +=
            "ui_item_tongtianformationwujiang,Sources/Product/UI/Windows/ui_item_tongtianformationwujiang.prefab\r\n";
        AddMapping(mapping, "Windows", {"ui_win_battleend_wujiangContent", "ui_win_battleend_alwaysattackwujiang"});
        // Read here once: names added after Start never reach the manager. CityDefencePart adds
        // its own in its constructor for this reason.
        mapping += extraMapping;
        windows.manager->LoadAssetMapping(mapping);
        // Assigned outright, so a hook set earlier is lost. A part that wants to extend it, as
        // CityDefencePart does, must start later and call the previous one for names it does not
        // know.
        UIController::checkWindowHook = [this](const Text& name)
        {
            // Names that open as themselves, from their own templates. A new window under test
            // needs its name here as well as a line in the mapping.
            static const std::set<std::string> own{"ui_win_xianren",
                                                   "ui_item_xianren",
                                                   "ui_win_xianrenxiaoguandetail",
                                                   "ui_item_drop",
                                                   "ui_win_xianrenbattleend",
                                                   "ui_win_mowang",
                                                   "ui_win_mowangbattleend",
                                                   "ui_win_GuoGuan",
                                                   "ui_win_GuoGuanDetail",
                                                   "ui_win_GuoGuanBattleEnd",
                                                   "ui_win_GuoGuanFormation",
                                                   "ui_item_tongtianformationwujiang",
                                                   "ui_win_battleend_wujiangContent",
                                                   "ui_win_battleend_alwaysattackwujiang"};
            // Asking for the name on the left opens the window on the right: a launched battle,
            // for example, shows up as ui_win_a.
            static constexpr std::pair<std::string_view, const char*> standIns[] = {
                {"ui_win_BattleTemp", LauncherStandIn},
                {"ui_win_pveformation", FormationStandIn},
                {"ui_win_pveChapterReward", FormationStandIn},
                {"ui_win_singlerank", RankStandIn},
                {"ui_win_rankreward", RankStandIn}};
            return OwnOrStandIn(name, own, standIns);
        };
        StartPlayer();
        // Level 35 is above the unlock level of 15 set next, so the mode is open. It also passes
        // 1, 10, 20 and 30 of the unlock levels below but not 40, which leaves one level out of
        // reach.
        testing::FoldPlayerReply(*facade, [&](ZevPlayerInfo& player) { player.Level = 35; });
        testing::TakeRulesReply(*facade, [&](ZevSysInfo& rules) { rules.unlockXianRenLevel = 15; });

        auto battle = MakeRef<ZevFormation>();
        // The boss that BattleBossId() returns, and so the one to expect in the start requests
        // that take it along.
        battle->bossID = Text("boss_x");
        facade->State().wuJCache->formation = battle;
        // The owned generals, under the same names as the xianren formation below. A name missing
        // here would be in the team without being owned.
        for (const char* name : {"wujiang_a", "wujiang_b", "wujiang_c"})
        {
            auto general = MakeRef<WuJiangBase>();
            general->name = Text(name);
            general->level = 12;
            general->star = 2;
            general->isWuJiang = true;
            facade->State().wuJCache->ZevUpdateWuJiangInfo(general);
        }

        // A reference into the cache, so these writes are at once what the windows read.
        XianRenResp& x = XianRen();
        x.timesup = true;
        x.leaveCount = 3;
        x.totalCount = 5;
        // With the "xianrentime" text these two read "20:00-21:00".
        x.startTimeStr = Text("20:00");
        x.endTimeStr = Text("21:00");
        x.unlockLevelId = 2;
        for (int32_t level : {1, 10, 20, 30, 40})
            x.unlockLevels.Add(level);
        for (const char* name : {"wujiang_a", "wujiang_b", "wujiang_c"})
            x.formation->wuJiangs.Add(Text(name));
        x.formation->wiseSkillIds.Add(Text("ws_1"));

        // The attack values (5, 10, 20) and the life values (6, 12, 30) all differ, so a label
        // that reads the wrong field shows a wrong number. The counts differ from the xianren
        // record's for the same reason.
        ZevMoWangResp& m = MoWang();
        m.timesup = true;
        m.leaveCount = 2;
        m.totalCount = 3;
        m.attackLowerLimit = 5;
        m.attackHigherLimit = 10;
        m.attackMoney = 20;
        m.lifeLowerLimit = 6;
        m.lifeHigherLimit = 12;
        m.lifeMoney = 30;
        // Only one general here, against three in the xianren team.
        m.formation->wuJiangs.Add(Text("wujiang_a"));
    }

    // The recorder and the language source are static, so what one test leaves in them would reach
    // the next.
    void Stop()
    {
        BridgeRecorder::Clear();
        Localization::SetLanguageSource({});
    }

    /// Answers the mode's reload of the show with the cached record as it stands.
    void AnswerReloads()
    {
        // Only a request that is open is answered, so this may be called with either reload, both
        // or none waiting.
        if (server->Open("LoadXianRenResp"))
        {
            // The reply is a separate object; handing over the cached record itself would make the
            // reply and the cache share one.
            auto copy = MakeRef<XianRenResp>();
            copy->CopyFrom(facade->State().xianRenCache->resp);
            server->Reply<XianRenResp>("LoadXianRenResp", copy);
        }
        if (server->Open("LoadMoWangResp"))
        {
            auto copy = MakeRef<ZevMoWangResp>();
            copy->CopyFrom(facade->State().moWangCache->resp);
            server->Reply<ZevMoWangResp>("LoadMoWangResp", copy);
        }
        // The strategist-skill display's load is not these windows' concern: let the queue go on.
        if (server->Open("InitWiseSkill"))
            server->Drop("InitWiseSkill");
        windows.Settle();
    }

    // Looked up on each call, so it is the record the cache holds at that moment. It needs a
    // living facade and a filled cache.
    XianRenResp& XianRen() const { return *facade->State().xianRenCache->resp; }
    ZevMoWangResp& MoWang() const { return *facade->State().moWangCache->resp; }

    // Makes a new cover object on each call; keep the reference instead of calling again.
    ZevBattleLoading& Cover() { return engine.CreateObject("BattleLoading").AddComponent<ZevBattleLoading>(); }
    // False for an empty handle. It reads the object's own switch, so an object under a hidden
    // parent still counts as shown.
    static bool Shown(const Handle<GameObject>& o) { return o && o->activeSelf(); }

    std::string extraMapping; ///< set before Start for further names
};

/// The challenge part on the city fixture, under the names the boss modes' tests use.
class ChallengeTest : public CityTest
{
protected:
    static constexpr const char* LauncherStandIn = ChallengePart::LauncherStandIn;
    static constexpr const char* FormationStandIn = ChallengePart::FormationStandIn;
    static constexpr const char* RankStandIn = ChallengePart::RankStandIn;

    void SetUp() override
    {
        CityTest::SetUp();
        challenge.Start();
        // Comes after Start, which replaces the window hook and would discard anything put there
        // before.
        RecordBuyCountAlerts();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the part uses the city fixture's objects, so it stops while they
        // still exist.
        challenge.Stop();
        CityTest::TearDown();
    }

    void AnswerReloads() { challenge.AnswerReloads(); }
    XianRenResp& XianRen() const { return challenge.XianRen(); }
    ZevMoWangResp& MoWang() const { return challenge.MoWang(); }
    static std::string Reports() { return ChallengePart::Reports(); }
    ZevBattleLoading& Cover() { return challenge.Cover(); }
    static bool Shown(const Handle<GameObject>& o) { return ChallengePart::Shown(o); }
    /// The end window's sure button shows, and is clicked.
    template <class End> void ClickSure(End& end)
    {
        Transform* found = end.transform().Find("Window/btns/Sure");
        // Ends only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_NE(found, nullptr);
        GameObject* sure = &found->gameObject();
        EXPECT_TRUE(sure->activeInHierarchy());
        // Calls the handler directly with the button as sender, without going through input. That
        // would work on a hidden button too, hence the separate check above.
        end.OnSureZevClick(Variant(Handle<GameObject>(*sure)));
        Settle();
    }

    // Must stay above the two references below, which bind to its members and are initialised in
    // order of declaration.
    ChallengePart challenge{windows, api, requested};
    // A reference to the part's own string, so a derived test can add names in its constructor,
    // before SetUp runs Start.
    std::string& extraMapping = challenge.extraMapping;
    // A reference to the pointer, not a copy, so a helper assigned later is seen here too.
    GenSDKHelper*& sdk = challenge.sdk;
};
} // namespace zev::testing
