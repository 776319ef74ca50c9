// The conquered state's detail panel on the conquest map: what it shows by boom, level and award, its governor
// slots, and the replies of its claims, quick appoint, pass awards and level-up.
#include "city/services/services_widgets.h"
#include "core/format.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/localization_testing.h"
#include "nationwar/conquest/conquest_testing.h"
#include "nationwar/conquest/zev_conquer_city_wujiang_item.h"
#include "ui/ui_event.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Opens the map on one prepared state, then calls the handlers directly and checks the toasts, the
// requests left open on the fake server and the widgets.
class StateDetailPanelTest : public ConquestTest
{
protected:
    /// A map whose only state, 1, is conquered at `level`, with `boom` of a need of `need` and `award` of a cap
    /// of 1000, its cities conquered up to `cities`.
    ConquerZevUIManager* OpenConquered(int32_t level, int32_t boom, int32_t need, int32_t award = 0, int32_t cities = 4)
    {
        // The second argument counts four for each conquered city, so 2 cities pass 8 and the
        // default of 4 passes 16.
        Ref<ZevStateFull> state = StateOf(1, cities * 4, true);
        state->stateDeo->currentLevel = level;
        state->stateDeo->currentBoom = boom;
        state->stateDeo->currentAward = award;
        // Keeps the pass celebration closed, which would otherwise open on each load.
        state->stateDeo->show = true;
        state->stateUp->needBoom = need;
        state->stateUp->awardMax = 1000;
        summary = SummaryOf({state});
        config = ConfigOf();
        // Gives the claim-all check a requirement above the VIP level of 1 used by its test.
        config->states[0]->vipLevel = 3;
        return OpenMap(summary, config);
    }
    // A missing object counts as not shown, so a false result alone does not prove that the object
    // exists.
    static bool Shown(ConquerZevUIManager& map, std::size_t object)
    {
        const GameObject* o = services::ObjectAt(map.gameObject(), object).Get();
        return o && o->activeSelf();
    }
    static std::string Label(ConquerZevUIManager& map, std::size_t i) { return map.labels[i]->text(); }

    Ref<ZevConquerSummaryInfo> summary;
    Ref<ZevConquerConfigInfo> config;
};

TEST_F(StateDetailPanelTest, TheBoomBarLevelUpButtonAndLevelGroupFollowBoomNeedAndTheTopLevel)
{
    // Puts the top at level 5, so the cases at level 2 lie below it and the one at level 5 sits
    // exactly on it.
    Rules().zlzyCityMaxLevel = 5;
    const struct
    {
        const char* what;
        int32_t level, boom, need;
        bool bar, levelUp, levelGroup;
        float fraction;
    } cases[] = {
        {"below the need", 2, 40, 100, true, false, true, 0.4f},
        {"boom at the need", 2, 100, 100, false, true, true, 1.0f},
        {"no need", 2, 0, 0, false, false, true, 0.0f},
        {"top level, full bar", 5, 100, 100, false, false, false, 1.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ConquerZevUIManager* map = OpenConquered(c.level, c.boom, c.need);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(Shown(*map, 15), c.bar);
        EXPECT_EQ(Shown(*map, 16), c.levelUp);
        EXPECT_EQ(Shown(*map, 30), c.levelGroup);
        EXPECT_EQ(Shown(*map, 31), !c.levelGroup) << "the top-level tip";
        const float value = map->boomSlider->value();
        // A need of 0 with boom 0 would give 0/0, so this row checks that the bar gets 0 and not
        // NaN.
        EXPECT_FALSE(std::isnan(value));
        EXPECT_FLOAT_EQ(value, c.fraction);
        // Closes the map so that the next case opens a new one and goes through the first fill
        // again.
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

TEST_F(StateDetailPanelTest, TheAwardShowsItsCountBelowTheCapAndTheCapInTheSecondColourAtIt)
{
    const struct
    {
        int32_t award;
        // The pair straddles the cap of 1000: one below keeps the first colour, the cap itself
        // switches to the second.
        std::string shown;
    } cases[] = {{999, "[e2c9b7]999[-]"}, {1000, "[e52c2c]1000[-]"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.award);
        ConquerZevUIManager* map = OpenConquered(1, 0, 100, c.award);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(Label(*map, 4), c.shown);
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

TEST_F(StateDetailPanelTest, TwoConqueredCitiesOfFourGiveTwoAppointableSlotsAndTwoBlankUnclickableOnes)
{
    ConquerZevUIManager* map = OpenConquered(1, 0, 100, 0, 2);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->generalSlots.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        ZevConquerCityWujiangItem* slot = map->generalSlots[i].Get();
        ASSERT_NE(slot, nullptr);
        // The four city ids run from 11 to 14; the blank slots carry theirs as well, so the id
        // does not tell whether a slot is open.
        EXPECT_EQ(slot->cityId, 11 + static_cast<int32_t>(i));
        // The click wrapper is present on blank slots too; what separates them is whether its
        // handler is set, which holds for slots 0 and 1.
        ASSERT_TRUE(slot->onClickWrapper);
        EXPECT_EQ(static_cast<bool>(slot->onClickWrapper->onClick), i < 2);
        if (i >= 2)
        {
            EXPECT_EQ(slot->headFrame->spriteName, "ui_com_wupinbai2");
        }
    }
}

TEST_F(StateDetailPanelTest, ClaimAllWithRevenueButTooLowAVipNamesTheFirstStatesVipLevel)
{
    // An award of 50 gets the click past the check for revenue, so the VIP check is the one that
    // answers.
    ConquerZevUIManager* map = OpenConquered(1, 0, 100, 50);
    ASSERT_NE(map, nullptr);
    // Lowered after the map has opened, which works because the click reads the VIP level anew.
    Player().VipLevel = 1;
    map->OnGetAllRewardZevClick(Variant());
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], Format(Loc("conquerState_UpVip"), {FormatArg(3)}));
    EXPECT_EQ(server->Open("reqGetStateAward"), nullptr);
}

TEST_F(StateDetailPanelTest, QuickAppointWithOneGovernorRemovesAllAndARefusalReloadsNothing)
{
    ConquerZevUIManager* map = OpenConquered(1, 0, 100);
    ASSERT_NE(map, nullptr);
    // One governor, in the second city, is enough to turn the request into a removal.
    map->currentStateDso->cityInfos[1]->wuJiangName = Text("wujiang_a");
    map->OnQuickAppointTipBtnZevClick(Variant());
    const auto sent = server->Open("oneKeyAppointOrRemove");
    ASSERT_TRUE(sent);
    const auto* req = static_cast<const ZevQuickAppointReq*>(sent->message.get());
    EXPECT_FALSE(req->isAppoint);
    EXPECT_EQ(req->stateId, 1);
    // The state is filled in and the result left at its default, so the refusal comes from the
    // result and not from a missing state.
    auto reply = MakeRef<ZevRespAppointedManager>();
    reply->stateDso = MakeRef<ZevStateDso>();
    server->Reply("oneKeyAppointOrRemove", reply);
    Settle();
    EXPECT_EQ(toasts, std::vector<std::string>{Loc("conquerAppoint_unLoadFail")});
    EXPECT_EQ(server->Open("reqZlzySummaryInfo"), nullptr) << "no reload";
}

TEST_F(StateDetailPanelTest, ThePassAwardsOpenAtTheFirstClaimableDifficultyOrToastWithoutOne)
{
    const struct
    {
        std::vector<int32_t> awards;
        // In {0, 2, 1} the first match is at index 1, giving difficulty 2 although a 1 follows;
        // {0, 3} holds neither 1 nor 2.
        int32_t difficulty; // -1: the toast
    } cases[] = {{{0, 2, 1}, 2}, {{0, 3}, -1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.difficulty);
        ConquerZevUIManager* map = OpenConquered(1, 0, 100);
        ASSERT_NE(map, nullptr);
        map->currentStateDso->difficultyStateAwards = List<int32_t>::New();
        for (int32_t a : c.awards)
            map->currentStateDso->difficultyStateAwards.Add(a);
        // Both lists gather entries across the loop and while the map opens, so they are emptied
        // just before the click for the exact comparisons below.
        toasts.clear();
        requested.clear();
        map->OnStateRewardBtnZevClick(Variant());
        if (c.difficulty < 0)
        {
            EXPECT_EQ(toasts, std::vector<std::string>{"没有奖励可领"});
            EXPECT_EQ(server->Open("reqStatePassAwardInfo"), nullptr);
        }
        else
        {
            ASSERT_TRUE(server->Open("reqStatePassAwardInfo"));
            redirect = Text("ui_win_a");
            server->Reply("reqStatePassAwardInfo", MakeRef<ZevRespStatePassAwardInfo>());
            Settle();
            EXPECT_EQ(std::count(requested.begin(), requested.end(), "ui_win_ConquerStateAward"), 1);
            auto* award = Current()->GetComponent<RecordingWindow>();
            ASSERT_NE(award, nullptr);
            ASSERT_EQ(award->receivedPars.Count(), 4u);
            // The fourth parameter is the difficulty counted from 1, not the list index.
            EXPECT_EQ(award->receivedPars[3].AsInt(), c.difficulty);
            redirect = Text();
            // Closes the award window; the call after the branch then closes the map beneath it.
            // The toast case opened no second window and needs just that one.
            controller->ReturnBack(Current(), nullptr);
            Settle();
        }
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

TEST_F(StateDetailPanelTest, ALevelUpThatDoesNotRaiseTheLevelRedrawsWithoutTheResultPanel)
{
    // Boom equal to the need fills the bar, without which the click would send nothing.
    ConquerZevUIManager* map = OpenConquered(2, 100, 100);
    ASSERT_NE(map, nullptr);
    map->OnStateLevelUpZevClick(Variant());
    ASSERT_TRUE(server->Open("reqStateUpLevel"));
    auto reply = MakeRef<ZevRespStateUpLevel>();
    reply->success = true;
    reply->stateFull = StateOf(1, 16, true);
    // The same level as before, so the reply succeeds but there is no rise to present.
    reply->stateFull->stateDeo->currentLevel = 2;
    reply->stateFull->stateDeo->currentBoom = 30;
    server->Reply("reqStateUpLevel", reply);
    Settle();
    // Compares the references, so a copy of the values into the old entry would not pass.
    EXPECT_EQ(map->conquerSummaryInfo->states[0], reply->stateFull) << "replaced in place";
    EXPECT_FALSE(Shown(*map, 32));
    EXPECT_TRUE(Shown(*map, 15)) << "redrawn: the new boom is below the need";

    // The redraw after a boom of 30 left the bar below 1, so the second click has to stop before
    // sending.
    map->OnStateLevelUpZevClick(Variant());
    EXPECT_EQ(server->Open("reqStateUpLevel"), nullptr) << "the bar is not full";
}
} // namespace
} // namespace zev::testing
