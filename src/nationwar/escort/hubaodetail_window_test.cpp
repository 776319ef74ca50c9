// The escort detail and the running-convoy windows from their packed templates: the cards by convoy type with
// their grade arrows and highlight, the guard choice through the formation window with its filter, the start
// and the way back, and the running convoy's goods, guards and countdown.

#include "api/generals/formation_api.h"
#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "nationwar/escort/escort_testing.h"
#include "nationwar/escort/hubaodetail_zev_ui_manager.h"
#include "nationwar/escort/hubaoitemdetail_zev_ui_manager.h"
#include "nationwar/escort/zev_hu_song_item_prop.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using Detail = hubaodetailZevUIManager;
using Card = ZevHuSongItemProp;
using ItemDetail = hubaoitemdetailZevUIManager;

// A missing label gives a marker text, which keeps it apart from a label that is present but
// empty.
std::string TextOf(const Handle<ui::Label>& label)
{
    return label ? label->text() : "<none>";
}

// Opens the detail window on one of the state's slots and counts in `refreshed` how often the
// window runs the refresh action it was given.
class HuBaoDetailTest : public EscortTest
{
protected:
    Detail* OpenDetail(size_t slot = 0)
    {
        // Reset on each opening, so the count belongs to the window just opened. The window takes
        // two parameters: the slot's item and the action to run after a successful start.
        refreshed = 0;
        return Open<Detail>("ui_win_hubaodetail",
                            UIManager::Pars{Variant::Shared(State().items[slot]), ActionPar([this] { ++refreshed; })});
    }

    static bool Shown(const Handle<GameObject>& o) { return o && o->activeSelf(); }
    // Two characters, left arrow then right, with a dash for a hidden one: "<-" means only a lower
    // grade can be reached, "<>" both directions, "--" no arrows.
    static std::string Arrows(const Card& card)
    {
        return std::string(Shown(card.leftObj) ? "<" : "-") + (Shown(card.rightObj) ? ">" : "-");
    }

    int refreshed = 0;
};

TEST_F(HuBaoDetailTest, NineChoicesShowThreeCardsWithTheSilverCardChosenAtTheHighGrade)
{
    Detail* detail = OpenDetail();
    ASSERT_NE(detail, nullptr);
    ASSERT_EQ(detail->props.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        const Card& card = *detail->props[i];
        EXPECT_TRUE(card.gameObject().activeSelf());
        ASSERT_NE(card.CurrentItem(), nullptr);
        EXPECT_EQ(card.CurrentItem()->type, static_cast<int32_t>(i));
        EXPECT_EQ(card.CurrentItem()->grade, 2); // a new card takes its last choice
        // The window starts on the silver card, type 0. At grade 2 it stands at its last position,
        // so only the left arrow shows; the other cards hide both arrows although they too stand
        // at grade 2.
        EXPECT_EQ(Shown(card.selectedObj), i == 0);
        EXPECT_EQ(Arrows(card), i == 0 ? "<-" : "--");
        const ui::Color tint = card.hour->color;
        const ui::Color expected = i == 0 ? Card::SelectedTint : Card::OtherTint;
        EXPECT_FLOAT_EQ(tint.r, expected.r);
        EXPECT_FLOAT_EQ(tint.g, expected.g);
        EXPECT_FLOAT_EQ(tint.b, expected.b);
    }
    EXPECT_EQ(TextOf(detail->props[0]->itemName), "big silver");
    EXPECT_EQ(TextOf(detail->props[0]->hour), "8");
    // The sprite name carries type and grade: type 0 at grade 2 gives hubao_0_2.
    EXPECT_EQ(detail->props[0]->icon->spriteName, "hubao_0_2");
    EXPECT_TRUE(Played(detail->props[0]->leftFx));
    EXPECT_FALSE(Played(detail->props[1]->leftFx));
}

TEST_F(HuBaoDetailTest, TheArrowsStepTheGradeWithinTheTypeAndStopAtBothEnds)
{
    Detail* detail = OpenDetail();
    ASSERT_NE(detail, nullptr);
    Card& card = *detail->props[0];
    // The steps build on each other, starting from grade 2: right stays at 2, left gives 1, left
    // gives 0, left stays at 0, right gives 1. The arrows are checked after each click, as they
    // must change together with the grade.
    const struct
    {
        bool left;
        int32_t grade;
        const char* arrows;
    } steps[] = {
        {false, 2, "<-"}, // at the last position the right arrow does nothing
        {true, 1, "<>"},
        {true, 0, "->"},
        {true, 0, "->"}, // at the first the left does nothing
        {false, 1, "<>"},
    };
    for (const auto& s : steps)
    {
        if (s.left)
            card.OnLeftZevClick(Variant());
        else
            card.OnRightZevClick(Variant());
        EXPECT_EQ(card.CurrentItem()->grade, s.grade);
        EXPECT_EQ(Arrows(card), s.arrows);
    }
}

TEST_F(HuBaoDetailTest, ChoosingAnotherCardMovesTheHighlightAndKeepsEachCardsGrade)
{
    Detail* detail = OpenDetail();
    ASSERT_NE(detail, nullptr);
    // Moves the silver card off its starting grade 2, so the checks below can tell a kept grade
    // from a reset one.
    detail->props[0]->OnLeftZevClick(Variant()); // the silver card now shows grade 1
    detail->props[1]->OnClickEvent(Variant());
    EXPECT_EQ(detail->currentItem->type, 1);
    EXPECT_FALSE(Shown(detail->props[0]->selectedObj));
    EXPECT_TRUE(Shown(detail->props[1]->selectedObj));
    // At grade 1 the silver card has a neighbour on both sides and would show "<>" if it were
    // still chosen; losing the highlight hides both arrows.
    EXPECT_EQ(Arrows(*detail->props[0]), "--");
    EXPECT_EQ(detail->props[0]->CurrentItem()->grade, 1);
    EXPECT_EQ(detail->props[1]->hour->color.r, Card::SelectedTint.r);
}

TEST_F(HuBaoDetailTest, CardsFollowTheChoicesOnOffer)
{
    // In these cases as many cards show as there are choices of grade 2: two, one and one. The
    // second case also offers its type at a single position, which counts as the first one and so
    // shows "->". In the third the window starts on type 1, and the first card has no arrows.
    const struct
    {
        const char* name;
        std::vector<std::array<int32_t, 2>> choices; // type, grade
        std::vector<bool> shown;
        const char* firstArrows;
        int32_t startType;
    } cases[] = {
        {"two high choices", {{0, 2}, {1, 2}, {2, 1}}, {true, true, false}, "->", 0},
        {"one choice", {{0, 2}}, {true, false, false}, "->", 0},
        {"no silver high choice", {{1, 2}, {0, 1}}, {true, false, false}, "--", 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto list = List<Ref<ZevHuSongItem>>::New();
        // The last argument is the convoy's hours, the same for each choice, as only type and
        // grade matter here.
        for (const auto& [type, grade] : c.choices)
            list.Add(Choice(type, grade, 2));
        SetChoices(list);
        Detail* detail = OpenDetail();
        ASSERT_NE(detail, nullptr);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(detail->props[i]->gameObject().activeSelf(), c.shown[i]) << i;
        EXPECT_EQ(Arrows(*detail->props[0]), c.firstArrows);
        ASSERT_NE(detail->currentItem, nullptr);
        EXPECT_EQ(detail->currentItem->type, c.startType);
        // A single choice shows the right arrow, which does nothing.
        detail->props[0]->OnRightZevClick(Variant());
        EXPECT_EQ(detail->props[0]->CurrentItem(), c.choices.size() == 1 ? list[0] : detail->props[0]->CurrentItem());
        // Closed before the next round, so that each case opens the window anew with its own
        // choices.
        detail->OnCloseBtnZevClick(Variant());
        Settle();
    }
}

TEST_F(HuBaoDetailTest, WithoutAnyChoiceTheCardsHideAndTheConfirmDoesNothing)
{
    SetChoices(List<Ref<ZevHuSongItem>>::New());
    Detail* detail = OpenDetail();
    ASSERT_NE(detail, nullptr);
    for (const auto& card : detail->props)
        EXPECT_FALSE(card->gameObject().activeSelf());
    // Nothing is chosen when no choice is on offer, so the confirm has to leave the window where
    // it is. The count of requested windows also rules out a formation window that was asked for
    // but not shown.
    detail->OnSureZevClick(Variant());
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_hubaodetail");
    EXPECT_EQ(std::count(requested.begin(), requested.end(), "ui_win_pveformation"), 0);
}

TEST_F(HuBaoDetailTest, TheGuardsLeaveOutGeneralsOfConvoysUnderWayAndTheirSkills)
{
    // Slots 2 and 3 have status 1 with time left and status 2 with none, and the guards of both
    // are taken. Slot 1 has status 0, so its old guard wujiang_c stays on offer.
    State().items[0]->formation->wuJiangs.Add(Text("wujiang_c")); // an idle slot's old guard
    State().items[1] = Slot(2, 1, 0, 0, 60000);
    State().items[1]->formation->wuJiangs.Add(Text("wujiang_a"));
    State().items[1]->formation->wiseSkillIds.Add(Text("ws_1"));
    State().items[2] = Slot(3, 2, 0, 0, 0);
    State().items[2]->formation->wuJiangs.Add(Text("wujiang_b"));
    Detail* detail = OpenDetail();
    ASSERT_NE(detail, nullptr);
    detail->props[1]->OnClickEvent(Variant());
    detail->props[1]->OnLeftZevClick(Variant()); // grade 1 on the grain card
    detail->OnSureZevClick(Variant());
    Settle();
    // A recording window takes the place of the formation window, so the parameters handed over
    // can be read one by one.
    RecordingWindow* formation = Showing(FormationStandIn);
    ASSERT_NE(formation, nullptr);
    ASSERT_GE(formation->receivedPars.Count(), 4u);
    // The same object is expected, not an equal copy: the formation window receives the slot's own
    // formation.
    EXPECT_EQ(formation->receivedPars[0].AsShared<ZevFormation>().get(), State().items[0]->formation.get());
    EXPECT_EQ(formation->receivedPars[2].AsString(), "guard");
    const auto filter = formation->receivedPars[3].AsShared<pveformationZevUIManager::Condition>();
    ASSERT_NE(filter, nullptr);
    // Calls the filter with generals from the cache: false for the guards of the two busy slots,
    // true for the idle slot's own.
    for (const auto& [name, offered] :
         std::vector<std::pair<const char*, bool>>{{"wujiang_a", false}, {"wujiang_b", false}, {"wujiang_c", true}})
        EXPECT_EQ((*filter)(ZevGetWuJiang(*facade, Text(name))), offered) << name;
    // The skills in use travel through a static list of the formation window rather than its
    // parameters. Only ws_1 belongs to a busy slot, so the list holds exactly that one.
    const List<Text>& others = pveformationZevUIManager::OtherFormationWiseSkillId();
    ASSERT_TRUE(others);
    ASSERT_EQ(others.Count(), 1u);
    EXPECT_EQ(others[0].str(), "ws_1");
    // Opening the formation window must not lose the card and grade chosen before, since the start
    // request is built from them later.
    EXPECT_EQ(detail->currentItem->type, 1);
    EXPECT_EQ(detail->currentItem->grade, 1);
}

TEST_F(HuBaoDetailTest, AStartSendsTheSlotConvoyAndGuardsThenGoesBackTwoLevelsAndRefreshes)
{
    Detail* detail = OpenDetail();
    ASSERT_NE(detail, nullptr);
    detail->OnSureZevClick(Variant());
    Settle();
    ASSERT_NE(Showing(FormationStandIn), nullptr);

    // Plays the formation window's answer: the generals, the skill ids and a third list. Two empty
    // names count as no general at all, so a toast appears and nothing is sent.
    detail->ZevOnFormationGuard({Variant(VariantList{Variant(std::string("")), Variant(std::string(""))}),
                                 Variant(VariantList{}), Variant(VariantList{})});
    EXPECT_EQ(toasts, std::vector<std::string>{"pick a general"});
    EXPECT_EQ(server->Open("StartHuSong"), nullptr);

    // One real name is enough to start. The empty place beside it is sent along, which is why the
    // request is expected to hold 2 names.
    detail->ZevOnFormationGuard({Variant(VariantList{Variant(std::string("wujiang_a")), Variant(std::string(""))}),
                                 Variant(VariantList{Variant(std::string("ws_2"))}), Variant(VariantList{})});
    const auto* req = Request<ZevStartHuSongReq>("StartHuSong");
    ASSERT_NE(req, nullptr);
    // Positions count from 1, so the slot at index 0 is sent as 1. Type 0 and grade 2 are the card
    // the window starts on.
    EXPECT_EQ(req->pos, 1);
    EXPECT_EQ(req->type, 0);
    EXPECT_EQ(req->grade, 2);
    EXPECT_EQ(req->bossID.str(), "boss_x");
    ASSERT_EQ(req->wuJiangs.Count(), 2u);
    EXPECT_EQ(req->wuJiangs[0].str(), "wujiang_a");
    ASSERT_EQ(req->wiseSkillIds.Count(), 1u);
    auto reply = MakeRef<ZevEndHuSongResp>();
    reply->success = true;
    // The reply brings the slot as it now stands: status 1 with 8 hours left in milliseconds. The
    // check on SlotAt below shows that this item replaced the idle one.
    reply->item = Slot(1, 1, 0, 2, 8 * 3600000LL);
    server->Reply<ZevEndHuSongResp>("StartHuSong", reply);
    Settle();
    // Two levels back from the formation window, past the detail, is the home. The refresh action
    // must have run exactly once.
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(SlotAt(0).status, 1);
}

TEST_F(HuBaoDetailTest, ARefusedStartLeavesTheFormationWindowOpen)
{
    Detail* detail = OpenDetail();
    ASSERT_NE(detail, nullptr);
    detail->OnSureZevClick(Variant());
    Settle();
    detail->ZevOnFormationGuard(
        {Variant(VariantList{Variant(std::string("wujiang_a"))}), Variant(VariantList{}), Variant(VariantList{})});
    // Success is left unset in this reply, which counts as a refusal: the windows stay, no refresh
    // runs and the slot keeps status 0.
    server->Reply<ZevEndHuSongResp>("StartHuSong", MakeRef<ZevEndHuSongResp>());
    Settle();
    EXPECT_NE(Showing(FormationStandIn), nullptr);
    EXPECT_EQ(refreshed, 0);
    EXPECT_EQ(SlotAt(0).status, 0);
}

// Opens the running convoy with the slot's item as its only parameter; the item need not be one of
// the state's slots.
class HuBaoItemDetailTest : public EscortTest
{
protected:
    ItemDetail* OpenItem(const Ref<ZevHuBaoItem>& item)
    {
        return Open<ItemDetail>("ui_win_hubaoitemdetail", UIManager::Pars{Variant::Shared(item)});
    }
};

TEST_F(HuBaoItemDetailTest, TheGoodsPerHourDivideByTheChoicesHoursAndShowNoneWithoutHours)
{
    // The hours come from the choice of the same type and grade, not from the slot: 900 over 3
    // hours gives 300, and 700 over 3 gives 233 with the fraction dropped. A choice with 0 hours
    // and a missing choice both show 0 instead of dividing.
    const struct
    {
        int32_t type, grade, val, hours;
        const char* perHour;
        const char* icon;
    } cases[] = {
        {0, 1, 900, 3, "300", "ui_main_yinbi"},
        {0, 1, 700, 3, "233", "ui_main_yinbi"},
        {1, 1, 700, 0, "0", "ui_com_jingyanyaoshui1"},
        {2, 2, 700, -1, "0", "ui_com_cailiao77"}, // no such choice on offer
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.val) + "/" + std::to_string(c.hours));
        auto list = List<Ref<ZevHuSongItem>>::New();
        // Zero hours still adds a choice, while -1 leaves the list empty, so the two cases reach
        // the shown 0 in different ways.
        if (c.hours >= 0)
            list.Add(Choice(c.type, c.grade, c.hours));
        SetChoices(list);
        auto item = Slot(2, 1, c.type, c.grade, 60000);
        item->val = c.val;
        ItemDetail* window = OpenItem(item);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(TextOf(window->valPerHour), c.perHour);
        EXPECT_EQ(TextOf(window->totalVal), std::to_string(c.val));
        EXPECT_EQ(window->iconPerHour->spriteName, c.icon);
        EXPECT_EQ(window->iconTotal->spriteName, c.icon);
        window->OnCloseBtnZevClick(Variant());
        Settle();
    }
}

TEST_F(HuBaoItemDetailTest, TheGuardsTitleAndFightComeFromTheSlotAndTheGeneralCache)
{
    // The remaining time is in milliseconds: 7205000 is two hours (7200000) and five seconds,
    // shown as 02:00:05.
    auto item = Slot(2, 1, 2, 1, 7205000);
    item->formation->wuJiangs.Add(Text("wujiang_a"));
    item->formation->wuJiangs.Add(Text("wujiang_unknown"));
    ItemDetail* window = OpenItem(item);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window->title), "goods convoy");
    EXPECT_EQ(TextOf(window->fight), std::to_string(ZevGetFormationFight(*facade, item->formation)));
    ASSERT_EQ(window->wuJiangs.size(), 5u);
    // Of five guard places only the first is filled. The unknown general has no entry in the
    // cache, so its place shows the add mark just like the three that were never set.
    for (size_t i = 1; i < 5; ++i)
        EXPECT_TRUE(window->wuJiangs[i]->add && window->wuJiangs[i]->add->activeSelf()) << i;
    EXPECT_FALSE(window->wuJiangs[0]->add && window->wuJiangs[0]->add->activeSelf());
    EXPECT_EQ(TextOf(window->time), "02:00:05");
}

TEST_F(HuBaoItemDetailTest, AnArrivalWhileOpenHidesTheCaptionAndShowsTheArrivalText)
{
    // The window gets the very item held in the state, so the clock that runs down the state's
    // slot also reaches the window. Two seconds are left, and the tick of 2 uses them up.
    State().items[1] = Slot(2, 1, 0, 1, 2000);
    ItemDetail* window = OpenItem(State().items[1]);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->timeTitle->activeSelf());
    facade->ClockTick(2);
    // The label changes only when the window runs its countdown again, so frames have to pass
    // between the tick and the checks.
    StepFrames(31);
    EXPECT_EQ(TextOf(window->time), "arrived");
    EXPECT_FALSE(window->timeTitle->activeSelf());
}
} // namespace
} // namespace zev::testing
