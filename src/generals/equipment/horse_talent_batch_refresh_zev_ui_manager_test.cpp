// The batch talent refresh window from its packed templates.
#include "city/frame/zev_top_window_content.h"
#include "engine/ui/panel.h"
#include "generals/equipment/horse_talent_batch_refresh_own_item.h"
#include "generals/equipment/horse_talent_batch_refresh_zev_ui_manager.h"
#include "generals/equipment/horse_talent_refresh_item.h"
#include "generals/equipment/horse_talent_refresh_result_item.h"
#include "generals/equipment/horse_talent_refresh_result_list.h"
#include "generals/equipment/horse_testing.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using BatchWindow = HorseTalentBatchRefreshZevUIManager;
constexpr const char* Scroll = "item_horsescroll";

// The fixture plays the horse page: it owns the lock list and counts calls to the two handlers it
// passes in. Tests press the window's buttons by calling its click handlers directly, then answer
// the request that results through the fake server.
class HorseTalentBatchTest : public HorseTest
{
protected:
    void SetUp() override
    {
        HorseTest::SetUp();
        std::string mapping;
        // Both prefabs have to be mapped: the window itself, and the row template that is shown
        // once for each candidate set.
        for (const char* name : {BatchWindow::WindowName, BatchWindow::RowTemplate})
            mapping += std::string(name) + ",Sources/Product/UI/WuJiangDetail/" + name + ".prefab\r\n";
        manager->LoadAssetMapping(mapping);
        UIController::checkWindowHook = [](const Text& name) { return name; };
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                // Only the templates for levels 5 and 6 exist here, so a level 6 talent named
                // Storm reads "<6>Storm" in a label.
                const std::string file = "horseTalent_color5 = <5>{0}\nhorseTalent_color6 = <6>{0}\n";
                return std::vector<uint8_t>(file.begin(), file.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
        UseTalentLockPrices();
        // VIP 5 is enough for a second lock; the lock test lowers it to 3 to meet the refusal. The
        // 1000 gold covers a batch even without scrolls, so tests not about prices get past the
        // gold check.
        Player().VipLevel = 5;
        Player().gold = 1000;
    }

    // Slot i gets levels[i], so {3, 4, 5, 6} puts a top talent in slot 3 and {3, 4, 5, 3} leaves
    // the general without one.
    Ref<ZevWuJiang> Talented(std::array<int32_t, 4> levels)
    {
        auto h = Horse("horse_red", 20);
        for (int32_t i = 0; i < 4; ++i)
            h->horseTalent.Add(Talent(i, levels[static_cast<std::size_t>(i)]));
        return Rider(h);
    }
    /// Opens the window as the horse page does, with `locks` as the page's list of locked slots.
    BatchWindow& OpenBatch(const Ref<ZevWuJiang>& general)
    {
        // The window reads these by position, so their order must stay: general, scroll id,
        // talents handler, locks handler, lock list. Both handlers capture the fixture and travel
        // as shared std::function<void()> objects.
        auto pars = List<Variant>::New();
        pars.Add(Variant::Shared(general));
        pars.Add(Variant(std::string(Scroll)));
        pars.Add(Variant::Shared(std::make_shared<std::function<void()>>([this] { ++talentsChanged; })));
        pars.Add(Variant::Shared(std::make_shared<std::function<void()>>([this] { ++locksChanged; })));
        // The same shared vector is passed, not a copy of its contents, so a lock tapped in the
        // window can be checked through `locks`.
        pars.Add(Variant::Shared(locks));
        controller->ShowWindow(Current(), Text(BatchWindow::WindowName), pars, true, nullptr);
        // The window takes frames to open, so the engine is stepped until the controller names it
        // as current; only then is its manager taken.
        EXPECT_TRUE(engine.RunUntil([this] { return controller->currentWindow == BatchWindow::WindowName; },
                                    DefaultFrameBound));
        batch = dynamic_cast<BatchWindow*>(controller->uiManager.Get());
        EXPECT_NE(batch, nullptr);
        return *batch;
    }
    HorseTalentBatchRefreshOwnItem& Own(std::size_t i) const { return *batch->ownTalentItems[i]; }
    static Ref<ZevHorseTalentRefreshResp> Results(std::vector<std::vector<Ref<ZevHorseTalentInfo>>> sets)
    {
        auto resp = MakeRef<ZevHorseTalentRefreshResp>();
        // Ids count up from 71 because the increment comes first: the first set gets 71, the
        // second 72. Tests use them to tell which row was kept.
        int32_t id = 70;
        for (auto& set : sets)
        {
            auto result = MakeRef<ZevHorseTalentRefreshResult>();
            result->talentResultId = ++id;
            for (auto& t : set)
                result->talentInfos.Add(t);
            resp->refreshResults.Add(result);
        }
        return resp;
    }
    /// The rows on show, in list order.
    std::vector<HorseTalentRefreshResultItem*> Rows() const
    {
        std::vector<HorseTalentRefreshResultItem*> rows;
        // Inactive rows are skipped, so an empty answer means nothing is visible, even if the list
        // still holds row objects.
        for (const auto& row : batch->refreshResultList->ZevItems())
            if (row && row->activeSelf())
                if (auto* item = row->GetComponent<HorseTalentRefreshResultItem>())
                    rows.push_back(item);
        return rows;
    }
    /// Refresh, answered with the sets.
    void Refresh(std::vector<std::vector<Ref<ZevHorseTalentInfo>>> sets)
    {
        // The click must come first, since it opens the request that the reply then answers.
        batch->OnRefreshBtnZevClick(Variant());
        server->Reply("refreshHorseTalent", Results(std::move(sets)));
    }

    Ref<std::vector<int32_t>> locks = MakeRef<std::vector<int32_t>>();
    BatchWindow* batch = nullptr;
    int talentsChanged = 0;
    int locksChanged = 0;
};

// Ten refreshes cost 10 gold each, less one for every scroll held, and locks are paid for all ten
// whether or not scrolls cover them. With 4 scrolls and two locks, six refreshes make 60 and the
// locks 120, giving 180. Twelve scrolls cover everything, so the gold price stops at 0 and doesn't
// go negative.
TEST_F(HorseTalentBatchTest, ThePricesCountScrollsFirstAndTenLockPrices)
{
    struct Case
    {
        int32_t scrolls;
        std::vector<int32_t> locked;
        std::string scrollLabel, goldLabel;
    };
    for (const Case& c :
         {Case{0, {}, "0", "100"}, Case{4, {1, 3}, "4", "180"}, Case{10, {2}, "10", "50"}, Case{12, {}, "12", "0"}})
    {
        SCOPED_TRACE(std::to_string(c.scrolls) + " scrolls, " + std::to_string(c.locked.size()) + " locks");
        // The package is emptied for each case so that scrolls from the previous one don't count.
        Cache().packageItems = List<Ref<ZevPackageItemInfo>>::New();
        if (c.scrolls > 0)
            Hold(Scroll, c.scrolls);
        *locks = c.locked;
        OpenBatch(Talented({3, 4, 5, 6}));
        EXPECT_EQ(LabelText(batch->juanZhouPrice), c.scrollLabel);
        EXPECT_EQ(LabelText(batch->goldPrice), c.goldLabel);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(Own(i).isSelected, std::find(c.locked.begin(), c.locked.end(), i) != c.locked.end());
        // The wait for the home window matters: if the old window were still current, the next
        // OpenBatch would stop waiting at once and pick up the old manager.
        batch->OnCloseBtnZevClick(Variant());
        ASSERT_TRUE(engine.RunUntil([this] { return controller->currentWindow == "ui_win_home"; }, DefaultFrameBound));
    }
}

TEST_F(HorseTalentBatchTest, TheGoldCheckUsesTheBatchTotalBeforeAnythingIsSent)
{
    engine.CreateObject("topWindow").AddComponent<ZevTopWindowContent>();
    Hold(Scroll, 4);
    *locks = {1, 3};
    // One short of the 180 total (60 for six refreshes, 120 for two locks), so the click must send
    // nothing. At exactly 180 it goes through, and as the window isn't reopened in between, this
    // also shows that gold is read at the click.
    Player().gold = 179;
    OpenBatch(Talented({3, 4, 5, 6}));
    batch->OnRefreshBtnZevClick(Variant());
    EXPECT_EQ(Sent("refreshHorseTalent"), 0);
    Player().gold = 180;
    batch->OnRefreshBtnZevClick(Variant());
    ASSERT_TRUE(server->Open("refreshHorseTalent"));
    auto req = std::static_pointer_cast<const ZevHorseTalentRefreshReq>(server->Open("refreshHorseTalent")->message);
    EXPECT_EQ(req->refreshCount, 10);
    EXPECT_EQ(req->wuJiang.str(), "wujiang_a");
    ASSERT_EQ(req->lockTalentIds.Count(), 2u);
    EXPECT_EQ(req->lockTalentIds[0], 1);
    EXPECT_EQ(req->lockTalentIds[1], 3);
    // The busy indicator holds input until the reply.
    EXPECT_TRUE(server->Open("refreshHorseTalent")->showLoading);
}

TEST_F(HorseTalentBatchTest, LocksChangeThePagesOwnListWithinTheRulesAndFreezeDuringComparing)
{
    Player().VipLevel = 3;
    OpenBatch(Talented({3, 4, 5, 6}));
    Own(2).ZevOnLockClick({});
    EXPECT_EQ(*locks, std::vector<int32_t>{2});
    EXPECT_EQ(Own(2).lockSprite->spriteName, "ui_jc_suo1");
    // No scrolls are held, so this is 100 for ten refreshes plus 50 for one lock over all ten.
    EXPECT_EQ(LabelText(batch->goldPrice), "150");
    EXPECT_EQ(locksChanged, 1);

    // A second lock needs VIP 5: the prompt, and nothing changes.
    Own(0).ZevOnLockClick({});
    EXPECT_EQ(*locks, std::vector<int32_t>{2});
    EXPECT_EQ(Own(0).lockSprite->spriteName, "ui_jc_suo2");
    EXPECT_NE(alerts.back().find("horseTalentRefreshLockCountNotEnough"), std::string::npos);
    EXPECT_EQ(locksChanged, 1);

    // The set has no talent for slot 2 because that slot is locked. Once it is listed, a tap on
    // the lock must leave the list, the sprite and the handler count as they were.
    Refresh({{Talent(0, 4, "Wind"), Talent(1, 4, "Rain"), Talent(3, 4, "Hail")}});
    Own(2).ZevOnLockClick({});
    EXPECT_EQ(*locks, std::vector<int32_t>{2});
    EXPECT_EQ(Own(2).lockSprite->spriteName, "ui_jc_suo1");
    EXPECT_EQ(locksChanged, 1);
}

TEST_F(HorseTalentBatchTest, ARefreshListsEverySetAndALockedSlotShowsTheCurrentTalent)
{
    *locks = {2};
    const Ref<ZevWuJiang> general = Talented({3, 4, 5, 6});
    OpenBatch(general);
    const auto wind = Talent(0, 4, "Wind");
    // The second set arrives in slot order 3, 1, 0, so cells have to be filled by each talent's
    // own position and not by its place in the list.
    Refresh({{wind, Talent(1, 4), Talent(3, 6, "Storm")}, {Talent(3, 3), Talent(1, 5), Talent(0, 3)}});
    EXPECT_TRUE(batch->isInRefresh);
    EXPECT_FALSE(batch->btn1->activeSelf());
    EXPECT_TRUE(batch->btn2->activeSelf());
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->ZevValue()->talentResultId, 71);
    EXPECT_EQ(rows[1]->ZevValue()->talentResultId, 72);
    EXPECT_EQ(rows[0]->talentBtachRefreshItems[0]->talent, wind);
    // Slot 2 is locked and missing from the set, so its cell holds the general's own talent
    // object; the comparison is by pointer.
    EXPECT_EQ(rows[0]->talentBtachRefreshItems[2]->talent, general->horse->horseTalent[2]);
    EXPECT_EQ(rows[1]->talentBtachRefreshItems[0]->talent->talentLevel, 3);
    EXPECT_EQ(rows[1]->talentBtachRefreshItems[3]->talent->talentLevel, 3);
    EXPECT_EQ(LabelText(rows[0]->talentBtachRefreshItems[3]->talentName), "<6>Storm");
}

TEST_F(HorseTalentBatchTest, AFailingStatusShowsItsToastAndStaysChoosing)
{
    OpenBatch(Talented({3, 4, 5, 6}));
    batch->OnRefreshBtnZevClick(Variant());
    auto failed = Results({{Talent(0, 3)}});
    // A set is attached on purpose: a status of 2 must keep it from being listed. The status also
    // ends the toast's key.
    failed->status = 2;
    server->Reply("refreshHorseTalent", failed);
    EXPECT_EQ(toasts.back(), "horseTalent_refreshResultTipsStatus2");
    EXPECT_FALSE(batch->isInRefresh);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(batch->btn1->activeSelf());
}

TEST_F(HorseTalentBatchTest, KeepingNeedsACheckedRowThenTakesTheGeneralAndShowsAFallingFightWithoutPlus)
{
    const Ref<ZevWuJiang> general = Talented({3, 4, 5, 3});
    general->detail->fight = 900;
    OpenBatch(general);
    Refresh({{Talent(0, 4, "Wind")}, {Talent(0, 3, "Slow"), Talent(1, 3), Talent(2, 3), Talent(3, 3)}});
    // No row is checked yet, so the window only shows a toast and neither asks for confirmation
    // nor sends anything.
    batch->OnSureBtnZevClick(Variant());
    EXPECT_EQ(toasts.back(), "horseTalent_batchRefreshSelectTips");
    EXPECT_EQ(Sent("sureTalent"), 0);

    batch->refreshResultList->DoOnDetailZevClick(*Rows()[1]);
    batch->OnSureBtnZevClick(Variant());
    EXPECT_EQ(alerts.back(), "tip/horseTalent_RefreshReplaceTips");
    ASSERT_TRUE(lastSure);
    // The request is sent by the confirmation's callback, not by the button, so the test has to
    // run it before looking for the message.
    lastSure();
    auto req = std::static_pointer_cast<const ZevHorseTalentRefreshSureReq>(server->Open("sureTalent")->message);
    EXPECT_EQ(req->talentResultId, 72);

    auto kept = Horse("horse_red", 20);
    for (int32_t i = 0; i < 4; ++i)
        kept->horseTalent.Add(Talent(i, 3, i == 0 ? "Slow" : "Speed"));
    auto after = With(general, kept);
    after->detail->fight = 850;
    auto reply = MakeRef<ZevHorseTalentRefreshSureResp>();
    reply->success = true;
    reply->wuJiang = after;
    server->Reply("sureTalent", reply);
    // The window keeps its general object and takes the new horse into it, so whoever else holds
    // that reference sees the kept talents too.
    EXPECT_EQ(batch->wuJiang, general);
    EXPECT_EQ(general->horse->horseTalent[0]->talentName.str(), "Slow");
    EXPECT_EQ(LabelText(Own(0).desName), "Slow");
    EXPECT_FALSE(batch->isInRefresh);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(batch->btn1->activeSelf());
    EXPECT_EQ(talentsChanged, 1);
    ASSERT_TRUE(batch->fightAddPanel->gameObject().activeSelf());
    // 850 after the change less 900 before it. The minus comes from the number itself; a plus must
    // not be put before a loss.
    EXPECT_EQ(LabelText(batch->fightAdd), "-50");
    Frames(1.1f);
    EXPECT_FALSE(batch->fightAddPanel->gameObject().activeSelf());
    // When the display ends, the new value becomes the base from which the next change is
    // measured.
    EXPECT_EQ(batch->oldFightVal, 850);
}

TEST_F(HorseTalentBatchTest, KeepingOverAnUnlockedTopTalentAddsTheWarningAndAFailedKeepKeepsTheRows)
{
    OpenBatch(Talented({6, 4, 5, 3}));
    Refresh({{Talent(0, 3, "Slow")}});
    batch->refreshResultList->DoOnDetailZevClick(*Rows()[0]);
    batch->OnSureBtnZevClick(Variant());
    // Slot 0 holds an unlocked level 6 talent that the new set would replace, so the warning's key
    // follows directly after the usual one.
    EXPECT_EQ(alerts.back(), "tip/horseTalent_RefreshReplaceTipshorseTalentContainsUltima");
    lastSure();
    // A reply left at its defaults doesn't count as success: the rows stay and the choice remains
    // open.
    server->Reply("sureTalent", MakeRef<ZevHorseTalentRefreshSureResp>());
    EXPECT_TRUE(batch->isInRefresh);
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(talentsChanged, 0);
}

TEST_F(HorseTalentBatchTest, ClosingWhileComparingIsRefusedAndDroppingSendsNothing)
{
    OpenBatch(Talented({3, 4, 5, 3}));
    EXPECT_GE(shadowDepth, 0);
    Refresh({{Talent(0, 4, "Wind")}});
    batch->OnCloseBtnZevClick(Variant());
    EXPECT_EQ(alerts.back(), "tip/horseTalent_saveTips");
    // A few frames are run so that a close wrongly begun would have time to show.
    StepFrames(3);
    EXPECT_EQ(controller->currentWindow, BatchWindow::WindowName);

    batch->OnCancelBtnZevClick(Variant());
    EXPECT_EQ(alerts.back(), "tip/horseTalent_RefreshCancelTips");
    lastSure();
    EXPECT_FALSE(batch->isInRefresh);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(batch->btn1->activeSelf());
    // Dropping is settled in the window alone; the server is not told.
    EXPECT_EQ(Sent("sureTalent"), 0);
    // With no sets waiting, ZevCheckSaveStatus is true again and the same button now closes the
    // window.
    batch->OnCloseBtnZevClick(Variant());
    EXPECT_TRUE(engine.RunUntil([this] { return controller->currentWindow == "ui_win_home"; }, DefaultFrameBound));
}
} // namespace
} // namespace zev::testing
