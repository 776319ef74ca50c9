/*
 * Drives the donation window against a fake server and checks labels, sprites, toasts, alerts and
 * the requests sent. The fixture builds one event record and opens the window with it, so a test
 * can change that record and call LoadValue to see the effect. Replies go through the fake server,
 * and the tests then compare the shared record, the facade's state and the popups. The window
 * comes from the real template, so these tests also depend on its widget layout.
 */
#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "events/donation/cao_chuan_jie_jian_donate_reward_prop.h"
#include "events/donation/cao_chuan_jie_jian_reward_prop.h"
#include "events/donation/cao_chuan_jie_jian_zev_ui_manager.h"
#include "events/events_testing.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "ui/items/texture_loader.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
class CaoChuanJieJianTest : public EventsTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the steps below use its engine and facade.
        EventsTest::SetUp();
        // Short texts make each message recognisable in an assertion, and the placeholders show
        // which values were filled in.
        UseTexts("Snowman_BuildOne = Mine {0}\nSnowman_BuildAll = All {0}\n"
                 "Snowman_leaveTime = Left {0}|{1}\nSnowman_Timesout = Over\n"
                 "SnowmanBulidTips = {0} x{1}\nday = d\ntip = Tip\n"
                 "Snowman_Rewardhint = Needs {0}\nSnowmanBulid = Thanks\n"
                 "SnowmanStatus_1 = Ended\nSnowmanStatus_2 = Taken\n"
                 "SnowmanStatus_3 = Short\nSnowman_notEnough = Nothing\n");
        // The player id is set here because a donation request is expected to carry it.
        testing::FoldPlayerReply(*facade, [&](ZevPlayerInfo& player) { player.playerId = Text("p-1"); });

        info = MakeRef<CaoChuanJieJianInitResp>();
        // True means the event is still running; the test of an ended event sets it to false.
        info->timesup = true;
        info->activityID = 7;
        info->needCount = 20000;
        info->leaveTime = 1500;
        int32_t id = 1;
        // Four targets with ids 1 to 4, so a box's id is its list index plus one. The gold is a
        // hundredth of the need: 10, 30, 60 and 100.
        for (int32_t need : {1000, 3000, 6000, 10000})
        {
            auto box = MakeRef<CaoChuanJieJianRewardItem>();
            box->id = id++;
            box->needCount = need;
            box->rewardItems.Add(Reward("gold", need / 100));
            info->rewards.Add(box);
        }
        // Two donatable items give the donation table two rows.
        for (const char* item : {"item_cailiao_1", "item_cailiao_2"})
        {
            auto row = MakeRef<CaoChuanJieJianDonateReward>();
            row->donateItem = Text(item);
            row->donateScore = 10;
            row->rewardItems.Add(Reward("silver", 100));
            info->singleReward.Add(row);
        }

        // The path is relative, so the tests must run from a directory that holds the res folder.
        std::ifstream file("res/packs/ui_windows/ui_win_CaoChuanJieJian.json");
        std::stringstream json;
        json << file.rdbuf();
        auto tpl = Template::FromJson(json.str(), "ui_win_CaoChuanJieJian");
        ASSERT_TRUE(tpl);
        GameObject& object = engine.world().Instantiate(**tpl);
        window = &object.AddComponent<CaoChuanJieJianZevUIManager>();
        // The widget handles must be bound before the show step, which already fills them.
        window->ZevInitOther();
        Pars pars = Pars::New();
        // The window receives this same record object, not a copy, which is why later edits to
        // info reach it.
        pars.Add(Variant::Shared(info));
        window->ZevDoInitShow(pars, nullptr);
    }
    void TearDown() override
    {
        // The language source is set through a static call, so it is cleared here to keep these
        // texts out of later tests.
        Localization::SetLanguageSource({});
        EventsTest::TearDown();
    }
    using Pars = UIManager::Pars;

    // Feeds one stack through the items reply, as the server would. A second call for another item
    // leaves the first stack in place.
    void Hold(const char* item, int32_t count)
    {
        auto stack = MakeRef<ZevPackageItemInfo>();
        stack->itemId = Text(item);
        stack->count = count;
        testing::FoldItemsReply(*facade, List<Ref<ZevPackageItemInfo>>{stack});
    }
    // Reads the name last given to the loader, or an empty string while the picture has no loader.
    // The picture handle itself must be bound.
    std::string Ship() const
    {
        const auto* loader = window->shipTexture->gameObject().GetComponent<TextureLoader>();
        return loader ? loader->mTextureName.str() : "";
    }
    std::string LabelOf(const Handle<ui::Label>& label) const { return label ? label->text() : "<none>"; }
    // Builds a single box with the given id, already marked as taken (status 2) and holding 30
    // gold.
    Ref<CaoChuanJieJianRewardItem> BoxesAfter(int32_t claimed)
    {
        auto box = MakeRef<CaoChuanJieJianRewardItem>();
        box->id = claimed;
        box->status = 2;
        box->rewardItems.Add(Reward("gold", 30));
        return box;
    }

    Ref<CaoChuanJieJianInitResp> info;
    CaoChuanJieJianZevUIManager* window = nullptr;
};

// Each box takes an equal share of the bar, filled linearly between neighbouring needs. For 4500,
// the boxes at 1000 and 3000 are reached, giving 0.5; halfway from 3000 to 6000 adds half of a
// quarter, 0.125, hence 0.625. Two reached boxes also select the third boat picture.
TEST_F(CaoChuanJieJianTest, TheBarAndTheBoatShowTheCommonTotal)
{
    struct Case
    {
        int32_t cur;
        float fill;
        const char* boat;
    };
    constexpr Case cases[] = {
        {0, 0.f, "ui_ccjj_caochuan01"}, {4500, 0.625f, "ui_ccjj_caochuan03"}, {10000, 1.f, "ui_ccjj_caochuan04"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cur);
        info->curCount = c.cur;
        window->LoadValue();
        EXPECT_FLOAT_EQ(window->progress->fillAmount(), c.fill);
        EXPECT_EQ(Ship(), c.boat);
        EXPECT_EQ(LabelOf(window->allBuild), "All " + std::to_string(c.cur));
    }
    // With no boxes there is no threshold to compare with, and the first picture must still be
    // chosen.
    info->rewards->clear();
    window->LoadValue();
    EXPECT_EQ(Ship(), "ui_ccjj_caochuan01") << "no boxes";
    EXPECT_EQ(facade->PlayerFields().CaoChuanJieJianHint, info);
}

TEST_F(CaoChuanJieJianTest, BoxCellsShowTheirNeedAndOnlyAClaimableOneClaims)
{
    // Status 2 is taken and 1 is claimable, while the third box keeps its default; the three
    // expected sprites differ accordingly.
    info->rewards[0]->status = 2;
    info->rewards[1]->status = 1;
    // A need of 15000 checks the short form in ten thousands, 1.5W, while 6000 below stays written
    // out.
    info->rewards[3]->needCount = 15000;
    window->LoadValue();
    CaoChuanJieJianRewardProp& reached = *window->targetReward[1].Get();
    EXPECT_EQ(reached.icon->spriteName, "ui_com_baoxiang3_2");
    EXPECT_EQ(window->targetReward[0]->icon->spriteName, "ui_com_baoxiang3_3");
    EXPECT_EQ(window->targetReward[2]->icon->spriteName, "ui_com_baoxiang3");
    EXPECT_EQ(LabelOf(window->targetReward[3]->starCount), "1.5W");
    EXPECT_EQ(LabelOf(window->targetReward[2]->starHint), "Needs 6000");

    // Clicks on an unreached and on a taken box must not reach the server.
    window->targetReward[2]->DoClick();
    window->targetReward[0]->DoClick();
    EXPECT_EQ(server->Count("arrowByGrasShipActivityReward"), 0);
    reached.DoClick();
    auto sent = server->Open("arrowByGrasShipActivityReward");
    ASSERT_TRUE(sent);
    const auto* request = static_cast<const CaoChuanJieJianTargertRewardReq*>(sent->message.get());
    EXPECT_EQ(request->activityID, 7);
    // The request carries the box's id, 2, and not its list index, 1.
    EXPECT_EQ(request->id, 2);

    // The reply changes the totals as well as the box, so both the popup and the refreshed labels
    // can be checked.
    auto reply = MakeRef<CaoChuanJieJianTarfgerRewardResp>();
    reply->curCount = 3500;
    reply->myBuildCount = 40;
    reply->leaveTime = 90000;
    // The box matches the clicked id, which is what lets its items appear in the popup.
    reply->rewards.Add(BoxesAfter(2));
    server->Reply("arrowByGrasShipActivityReward", reply);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"gold", 30}}));
    EXPECT_EQ(info->curCount, 3500);
    EXPECT_EQ(LabelOf(window->myBuild), "Mine 40");
    EXPECT_TRUE(toasts.empty());

    // A reply without the clicked box shows no popup.
    window->ClickTargetReward(3);
    auto other = MakeRef<CaoChuanJieJianTarfgerRewardResp>();
    // Status 2 selects the text SnowmanStatus_2, so the toast appears although the popup does not.
    other->status = 2;
    other->rewards.Add(BoxesAfter(1));
    server->Reply("arrowByGrasShipActivityReward", other);
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(toasts, std::vector<std::string>{"Taken"});
}

TEST_F(CaoChuanJieJianTest, DonatingConfirmsEveryHeldItemAndTakesTheReply)
{
    // Nothing is held yet, so the click ends in a toast, and the button has its other sprite.
    window->OnBulidSonwmanZevClick(Variant());
    EXPECT_EQ(toasts, std::vector<std::string>{"Nothing"});
    EXPECT_EQ(window->BuildSonwmanBtn->GetComponent<ui::Sprite>()->spriteName, "ui_com_anniu2");

    Hold("item_cailiao_1", 3);
    // A stack of 0 must not count as donatable, so the material list below has one entry and not
    // two.
    Hold("item_cailiao_2", 0);
    window->LoadValue();
    ASSERT_EQ(window->matList.Count(), 1u);
    EXPECT_EQ(window->BuildSonwmanBtn->GetComponent<ui::Sprite>()->spriteName, "ui_com_anniu1");
    window->OnBulidSonwmanZevClick(Variant());
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].substr(0, 4), "Tip/");
    // The amount in the confirmation is the whole held stack, 3, not a single item.
    EXPECT_NE(alerts[0].find("x3"), std::string::npos);
    EXPECT_EQ(server->Count("arrowByGrasShipDonate"), 0) << "only the sure button sends";
    // Runs the callback of the latest confirmation, standing in for a press on its sure button.
    lastSure();
    auto sent = server->Open("arrowByGrasShipDonate");
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->retry);
    EXPECT_EQ(static_cast<const ServerAccept*>(sent->message.get())->accStr.str(), "p-1");

    struct Case
    {
        int32_t status;
        const char* toast;
        bool copies;
    };
    // Status 1 is the one case that leaves the event's totals alone; 2 and 3 show a refusal text
    // and still copy them.
    constexpr Case cases[] = {{0, "Thanks", true}, {1, "Ended", false}, {2, "Taken", true}, {3, "Short", true}};
    int32_t total = 100;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.status);
        toasts.clear();
        // The first pass answers the request left open above; later passes have to click and
        // confirm again to get a new one.
        if (!server->Open("arrowByGrasShipDonate"))
        {
            window->OnBulidSonwmanZevClick(Variant());
            lastSure();
        }
        auto reply = MakeRef<BuildCaoChuanJieJianResp>();
        reply->status = c.status;
        reply->curCount = total + 1000;
        reply->myBuildCount = 5;
        // Passing the record's own boxes back keeps the targets the same while the counts change.
        reply->rewardsItem = info->rewards;
        reply->rewards.Add(Reward("silver", 100));
        reply->playerInfo = MakeRef<ZevPlayerInfo>();
        // Starting from the held player keeps the other fields, so the reply differs in silver
        // alone.
        reply->playerInfo->CopyFrom(facade->State().playerInfo);
        reply->playerInfo->silver = 777;
        // Read before the reply, as status 1 must leave it there: the second pass answers with
        // 2100 and the total stays at 1100.
        const int32_t before = info->curCount;
        server->Reply("arrowByGrasShipDonate", reply);
        EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
        EXPECT_EQ(info->curCount, c.copies ? total + 1000 : before);
        EXPECT_EQ(facade->State().playerInfo->silver, 777) << "the player is taken whatever the status";
        total += 1000;
    }
    // One popup for each of the four replies, including the one whose totals were not copied.
    EXPECT_EQ(received.size(), 4u);
}

// Materials are held on purpose, so the refusal comes from the ended event and not from an empty
// bag. Neither a confirmation nor a request may follow.
TEST_F(CaoChuanJieJianTest, AnEndedEventRefusesDonationsAndClaims)
{
    Hold("item_cailiao_1", 3);
    info->timesup = false;
    window->LoadValue();
    window->OnBulidSonwmanZevClick(Variant());
    window->ClickTargetReward(1);
    EXPECT_EQ(toasts, (std::vector<std::string>{"Ended", "Ended"}));
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(server->sent.size(), 0u);
}

// A pass takes a second off before it shows the time. From 1500 ms the first pass leaves 500, the
// second -500, shown as zero, and the third shows the end text.
TEST_F(CaoChuanJieJianTest, TheCountdownTakesASecondEachSecondThenShowsTheEnd)
{
    info->leaveTime = 1500;
    window->LoadValue();
    EXPECT_EQ(LabelOf(window->leaveTime), "Left |00:00:00");
    EXPECT_EQ(info->leaveTime, 500);
    // 31 frames carry the routine past one wait, giving exactly one more pass.
    StepFrames(31);
    EXPECT_EQ(info->leaveTime, -500);
    EXPECT_EQ(LabelOf(window->leaveTime), "Left |00:00:00");
    StepFrames(31);
    EXPECT_EQ(LabelOf(window->leaveTime), "Over");

    // 26 h 3 min 5 s, less the second taken at once, shows as 1d and 02:03:04. Without whole days
    // the part before the bar stays empty, as above.
    info->leaveTime = ((24 + 2) * 3600 + 3 * 60 + 5) * 1000LL;
    window->LoadValue();
    EXPECT_EQ(LabelOf(window->leaveTime), "Left 1d|02:03:04");
}

TEST_F(CaoChuanJieJianTest, TheDonationTableShowsOneRowPerDonatableItem)
{
    window->OnShowRewardZevClick(Variant());
    EXPECT_TRUE(Shown(window->singleRewardObj.Get()));
    // Two records fill rows 0 and 1, so row 2, which the template also has, must be hidden.
    EXPECT_TRUE(Shown(window->donateRewardList[1].Get()));
    EXPECT_FALSE(Shown(window->donateRewardList[2].Get()));
    window->OnCloseDetailBtnZevClick(Variant());
    EXPECT_FALSE(Shown(window->singleRewardObj.Get()));
}

// The click first asks for the ladder; after its reply the ranking window is expected to have been
// requested exactly once.
TEST_F(CaoChuanJieJianTest, TheRankingAsksTheLadderAndOpensWithTheBands)
{
    auto band = MakeRef<ZevRewardRecord>();
    band->minRank = 1;
    band->maxRank = 5;
    band->items.Add(Reward("gold", 50));
    info->rankRewards.Add(band);
    window->OnRankBtnZevClick(Variant());
    auto sent = server->Open("LoadLadder");
    ASSERT_TRUE(sent);
    auto reply = MakeRef<ZevRankResp>();
    reply->myRank = 0;
    server->Reply("LoadLadder", reply);
    EXPECT_EQ(requested, std::vector<std::string>{"ui_win_donaterank"});
}
} // namespace
} // namespace zev::testing
