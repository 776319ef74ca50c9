/*
 * Opens the snowman and army windows from their templates against a test server and checks what
 * they draw, send and show. State builds a record and Open takes a window through its opening
 * until its assets are cached. The tests then edit that same record and call LoadValue, or click
 * and answer the request by hand. Materials must be held before a window opens or reloads, since
 * loading draws up the list to donate.
 */
#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "engine/anim/skeleton_player.h"
#include "engine/transform.h"
#include "events/donation/da_yan_san_jun_zev_ui_manager.h"
#include "events/donation/snowman_zev_ui_manager.h"
#include "events/events_testing.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/texture_loader.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
class DonationWindowTest : public EventsTest
{
protected:
    void SetUp() override
    {
        EventsTest::SetUp();
        // The closing texts have keys that look alike: Snowman_TimeOut serves the snowman and
        // Snowman_Timesout the army, so Melted and Over show which one was used.
        UseTexts("Snowman_BuildOne = Mine {0}\nSnowman_BuildAll = All {0}\n"
                 "Snowman_leaveTime = Left {0}|{1}\nSnowman_Timesout = Over\n"
                 "Snowman_TimeOut = Melted\nSnowmanBulidTips = {0} x{1}\nday = d\n"
                 "tip = Tip\nSnowmanBulid = Thanks\nSnowmanStatus_1 = Ended\n"
                 "SnowmanStatus_3 = Short\nSnowman_notEnough = Nothing\n");
        // This id is expected back as accStr in the snowman's donate request.
        testing::FoldPlayerReply(*facade, [&](ZevPlayerInfo& player) { player.playerId = Text("p-1"); });
        manager->LoadAssetMapping(ShippedMapping());
    }
    void TearDown() override
    {
        // The language source is static and would otherwise carry these texts into later tests.
        Localization::SetLanguageSource({});
        EventsTest::TearDown();
    }
    using Pars = UIManager::Pars;

    /// An open event of four boxes (1000, 3000, 6000, 10000) and three donatable materials.
    template <class Info, class Box, class Row> Ref<Info> State()
    {
        auto info = MakeRef<Info>();
        // true is the open state that the donate and claim clicks require. The total needed,
        // 20000, lies above the last box, and a leaveTime of 1500 ms gives the countdown two
        // passes.
        info->timesup = true;
        info->activityID = 4;
        info->needCount = 20000;
        info->leaveTime = 1500;
        int32_t id = 1;
        for (int32_t need : {1000, 3000, 6000, 10000})
        {
            auto box = MakeRef<Box>();
            box->id = id++;
            box->needCount = need;
            box->rewardItems.Add(Reward("gold", need / 100));
            info->rewards.Add(box);
        }
        for (const char* item : {"item_cailiao_1", "item_cailiao_2", "item_cailiao_3"})
        {
            auto row = MakeRef<Row>();
            row->donateItem = Text(item);
            row->donateScore = 10;
            row->rewardItems.Add(Reward("silver", 100));
            info->singleReward.Add(row);
        }
        return info;
    }

    // Follows the order a window needs: widgets first, then the show with the record as its one
    // argument. The record is shared, so a test can edit info afterwards and have LoadValue draw
    // the change.
    template <class Window> Window& Open(const char* templateName, Ref<typename Window::Info> info)
    {
        std::ifstream file(std::string("res/packs/ui_windows/") + templateName + ".json");
        std::stringstream json;
        json << file.rdbuf();
        auto tpl = Template::FromJson(json.str(), templateName);
        EXPECT_TRUE(tpl) << templateName;
        GameObject& object = engine.world().Instantiate(**tpl);
        auto& window = object.AddComponent<Window>();
        window.ZevInitOther();
        Pars pars = Pars::New();
        pars.Add(Variant::Shared(info));
        bool shown = false;
        window.ZevDoInitShow(pars, [&shown] { shown = true; });
        // Caching may take several frames; the loop stops as soon as onFinished has run and gives
        // up after 100.
        for (int i = 0; i < 100 && !shown; ++i)
            StepFrames(1);
        EXPECT_TRUE(shown) << "its assets cached";
        return window;
    }
    // Adds one stack through an items reply. Earlier stacks remain, so two calls with different
    // items hold two materials.
    void Hold(const char* item, int32_t count)
    {
        auto stack = MakeRef<ZevPackageItemInfo>();
        stack->itemId = Text(item);
        stack->count = count;
        testing::FoldItemsReply(*facade, List<Ref<ZevPackageItemInfo>>{stack});
    }
    static std::string LabelOf(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }
};

TEST_F(DonationWindowTest, TheSnowmanGrowsItsSkeletonByTheThresholdsPassed)
{
    auto info = State<SnowmanInitResp, SnowManRewardItem, SnowManDonateReward>();
    auto& window = Open<SnowmanZevUIManager>("ui_win_Snowman", info);
    ASSERT_TRUE(window.fx);
    ASSERT_EQ(window.data.size(), 4u);
    struct Case
    {
        int32_t cur;
        float fill;
        const char* skeleton;
    };
    // A total equal to a box's need already passes it: 1000 moves to the second skeleton. 500 is
    // half of the first quarter, 0.125, while 30000 is past every threshold and stays at a full
    // bar and the last skeleton.
    constexpr Case cases[] = {{0, 0.f, "fx_vorn_xueren_chuji"},        {500, 0.125f, "fx_vorn_xueren_chuji"},
                              {1000, 0.25f, "fx_vorn_xueren_zhongji"}, {4500, 0.625f, "fx_vorn_xueren_gaoji"},
                              {6000, 0.75f, "fx_vorn_xueren_shehua"},  {30000, 1.f, "fx_vorn_xueren_shehua"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cur);
        info->curCount = c.cur;
        window.LoadValue();
        EXPECT_FLOAT_EQ(window.progress->fillAmount(), c.fill);
        SkeletonPlayer& player = *window.fx.Get();
        ASSERT_TRUE(player.skeletonData);
        EXPECT_EQ(player.skeletonData->name, c.skeleton);
        EXPECT_TRUE(player.valid()) << "rebuilt from the new data";
        const SkeletonTrackEntry* playing = player.Current(0);
        ASSERT_TRUE(playing);
        EXPECT_EQ(playing->animationName, "loop");
        EXPECT_TRUE(playing->loop);
    }
    // Compares references: the facade must hold this very record, not an equal copy.
    EXPECT_EQ(facade->PlayerFields().SnowmanHint, info);
    // The leading space belongs to the group name.
    EXPECT_EQ(window.ZevgroupName().str(), " Snowman");
}

TEST_F(DonationWindowTest, TheArmyShowsTheStageTextureAndMovesItsEffect)
{
    auto info = State<DaYanSanJunInitResp, DaYanSanJunRewardItem, DaYanSanJunDonateReward>();
    auto& window = Open<DaYanSanJunZevUIManager>("ui_win_DaYanSanJun", info);
    ASSERT_TRUE(window.shipTexture);
    ASSERT_TRUE(window.snowFx);
    struct Case
    {
        int32_t cur;
        const char* texture;
        Vector3 fxAt;
    };
    // The effect keeps its place for the first two stages, then moves at 3000 and again at the
    // last stage. Here 10000 passes all four boxes yet still shows the fourth texture, the highest
    // there is.
    const Case cases[] = {{0, "ui_dysj_yanxi01", {-25, 15, 0}},
                          {1000, "ui_dysj_yanxi02", {-25, 15, 0}},
                          {3000, "ui_dysj_yanxi03", {23, 0, 0}},
                          {10000, "ui_dysj_yanxi04", {21, 61, 0}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cur);
        info->curCount = c.cur;
        window.LoadValue();
        const auto* loader = window.shipTexture->gameObject().GetComponent<TextureLoader>();
        ASSERT_TRUE(loader);
        EXPECT_EQ(loader->mTextureName.str(), c.texture);
        const Vector3 at = window.snowFx->gameObject().transform().localPosition();
        EXPECT_EQ(at.x, c.fxAt.x);
        EXPECT_EQ(at.y, c.fxAt.y);
    }
    EXPECT_EQ(facade->PlayerFields().DaYanSanJunHint, info);
    EXPECT_EQ(window.donateRewardList.size(), 3u);
    // This click binds the rows and switches them on; LoadValue doesn't touch them.
    window.OnShowRewardZevClick(Variant());
    for (const auto& row : window.donateRewardList)
        EXPECT_TRUE(Shown(row.Get())) << "three materials, three rows";
}

// Both windows are open on one facade and server, so a request sent under the wrong event's name
// would not be found by server->Open.
TEST_F(DonationWindowTest, EachEventSendsItsOwnRequestsAndLadder)
{
    // Held before the windows open, with the second material left out, so the confirmation has two
    // entries, x2 and x5.
    Hold("item_cailiao_1", 2);
    Hold("item_cailiao_3", 5);
    auto snow = State<SnowmanInitResp, SnowManRewardItem, SnowManDonateReward>();
    auto& snowman = Open<SnowmanZevUIManager>("ui_win_Snowman", snow);
    auto army = State<DaYanSanJunInitResp, DaYanSanJunRewardItem, DaYanSanJunDonateReward>();
    auto& armed = Open<DaYanSanJunZevUIManager>("ui_win_DaYanSanJun", army);

    snowman.OnBulidSonwmanZevClick(Variant());
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("x2\n"), std::string::npos) << alerts[0];
    EXPECT_NE(alerts[0].find("x5"), std::string::npos);
    lastSure();
    auto sent = server->Open("BuildSnowMan");
    ASSERT_TRUE(sent);
    EXPECT_EQ(static_cast<const ServerAccept*>(sent->message.get())->accStr.str(), "p-1");
    auto built = MakeRef<BuildSnowManResp>();
    built->curCount = 3200;
    built->myBuildCount = 70;
    // The reply's boxes replace those in the record, so the same list is given back to keep the
    // four.
    built->rewardsItem = snow->rewards;
    built->rewards.Add(Reward("silver", 700));
    built->playerInfo = MakeRef<ZevPlayerInfo>();
    built->playerInfo->CopyFrom(facade->State().playerInfo);
    server->Reply("BuildSnowMan", built);
    EXPECT_EQ(toasts, std::vector<std::string>{"Thanks"});
    EXPECT_EQ(LabelOf(snowman.allBuild), "All 3200");
    EXPECT_EQ(LabelOf(snowman.myBuild), "Mine 70");
    ASSERT_EQ(received.size(), 1u);

    // A box answers a click just when it was bound with status 1, so the status is set and the
    // window loaded again before DoClick.
    army->rewards[0]->status = 1;
    armed.LoadValue();
    armed.targetReward[0]->DoClick();
    auto claim = server->Open("allOfTheArmedForcesActivityReward");
    ASSERT_TRUE(claim);
    const auto* request = static_cast<const DaYanSanJunTargertRewardReq*>(claim->message.get());
    EXPECT_EQ(request->activityID, 4);
    EXPECT_EQ(request->id, 1);
    auto claimed = MakeRef<DaYanSanJunTarfgerRewardResp>();
    // A timed-out reply: its 99 must not reach the record, its status picks the toast, and the box
    // it holds brings a second popup after the one from the donation.
    claimed->status = SnowmanStatus::TimeOut;
    claimed->curCount = 99;
    claimed->rewards = army->rewards;
    server->Reply("allOfTheArmedForcesActivityReward", claimed);
    EXPECT_EQ(army->curCount, 0) << "status 1 keeps the state";
    EXPECT_EQ(toasts.back(), "Ended");
    EXPECT_EQ(received.size(), 2u) << "the reply still holds the claimed box";

    struct Case
    {
        std::function<void()> rank;
        int32_t rankType;
    };
    const Case cases[] = {{[&] { snowman.OnRankBtnZevClick(Variant()); }, 15},
                          {[&] { armed.OnRankBtnZevClick(Variant()); }, 14}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rankType);
        c.rank();
        auto ladder = server->Open("LoadLadder");
        ASSERT_TRUE(ladder);
        EXPECT_EQ(static_cast<const ZevRankReq*>(ladder->message.get())->rankType, c.rankType);
        EXPECT_EQ(static_cast<const ZevRankReq*>(ladder->message.get())->count, 10);
        // An empty ladder is enough, since the ranking window opens for a reply without entries
        // too.
        server->Reply("LoadLadder", MakeRef<ZevRankResp>());
    }
    EXPECT_EQ(requested, (std::vector<std::string>{"ui_win_donaterank", "ui_win_donaterank"}));
}

// The record starts at 1500. Opening takes off 1000 and shows the remaining 500 as 00:00:00; the
// next pass reaches -500, still shown as 00:00:00; one wait later the loop ends and each window
// sets its own closing text.
TEST_F(DonationWindowTest, TheCountdownEndsOnEachEventsOwnText)
{
    auto snow = State<SnowmanInitResp, SnowManRewardItem, SnowManDonateReward>();
    auto& snowman = Open<SnowmanZevUIManager>("ui_win_Snowman", snow);
    auto army = State<DaYanSanJunInitResp, DaYanSanJunRewardItem, DaYanSanJunDonateReward>();
    auto& armed = Open<DaYanSanJunZevUIManager>("ui_win_DaYanSanJun", army);
    EXPECT_EQ(LabelOf(snowman.leaveTime), "Left |00:00:00");
    // 31 frames let one of the countdown's one-second waits finish.
    StepFrames(31);
    EXPECT_EQ(LabelOf(snowman.leaveTime), "Left |00:00:00");
    StepFrames(31);
    EXPECT_EQ(LabelOf(snowman.leaveTime), "Melted");
    EXPECT_EQ(LabelOf(armed.leaveTime), "Over");
}
} // namespace
} // namespace zev::testing
