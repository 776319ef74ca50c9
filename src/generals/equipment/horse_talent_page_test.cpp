/*
 * Tests the talent panel by pressing its cells and buttons and answering its requests through a
 * fake server. The fixture sets up texts, lock prices and a VIP level, and each test opens a page
 * on a general whose horse has chosen talents. Checks then read the page's fields, the widgets,
 * the requests sent and the recorded toasts and alerts. lastSure holds the confirm action of the
 * latest alert, so calling it stands for the player agreeing.
 */
#include "generals/equipment/horse_talent_init_prop.h"
#include "generals/equipment/horse_talent_refresh_item.h"
#include "generals/equipment/horse_testing.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// Holding this item is what moves the page to scroll prices, so it has to be the one the page's
// horseResp names as talentRefreshUseMat.
constexpr const char* HorseTalentPageScroll = "item_horsescroll";

class HorseTalentPageTest : public HorseTest
{
protected:
    void SetUp() override
    {
        HorseTest::SetUp();
        // The colour entries make the level visible in the text: a level 5 Storm reads <5>Storm. A
        // key without an entry comes back as itself, which is why some tests expect bare keys. The
        // source must be set before LoadLanguage reads it.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string file = "horseTalent_color5 = <5>{0}\nhorseTalent_color6 = <6>{0}\n"
                                         "package_haveCount = have {0}\n";
                return std::vector<uint8_t>(file.begin(), file.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
        UseTalentLockPrices();
        // At this level one lock is allowed; the lock test raises it to 5 to get a second.
        Player().VipLevel = 3;
    }

    /// A horse with four open talents of the given levels.
    static Ref<ZevHorseDetailPB> Talented(std::array<int32_t, 4> levels)
    {
        // The horse's level of 20 matters to the unlock test, which asks for 30.
        auto h = Horse("horse_red", 20);
        // Position and list index agree here, so talent i belongs to slot i.
        for (int32_t i = 0; i < 4; ++i)
            h->horseTalent.Add(Talent(i, levels[static_cast<std::size_t>(i)]));
        return h;
    }
    // Goes through the real talent button, so its checks apply and the panel stays closed if one
    // of them fails.
    HorseZevUIManager& OpenTalents(Ref<ZevHorseDetailPB> horse)
    {
        Open(Rider(std::move(horse)));
        page->OnTalentBtnZevClick();
        return *page;
    }
    HorseTalentInitProp& Slot(std::size_t i) const { return *page->horseTalentInitItems[i]; }
    HorseTalentRefreshItem& Candidate(std::size_t i) const { return *page->horseTalentRefreshItems[i]; }
    // Returns a copy, so a value taken before a tap is not changed by it.
    std::vector<int32_t> Locked() const { return *page->selectedTalentIds; }
    /// A successful single refresh reply whose one result holds the given talents.
    static Ref<ZevHorseTalentRefreshResp> Result(int32_t id, std::vector<Ref<ZevHorseTalentInfo>> talents)
    {
        // The status is left at its default, which the page takes as success; a test for failure
        // sets it afterwards.
        auto resp = MakeRef<ZevHorseTalentRefreshResp>();
        auto result = MakeRef<ZevHorseTalentRefreshResult>();
        result->talentResultId = id;
        for (auto& t : talents)
            result->talentInfos.Add(t);
        resp->refreshResults.Add(result);
        return resp;
    }
    // A full round trip: the button press creates the request that the reply then answers.
    void Refresh(Ref<ZevHorseTalentRefreshResp> reply)
    {
        page->OnRefreshBtnZevClick();
        server->Reply("refreshHorseTalent", std::move(reply));
    }
};

// Follows the lock list through both limits. VIP 3 stops the second lock with an alert, VIP 5
// allows it, and a third is stopped by the overall maximum with a toast.
TEST_F(HorseTalentPageTest, LocksWalkTheEntriesUpToTheVipLimitAndThenTheMaximum)
{
    OpenTalents(Talented({3, 4, 5, 6}));
    Slot(0).ZevOnLockClick({});
    EXPECT_EQ(Locked(), std::vector<int32_t>{0});
    // suo1 is the sprite of a locked slot and suo2 that of an unlocked one.
    EXPECT_EQ(Slot(0).lockSprite->spriteName, "ui_jc_suo1");
    EXPECT_EQ(Slot(1).lockSprite->spriteName, "ui_jc_suo2");

    Slot(1).ZevOnLockClick({});
    EXPECT_EQ(Locked(), std::vector<int32_t>{0});
    ASSERT_FALSE(alerts.empty());
    EXPECT_NE(alerts.back().find("horseTalentRefreshLockCountNotEnough"), std::string::npos);

    Player().VipLevel = 5;
    Slot(1).ZevOnLockClick({});
    EXPECT_EQ(Locked(), (std::vector<int32_t>{0, 1}));
    // Two locks are already held, so the list must stay at 0 and 1.
    Slot(2).ZevOnLockClick({});
    EXPECT_EQ(Locked(), (std::vector<int32_t>{0, 1}));
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "horseTalent_lockMaxTips");

    // Unlocking needs no check.
    Slot(0).ZevOnLockClick({});
    EXPECT_EQ(Locked(), std::vector<int32_t>{1});
    EXPECT_EQ(Slot(0).lockSprite->spriteName, "ui_jc_suo2");
}

// With a base price of 10 and 5 for one lock, no scrolls give 10 and then 15 in the gold label.
// Two scrolls hide the gold group, and the lock price of 5 appears once a slot is locked.
TEST_F(HorseTalentPageTest, ThePricesFollowTheLocksWithAndWithoutScrolls)
{
    struct Case
    {
        int32_t scrolls;
        int32_t locks;
        bool goldShown, lockShown;
        std::string gold, lock;
        int32_t checked; ///< what the gold check asks; a scroll leaves the refresh price as it stood
    };
    for (const Case& c : {Case{0, 0, true, false, "10", "", 10}, Case{0, 1, true, false, "15", "", 15},
                          Case{2, 0, false, false, "", "", 0}, Case{2, 1, false, true, "", "5", 15}})
    {
        SCOPED_TRACE(std::to_string(c.scrolls) + " scrolls, " + std::to_string(c.locks) + " locks");
        // Starts from an empty package so that scrolls from an earlier case are not counted.
        Cache().packageItems = List<Ref<ZevPackageItemInfo>>::New();
        if (c.scrolls > 0)
            Hold(HorseTalentPageScroll, c.scrolls);
        // Dropping the page gives each case a new one, with no locks or prices left from the case
        // before.
        page = nullptr;
        OpenTalents(Talented({3, 4, 5, 6}));
        for (int32_t i = 0; i < c.locks; ++i)
            Slot(static_cast<std::size_t>(i)).ZevOnLockClick({});
        EXPECT_EQ(Active(page->horseTalentCostGoldObj), c.goldShown);
        EXPECT_EQ(Active(page->horseTalentCostJuanZhouObj), !c.goldShown);
        EXPECT_EQ(Active(page->horseTalentCostLockObj), c.lockShown);
        // Texts are compared just for the groups on show; the empty strings in the table mean not
        // checked.
        if (c.goldShown)
        {
            EXPECT_EQ(LabelText(page->horseTalentCostGold), c.gold);
        }
        if (c.lockShown)
        {
            EXPECT_EQ(LabelText(page->horseTalentCostLockGold), c.lock);
        }
        EXPECT_EQ(page->goldRefreshCost + page->goldLockCost, c.checked);
    }
}

// With no price entries both the base and the lock price come out as 0. The gold check then asks
// for 0 and the request still goes out.
TEST_F(HorseTalentPageTest, AnEmptyLockListCostsNothingAndStillRefreshes)
{
    Rules().horseLockInfos = List<Ref<HorseTalentLockInfo>>::New();
    OpenTalents(Talented({3, 4, 5, 6}));
    EXPECT_EQ(LabelText(page->horseTalentCostGold), "0");
    page->OnRefreshBtnZevClick();
    EXPECT_EQ(Sent("refreshHorseTalent"), 1);
}

// One slot is locked and the reply covers slots 0 and 2, so both the request's contents and the
// fallback for a slot left out are checked.
TEST_F(HorseTalentPageTest, ARefreshShowsTheCandidatesAndAMissingSlotKeepsItsTalent)
{
    OpenTalents(Talented({3, 4, 5, 3}));
    Slot(1).ZevOnLockClick({});
    page->OnRefreshBtnZevClick();
    // Read while the request is still open, before the reply below completes it.
    auto req = std::static_pointer_cast<const ZevHorseTalentRefreshReq>(server->Open("refreshHorseTalent")->message);
    EXPECT_EQ(req->wuJiang.str(), "wujiang_a");
    EXPECT_EQ(req->refreshCount, 1);
    ASSERT_EQ(req->lockTalentIds.Count(), 1u);
    EXPECT_EQ(req->lockTalentIds[0], 1);

    const auto fresh0 = Talent(0, 6, "Storm");
    const auto fresh2 = Talent(2, 4, "Wind");
    server->Reply("refreshHorseTalent", Result(41, {fresh0, fresh2}));
    EXPECT_TRUE(page->isInHorseTalentRefresh);
    EXPECT_FALSE(Active(page->refreshBtnsObj));
    EXPECT_TRUE(Active(page->horseTalentRefreshObj));
    EXPECT_EQ(Candidate(0).talent, fresh0);
    EXPECT_EQ(Candidate(2).talent, fresh2);
    // The reply has nothing for slot 1, so the candidate must be the very object the horse holds.
    EXPECT_EQ(Candidate(1).talent, page->wuJiang->horse->horseTalent[1]);
    // The slot cell has given way to its candidate, so its own name is hidden.
    EXPECT_TRUE(Slot(0).isInRefresh);
    EXPECT_FALSE(Slot(0).nameLabel->gameObject().activeSelf());

    // Locking while candidates are on show does nothing.
    Slot(3).ZevOnLockClick({});
    EXPECT_EQ(Locked(), std::vector<int32_t>{1});
}

TEST_F(HorseTalentPageTest, AFailingStatusShowsItsToastAndChangesNothing)
{
    OpenTalents(Talented({3, 4, 5, 3}));
    // Holds a proper result on purpose, so that the status alone is what stops the page from using
    // it.
    auto failed = Result(41, {Talent(0, 6)});
    failed->status = 2;
    Refresh(failed);
    EXPECT_FALSE(page->isInHorseTalentRefresh);
    EXPECT_FALSE(page->horseTalentRefreshResp);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "horseTalent_refreshResultTipsStatus2");
}

// Covers a successful keep from the alert to the redrawn slot, and checks that the page goes on
// using the same general object.
TEST_F(HorseTalentPageTest, KeepingSendsTheResultAndTakesTheGeneralInPlace)
{
    const Ref<ZevWuJiang> general = Rider(Talented({6, 4, 5, 3}));
    Open(general);
    page->OnTalentBtnZevClick();
    Slot(0).ZevOnLockClick({});
    Refresh(Result(41, {Talent(1, 5, "Storm")}));
    page->OnSureBtnZevClick();
    // The present level-6 talent is locked: no notice about losing it.
    EXPECT_EQ(alerts.back(), "tip/horseTalent_RefreshReplaceTips");
    // Confirms the alert; the keep request is sent by this call and not by the button.
    ASSERT_TRUE(lastSure);
    lastSure();
    auto req = std::static_pointer_cast<const ZevHorseTalentRefreshSureReq>(server->Open("sureTalent")->message);
    EXPECT_EQ(req->talentResultId, 41);
    EXPECT_EQ(req->wuJiang.str(), "wujiang_a");

    auto kept = Talented({6, 5, 5, 3});
    kept->horseTalent[1]->talentName = Text("Storm");
    auto reply = MakeRef<ZevHorseTalentRefreshSureResp>();
    reply->success = true;
    // The reply carries its own general built from the old one with the new horse. The pointer
    // check below and the new talent name together show that its contents were copied over.
    reply->wuJiang = With(general, kept);
    server->Reply("sureTalent", reply);
    EXPECT_FALSE(page->isInHorseTalentRefresh);
    EXPECT_EQ(page->wuJiang, general);
    EXPECT_EQ(general->horse->horseTalent[1]->talentName.str(), "Storm");
    EXPECT_TRUE(Active(page->refreshBtnsObj));
    EXPECT_EQ(LabelText(Slot(1).nameLabel), "<5>Storm");
}

// The level 6 talent in slot 0 is not locked, so the alert text gains the part about losing a top
// talent.
TEST_F(HorseTalentPageTest, KeepingOverAnUnlockedTopTalentWarnsAndAFailedKeepChangesNothing)
{
    OpenTalents(Talented({6, 4, 5, 3}));
    Refresh(Result(41, {Talent(0, 3, "Slow")}));
    page->OnSureBtnZevClick();
    EXPECT_EQ(alerts.back(), "tip/horseTalent_RefreshReplaceTipshorseTalentContainsUltima");
    lastSure();
    // The reply's success is left at its default of false, so the candidates stay up and the level
    // 6 talent is still there.
    server->Reply("sureTalent", MakeRef<ZevHorseTalentRefreshSureResp>());
    EXPECT_TRUE(page->isInHorseTalentRefresh);
    EXPECT_EQ(page->wuJiang->horse->horseTalent[0]->talentLevel, 6);
}

// After a drop no keep request may have been sent, and a later keep must carry id 42 from the
// second reply, not 41 from the dropped one.
TEST_F(HorseTalentPageTest, DroppingSendsNothingAndTheNextRefreshUsesTheNewReply)
{
    OpenTalents(Talented({3, 4, 5, 3}));
    Refresh(Result(41, {Talent(0, 4, "Wind")}));
    page->OnCancelBtnZevClick();
    EXPECT_EQ(alerts.back(), "tip/horseTalent_RefreshCancelTips");
    lastSure();
    EXPECT_FALSE(page->isInHorseTalentRefresh);
    EXPECT_TRUE(Slot(0).nameLabel->gameObject().activeSelf());
    EXPECT_EQ(Sent("sureTalent"), 0);

    Refresh(Result(42, {Talent(0, 4, "Rain")}));
    page->OnSureBtnZevClick();
    lastSure();
    auto req = std::static_pointer_cast<const ZevHorseTalentRefreshSureReq>(server->Open("sureTalent")->message);
    EXPECT_EQ(req->talentResultId, 42);
}

// A level 5 candidate lets the next refresh go out at once; a level 6 one holds it back until the
// player confirms.
TEST_F(HorseTalentPageTest, RefreshingAgainAsksFirstOnlyOverATopCandidate)
{
    OpenTalents(Talented({3, 4, 5, 3}));
    Refresh(Result(41, {Talent(0, 5, "Wind")}));
    // Counting the alerts shows that the press below added none.
    const std::size_t before = alerts.size();
    page->OnContinueRefreshBtnZevClick();
    EXPECT_EQ(alerts.size(), before);
    const auto top = Talent(2, 6, "Storm");
    server->Reply("refreshHorseTalent", Result(42, {top}));
    EXPECT_EQ(Candidate(2).talent, top);
    // The second reply leaves slot 0 out, so it returns to the horse's own talent and not to Wind
    // from the first reply.
    EXPECT_EQ(Candidate(0).talent, page->wuJiang->horse->horseTalent[0]);

    page->OnContinueRefreshBtnZevClick();
    EXPECT_EQ(alerts.back(), "tip/horseTalent_ContinueRefreshTips");
    // Still two, the first refresh and the repeat; the third waits for lastSure.
    EXPECT_EQ(Sent("refreshHorseTalent"), 2);
    lastSure();
    EXPECT_EQ(Sent("refreshHorseTalent"), 3);
}

// Without a horse the toast names the missing horse, even though the level rule is set too. With a
// level 20 horse against a rule of 30 the unlock toast follows, and the status does not reach 5.
TEST_F(HorseTalentPageTest, TheTalentButtonNeedsAHorseBeforeTheLevels)
{
    Rules().unlockTalentHorseLevel = 30;
    Open(Rider(nullptr));
    page->OnTalentBtnZevClick();
    EXPECT_EQ(toasts.back(), "horseTalent_unEquipHorseTips");
    page = nullptr;
    OpenTalents(Talented({3, 4, 5, 3}));
    EXPECT_EQ(toasts.back(), "horseTalent_unlockTips");
    EXPECT_NE(page->curHorseStatus, 5);
}

// A recommended talent shows its mark at level 5 but not at level 4. An empty slot reads as
// waiting when isInit is set, and otherwise tells which star opens it.
TEST_F(HorseTalentPageTest, SlotCellsShowEmptySlotsMarksAndTheirDetailOnlyDuringARefresh)
{
    auto h = Horse("horse_red", 20);
    auto recommended5 = Talent(0, 5);
    recommended5->isRecommend = true;
    auto recommended4 = Talent(1, 4);
    recommended4->isRecommend = true;
    auto waiting = Talent(2, 0, "");
    waiting->isInit = true;
    h->horseTalent.Add(recommended5);
    h->horseTalent.Add(recommended4);
    h->horseTalent.Add(waiting);
    h->horseTalent.Add(Talent(3, 0, ""));
    OpenTalents(h);
    EXPECT_TRUE(Active(Slot(0).recommendObj));
    EXPECT_FALSE(Active(Slot(1).recommendObj));
    EXPECT_EQ(LabelText(Slot(0).nameLabel), "<5>Speed");
    EXPECT_EQ(LabelText(Slot(0).attributeLabel), "<5>+12");
    EXPECT_EQ(LabelText(Slot(2).notGetDes), "horseTalent_notGet");
    EXPECT_EQ(LabelText(Slot(3).notGetDes), "horseTalent_openStar3");
    EXPECT_TRUE(Active(Slot(3).notGetObj));
    EXPECT_FALSE(Active(Slot(3).openObj));

    const auto detailShown = [](const HorseTalentInitProp& cell)
    { return cell.detailPanel->gameObject().activeSelf(); };
    // Turned off by hand so that the first press is tested from a known state.
    Slot(0).detailPanel->gameObject().SetActive(false);
    Slot(0).OnPress(true);
    EXPECT_FALSE(detailShown(Slot(0)));
    Refresh(Result(41, {Talent(0, 4, "Wind")}));
    Slot(0).OnPress(true);
    EXPECT_TRUE(detailShown(Slot(0)));
    Slot(0).OnPress(false);
    EXPECT_FALSE(detailShown(Slot(0)));
    // A refresh is on show by now, so what keeps the detail hidden is the empty slot.
    Slot(3).detailPanel->gameObject().SetActive(false);
    Slot(3).OnPress(true);
    EXPECT_FALSE(detailShown(Slot(3)));
}

// Four labels leave the cell without a name label, so the level text stays plain; with five, name
// and level are both coloured.
TEST_F(HorseTalentPageTest, ACandidateCellWithFewLabelsShowsThePlainLevelText)
{
    GameObject& plain = Widgets("plain", 4, 2, 0);
    auto& cell = plain.AddComponent<HorseTalentRefreshItem>();
    cell.ZevBindValue(Talent(0, 5), false);
    EXPECT_FALSE(cell.talentName);
    EXPECT_EQ(LabelText(cell.talentLevel), "x");
    // Counting from c0 as 0, lv is column 5, the one the cell reads for its level text.
    UseTables({{"horseTalent",
                {{"key", {"7"}},
                 {"c0", {"n"}},
                 {"c1", {"x"}},
                 {"c2", {"x"}},
                 {"c3", {"x"}},
                 {"fmt", {"+{0}"}},
                 {"lv", {"Lv5"}}}}});
    GameObject& named = Widgets("named", 5, 2, 0);
    auto& full = named.AddComponent<HorseTalentRefreshItem>();
    full.ZevBindValue(Talent(0, 5, "Wind"), false);
    EXPECT_EQ(LabelText(full.talentName), "<5>Wind");
    EXPECT_EQ(LabelText(full.talentLevel), "<5>Lv5");
}
} // namespace
} // namespace zev::testing
