// The conquest state awards over the conquest map, from the shipped templates against a scripted server: the
// state button's refusals and claim, the city rows' claim, way to the map's city and toast, the claim's merge,
// popup and redraw, a difficulty without an entry, and the reward cells and city rows of the lists.

#include "api/city/inventory_api.h"
#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "engine/bridge/java_bridge.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "nationwar/conquest/conquer_state_award_zev_ui_manager.h"
#include "nationwar/conquest/conquest_results_testing.h"
#include "nationwar/conquest/zev_conquer_state_award_item.h"
#include "nationwar/conquest/zev_conquer_state_award_list.h"
#include "nationwar/conquest/zev_conquer_state_award_prop.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/wujiang.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/popups/desc_prop.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using Award = ConquerStateAwardZevUIManager;

// The item names and counts are two parallel lists, so both are added to in the same pass and
// index i in one belongs to index i in the other.
Ref<ZevCityAward> CityAward(int32_t citySid, std::vector<std::pair<const char*, int32_t>> rewards)
{
    auto award = MakeRef<ZevCityAward>();
    award->citySid = citySid;
    award->id = citySid;
    for (const auto& [item, count] : rewards)
    {
        award->awardId.Add(Text(item));
        award->num.Add(count);
    }
    return award;
}

/// State 1 at difficulty 1: its reward and cities 11 to 14 with the statuses given.
Ref<ZevRespStatePassAwardInfo> InfoOf(int32_t stateStatus, std::vector<int32_t> cities, int32_t difficulty = 1)
{
    // The statuses mean 0 locked, 1 not yet passed, 2 claimable and 3 received, as the window's
    // texts show. They apply to the state and to its cities alike.
    auto info = MakeRef<ZevRespStatePassAwardInfo>();
    auto entry = MakeRef<ZevDifficultyStateAward>();
    entry->difficulty = difficulty;
    entry->stateAwardCanGet = stateStatus;
    entry->stateAward = MakeRef<ZevStateAward>();
    entry->stateAward->stateSid = 1;
    // Five rewards are one more than the window has state cells, so item_c must not appear in any
    // of them.
    for (const char* item : {"wujiang_machao", "item_cailiao_1", "item_a", "item_b", "item_c"})
    {
        entry->stateAward->awardId.Add(Text(item));
        entry->stateAward->num.Add(2);
    }
    for (std::size_t i = 0; i < cities.size(); ++i)
    {
        // City ids count up from 11, and the status is added in the same step as the award. {2, 1,
        // 3, 0} therefore makes city 11 claimable, 12 not yet passed, 13 received and 14 locked.
        entry->cityAwards.Add(CityAward(11 + static_cast<int32_t>(i), {{"item_cailiao_1", 5}, {"wujiang_zhaoyun", 1}}));
        entry->cityAwardsCanGet.Add(cities[i]);
    }
    info->difficultyStateAwards.Add(entry);
    return info;
}

// Puts the awards window over a real map window, since closing the awards acts on the map below.
// The SDK helper and one owned general are set up beforehand for the claim test.
class ConquerStateAwardTest : public ConquestResultsTest
{
protected:
    void SetUp() override
    {
        ConquestResultsTest::SetUp();
        // The window reports granted gold through this helper and skips the report when there is
        // no instance.
        engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        BridgeRecorder::Clear();
        // One owned general makes the list of names taken before a claim predictable: it holds
        // wujiang_guanyu and nothing else.
        auto owned = MakeRef<WuJiangBase>();
        owned->name = Text("wujiang_guanyu");
        owned->isWuJiang = true;
        facade->State().wuJCache->ZevUpdateWuJiangInfo(owned);
    }

    void TearDown() override
    {
        // The recorder is cleared through the class and not through the fixture, so calls are
        // removed on both sides of a test to keep them out of the next one.
        BridgeRecorder::Clear();
        ConquestResultsTest::TearDown();
    }

    /// The map with state 1 under way (city 11 half passed), then the awards of state 1 over it.
    Award* OpenAwards(const Ref<ZevRespStatePassAwardInfo>& info, int32_t difficulty = 1)
    {
        map = OpenMap(SummaryOf({StateOf(1, 2)}), ConfigOf());
        if (!map)
            return nullptr;
        // The window reads its parameters by position: the state, the award info, the refresh
        // callback and the difficulty. Changing the order here would leave it with empty defaults.
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(map->conquerSummaryInfo->states[0]->stateDeo));
        pars.Add(Variant::Shared(info));
        pars.Add(ConquerZevUIManager::RefreshPar([this](int32_t stateSid) { refreshed.push_back(stateSid); }));
        pars.Add(Variant(difficulty));
        // Map movement is switched off by hand so that a test can see the window switch it on
        // again when it goes back.
        ConquerZevUIManager::isEnabelMapMove = false;
        controller->ShowWindow(Current(), Text("ui_win_ConquerStateAward"), pars, true, nullptr);
        Settle();
        return Window<Award>("ui_win_ConquerStateAward");
    }

    ZevConquerStateAwardProp* Row(Award& w, std::size_t i)
    {
        const auto rows = w.StateAwardScrollList->ZevItems();
        return i < rows.size() ? rows[i]->GetComponent<ZevConquerStateAwardProp>() : nullptr;
    }

    static std::string TextOf(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }
    // A button counts as enabled by the box collider on it or below it, as that is what receives
    // presses. A missing button or collider reads as disabled.
    static bool Enabled(const Handle<GameObject>& button)
    {
        const auto* collider = button ? button->GetComponentInChildren<ui::BoxCollider>() : nullptr;
        return collider && collider->enabled();
    }

    ConquerZevUIManager* map = nullptr;
    // Collects the state ids passed to the refresh callback, which shows both that it ran and for
    // which state.
    std::vector<int32_t> refreshed;
};

TEST_F(ConquerStateAwardTest, TheStateButtonClaimsOnlyAClaimableStateWithNoCityLeftToClaim)
{
    // The first two cases differ in city 12 alone. With status 2 it blocks the state's claim,
    // although the button stays enabled; with status 3 the claim goes out. The other three are
    // refused by the state's own status, whatever the cities hold.
    const struct
    {
        int32_t state;
        std::vector<int32_t> cities;
        const char* toast; // "" claims
        bool enabled;
    } cases[] = {{2, {3, 2, 3, 3}, "conquerReward_GetAwardAll", true},
                 {2, {3, 3, 3, 3}, "", true},
                 {1, {2, 1, 1, 1}, "conquerReward_Passall", false},
                 {3, {3, 3, 3, 3}, "conquerReward_received", false},
                 {0, {0, 0, 0, 0}, "conquerReward_CurLocked", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.state);
        // Toasts pile up in the fixture, and the comparison below is with the whole list, so each
        // case starts from an empty one.
        toasts.clear();
        Award* w = OpenAwards(InfoOf(c.state, c.cities));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Enabled(w->stateBtn), c.enabled);
        // Requests are counted over the whole test, so a refusal is proved by an unchanged count
        // and not by zero.
        const int sent = server->Count("reqGetStatePassAward");
        w->OnStateRewardClick(Variant());
        if (*c.toast)
        {
            EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
            EXPECT_EQ(server->Count("reqGetStatePassAward"), sent);
        }
        else
        {
            const auto* req = Request<ZevReqGetStatePassAward>("reqGetStatePassAward");
            ASSERT_NE(req, nullptr);
            EXPECT_EQ(req->stateSid, 1);
            EXPECT_EQ(req->difficulty, 1);
            // City 0 marks a claim for the state's own reward rather than for one of its cities.
            EXPECT_EQ(req->citySid, 0);
            // The claim is left unanswered on purpose; dropping it keeps it from being taken for a
            // later one.
            server->Drop("reqGetStatePassAward");
        }
        // Each case opens its own map and awards window, so both are left before the next round.
        controller->ReturnHome(Current(), nullptr);
        Settle();
    }
}

TEST_F(ConquerStateAwardTest, ACityRowClaimsLeadsToTheMapsCityOrTellsItIsClaimed)
{
    // The four rows cover all the statuses in the order claimable, not yet passed, received,
    // locked.
    Award* w = OpenAwards(InfoOf(1, {2, 1, 3, 0}));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->StateAwardScrollList->ZevItems().size(), 4u);
    // This press goes through the row's own button and so also proves that the list passes it on
    // to the window. The later ones call the handler directly.
    Row(*w, 0)->onBtnZevClick->OnClick();
    const auto* req = Request<ZevReqGetStatePassAward>("reqGetStatePassAward");
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->citySid, 11);
    server->Drop("reqGetStatePassAward");

    // Row 2 holds status 3, which ends in a toast and leaves the window open for the next step.
    w->OnCityAwardZevClick(Row(*w, 2)->ZevValue());
    EXPECT_EQ(toasts, std::vector<std::string>{"conquerReward_received"});

    // The number is taken before the press, so that the check below measures just what this press
    // adds.
    const int barriers = server->Count("reqZlzyCityBarriers");
    // Row 1 is not passed yet: the window closes first, and then the map, current again, opens
    // city 12 and asks for its barriers.
    w->OnCityAwardZevClick(Row(*w, 1)->ZevValue());
    Settle();
    EXPECT_EQ(Window<Award>("ui_win_ConquerStateAward"), nullptr) << "the window closed";
    EXPECT_TRUE(ConquerZevUIManager::isEnabelMapMove);
    ASSERT_EQ(server->Count("reqZlzyCityBarriers"), barriers + 1) << "the map opens its city";
    // The count still holds the first row's dropped claim, so 1 means that neither of the later
    // presses sent another.
    EXPECT_EQ(server->Count("reqGetStatePassAward"), 1) << "nothing claimed";
}

TEST_F(ConquerStateAwardTest, AClaimMergesTheReplyShowsTheCitysItemsWithTheNewGeneralAndRedraws)
{
    Award* w = OpenAwards(InfoOf(1, {2, 1, 1, 1}));
    ASSERT_NE(w, nullptr);
    w->OnCityAwardZevClick(Row(*w, 0)->ZevValue());
    auto reply = MakeRef<ZevRespGetStatePassAward>();
    reply->success = true;
    // The reply moves city 11 from 2 to 3 and city 12 from 1 to 2, so a redraw from the old data
    // would be noticed, and row 1 can be claimed further down.
    reply->difficultyStateAwards = InfoOf(1, {3, 2, 1, 1})->difficultyStateAwards;
    auto stack = MakeRef<ZevPackageItemInfo>();
    stack->itemId = Text("item_cailiao_1");
    // 9 is the new total in the package, not the amount gained. The popup is expected to show 5,
    // which proves that its counts come from the city's award and not from this list.
    stack->count = 9;
    reply->itemsInfo.Add(stack);
    auto general = MakeRef<WuJiangBase>();
    general->name = Text("wujiang_zhaoyun");
    reply->wujiangs.Add(general);
    reply->playerInfo = MakeRef<ZevPlayerInfo>();
    // The window copies the whole record over the local one, so the reply starts as a copy of it
    // and differs in gold alone.
    reply->playerInfo->CopyFrom(facade->State().playerInfo);
    reply->playerInfo->gold = 777;
    server->Reply("reqGetStatePassAward", reply);
    Settle();
    EXPECT_EQ(Player().gold, 777);
    const auto gives = BridgeRecorder::CallsOf("give");
    ASSERT_EQ(gives.size(), 1u) << "the gold granted goes to the publisher's records";
    std::string call;
    // Joining the arguments with commas lets the search below match whole values: the reason
    // followed by the new total 777. The amount gained stands before them and is not checked.
    for (const Variant& arg : gives[0].args)
        call += arg.ToString() + ",";
    EXPECT_NE(call.find(",ConquerStateAward,777,"), std::string::npos) << call;
    ASSERT_TRUE(ZevGetPackageItem(*facade, Text("item_cailiao_1")));
    EXPECT_EQ(ZevGetPackageItem(*facade, Text("item_cailiao_1"))->count, 9);
    EXPECT_TRUE(ZevGetWuJiang(*facade, Text("wujiang_zhaoyun")));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].items,
              (std::vector<std::pair<std::string, int32_t>>{{"item_cailiao_1", 5}, {"wujiang_zhaoyun", 1}}));
    EXPECT_EQ(received[0].names, std::vector<std::string>{"wujiang_guanyu"})
        << "the names owned before the claim: the granted general shows as new";
    EXPECT_FALSE(received[0].isPause);
    EXPECT_EQ(TextOf(Row(*w, 0)->cityReward_label), "conquerReward_received") << "redrawn from the reply";

    // Row 1 became claimable through the reply above, so this press sends a second claim.
    w->OnCityAwardZevClick(Row(*w, 1)->ZevValue());
    toasts.clear();
    // The reply's success is left unset, which the window must take as a refusal: a toast, and no
    // second popup.
    auto refused = MakeRef<ZevRespGetStatePassAward>();
    server->Reply("reqGetStatePassAward", refused);
    Settle();
    EXPECT_EQ(toasts, std::vector<std::string>{"conquerReward_failure"});
    EXPECT_EQ(received.size(), 1u) << "no popup";
}

TEST_F(ConquerStateAwardTest, ADifficultyWithoutAnEntryShowsEmptyCellsADisabledButtonAndNoCities)
{
    // The info holds an entry for difficulty 1 while the window is opened for 2. Every status in
    // it is claimable, so anything taken from the wrong entry would show up as an enabled button
    // or as rows.
    Award* w = OpenAwards(InfoOf(2, {2, 2, 2, 2}, 1), 2);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->currentDifficultStateAward, nullptr);
    for (const auto& cell : w->stateAwards)
    {
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->isNull);
    }
    EXPECT_FALSE(Enabled(w->stateBtn));
    EXPECT_TRUE(w->StateAwardScrollList->ZevItems().empty());
    // With no entry the status falls back to 0, so the press must end in the locked toast without
    // touching the missing entry.
    w->OnStateRewardClick(Variant());
    EXPECT_EQ(toasts, std::vector<std::string>{"conquerReward_CurLocked"});
}

TEST_F(ConquerStateAwardTest, ClosingGoesBackRefreshesTheStateAndLetsTheMapMove)
{
    Award* w = OpenAwards(InfoOf(2, {3, 3, 3, 3}));
    ASSERT_NE(w, nullptr);
    // rfind with position 0 finds a match at the very start or not at all, so this checks the
    // title's beginning and leaves the state's name open.
    EXPECT_EQ(TextOf(w->title_label).rfind("pass ", 0), 0u);
    // An empty sender is allowed; the window then goes back from its own object.
    w->OncloseZevClick(Variant());
    Settle();
    EXPECT_EQ(refreshed, std::vector<int32_t>{1});
    EXPECT_TRUE(ConquerZevUIManager::isEnabelMapMove);
    // The same pointer as at the opening shows that the map was uncovered and not opened anew.
    EXPECT_EQ(Window<ConquerZevUIManager>("ui_win_conquer"), map);
}

TEST_F(ConquerStateAwardTest, TheStateCellsShowTheFirstFourRewardsAndTheCityRowsTheirStatus)
{
    // City 13 is received and city 14 locked. Both buttons are disabled and grey, but they must
    // differ in text and in the button's sprite.
    Award* w = OpenAwards(InfoOf(2, {2, 1, 3, 0}));
    ASSERT_NE(w, nullptr);
    std::vector<std::string> cells;
    for (const auto& cell : w->stateAwards)
        cells.push_back(cell->itemName.str());
    EXPECT_EQ(cells, (std::vector<std::string>{"wujiang_machao", "item_cailiao_1", "item_a", "item_b"}));
    // The colours are written as byte values over 255, for example 85 / 255 = 0.333 for the red
    // part of the brown.
    const ui::Color brown{85 / 255.0f, 43 / 255.0f, 11 / 255.0f, 1};
    const ui::Color grey{177 / 255.0f, 169 / 255.0f, 168 / 255.0f, 1};
    const struct
    {
        std::string text;
        ui::Color colour;
        bool enabled;
        bool spriteCleared;
    } rows[] = {{"conquerReward_CanReceive", brown, true, false},
                {"go to 12", brown, true, false},
                {"conquerReward_received", grey, false, true},
                {"go to 14", grey, false, false}};
    for (std::size_t i = 0; i < std::size(rows); ++i)
    {
        SCOPED_TRACE(i);
        ZevConquerStateAwardProp* row = Row(*w, i);
        ASSERT_NE(row, nullptr);
        // The city name is read from the table, so the test holds when the shipped names change.
        // Row i belongs to city 11 + i.
        const std::string name =
            ResTableFullNameWrapper::GetItem(Text("ConquerPve"), Text(std::to_string(11 + i)), Text("CityName")).str();
        // The number in "go to 12" just marks the row for the reader. Texts that begin with "go
        // to" are rebuilt with the table's name before they are compared.
        std::string expected = rows[i].text;
        if (expected.starts_with("go to"))
            expected = "go to " + name;
        EXPECT_EQ(TextOf(row->cityReward_label), expected);
        EXPECT_EQ(row->cityReward_label->color, rows[i].colour);
        EXPECT_EQ(Enabled(row->cityBtn), rows[i].enabled);
        EXPECT_EQ(row->btnSprit->spriteName.empty(), rows[i].spriteCleared);
        EXPECT_EQ(row->StateAwarditems[0]->itemName.str(), "item_cailiao_1");
        // Index 2 is the first cell past the city's two rewards.
        EXPECT_TRUE(row->StateAwarditems[2]->isNull) << "two rewards leave two cells empty";
    }
}

TEST_F(ConquerStateAwardTest, ARewardCellDisplaysByKindAndItsPressShowsTheNameAsReceived)
{
    // The description popup has to exist before the first press, as the cell writes the pressed
    // item's name into it.
    DescProp& popup = engine.CreateObject("descWindow").AddComponent<DescProp>();
    // No cities are needed: one state cell is bound again and again, which also shows that nothing
    // of the previous reward stays behind.
    Award* w = OpenAwards(InfoOf(2, {}));
    ASSERT_NE(w, nullptr);
    ZevConquerStateAwardItem& cell = *w->stateAwards[0];
    const auto bind = [&cell](const char* name)
    {
        auto reward = MakeRef<ZevRewardItem>();
        reward->itemName = Text(name);
        reward->count = 3;
        cell.ZevBindValue(reward, false);
    };

    // A name that starts with a bracket is drawn with the picture and title of
    // item_tongyongcailiao1, yet the press must hand on the name as it came.
    bind("[abc");
    const ZevAtlasHelper::IconSource generic = ZevAtlasHelper::DropIconSource(Text("item_tongyongcailiao1"));
    EXPECT_EQ(cell.logo->spriteName, generic.sprite.str());
    EXPECT_EQ(TextOf(cell.lbName), ZevDropHelper::ZevDropTitle(Text("item_tongyongcailiao1")).str());
    EXPECT_EQ(TextOf(cell.count), "3");
    cell.OnPress(true);
    EXPECT_EQ(popup._itemName, "[abc");
    EXPECT_GE(cell.depth, 0) << "computed on the first press";
    cell.OnPress(false);

    bind("soul_guanyu");
    EXPECT_TRUE(cell.soul->gameObject().activeSelf());
    EXPECT_EQ(cell.soul->spriteName, "ui_com_jianghun1");
    EXPECT_EQ(cell.itemFrame->spriteName, ZevStarHelper::ZevGetHeadFrameName(8).str());

    bind("skill_gongji1");
    EXPECT_TRUE(cell.soul->gameObject().activeSelf());
    EXPECT_EQ(cell.soul->spriteName, ZevDropHelper::ZevjinengshuIcon(Text("skill_gongji1")).str());

    // The two kinds before this one turned the mark on, so this binding proves that it is turned
    // off again on the same cell.
    bind("item_cailiao_1");
    EXPECT_FALSE(cell.soul->gameObject().activeSelf()) << "a plain item has no mark";

    cell.ZevBindValue(nullptr, false);
    EXPECT_TRUE(cell.isNull);
    EXPECT_EQ(TextOf(cell.count), "");
    // A known text is put in first; if the press on the empty cell did write a name, it would be
    // lost.
    popup._itemName = Text("untouched");
    cell.OnPress(true);
    EXPECT_EQ(popup._itemName, "untouched") << "an empty cell shows no popup";
}
} // namespace
} // namespace zev::testing
