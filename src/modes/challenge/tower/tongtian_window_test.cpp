// The tower window from its packed template: the action button and reset by the run state, the fight-soul
// capacity check before every action, the charge's reward panel, the reset's reload whatever its answer, the
// drop cells, the tower's glows and camera, and the fight from the detail window to the battle launcher.

#include "boot/zev_battle_loading.h"
#include "engine/anim/skeleton_player.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/challenge/challenge_testing.h"
#include "modes/challenge/tower/tongtian_zev_ui_manager.h"
#include "modes/challenge/tower/zev_tong_tian_drop_item_prop.h"
#include "modes/challenge/tower/zev_tong_tian_reward_item.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/tower.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using Tower = tongtianZevUIManager;
// The name the window hook returns in place of the detail window, so the tests look for the opened
// detail under this name and not under the one that was asked for.
constexpr const char* DetailStandIn = "ui_win_c";

class TowerWindowTest : public ChallengeTest
{
protected:
    TowerWindowTest()
    {
        // Each name becomes one "name,path" line of the extra asset mapping. This is done in the
        // constructor because it runs before SetUp, so the lines are already there when
        // ChallengeTest::SetUp starts.
        for (const char* name : {"ui_win_tongtian", "ui_item_tongtianrewarditem", "scene_ttt", "fx_ui_ttt_yun",
                                 "fx_ui_ttt", "fx_ui_ttt_glow1", "fx_ui_ttt_glow2", "fx_ui_ttt_glow3",
                                 "fx_ui_ttt_glow4", "fx_ui_ttt_glow5"})
            extraMapping += std::string(name) + ",Sources/Product/UI/Challenge/" + name + ".prefab\r\n";
    }

    void SetUp() override
    {
        ChallengeTest::SetUp();
        // The source holds only the texts whose translation a test compares. A key left out comes
        // back as itself, which is why the button captions are expected as plain keys such as
        // "saodang".
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string text = "huntsoulfull = full at {0}\n"
                                         "TongTianFloor_2 = floor three\n"
                                         "fightsoulpinzhi_4 = purple\n"
                                         "fightsoul = -soul\n"
                                         "fightsoul_6_0 = experience\n"
                                         "fightsoul_2_0 = fire soul\n";
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
        // The fixture's own hook is kept and asked last, so every window name not handled here
        // still resolves as the base class arranged it.
        auto previous = UIController::checkWindowHook;
        UIController::checkWindowHook = [this, previous](const Text& name)
        {
            if (name == "ui_win_tongtian" || name == "ui_item_tongtianrewarditem")
                return name;
            if (name == "ui_win_tongtiandetail")
            {
                requested.push_back(name.str());
                return Text(DetailStandIn);
            }
            return previous(name);
        };
        // The player's level must equal the vip field of the record below, or its limits are not
        // found. It grants two runs a day and room for three fight souls, the numbers the tests
        // count with.
        Player().VipLevel = 2;
        auto vip = MakeRef<ZevVIPLevelInfo>();
        vip->vip = 2;
        vip->tongTianCount = 2;
        vip->vipFightSoulNum = 3;
        Rules().vipLevelInfos.Add(vip);
        // The run's floor and the floor record's id must agree. With no matching record the window
        // shows its empty state, which one test brings about with floor 7.
        Run().currentFloor = 2;
        auto floor = MakeRef<ZevTongTianFloorItem>();
        floor->floorId = 2;
        floor->guarderName = Text("wujiang_lvbu");
        floor->guarderNickName = Text("Lv Bu");
        floor->headTexture = Text("head_lvbu");
        // Two ids for three cells: the first is an ordinary fight soul, the second an experience
        // one, and the third cell is left without an id.
        for (const char* id : {"fightsoul_2_4", "fightsoul_6_3"})
            floor->dropItems.Add(Text(id));
        facade->State().tongTianCache->floorItems.Add(floor);
    }

    // Fetches the record from the cache on every call, so it follows a record that a reply has put
    // in place. A change made through it shows only after the window runs ZevLoadDetail.
    ZevTongTianInfo& Run() const { return *facade->State().tongTianCache->info; }
    ZevTongTianFloorItem& Floor() const { return *facade->State().tongTianCache->floorItems[0]; }

    // Replaces the held souls with exactly count new ones, ids 1 to count, so calls do not add up:
    // HoldSouls(3) followed by HoldSouls(2) leaves two.
    void HoldSouls(int32_t count)
    {
        auto souls = List<Ref<FightSoulItem>>::New();
        for (int32_t i = 0; i < count; ++i)
        {
            auto soul = MakeRef<FightSoulItem>();
            soul->id = i + 1;
            soul->type = 1;
            soul->star = 2;
            souls.Add(soul);
        }
        facade->State().fightSoulCache->soulItems = souls;
    }

    Tower* OpenTower() { return Open<Tower>("ui_win_tongtian"); }

    // Reads a button's state from its collider. An empty handle or a button without a collider
    // counts as not clickable.
    static bool Clickable(const Handle<GameObject>& button)
    {
        const auto* collider = button ? button->GetComponent<ui::BoxCollider>() : nullptr;
        return collider && collider->enabled();
    }
};

// Each row sets the run record and expects a caption and two button states, with two runs allowed.
// With todayCount 2 no runs are left, yet a started run that is not over can still be fought,
// though not reset; once it is over, both buttons are off.
TEST_F(TowerWindowTest, TheActionButtonAndResetFollowTheRunState)
{
    const struct
    {
        const char* name;
        bool canChongFeng, passed, isStarted, isGameOver;
        int32_t todayCount;
        const char* caption;
        bool fightOn, resetOn;
    } cases[] = {
        {"charge wins over a sweep", true, true, false, false, 0, "chongfeng", true, false},
        {"charge during a run", true, false, true, false, 1, "chongfeng", true, true},
        {"passed, runs left, no run", false, true, false, false, 1, "saodang", true, false},
        {"a run under way", false, true, true, false, 1, "tiaozhan", true, true},
        {"no runs left, run not over", false, false, true, false, 2, "tiaozhan", true, false},
        {"no runs left, passed", false, true, false, false, 2, "passed", false, false},
        {"no runs left, not passed", false, false, false, false, 2, "tiaozhan", false, false},
        {"no runs left, run over", false, false, true, true, 2, "tiaozhan", false, false},
    };
    Tower* tower = OpenTower();
    ASSERT_NE(tower, nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Run().canChongFeng = c.canChongFeng;
        Run().passed = c.passed;
        Run().isStarted = c.isStarted;
        Run().isGameOver = c.isGameOver;
        Run().todayCount = c.todayCount;
        // The open window does not watch the record, so each row has to reload it before looking
        // at the buttons.
        tower->ZevLoadDetail();
        EXPECT_EQ(tower->fightLabel->text(), c.caption);
        EXPECT_EQ(Clickable(tower->fightBtn), c.fightOn);
        EXPECT_EQ(Clickable(tower->resetBtn), c.resetOn);
    }
}

// Follows the cached floor into the labels and drop cells, then changes only the number of drop
// ids to see cells being shown and hidden again.
TEST_F(TowerWindowTest, TheFloorRunsAndDropsShowFromTheCache)
{
    Run().todayCount = 1;
    Tower* tower = OpenTower();
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->floorTitle->text(), "floor three");
    EXPECT_EQ(tower->guarder->text(), "Lv Bu");
    // One of the two allowed runs is used, so one is left: the first colour holds 1 and the second
    // holds /2.
    EXPECT_EQ(tower->leaveCount->text(), "[ff3917]1[-][ffe5d2]/2[-]");
    ASSERT_EQ(tower->drops.size(), 3u);
    EXPECT_TRUE(tower->drops[0]->gameObject().activeSelf());
    EXPECT_TRUE(tower->drops[0]->isFightSoul);
    // The 4 at the end of fightsoul_2_4 picks "purple" from fightsoulpinzhi_4, and the general
    // "-soul" text follows it. The same 4 ends the icon's name.
    EXPECT_EQ(tower->drops[0]->itemName->text(), "purple-soul");
    EXPECT_EQ(tower->drops[0]->fightSoulIcon->spriteName, "ui_zhanhun_wenhao_4");
    EXPECT_EQ(tower->drops[0]->fightSoulIcon->atlas, "atlas_wujiangDetail");
    // fightsoul_6_3 is not treated as a fight soul: its name is the text of fightsoul_6_0, without
    // a quality word.
    EXPECT_FALSE(tower->drops[1]->isFightSoul);
    EXPECT_EQ(tower->drops[1]->itemName->text(), "experience");
    EXPECT_FALSE(tower->drops[2]->gameObject().activeSelf());

    // Only the first three of five are shown; none at all without ids.
    for (const char* id : {"fightsoul_1_2", "fightsoul_3_3", "fightsoul_4_5"})
        Floor().dropItems.Add(Text(id));
    tower->ZevLoadDetail();
    EXPECT_TRUE(tower->drops[2]->gameObject().activeSelf());
    Floor().dropItems = List<Text>::New();
    tower->ZevLoadDetail();
    for (const auto& drop : tower->drops)
        EXPECT_FALSE(drop->gameObject().activeSelf());
}

TEST_F(TowerWindowTest, AMissingFloorRecordDisablesBothButtonsAndEmptiesTheFloor)
{
    Run().isStarted = true;
    Run().todayCount = 1;
    Tower* tower = OpenTower();
    ASSERT_NE(tower, nullptr);
    // The reset button is checked as on first, so that finding it off later can only come from the
    // missing floor record.
    ASSERT_TRUE(Clickable(tower->resetBtn));
    Run().currentFloor = 7;
    tower->ZevLoadDetail();
    EXPECT_FALSE(Clickable(tower->fightBtn));
    EXPECT_FALSE(Clickable(tower->resetBtn));
    EXPECT_EQ(tower->guarder->text(), "");
    for (const auto& drop : tower->drops)
        EXPECT_FALSE(drop->gameObject().activeSelf());
}

// The star is a single trailing digit. A letter at the end or an empty id gives 0 and does not
// fail.
TEST_F(TowerWindowTest, StarsComeFromTheIdsLastCharacter)
{
    const struct
    {
        const char* id;
        int32_t star;
    } cases[] = {{"fightsoul_2_4", 4}, {"fightsoul_6_0", 0}, {"fightsoul_2_x", 0}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ZevTongTianDropItemProp::StarOf(Text(c.id)), c.star) << c.id;
}

// Tries the three actions at the limit of three souls and just below it. The charge and the sweep
// are recognised by their server request; the challenge sends none at this point, so it is
// recognised by the window it asks for.
TEST_F(TowerWindowTest, HoldingTheVipsFightSoulLimitBlocksEveryAction)
{
    const struct
    {
        const char* name;
        bool canChongFeng, passed;
        const char* request; // sent below the limit
    } actions[] = {
        {"charge", true, false, "TongTianChongFeng"},
        {"sweep", false, true, "TongTianSaoDang"},
        {"challenge", false, false, ""},
    };
    Run().todayCount = 0;
    Tower* tower = OpenTower();
    ASSERT_NE(tower, nullptr);
    for (const auto& a : actions)
    {
        SCOPED_TRACE(a.name);
        Run().canChongFeng = a.canChongFeng;
        Run().passed = a.passed;
        // Three held souls reach the limit and block the click with a toast; two leave room for
        // one more and let it through.
        for (const int32_t held : {3, 2})
        {
            SCOPED_TRACE(held);
            HoldSouls(held);
            toasts.clear();
            requested.clear();
            // The server's count runs on over the whole test, so only the difference made by this
            // click is compared.
            const int sentBefore = *a.request ? server->Count(a.request) : 0;
            tower->OnFightZevClick(Variant());
            const bool blocked = held == 3;
            EXPECT_EQ(toasts, blocked ? std::vector<std::string>{"full at 3"} : std::vector<std::string>{});
            if (*a.request)
            {
                EXPECT_EQ(server->Count(a.request) - sentBefore, blocked ? 0 : 1);
                if (!blocked)
                    server->Drop(a.request);
            }
            else
            {
                EXPECT_EQ(requested, blocked ? std::vector<std::string>{}
                                             : std::vector<std::string>{"ui_win_tongtiandetail"});
            }
            Settle();
            if (Showing(DetailStandIn))
            {
                controller->ReturnBack(Current(), nullptr);
                Settle();
            }
        }
    }
}

// Takes one window through a failed charge, a successful charge and a sweep, as each step depends
// on the run state the one before it left behind.
TEST_F(TowerWindowTest, AChargeShowsItsRewardsAndAFailedOneChangesNothing)
{
    Run().canChongFeng = true;
    Tower* tower = OpenTower();
    ASSERT_NE(tower, nullptr);
    EXPECT_FALSE(Shown(tower->rewardPanel));

    tower->OnFightZevClick(Variant());
    // A reply without success set stands for the refused charge: the reward panel must stay
    // hidden.
    server->Reply<ZevTongTianChongFengResp>("TongTianChongFeng", MakeRef<ZevTongTianChongFengResp>());
    Settle();
    EXPECT_FALSE(Shown(tower->rewardPanel));

    // The reward panel's player plays its own animation from the start.
    auto* skeleton = tower->rewardPanel->GetComponentInChildren<SkeletonPlayer>(true);
    ASSERT_NE(skeleton, nullptr);
    // Collects the name of each animation as it starts. Exactly one entry after a reply shows that
    // the panel played it once.
    std::vector<std::string> started;
    skeleton->AddHandler(SkeletonPlayer::Event::Start,
                         [&started](const SkeletonTrackEntry& e) { started.push_back(e.animationName); });
    tower->OnFightZevClick(Variant());
    auto reply = MakeRef<ZevTongTianChongFengResp>();
    reply->success = true;
    reply->info = MakeRef<ZevTongTianInfo>();
    // The reply's run must name the cached floor 2, or the reload would find no floor record.
    // Passed, with no charge on offer and no run used, it turns the button into a sweep.
    reply->info->currentFloor = 2;
    reply->info->passed = true;
    auto reward = MakeRef<BattleDropItem>();
    reward->name = Text("fightsoul_2_4");
    reward->count = 3;
    reply->rewardItems.Add(reward);
    server->Reply<ZevTongTianChongFengResp>("TongTianChongFeng", reply);
    Settle();
    ASSERT_TRUE(Shown(tower->rewardPanel));
    EXPECT_EQ(started, std::vector<std::string>{"animation"});
    // The run state the reply carried is shown at once: no charge offered any more, a sweep is.
    EXPECT_EQ(tower->fightLabel->text(), "saodang");
    ASSERT_TRUE(tower->rewardList);
    // The search skips inactive rows, and as only one reward was sent, the row it ends on is that
    // reward's.
    GameObject* row = nullptr;
    for (auto* item : tower->rewardList->gameObject().GetComponentsInChildren<ZevTongTianRewardItem>(false))
        row = &item->gameObject();
    ASSERT_NE(row, nullptr);
    const auto* item = row->GetComponent<ZevTongTianRewardItem>();
    // The reward fightsoul_2_4 is named by the text stored under fightsoul_2_0, without its star
    // or quality.
    EXPECT_EQ(item->soulName->text(), "fire soul");
    EXPECT_EQ(item->count->text(), "x3");
    tower->OnSureZevClick(Variant());
    EXPECT_FALSE(Shown(tower->rewardPanel));

    // A later sweep shows the panel again and replays the animation from its start.
    started.clear();
    tower->OnFightZevClick(Variant());
    // The same click now sends a sweep, because the action is worked out again from the run the
    // charge's reply carried.
    ASSERT_NE(server->Open("TongTianSaoDang"), nullptr);
    auto sweep = MakeRef<ZevTongTianSaoDangResp>();
    sweep->success = true;
    sweep->info = reply->info;
    sweep->rewardItems.Add(reward);
    server->Reply<ZevTongTianSaoDangResp>("TongTianSaoDang", sweep);
    Settle();
    ASSERT_TRUE(Shown(tower->rewardPanel));
    EXPECT_EQ(started, std::vector<std::string>{"animation"});
}

TEST_F(TowerWindowTest, TheResetReloadsTheWindowWhateverItsAnswer)
{
    Run().isStarted = true;
    Run().todayCount = 1;
    Tower* tower = OpenTower();
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->fightLabel->text(), "tiaozhan");
    tower->OnResetZevClick(Variant());
    // The click only asks for confirmation, logged here as title and message; the request goes out
    // when the sure callback is run.
    ASSERT_EQ(alerts, std::vector<std::string>{"tip/tongtian_resethint"});
    ASSERT_TRUE(lastSure);
    lastSure();
    auto reply = MakeRef<ZevTongTianChongFengResp>();
    reply->success = false;
    reply->info = MakeRef<ZevTongTianInfo>();
    reply->info->currentFloor = 2;
    reply->info->passed = true;
    reply->info->todayCount = 1;
    server->Reply<ZevTongTianChongFengResp>("ResetTongTian", reply);
    Settle();
    // The refused reply still carried a run: passed, one of two runs used and none started. Its
    // caption is therefore the sweep, and there is nothing to reset.
    EXPECT_EQ(tower->fightLabel->text(), "saodang");
    EXPECT_FALSE(Clickable(tower->resetBtn));
}

// Floor ids start at 0, so floor 0 already has one glow and floor 4 has five, after the two
// effects that are there on each floor.
TEST_F(TowerWindowTest, GlowsCountUpToTheCurrentFloor)
{
    EXPECT_EQ(Tower::FxNames(0), (std::vector<std::string>{"fx_ui_ttt_yun", "fx_ui_ttt", "fx_ui_ttt_glow1"}));
    EXPECT_EQ(Tower::FxNames(4),
              (std::vector<std::string>{"fx_ui_ttt_yun", "fx_ui_ttt", "fx_ui_ttt_glow1", "fx_ui_ttt_glow2",
                                        "fx_ui_ttt_glow3", "fx_ui_ttt_glow4", "fx_ui_ttt_glow5"}));
}

// 1440 by 960 is exactly 1.5 and still gets the wide 42 degrees; only a wider screen, such as 1920
// by 1080 at about 1.78, gets 38.
TEST_F(TowerWindowTest, TheTowerCameraIsWiderOnNarrowScreens)
{
    const struct
    {
        float width, height, fov;
    } cases[] = {{1920, 1080, 38}, {1440, 960, 42}, {1024, 768, 42}};
    for (const auto& c : cases)
        EXPECT_EQ(Tower::FieldOfView(c.width, c.height), c.fov) << c.width << "x" << c.height;
    Tower* tower = OpenTower();
    ASSERT_NE(tower, nullptr);
    ASSERT_TRUE(tower->cfwCam);
    EXPECT_EQ(tower->cfwCam->name, "TongTianCam");
    const Camera* camera = tower->cfwCam->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->farClipPlane, 300);
}

TEST_F(TowerWindowTest, TheDetailsFightGoesBackAndHandsTheGuardToTheLauncher)
{
    Cover();
    Run().todayCount = 0;
    Tower* tower = OpenTower();
    ASSERT_NE(tower, nullptr);
    tower->OnFightZevClick(Variant());
    Settle();
    RecordingWindow* detail = Showing(DetailStandIn);
    ASSERT_NE(detail, nullptr);
    ASSERT_EQ(detail->receivedPars.Count(), 1u);
    // The detail window receives the fight as a shared callback in its only parameter. Calling it
    // by hand plays the part of that window's fight button.
    const auto fight = detail->receivedPars[0].AsShared<Tower::FightCallback>();
    ASSERT_TRUE(fight);

    (*fight)(VariantList{Variant(VariantList{Variant(""), Variant("")}), Variant(1), Variant(VariantList{})});
    // Two empty slots do not make a formation, so the callback stops at this toast.
    EXPECT_EQ(toasts, std::vector<std::string>{"chooseformationwujiang"});

    (*fight)(VariantList{Variant(VariantList{Variant("wujiang_a"), Variant("")}), Variant(1),
                         Variant(VariantList{Variant("ws_1")})});
    // The fight starts behind the loading cover, so frames beyond its fade have to pass before the
    // launcher can be seen.
    StepFrames(ZevBattleLoading::fadeFrame + 2);
    Settle();
    RecordingWindow* launcher = Showing(LauncherStandIn);
    ASSERT_NE(launcher, nullptr);
    // The launcher takes its parameters by position. The tests below pin the request, the guard's
    // name, nickname and head, and the closing flag.
    ASSERT_EQ(launcher->receivedPars.Count(), 7u);
    const auto req = launcher->receivedPars[0].AsShared<ZevTongTianBattleReq>();
    ASSERT_TRUE(req);
    // The empty second slot is kept in the request, so the position of each general in the
    // formation is preserved.
    EXPECT_EQ(req->wuJiangs.Count(), 2u);
    EXPECT_EQ(req->wuJiangs[0], "wujiang_a");
    EXPECT_EQ(req->wiseSkillIds[0], "ws_1");
    EXPECT_EQ(req->bossID, "boss_x");
    EXPECT_EQ(launcher->receivedPars[1].AsString(), "wujiang_lvbu");
    EXPECT_EQ(launcher->receivedPars[2].AsString(), "Lv Bu");
    EXPECT_EQ(launcher->receivedPars[3].AsString(), "head_lvbu");
    EXPECT_TRUE(launcher->receivedPars[6].AsBool());
}
} // namespace
} // namespace zev::testing
