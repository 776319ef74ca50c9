// The melee declaration, ranking and season reward windows from their packed templates: the declaration's length
// checks, counter, masking and hand-back; the ranking's two seasons and a ranked player's team; the reward rows'
// texts by grade.

#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "gamedata/tables/zev_word_filter.h"
#include "modes/pvp/melee/melee_pvp_rank_reward_zev_ui_manager.h"
#include "modes/pvp/melee/melee_pvp_rank_zev_ui_manager.h"
#include "modes/pvp/melee/meleedec_zev_ui_manager.h"
#include "modes/pvp/melee/zev_melee_pvp_rank_item.h"
#include "modes/pvp/melee/zev_melee_pvp_rank_reward_prop.h"
#include "modes/pvp/pvp_testing.h"
#include "modes/pvp/pvp_widgets.h"
#include "modes/pvp/zev_rank_reward_item_prop.h"
#include "modes/pvp/zev_rank_reward_list.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/shared_records.h"
#include "ui/ui_delegate.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using Dec = MeleedecZevUIManager;
using Rank = MeleePvpRankZevUIManager;
using MeleeRankReward = MeleePvpRankRewardZevUIManager;
using Pars = UIManager::Pars;

/// `count` copies of one CJK character: one UTF-16 unit, three UTF-8 bytes each.
std::string Cjk(size_t count)
{
    // Cjk(8) is 8 units but 24 bytes, which lets the length tests tell a count of units from a
    // count of bytes.
    std::string text;
    for (size_t i = 0; i < count; ++i)
        text += "\xe6\x88\x98";
    return text;
}

// Fixture that opens each window the way its opener would, with a parameter list, and records what
// comes back: warnings from the alert hook, the declaration handed to the update action, and the
// number of scene calls. The Open helpers let the controller settle before they look the window
// up, so a null result means that it did not open.
class MeleeRankWindowsTest : public PvpTest
{
protected:
    void SetUp() override
    {
        // The list is filled before PvpTest::SetUp runs, so the base set-up already finds it. The
        // player detail is in it because clicking a ranked player opens that window.
        extraTemplates = {"ui_win_meleedec", "ui_win_MeleePvpRank", "ui_item_meleePvpRank", "ui_win_MeleePvpRankReward",
                          "ui_item_meleepvprankreward", "ui_win_playerdetail"};
        PvpTest::SetUp();
        // Static, because the language source below captures nothing and may be called after SetUp
        // has returned. Each text keeps its placeholders visible, so an assertion shows both which
        // key was chosen and what was put into it: 0.1 and 0.3 under MeleePvpScorePos read "top
        // 0.1 to 0.3".
        static constexpr std::string_view texts = "MeleePvpRank = rank {0}\n"
                                                  "MeleePvprange = top {0}\n"
                                                  "meleerankScore = score {0}\n"
                                                  "meleerankWinCount = wins {0}\n"
                                                  "meleePVP_playerFormat = [{0}] {1}\n"
                                                  "meleePvp_rankRewardItem = rank {0} exactly\n"
                                                  "MeleePvpScorePos1 = rank {0} or top {1}\n"
                                                  "MeleePvpScorePos = top {0} to {1}\n";
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            { return std::vector<uint8_t>(texts.begin(), texts.end()); });
        Localization::instance()->LoadLanguage(Text("en"));
        // The tables hold just what the assertions need: one forbidden word, icons g1 to g3 for
        // grades 1 to 3, and one general. Grade 4 has no row, which the reward test uses.
        const auto root = MakeRoot({{"dirtyWords", {{"index", {"traitor"}}, {"note", {"0"}}}},
                                    {"pvp_melee", {{"grade", {"1", "2", "3"}}, {"icon", {"g1", "g2", "g3"}}}},
                                    {"actor", {{"actorName", {"wj_a"}}, {"headFullName", {"head_a"}}}}});
        UseTableRoot(root);
        // Reset after the new root is in place, so that no word list from an earlier test stays in
        // the filter.
        ZevWordFilter::ResetStatics();
        AlertHooks::showWarning = [this](const Text&, const Text& content, const Text&, std::function<void()>, bool)
        { warnings.push_back(content.str()); };
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it has to be emptied before the fixture is destroyed.
        // The base is torn down last, after the state that was set up on top of it.
        AlertHooks::showWarning = {};
        ZevWordFilter::ResetStatics();
        DropTables();
        PvpTest::TearDown();
    }

    // Opens the declaration window on a fresh state and keeps that same object in given, so a test
    // can see whether the window wrote to it. The score of 77 has no part in the declaration; it
    // shows later that the other fields are carried over.
    Dec* OpenDec(const char* declaration)
    {
        auto state = MakeRef<ZevMeleePvpInfo>();
        state->declaration = Text(declaration);
        state->score = 77;
        given = state;
        Pars pars = Pars::New();
        pars.Add(Variant::Shared(state));
        pars.Add(Variant::Shared(std::make_shared<Dec::UpdateAction>(
            [this](Ref<ZevMeleePvpInfo> info)
            {
                updated = info;
                // Sampled inside the action, since only at that moment can the test tell whether
                // the window had closed before the hand-back.
                updateSawDecOpen = Window<Dec>("ui_win_meleedec") != nullptr;
            })));
        controller->ShowWindow(Current(), Text("ui_win_meleedec"), pars, false, nullptr);
        Settle();
        return Window<Dec>("ui_win_meleedec");
    }

    static std::string InputText(Dec& dec) { return dec.decInput ? dec.decInput->value() : "<none>"; }
    static std::string Count(Dec& dec) { return dec.countLabel ? dec.countLabel->text() : "<none>"; }

    // Score and wins are derived from the rank, so each row can be told apart: rank 1 gives score
    // 99 and 11 wins, rank 2 gives 98 and 12. Without a team the general list gets no card, which
    // is the case that leads to a toast on a click.
    static Ref<ZevMeleeRank> Ranked(int32_t rank, const char* name, const char* zone, bool withTeam)
    {
        auto r = MakeRef<ZevMeleeRank>();
        r->playerInfo = MakeRef<ZevMeleePVPPlayerInfo>();
        r->playerInfo->rank = rank;
        r->playerInfo->score = 100 - rank;
        r->playerInfo->winCount = 10 + rank;
        r->playerInfo->grade = 2;
        r->playerInfo->zone = Text(zone);
        r->playerInfo->playerBaseInfo->playerName = Text(name);
        r->playerInfo->playerBaseInfo->headTexture = Text("wj_a");
        if (withTeam)
        {
            auto card = MakeRef<ZevPlayerWuJiangInfo>();
            card->wuJiangName = Text("wj_a");
            r->playerInfo->playerBaseInfo->wuJiangs.Add(card);
        }
        return r;
    }

    // The own standing is fixed at grade 3, score 55 and rank 4, so a test can tell it from last
    // season's result. The order of the parameters is part of what the window expects: ranking,
    // own state, last result, last ranking, scene action. The last result may be null.
    Rank* OpenRank(List<Ref<ZevMeleeRank>> now, const Ref<ZevMeleeLastSeasonInfo>& last, List<Ref<ZevMeleeRank>> lastList)
    {
        auto state = MakeRef<ZevMeleePvpInfo>();
        state->grade = 3;
        state->score = 55;
        state->rank = 4;
        state->percent = 0.25f;
        state->totalWinCount = 9;
        Pars pars = Pars::New();
        pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevMeleeRank>>>(now)));
        pars.Add(Variant::Shared(state));
        pars.Add(Variant::Shared(last));
        pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevMeleeRank>>>(lastList)));
        pars.Add(Variant::Shared(std::make_shared<std::function<void()>>([this] { ++sceneShown; })));
        controller->ShowWindow(Current(), Text("ui_win_MeleePvpRank"), pars, false, nullptr);
        Settle();
        return Window<Rank>("ui_win_MeleePvpRank");
    }

    /// The texts of the shown rows, in order.
    template <class Item, class ListT> static std::vector<std::string> Rows(ListT& list, Handle<ui::Label> Item::*label)
    {
        std::vector<std::string> texts;
        // Hidden rows are passed over, because a list that shrinks can keep its spare row objects
        // inactive. Rows without the asked component are left out too, so a wrong item type shows
        // up as a shorter list.
        for (const Handle<GameObject>& row : list.ZevItems())
            if (row && row->activeSelf())
                if (const Item* item = row->template GetComponent<Item>())
                    texts.push_back((item->*label) ? (item->*label)->text() : "<none>");
        return texts;
    }

    static std::string L(const Handle<ui::Label>& l) { return l ? l->text() : "<none>"; }

    int sceneShown = 0;
    std::vector<std::string> warnings;
    Ref<ZevMeleePvpInfo> given, updated;
    // Starts as true, so the expectation of false holds only if the update action really ran and
    // found the window closed.
    bool updateSawDecOpen = true;
};
} // namespace

TEST_F(MeleeRankWindowsTest, TheDeclarationLengthIsCheckedInUtf16UnitsBeforeSending)
{
    struct Case
    {
        size_t length;
        const char* warning; // null: sent
    };
    // Both limits are tested on either side. In bytes the outcome would differ: 7 units are 21
    // bytes and would pass the minimum of 8, while 60 units are 180 bytes and would break the
    // maximum of 60.
    const Case cases[] = {{7, "MeleePvp_decMin"}, {8, nullptr}, {60, nullptr}, {61, "MeleePvp_decMax"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.length);
        Dec* dec = OpenDec("");
        ASSERT_TRUE(dec && dec->decInput);
        warnings.clear();
        // The server's count runs on through the loop, so each case compares with the count before
        // its own click; the length 60 case starts from 1.
        const int before = server->Count("MeleePVPDeclaration");
        dec->decInput->SetValue(Cjk(c.length));
        dec->OnSureBtnZevClick(Variant());
        Settle();
        if (c.warning)
        {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_EQ(warnings[0], c.warning);
            // A refusal must cost the player nothing: no request goes out, the window stays open
            // and the typed text is still there.
            EXPECT_EQ(server->Count("MeleePVPDeclaration"), before);
            EXPECT_TRUE(Window<Dec>("ui_win_meleedec"));
            EXPECT_EQ(InputText(*dec), Cjk(c.length));
        }
        else
        {
            EXPECT_TRUE(warnings.empty());
            ASSERT_EQ(server->Count("MeleePVPDeclaration"), before + 1);
            auto sent = server->Open("MeleePVPDeclaration");
            ASSERT_TRUE(sent);
            EXPECT_EQ(std::static_pointer_cast<const ZevMeleePVPDeclarationReq>(sent->message)->declaration.str(),
                      Cjk(c.length));
            // Answered so that no request is left open; otherwise the next accepted case could
            // pick up this one through Open.
            server->Reply<ZevMeleePVPDeclarationResp>("MeleePVPDeclaration", MakeRef<ZevMeleePVPDeclarationResp>());
            Settle();
        }
        // A refused declaration leaves the window up, and it is closed here so that the next case
        // starts from a newly opened one.
        if (Dec* open = Window<Dec>("ui_win_meleedec"))
            open->OnCloseZevClick(Variant());
        Settle();
    }
}

TEST_F(MeleeRankWindowsTest, TheCounterShowsTheTypedLengthAgainstThirtyAndFortyFiveAreAccepted)
{
    Dec* dec = OpenDec("");
    ASSERT_TRUE(dec && dec->decInput);
    // 45 lies above the 30 that the counter shows but below the 60 at which sending stops, so the
    // counter's second number is display only and the request goes out without a warning.
    dec->decInput->SetValue(Cjk(45));
    EXPECT_EQ(Count(*dec), "45/30");
    dec->OnSureBtnZevClick(Variant());
    Settle();
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(server->Count("MeleePVPDeclaration"), 1);
}

TEST_F(MeleeRankWindowsTest, AnEmptyDeclarationShowsTheHintWhichIsSentUnchanged)
{
    Dec* dec = OpenDec("");
    ASSERT_TRUE(dec);
    // The hint is real input text, not a placeholder behind an empty field, which is why
    // confirming at once sends it. The expected text comes from the same lookup because the
    // fixture's texts hold no entry for this key.
    EXPECT_EQ(InputText(*dec), kit::Loc("declaration_meleeCondition"));
    dec->OnSureBtnZevClick(Variant());
    Settle();
    auto sent = server->Open("MeleePVPDeclaration");
    ASSERT_TRUE(sent);
    EXPECT_EQ(std::static_pointer_cast<const ZevMeleePVPDeclarationReq>(sent->message)->declaration.str(),
              kit::Loc("declaration_meleeCondition"));
}

TEST_F(MeleeRankWindowsTest, AForbiddenWordIsSentMaskedAndTheServersTextGoesBackAfterClosing)
{
    Dec* dec = OpenDec("old words here");
    ASSERT_TRUE(dec && dec->decInput);
    EXPECT_EQ(InputText(*dec), "old words here");
    dec->decInput->SetValue("down with the traitor");
    dec->OnSureBtnZevClick(Variant());
    Settle();
    auto sent = server->Open("MeleePVPDeclaration");
    ASSERT_TRUE(sent);
    // Each letter of the forbidden word becomes one star, seven for "traitor", and the words
    // around it stay. The player's text is therefore masked, not refused.
    EXPECT_EQ(std::static_pointer_cast<const ZevMeleePVPDeclarationReq>(sent->message)->declaration.str(),
              "down with the *******");
    // Nothing is handed back on sending; the update action waits for the server's answer.
    EXPECT_FALSE(updated);
    auto reply = MakeRef<ZevMeleePVPDeclarationResp>();
    // Differs from the sent text on purpose, so the check below proves that the server's wording
    // is handed back and not the local one.
    reply->declaration = Text("as the server keeps it");
    server->Reply<ZevMeleePVPDeclarationResp>("MeleePVPDeclaration", reply);
    Settle();
    ASSERT_TRUE(updated);
    EXPECT_FALSE(updateSawDecOpen);
    EXPECT_EQ(updated->declaration.str(), "as the server keeps it");
    EXPECT_EQ(updated->score, 77);
    EXPECT_NE(updated, given); // a copy: the opener's object changes only through its action
    EXPECT_EQ(given->declaration.str(), "old words here");
    EXPECT_FALSE(Window<Dec>("ui_win_meleedec"));
}

TEST_F(MeleeRankWindowsTest, ClosingWithoutConfirmingLeavesTheOpenerUntouched)
{
    Dec* dec = OpenDec("keep these words");
    ASSERT_TRUE(dec && dec->decInput);
    // Long enough to be accepted, so it is the closing and not the length check that keeps it from
    // being sent.
    dec->decInput->SetValue("something else entirely");
    dec->OnCloseZevClick(Variant());
    Settle();
    EXPECT_FALSE(Window<Dec>("ui_win_meleedec"));
    EXPECT_FALSE(updated);
    EXPECT_EQ(server->Count("MeleePVPDeclaration"), 0);
    EXPECT_EQ(given->declaration.str(), "keep these words");
}

TEST_F(MeleeRankWindowsTest, ThisSeasonShowsTheOwnStandingAndTheZonedRanking)
{
    List<Ref<ZevMeleeRank>> now = List<Ref<ZevMeleeRank>>::New();
    now.Add(Ranked(1, "Lu", "3", true));
    now.Add(Ranked(2, "Cao", "1", false));
    Rank* rank = OpenRank(now, nullptr, List<Ref<ZevMeleeRank>>::New());
    ASSERT_TRUE(rank && rank->rankList);
    EXPECT_EQ(L(rank->playerName), "Cao");
    EXPECT_EQ(L(rank->score), "score 55");
    EXPECT_EQ(L(rank->winCount), "wins 9");
    EXPECT_EQ(L(rank->rank), "rank 4");
    // The percent field is shown as stored, 0.25, without being scaled to 25.
    EXPECT_EQ(L(rank->range), "top 0.25");
    EXPECT_EQ(rank->meleeIcon->spriteName, "g3");
    ASSERT_TRUE(rank->lastSeasonObj);
    // With neither a result nor a ranking for last season, the block for it stays hidden.
    EXPECT_FALSE(rank->lastSeasonObj->activeSelf());
    EXPECT_EQ((Rows(*rank->rankList, &ZevMeleePvpRankItem::playerName)),
              (std::vector<std::string>{"[3] Lu", "[1] Cao"}));
    EXPECT_EQ((Rows(*rank->rankList, &ZevMeleePvpRankItem::score)), (std::vector<std::string>{"score 99", "score 98"}));

    // Without a last season's list the other tab changes nothing.
    rank->ZevDoOnPageShow(1, {});
    // Page 1 is last season. With no list to show, both the own standing and the two rows of this
    // season must stay.
    EXPECT_EQ(L(rank->score), "score 55");
    EXPECT_EQ((Rows(*rank->rankList, &ZevMeleePvpRankItem::playerName)).size(), 2u);
}

TEST_F(MeleeRankWindowsTest, LastSeasonShowsItsResultOrAnEmptyBlockWithoutOne)
{
    List<Ref<ZevMeleeRank>> now = List<Ref<ZevMeleeRank>>::New();
    now.Add(Ranked(1, "Lu", "3", true));
    List<Ref<ZevMeleeRank>> last = List<Ref<ZevMeleeRank>>::New();
    last.Add(Ranked(1, "Sun", "2", true));
    last.Add(Ranked(2, "Liu", "2", true));
    last.Add(Ranked(3, "Ma", "2", true));
    auto result = MakeRef<ZevMeleeLastSeasonInfo>();
    result->score = 300;
    result->rank = 7;
    result->percent = 0.5f;
    result->grade = 1;
    result->totalWinCount = 40;
    // Both rounds use the same list of three, so only the missing result differs. Three rows
    // against this season's one tell which list is on display.
    for (const bool withResult : {true, false})
    {
        SCOPED_TRACE(withResult);
        Rank* rank = OpenRank(now, withResult ? result : nullptr, last);
        ASSERT_TRUE(rank && rank->lastSeasonObj);
        // Holds in the round without a result too: the ranking alone is enough to show the block.
        EXPECT_TRUE(rank->lastSeasonObj->activeSelf());
        rank->ZevDoOnPageShow(1, {});
        EXPECT_EQ((Rows(*rank->rankList, &ZevMeleePvpRankItem::playerName)).size(), 3u);
        if (withResult)
        {
            EXPECT_EQ(L(rank->score), "score 300");
            EXPECT_EQ(L(rank->rank), "rank 7");
            EXPECT_EQ(L(rank->range), "top 0.5");
            EXPECT_EQ(rank->meleeIcon->spriteName, "g1");
        }
        else
        {
            // Without a result the icon and score are switched off, while the rank and range
            // labels are set to empty text. Neither may keep this season's values.
            EXPECT_FALSE(rank->meleeIcon->gameObject().activeSelf());
            EXPECT_FALSE(rank->score->gameObject().activeSelf());
            EXPECT_EQ(L(rank->rank), "");
            EXPECT_EQ(L(rank->range), "");
        }
        rank->ZevDoOnPageShow(0, {});
        // Going back has to switch on again what the empty page had hidden, not only refill the
        // texts.
        EXPECT_TRUE(rank->meleeIcon->gameObject().activeSelf());
        EXPECT_EQ(L(rank->score), "score 55");
        EXPECT_EQ((Rows(*rank->rankList, &ZevMeleePvpRankItem::playerName)).size(), 1u);
        rank->OnCloseBtnZevClick(Variant());
        Settle();
    }
}

TEST_F(MeleeRankWindowsTest, ARankedPlayerWithoutGeneralsToastsAndOneWithThemOpensTheDetail)
{
    List<Ref<ZevMeleeRank>> now = List<Ref<ZevMeleeRank>>::New();
    now.Add(Ranked(1, "Lu", "3", false));
    now.Add(Ranked(2, "Cao", "1", true));
    Rank* rank = OpenRank(now, nullptr, List<Ref<ZevMeleeRank>>::New());
    ASSERT_TRUE(rank);
    // The first player has no cards, so there is no team to show: a toast appears and the ranking
    // stays the current window.
    rank->ZevClickDetail(now[0]);
    Settle();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "meleerank_formationdetail");
    EXPECT_EQ(controller->currentWindow.str(), "ui_win_MeleePvpRank");
    rank->ZevClickDetail(now[1]);
    Settle();
    EXPECT_EQ(controller->currentWindow.str(), "ui_win_playerdetail");
    // Opening the detail must not run the scene action by itself; it runs once when ZevdoUnhide is
    // called on the ranking.
    EXPECT_EQ(sceneShown, 0);
    rank->ZevdoUnhide();
    EXPECT_EQ(sceneShown, 1);
}

TEST_F(MeleeRankWindowsTest, RewardRowsReadByGradeAndNoRowKeepsAnEarlierRowsText)
{
    auto row = [](int32_t grade, int32_t rank, float start, float end, int items)
    {
        auto r = MakeRef<ZevMeleePvpRewardItem>();
        r->grade = grade;
        r->rank = rank;
        r->start = start;
        r->end = end;
        for (int i = 0; i < items; ++i)
        {
            auto item = MakeRef<ZevRewardItem>();
            item->itemName = Text("item_" + std::to_string(i));
            item->count = 100 + i;
            r->rewardItems.Add(item);
        }
        return r;
    };
    List<Ref<ZevMeleePvpRewardItem>> rows = List<Ref<ZevMeleePvpRewardItem>>::New();
    // The rows cover each way the text is chosen. In grade 3, rank 3 with end 0 reads as an exact
    // rank, rank 3 with end 0.5 as rank or top, and rank 0 with 0.1 to 0.3 as a range. The other
    // three read empty: grades 2 and 4 although they have rank 1, and grade 3 with rank 0 and
    // start 0.
    rows.Add(row(3, 3, 0, 0, 5));
    rows.Add(row(3, 3, 0, 0.5f, 1));
    rows.Add(row(3, 0, 0.1f, 0.3f, 1));
    rows.Add(row(2, 1, 0, 0, 1));
    rows.Add(row(4, 1, 0, 0, 1));
    rows.Add(row(3, 0, 0, 0.3f, 1));
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevMeleePvpRewardItem>>>(rows)));
    pars.Add(Variant(2));
    pars.Add(Variant(3));
    controller->ShowWindow(Current(), Text("ui_win_MeleePvpRankReward"), pars, false, nullptr);
    Settle();
    MeleeRankReward* reward = Window<MeleeRankReward>("ui_win_MeleePvpRankReward");
    ASSERT_TRUE(reward && reward->rewardList);
    EXPECT_EQ((Rows(*reward->rewardList, &ZevMeleePvpRankRewardProp::score)),
              (std::vector<std::string>{"rank 3 exactly", "rank 3 or top 0.5", "top 0.1 to 0.3", "", "", ""}));
    const Handle<GameObject> first = reward->rewardList->ZevItems().front();
    const auto* top = first->GetComponent<ZevMeleePvpRankRewardProp>();
    ASSERT_TRUE(top);
    // The own grade comes from the window's second parameter, 2, while the icon follows the row's
    // own grade, 3, and so reads g3.
    EXPECT_EQ(top->ZevMyGrade, 2);
    EXPECT_EQ(top->grade->spriteName, "g3");
    for (size_t i = 0; i < ZevMeleePvpRankRewardProp::SlotCount; ++i)
        EXPECT_EQ(top->items[i]->itemName.str(), "item_" + std::to_string(i)) << i; // the fifth item is left out

    // A recycled row takes the new row's text, even the empty one.
    List<Ref<ZevMeleePvpRewardItem>> second = List<Ref<ZevMeleePvpRewardItem>>::New();
    // This row has an empty text and takes the first place, which read "rank 3 exactly" before. If
    // the empty text were not written, the old one would still show. The single result also proves
    // that the five spare rows are no longer shown.
    second.Add(row(4, 1, 0, 0, 1));
    reward->ranks = second;
    reward->ZevLoadValue();
    EXPECT_EQ((Rows(*reward->rewardList, &ZevMeleePvpRankRewardProp::score)), (std::vector<std::string>{""}));
}
} // namespace zev::testing
