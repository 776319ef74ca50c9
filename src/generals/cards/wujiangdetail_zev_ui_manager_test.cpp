/*
 * Tests run from plain functions up to the whole general detail window. The first group passes
 * values straight to the level-up gate and the panel helpers, so no window is needed. The window
 * tests put generals, potions and rules into the fixture's cache, build the window with MakeWindow
 * and give it a general with Load. They then call a handler and read back the sent requests, the
 * toasts or the widgets. Server answers are injected with server->Reply after the request they
 * belong to, and timed displays move on only through StepFrames. WuJiangDetailHooks is static
 * state, so the tests that set it clear it before they end.
 */
#include "api/generals/generals_api.h"
#include "boot/gen_sdk_helper.h"
#include "core/main_city_hooks.h"
#include "engine/bridge/java_bridge.h"
#include "generals/cards/wujiang_detail_checks.h"
#include "generals/cards/wujiang_detail_hooks.h"
#include "generals/cards/wujiang_detail_panel.h"
#include "generals/cards/wujiang_detail_testing.h"
#include "generals/cards/zev_destiny_helper.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wujiang_state_source.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// One row of the gate table: the arguments for LevelupRefusal and the status key expected back.
// The top level is not part of the row, since the loop passes 100 for each.
struct GateCase
{
    LevelupPath path;
    // Whether the potion is held. This gate comes first: with false, even a general at level 100
    // of 100 gets status 4 and not status 2.
    bool held;
    int32_t player;
    int32_t general;
    const char* refusal; ///< "" when the request goes
};

// The paths differ in how they compare the two levels. A player at 5 with a general at 8 passes on
// Single, yet on OneLevel and Auto a general at 6 is already refused for the same player. Equal
// levels pass on those two paths, as 20 and 20 show.
TEST(LevelupRefusalTest, EachPathKeepsItsOwnOrderOfGates)
{
    const std::vector<GateCase> cases = {
        {LevelupPath::Single, true, 5, 8, ""},
        {LevelupPath::Single, true, 9, 10, "wuJiangLevelupStatus_3"},
        {LevelupPath::Single, true, 12, 13, "wuJiangLevelupStatus_3"},
        {LevelupPath::Single, true, 10, 9, ""},
        {LevelupPath::OneLevel, true, 5, 6, "wuJiangLevelupStatus_3"},
        {LevelupPath::Auto, true, 5, 6, "wuJiangLevelupStatus_3"},
        {LevelupPath::Auto, true, 20, 20, ""},
        {LevelupPath::OneLevel, true, 20, 20, ""},
        {LevelupPath::Single, true, 100, 100, "wuJiangLevelupStatus_2"},
        {LevelupPath::Auto, true, 100, 100, "wuJiangLevelupStatus_2"},
        {LevelupPath::Single, false, 100, 100, "wuJiangLevelupStatus_4"},
        {LevelupPath::Auto, false, 5, 6, "wuJiangLevelupStatus_4"},
    };
    // The streamed path and levels identify the failing row, because EXPECT_EQ carries on with the
    // next one.
    for (const GateCase& c : cases)
        EXPECT_EQ(LevelupRefusal(c.path, c.held, c.player, c.general, 100), c.refusal)
            << static_cast<int>(c.path) << " player " << c.player << " general " << c.general;
}

TEST(WuJiangDetailPanelTest, AnEmptyFavourabilityFillsToZeroAndUnknownCountriesKeepTheSprite)
{
    // A maximum of 0 must give an empty bar instead of a division by zero, even though the current
    // value is 5.
    EXPECT_EQ(WuJiangDetailPanel::FavorFill(5, 0), 0.0f);
    // 3 of 4 is 0.75, which a float holds exactly, so plain equality is enough here.
    EXPECT_EQ(WuJiangDetailPanel::FavorFill(3, 4), 0.75f);
    EXPECT_EQ(WuJiangDetailPanel::CountrySprite(0), "ui_com_wei1");
    EXPECT_EQ(WuJiangDetailPanel::CountrySprite(3), "ui_com_qun1");
    // The country indexes 0 and 3 have sprites; one step outside on either side gives an empty
    // name, which tells the caller to leave the sprite as it is.
    EXPECT_EQ(WuJiangDetailPanel::CountrySprite(4), "");
    EXPECT_EQ(WuJiangDetailPanel::CountrySprite(-1), "");
}

// Stands in for the game's data with a fixed top level of 5 and a hand-filled list of owned
// generals, so the sort can be tested without a facade or a window.
class DestinySource final : public DestinyCheckSource
{
public:
    [[nodiscard]] int32_t destinyMaxLevel() const override { return 5; }
    [[nodiscard]] Ref<WuJiangBase> ZevGetWuJiang(std::string_view name) const override
    {
        for (const auto& general : owned)
            if (general->name == zev::Text(name))
                return general;
        // Null means the general is not owned, which is how destiny 7 fails its check.
        return nullptr;
    }
    std::vector<Ref<WuJiangBase>> owned;
};

TEST(WuJiangDetailPanelTest, DestiniesThatCanBeRaisedComeFirstThenByIdInPlace)
{
    DestinySource source;
    // Stars decide which destinies can rise: wj_a has 3 and wj_b has 1.
    for (const auto& [name, star] : {std::pair{"wj_a", 3}, std::pair{"wj_b", 1}})
    {
        auto general = MakeRef<WuJiangBase>();
        general->name = zev::Text(name);
        general->isWuJiang = true;
        general->star = star;
        source.owned.push_back(general);
    }
    const auto destiny = [](int32_t id, const char* member, int32_t level)
    {
        auto d = MakeRef<ZevDestiny>();
        d->id = id;
        d->wuJiangs.Add(zev::Text(member));
        d->currentdestinyLv = MakeRef<ZevDestinyLvItem>();
        d->currentdestinyLv->lv = level;
        d->nextdestinyLv = MakeRef<ZevDestinyLvItem>();
        // The next level's number is also the number of stars its members need. Destiny 9 goes
        // from 2 to 3 and wj_a has exactly 3, so it can rise; destiny 2 needs 2 stars and wj_b has
        // 1.
        d->nextdestinyLv->lv = level + 1;
        return d;
    };
    // 9 and 5 can be raised; 2 lacks stars, 1 is at the top, 7 names a general not owned.
    List<Ref<ZevDestiny>> list{destiny(9, "wj_a", 2), destiny(2, "wj_b", 1), destiny(7, "wj_c", 1),
                               destiny(1, "wj_a", 5), destiny(5, "wj_a", 1)};
    // A second handle on the same list, not a copy of its elements. The order is read through it
    // below, so a sort that built a new list would fail the test.
    const List<Ref<ZevDestiny>> holder = list;
    WuJiangDetailPanel::SortDestinyList(list, source);
    std::vector<int32_t> ids;
    for (const auto& d : holder)
        ids.push_back(d->id);
    // Two sorted groups follow each other: 5 and 9 can rise, then 1, 2 and 7 cannot. Ids alone
    // would have put 1 first.
    EXPECT_EQ(ids, (std::vector<int32_t>{5, 9, 1, 2, 7}));
    List<Ref<ZevDestiny>> none;
    // A null list is accepted and comes back null, so callers need not check before sorting.
    EXPECT_TRUE(WuJiangDetailPanel::SortDestinyList(none, source).IsNull());
}

// Adds shorthand for the level-up request, its reply and label texts to the shared fixture.
class DetailWindowTest : public DetailTest
{
protected:
    const ZevWuJiangLevelupReq* LastLevelup() const { return Request<ZevWuJiangLevelupReq>("WuJiangLevelup"); }
    // The general may be null, for a reply that carries a status and no new values.
    Ref<ZevWuJiangLevelupResp> LevelReply(int32_t status, const Ref<ZevWuJiang>& general)
    {
        auto reply = MakeRef<ZevWuJiangLevelupResp>();
        reply->status = status;
        reply->wuJiang = general;
        return reply;
    }
    // An absent label reads as a marker text, so a missing widget fails the comparison instead of
    // being dereferenced. The method's name hides the type Text inside the fixture, which is why
    // the tests spell that type zev::Text.
    std::string Text(const Handle<ui::Label>& label) const { return label ? label->text() : "<absent>"; }
};

TEST_F(DetailWindowTest, ATappedPotionSendsTheGeneralItsLevelAndThePotion)
{
    // Player 5 with a general at 8 is the pair that only the single-potion path lets through, so
    // the request below also shows that a tap takes that path.
    SetPlayer(5, 50);
    const auto general = General("wujiang_a", 8);
    const auto potion = Potion(2, 3);
    MakeWindow();
    Load(general);

    window->OnYaoShuiZevClick(potion);

    const ZevWuJiangLevelupReq* req = LastLevelup();
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->wuJiangName.str(), "wujiang_a");
    EXPECT_EQ(req->level, 8);
    EXPECT_EQ(req->yaoshuiID, 2);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(DetailWindowTest, RefusedLevelupsToastTheirStatusAndSendNothing)
{
    struct Case
    {
        int32_t player;
        int32_t general;
        int32_t held;
        bool automatic; ///< the one-level or automatic path instead of a tapped potion
        const char* toast;
    };
    const std::vector<Case> cases = {
        {9, 10, 1, false, "wuJiangLevelupStatus_3"},   {12, 13, 1, false, "wuJiangLevelupStatus_3"},
        {5, 6, 1, true, "wuJiangLevelupStatus_3"},     {100, 100, 1, false, "wuJiangLevelupStatus_2"},
        {100, 100, 1, true, "wuJiangLevelupStatus_2"}, {30, 10, 0, false, "wuJiangLevelupStatus_4"},
        {30, 10, -1, true, "wuJiangLevelupStatus_4"},
    };
    for (const Case& c : cases)
    {
        // The potion and package lists start afresh for each row. Otherwise a potion held in an
        // earlier row could still count in the rows that expect none.
        Cache().yaoshuis = List<Ref<ZevYaoShuiItem>>::New();
        Cache().packageItems = List<Ref<ZevPackageItemInfo>>::New();
        SetPlayer(c.player, 50);
        const auto general = General("wujiang_a", c.general);
        Potion(1, c.held);
        MakeWindow();
        Load(general);
        // Only the toast of the level-up call itself may remain for the comparison below.
        toasts.clear();

        if (c.automatic)
            window->ZevWujiangLevelUP(true);
        else
            window->ZevLevelUp(1);

        // Comparing the whole list also catches a second toast. The row with a count of -1 expects
        // the same status 4 as an empty stack.
        EXPECT_EQ(toasts, std::vector<std::string>{c.toast}) << c.player << "/" << c.general;
    }
    // Checked once after all rows: a single request under one of the three level-up names, from
    // whichever row, breaks the sum.
    EXPECT_EQ(Sent("WuJiangLevelup") + Sent("WuJiangAutoLevelup") + Sent("WuJiangAutoLevelOnce"), 0);
}

TEST_F(DetailWindowTest, ATapOnAPotionNotHeldSendsNothing)
{
    const auto general = General("wujiang_a", 10);
    const auto held = Potion(1, 2);
    const auto none = Potion(2, 0);
    MakeWindow();
    Load(general);

    window->OnYaoShuiZevClick(none);
    EXPECT_EQ(Sent("WuJiangLevelup"), 0);
    // The tap on the held potion proves that the window is able to send, so the zero above comes
    // from the empty stack.
    window->OnYaoShuiZevClick(held);
    EXPECT_EQ(Sent("WuJiangLevelup"), 1);
}

TEST_F(DetailWindowTest, OnlyTheSinglePotionReportsItsUseAndOnlyForStatusesZeroAndOne)
{
    std::vector<std::string> reports;
    // Records only the item id and the count, written as id, x, count. The other arguments are
    // covered by the SDK test that follows.
    WuJiangDetailHooks::useItem = [&reports](const zev::Text&, const zev::Text&, const zev::Text&, const zev::Text&,
                                             const zev::Text&, const zev::Text& itemId, const zev::Text&, int32_t count)
    { reports.push_back(itemId.str() + "x" + std::to_string(count)); };
    const auto general = General("wujiang_a", 10);
    Potion(3, 5);
    MakeWindow();
    Load(general);

    for (const int32_t status : {0, 1, 3})
    {
        // Each turn sends its own request, so each reply has one to answer. Statuses 0 and 1 are
        // reported and 3 is not, which leaves two entries for three replies.
        window->ZevLevelUp(3);
        server->Reply("WuJiangLevelup", LevelReply(status, nullptr));
    }
    EXPECT_EQ(reports, (std::vector<std::string>{"JingYanYaoShui_3x1", "JingYanYaoShui_3x1"}));

    reports.clear();
    for (const int32_t status : {0, 1})
    {
        // True takes the automatic path and false the one-level path, so the reply must be
        // addressed to the matching request name. Both statuses that count for a single potion are
        // tried, and neither path may report.
        window->ZevWujiangLevelUP(status == 1);
        auto reply = MakeRef<ZevWuJiangAutoLevelupResp>();
        reply->status = status;
        server->Reply(status == 1 ? "WuJiangAutoLevelup" : "WuJiangAutoLevelOnce", reply);
    }
    EXPECT_TRUE(reports.empty());
    // The hook is static and its lambda refers to this test's local vector, so it must be gone
    // before the vector is.
    WuJiangDetailHooks::Clear();
}

TEST_F(DetailWindowTest, TheProgramsHooksReportThePotionThroughTheSdkAndDropTheCitysModel)
{
    GenSDKHelper& sdk = engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
    sdk.SetUserId(zev::Text("u7"));
    // Drops bridge calls recorded so far, so the size check below counts only this level-up.
    BridgeRecorder::Clear();
    std::vector<std::string> refreshed;
    MainCityHooks::refreshWuJiang = [&refreshed](const zev::Text& name) { refreshed.push_back(name.str()); };
    // Installs the hooks the real program uses in place of a test lambda, which lets the reply run
    // all the way to the bridge.
    WuJiangDetailHooks::RegisterProgramHooks();
    facade->SetZone(zev::Text("s3"), zev::Text("Xuchang"));
    Player().playerId = zev::Text("p5");
    Player().nickName = zev::Text("Cao");
    const auto general = General("wujiang_a", 10);
    Potion(2, 5);
    MakeWindow();
    Load(general);

    window->ZevLevelUp(2);
    server->Reply("WuJiangLevelup", LevelReply(1, nullptr));
    const auto used = BridgeRecorder::CallsOf("useItem");
    ASSERT_EQ(used.size(), 1u);
    // The order is fixed by the receiver: zone id, zone name, SDK user id, player id, nickname, an
    // empty text, item id, another empty text, and the count as an int32_t.
    EXPECT_EQ(used[0].args,
              (std::vector<Variant>{Variant("s3"), Variant("Xuchang"), Variant("u7"), Variant("p5"), Variant("Cao"),
                                    Variant(""), Variant("JingYanYaoShui_2"), Variant(""), Variant(int32_t{1})}));
    EXPECT_EQ(refreshed, std::vector<std::string>{"wujiang_a"});
    WuJiangDetailHooks::Clear();
}

TEST_F(DetailWindowTest, ReplyStatusesShowTheSuccessOrTheStatusText)
{
    const auto general = General("wujiang_a", 10);
    Potion(1, 5);
    MakeWindow();
    Load(general);
    struct Case
    {
        int32_t status;
        bool automatic;
        std::vector<std::string> toasts;
        bool success;
    };
    // Only status 1 brings up the success display, and it does so without a toast. Any other
    // status here is appended to the key as it stands, so -2 asks for wuJiangLevelupStatus_-2.
    const std::vector<Case> cases = {
        {1, false, {}, true},
        {0, false, {"wuJiangLevelupStatus_0"}, false},
        {3, false, {"wuJiangLevelupStatus_3"}, false},
        {1, true, {}, true},
        {0, true, {"wuJiangLevelupStatus_0"}, false},
        {-2, true, {"wuJiangLevelupStatus_-2"}, false},
    };
    for (const Case& c : cases)
    {
        toasts.clear();
        // Hidden before each row, since the display from an earlier success would otherwise still
        // be showing.
        window->success->SetActive(false);
        if (c.automatic)
        {
            window->ZevWujiangLevelUP(true);
            auto reply = MakeRef<ZevWuJiangAutoLevelupResp>();
            reply->status = c.status;
            server->Reply("WuJiangAutoLevelup", reply);
        }
        else
        {
            window->ZevLevelUp(1);
            server->Reply("WuJiangLevelup", LevelReply(c.status, nullptr));
        }
        EXPECT_EQ(toasts, c.toasts) << c.status;
        EXPECT_EQ(window->success->activeSelf(), c.success) << c.status;
    }
    // The success display goes after its second.
    StepFrames(40);
    EXPECT_FALSE(window->success->activeSelf());
}

TEST_F(DetailWindowTest, TheFoldedLevelReachesTheCacheAndThePanel)
{
    const auto general = General("wujiang_a", 10);
    Potion(1, 5);
    MakeWindow();
    Load(general);

    window->ZevLevelUp(1);
    // The reply holds a separate record with the same name. Its values must be folded into the
    // cached general, because the window reads that record and does not keep the one from the
    // reply.
    auto risen = MakeRef<ZevWuJiang>();
    risen->name = general->name;
    risen->detail->level = 11;
    risen->detail->life = 777;
    server->Reply("WuJiangLevelup", LevelReply(1, risen));

    // The cache, the window's response and the label are read separately: the first two show that
    // the fold reached the shared record, the third that the panel was refreshed afterwards.
    EXPECT_EQ(ZevGetWuJiangDetail(*facade, general->name)->detail->level, 11);
    EXPECT_EQ(window->initResp->detail->detail->level, 11);
    EXPECT_EQ(Text(window->detail_life), "777");
}

TEST_F(DetailWindowTest, TheFightCountsUpOverASecondAndAFallShowsOnlyAtTheEnd)
{
    const auto general = General("wujiang_a", 10);
    MakeWindow();
    Load(general);
    general->detail->fight = 1000;
    window->ZevLoadDetail(general);
    // Loading the detail stores the fight value as the base for the next comparison. The new value
    // is therefore set only after this point: 1250 against 1000 gives +250.
    ASSERT_EQ(window->oldFightVal, 1000);

    general->detail->fight = 1250;
    window->ZevShowFightAdd();
    EXPECT_EQ(Text(window->fightAdd), "+250");
    EXPECT_TRUE(window->fightAddPanel->activeSelf());
    std::vector<int> shown;
    for (int i = 0; i < 40; ++i)
    {
        StepFrames(1);
        shown.push_back(std::stoi(Text(window->detail_fight)));
    }
    // The label may pause between frames but must never step back. The eleventh frame has to lie
    // strictly between the two values, which rules out a jump straight to the end.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_GT(shown[10], 1000);
    EXPECT_LT(shown[10], 1250);
    EXPECT_EQ(shown.back(), 1250);
    EXPECT_FALSE(window->fightAddPanel->activeSelf());

    // Sets the base by hand for the falling case: 1000 against 1250 gives -250.
    window->oldFightVal = 1250;
    general->detail->fight = 1000;
    window->ZevShowFightAdd();
    EXPECT_EQ(Text(window->fightAdd), "-250");
    StepFrames(15);
    // A fall is not counted down. The old value stands after 15 frames, and the new one appears by
    // the fortieth.
    EXPECT_EQ(Text(window->detail_fight), "1250");
    StepFrames(25);
    EXPECT_EQ(Text(window->detail_fight), "1000");
}

TEST_F(DetailWindowTest, ARefreshWithoutAChangeOfFightStartsNoCountUp)
{
    const auto general = General("wujiang_a", 10);
    MakeWindow();
    Load(general);
    general->detail->fight = 700;
    // Hidden beforehand, so that a count-up started by the refresh would be seen.
    window->fightAddPanel->SetActive(false);
    window->ZevLoadDetail(general);

    window->ZevPropUpdate();

    EXPECT_FALSE(window->fightAddPanel->activeSelf());
    // The refresh still sets this flag when the fight value has not changed; ShowHint hands it out
    // by name.
    EXPECT_TRUE(window->canShowCloth);
}

TEST_F(DetailWindowTest, ThePanelShowsTopLevelStarsTitleAndFavourability)
{
    Rules().unlockSwornLevel = 1;
    const auto general = General("wujiang_a", 100, 6);
    general->currentExp = 5;
    general->nextLevelExp = 10;
    general->killLevel = 0;
    general->favorInfo->curDegree = 50;
    general->favorInfo->maxDegree = 50;
    MakeWindow();
    Load(general);

    window->ZevLoadDetailValue(general);
    // At level 100 the experience values are ignored: 5 of 10 would fill half the bar, but it is
    // full and the text is empty.
    EXPECT_EQ(Text(window->detail_exp), "");
    EXPECT_EQ(window->detail_expSlider->value(), 1.0f);
    EXPECT_EQ(Text(window->starUpL), "StarUp");
    EXPECT_FALSE(window->killTitleObj->activeSelf());
    // The percentage is hidden when favourability is full, at 50 of 50. With 10 of 50 it returns
    // below as 20%.
    EXPECT_FALSE(window->percent->gameObject().activeSelf());
    int shownStars = 0;
    for (const auto& star : window->stars)
        shownStars += star->activeSelf() ? 1 : 0;
    EXPECT_EQ(shownStars, 6);

    general->detail->level = 20;
    general->detail->star = 7;
    general->favorInfo->curDegree = 10;
    window->ZevLoadDetailValue(general);
    EXPECT_EQ(Text(window->detail_exp), "5 / 10");
    EXPECT_EQ(window->detail_expSlider->value(), 0.5f);
    // The seventh star turns the star-up label into the awakening one; at six stars it was still
    // the plain text.
    EXPECT_EQ(Text(window->starUpL), "wujiangAwakeup_1");
    EXPECT_TRUE(window->percent->gameObject().activeSelf());
    EXPECT_EQ(Text(window->percent), "20%");
}

TEST_F(DetailWindowTest, GradesFillOnlyTheLabelsTheyHave)
{
    const auto general = General("wujiang_a", 10);
    for (int32_t type : {1, 2})
    {
        auto grade = MakeRef<GradeInfo>();
        grade->type = type;
        general->fightGrades.Add(grade);
    }
    MakeWindow();
    Load(general);
    // There are two grades for at least three labels, so this text must survive the load. Labels
    // beyond the grades are neither cleared nor overwritten.
    window->grateInfoLabels[2]->SetText("kept");

    window->ZevLoadDetail(general);

    // Searching with rfind from position 0 tests for a prefix, so whatever the label adds after
    // the grade key is left open.
    EXPECT_EQ(Text(window->grateInfoLabels[0]).rfind("fightGrade_1", 0), 0u) << Text(window->grateInfoLabels[0]);
    EXPECT_EQ(Text(window->grateInfoLabels[1]).rfind("fightGrade_2", 0), 0u);
    EXPECT_EQ(Text(window->grateInfoLabels[2]), "kept");
}

TEST_F(DetailWindowTest, TheHorseDotNeedsALevelAboveTheFightSoulLevel)
{
    Rules().unlockFightSoulLevel = 20;
    const auto general = General("wujiang_a", 10);
    MakeWindow();
    Load(general);
    SetPlayer(20, 50);
    window->ZevLoadHint(general);
    // The limit is strict: with an unlock level of 20, a player at 20 gets no dot and one at 21
    // does.
    EXPECT_FALSE(window->horseHit->activeSelf());
    SetPlayer(21, 50);
    window->ZevLoadHint(general);
    EXPECT_TRUE(window->horseHit->activeSelf());
}

TEST_F(DetailWindowTest, TheAwakeningDotFollowsItsItems)
{
    Rules().starupLevel = 1000; // star-up itself locked: only the awakening counts
    const auto general = General("wujiang_a", 10, 7);
    MakeWindow();
    Load(general);
    const WuJiangDetailChecks checks(facade->WuJiangSource());

    EXPECT_TRUE(checks.CanAwakeWuJiang(*general)); // seven stars, no awakening item yet
    general->wujiangAwakeInfo->level = 1;
    general->wujiangAwakeInfo->Maxlevel = 5;
    // Seven active items are one short of what the check wants, and the eighth added below makes
    // awakening possible.
    for (int i = 0; i < 7; ++i)
    {
        auto item = MakeRef<ZevAwakeItemMat>();
        item->isActive = true;
        general->wujiangAwakeInfo->curAwakeItems.Add(item);
    }
    EXPECT_FALSE(checks.CanAwakeWuJiang(*general));
    auto eighth = MakeRef<ZevAwakeItemMat>();
    eighth->isActive = true;
    general->wujiangAwakeInfo->curAwakeItems.Add(eighth);
    EXPECT_TRUE(checks.CanAwakeWuJiang(*general));
    window->ZevLoadHint(general);
    // The dot sits on the star-up button, so it must also light for awakening alone.
    EXPECT_TRUE(window->startupHit->activeSelf());
}

TEST_F(DetailWindowTest, TheBookDotFollowsBreakUpResearchMaterialOrAHeldBook)
{
    const auto general = General("wujiang_a", 10);
    MakeWindow();
    Load(general);
    // Held items stay in the package for the rest of the test, so the later steps can turn the dot
    // off only through the technique's own state.
    const auto hold = [this](const char* item)
    {
        auto stack = MakeRef<ZevPackageItemInfo>();
        stack->itemId = zev::Text(item);
        stack->count = 1;
        Cache().packageItems.Add(stack);
    };
    const auto dot = [&]
    {
        window->ZevLoadHint(general);
        return window->bookHit->activeSelf();
    };
    EXPECT_FALSE(dot()) << "no technique";

    auto closed = MakeRef<ZevBookTech>();
    closed->techType = zev::Text("szbf");
    general->bookTechs.Add(closed);
    EXPECT_FALSE(dot()) << "an inactive technique without its book";
    // The book's item id is the technique type with book_ in front.
    hold("book_szbf");
    EXPECT_TRUE(dot()) << "its book is held";

    // From here the held book no longer counts, since it serves only to open an inactive
    // technique. The dot now depends on research material and break-up.
    closed->isActive = true;
    closed->level = 3;
    closed->maxLevel = 3;
    closed->researchMat = zev::Text("item_cailiao_yanjiu");
    hold("item_cailiao_yanjiu");
    EXPECT_FALSE(dot()) << "active at its top: its material is of no use";
    closed->level = 2;
    EXPECT_TRUE(dot()) << "active below its top with its material held";
    closed->level = 3;
    // Break-up counts even at level 3 of 3, where the held material alone gave no dot.
    closed->isBreakUp = true;
    EXPECT_TRUE(dot()) << "it breaks up";
}

TEST_F(DetailWindowTest, TheDestinyDotShowsWhenACompletedDestinyCanRise)
{
    Rules().destinyMaxLevel = 5;
    const auto general = General("wujiang_a", 10, 2);
    auto destiny = MakeRef<ZevDestiny>();
    destiny->id = 4;
    destiny->wuJiangs.Add(zev::Text("wujiang_a"));
    destiny->wuJiangs.Add(zev::Text("wujiang_b"));
    destiny->currentdestinyLv = MakeRef<ZevDestinyLvItem>();
    destiny->currentdestinyLv->lv = 1;
    destiny->nextdestinyLv = MakeRef<ZevDestinyLvItem>();
    destiny->nextdestinyLv->lv = 2;
    // Destinies are registered through a static helper under the general's name, apart from the
    // fixture's cache.
    ZevDestinyHelper::UpdateDestinies({{zev::Text("wujiang_a"), List<Ref<ZevDestiny>>{destiny}}});
    MakeWindow();
    Load(general);
    const auto dot = [&]
    {
        window->ZevLoadHint(general);
        return window->destinyHit->activeSelf();
    };
    EXPECT_FALSE(dot()) << "wujiang_b is not owned: the destiny is not completed";
    General("wujiang_b", 10, 1);
    EXPECT_FALSE(dot()) << "wujiang_b lacks the next level's stars";
    // Each member needs as many stars as the next level, here 2. wujiang_a has had them from the
    // start, so the dot waited only for wujiang_b.
    General("wujiang_b", 10, 2);
    EXPECT_TRUE(dot());
    destiny->currentdestinyLv->lv = 5;
    EXPECT_FALSE(dot()) << "at the top level";
}

TEST_F(DetailWindowTest, HeldBattleSpiritPotionsCountAtTheirPoints)
{
    Rules().maxKillLevel = 5;
    const auto general = General("wujiang_a", 10);
    general->killLevel = 1;
    general->killNum = 10;
    for (int32_t level : {1, 2})
    {
        auto step = MakeRef<ZevKillDetail>();
        step->level = level;
        // Level 2 asks for 50 points. The general has 10, so 40 more must come from potions.
        step->killNum = level == 2 ? 50 : 0;
        general->killDetails.Add(step);
    }
    auto potion = MakeRef<ZevYaoShuiItem>();
    potion->name = zev::Text("item_xiaohao_zhanqian_1");
    potion->exp = 20;
    Cache().wuJiangKillItems.Add(potion);
    const WuJiangDetailChecks checks(facade->WuJiangSource());
    // Taken once, before any potion is held. The checks look up the held count on each call, so
    // the stack added later is seen through the same list.
    const auto& killItems = ZevgetWuJiangKillYaoShuiItems(*facade);

    EXPECT_FALSE(checks.CanKillLevelUp(*general, killItems));
    auto stack = MakeRef<ZevPackageItemInfo>();
    stack->itemId = potion->name;
    stack->count = 2;
    Cache().packageItems.Add(stack);
    // Two potions at 20 points give 40, and with the 10 already there that is exactly 50. Reaching
    // the requirement is enough; it need not be exceeded.
    EXPECT_EQ(checks.UseKillItemGetKillNum(killItems), 40);
    EXPECT_TRUE(checks.CanKillLevelUp(*general, killItems));
    // At the top level of 5 the same potions no longer help.
    general->killLevel = 5;
    EXPECT_FALSE(checks.CanKillLevelUp(*general, killItems));
}

TEST_F(DetailWindowTest, PagingStopsAtBothEndsAndAnUnknownNameFindsTheFirst)
{
    for (const char* name : {"wujiang_a", "wujiang_b", "wujiang_c"})
        General(name, 10);
    MakeWindow();
    Load(ZevGetWuJiangDetail(*facade, zev::Text("wujiang_a")));

    EXPECT_EQ(window->ZevFindIndex(zev::Text("wujiang_c")), 2);
    // An unknown name gives 0, the same as the first general, so callers cannot tell the two apart
    // from the index.
    EXPECT_EQ(window->ZevFindIndex(zev::Text("nobody")), 0);
    window->MoveBefore();
    EXPECT_EQ(window->checkIndex, 0);
    window->checkIndex = 2;
    window->MoveNext();
    // With three generals the last index is 2; paging neither wraps round nor runs past it.
    EXPECT_EQ(window->checkIndex, 2);
}

TEST_F(DetailWindowTest, ClickLevelupIsRefusedBelowItsLevelAndTogglesThePotionPanelOtherwise)
{
    Rules().levelupLevel = 40;
    const auto general = General("wujiang_a", 10);
    MakeWindow();
    Load(general);
    // The click toggles the panel, so a known starting state is needed for the checks below to
    // mean anything.
    window->jingyanWindow->SetActive(false);

    // Called by name, as a button's message would be, so this also holds the string ClickLevelup
    // to the window's method.
    window->Invoke(Variant(), zev::Text("ClickLevelup"));
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_FALSE(window->jingyanWindow->activeSelf());

    Rules().levelupLevel = 1;
    window->Invoke(Variant(), zev::Text("ClickLevelup"));
    EXPECT_TRUE(window->jingyanWindow->activeSelf());
}
TEST_F(DetailWindowTest, TheGetMoreButtonsOpenTheDropGuideForTheirPotion)
{
    const auto general = General("wujiang_a", 10);
    const auto potion = Potion(4, 0);
    MakeWindow();
    Load(general);

    window->ZevZevOnYaoShuiAdd(potion);
    auto spirit = MakeRef<ZevYaoShuiItem>();
    window->OnAddZevClick(spirit); // no name: nothing to guide to
    spirit->name = zev::Text("item_xiaohao_zhanqian_1");
    window->OnAddZevClick(spirit);

    // Three clicks, two windows: the potion without a name asked for nothing. Holding none of the
    // experience potion does not stop its guide.
    EXPECT_EQ(requested, (std::vector<std::string>{"ui_win_dropguide", "ui_win_dropguide"}));
}
} // namespace
} // namespace zev::testing
