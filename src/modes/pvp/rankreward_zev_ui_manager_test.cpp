// The rank rewards window from its packed templates: the band it opens at and marks, the captions by band and
// by the caller's keys, the four reward cells, the title a caller sets for one opening, and a script's
// encoded answer, good or bad.

#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/pvp/pvp_testing.h"
#include "modes/pvp/rankreward_zev_ui_manager.h"
#include "modes/pvp/zev_rank_reward_item.h"
#include "modes/pvp/zev_rank_reward_item_prop.h"
#include "modes/pvp/zev_rank_reward_list.h"
#include "protocol/codec.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/shared_records.h"
#include "ui/script_values.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// Builds one band with inclusive rank limits; each listed item gets a count of 2.
Ref<ZevRewardRecord> Band(int32_t minRank, int32_t maxRank, int32_t silver, int32_t gold,
                          std::initializer_list<const char*> items)
{
    auto band = MakeRef<ZevRewardRecord>();
    band->minRank = minRank;
    band->maxRank = maxRank;
    band->silver = silver;
    band->gold = gold;
    for (const char* id : items)
    {
        auto item = MakeRef<ZevRewardItem>();
        item->itemName = Text(id);
        item->count = 2;
        band->items.Add(item);
    }
    return band;
}

// Five bands without gaps from rank 1 to 50, at indexes 0 to 4. Ranks such as 0 and 51 fall
// outside all of them.
Ref<ZevCheckRewardResp> Ladder(int32_t myRank)
{
    auto resp = MakeRef<ZevCheckRewardResp>();
    resp->myRank = myRank;
    resp->records.Add(Band(1, 1, 900, 90, {}));
    resp->records.Add(Band(2, 2, 800, 80, {}));
    resp->records.Add(Band(3, 3, 700, 70, {}));
    resp->records.Add(Band(4, 10, 100, 20, {"item_a", "item_b", "item_c"}));
    resp->records.Add(Band(11, 50, 0, 0, {"soul_x"}));
    return resp;
}

class RankRewardTest : public PvpTest
{
protected:
    void TearDown() override
    {
        // The hooks and the title are static and outlive a test, so they are reset here to keep
        // one test's script hook or title out of the next.
        ScriptValueHooks::Clear();
        rankrewardZevUIManager::title = Text("");
        PvpTest::TearDown();
    }

    rankrewardZevUIManager* OpenWith(const UIManager::Pars& pars)
    {
        return Open<rankrewardZevUIManager>("ui_win_rankreward", pars);
    }

    /// The row bound to the band starting at minRank, or null.
    static ZevRankRewardItem* Row(const rankrewardZevUIManager& window, int32_t minRank)
    {
        // Rows may be empty handles, lack the component or have no value bound, so each is checked
        // before its minRank is compared.
        for (const Handle<GameObject>& row : window.rewardList->ZevItems())
            if (auto* item = row ? row->GetComponent<ZevRankRewardItem>() : nullptr)
                if (item->ZevValue() && item->ZevValue()->minRank == minRank)
                    return item;
        return nullptr;
    }

    static std::string Caption(const ZevRankRewardItem& row)
    {
        // Reduces both ways a row can be captioned to one string: the medal's sprite name behind
        // "medal " when the medal object is active, otherwise the title text.
        if (row.firstRankObj->activeSelf())
            return "medal " + row.rankTitleSprite->spriteName;
        return row.rankTitle->text();
    }
};
} // namespace

TEST_F(RankRewardTest, OpensAtThePlayersBandAndMarksOnlyIt)
{
    // Rank 7 lies in the band 4-10, the fourth one, hence index 3.
    const Ref<ZevCheckRewardResp> resp = Ladder(7);
    EXPECT_EQ(rankrewardZevUIManager::StartIndex(*resp), 3);
    auto* window = OpenWith({Variant::Shared(resp)});
    ASSERT_TRUE(window);
    ZevRankRewardItem* own = Row(*window, 4);
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->myRankObj->activeSelf());
    // The band 11-50 is checked only if a row is bound to it; Row gives null otherwise, and that
    // does not fail the test.
    if (ZevRankRewardItem* other = Row(*window, 11))
    {
        EXPECT_FALSE(other->myRankObj->activeSelf());
    }
    EXPECT_EQ(Caption(*own), "ranks 4-10");

    // A rank outside every band starts at the first band and marks none.
    EXPECT_EQ(rankrewardZevUIManager::StartIndex(*Ladder(51)), 0);
    // Rank 0 lies below the first band's minimum of 1 and gets the same fallback as rank 51 above
    // the last maximum.
    EXPECT_EQ(rankrewardZevUIManager::StartIndex(*Ladder(0)), 0);
}

TEST_F(RankRewardTest, CaptionsByBandAndByTheCallersKeys)
{
    struct Case
    {
        int32_t minRank, maxRank;
        const char* hint;
        const char* label;
        const char* caption;
    };
    // Without a hint, a single rank from 1 to 3 shows a medal, while 1-3 as a range is text. With
    // "createRoleRewardRank" the minimum is read as minutes: 90 gives 1h30m, 120-180 gives 2h from
    // its lower limit, and even 1-1 is text instead of a medal.
    const Case cases[] = {
        {1, 1, "", "", "medal ui_paihangbang_xiao1"},
        {3, 3, "", "", "medal ui_paihangbang_xiao3"},
        {1, 3, "", "", "ranks 1-3"},
        {4, 4, "", "", "rank 4"},
        {4, 10, "", "", "ranks 4-10"},
        {5, 5, "GuoGuanRank", "GuoGuanRankLabel", "floor 5"},
        {6, 9, "GuoGuanRank", "GuoGuanRankLabel", "floors 6-9"},
        {90, 90, "createRoleRewardRank", "", "after 1h30m"},
        {120, 180, "createRoleRewardRank", "", "after 2h"},
        {45, 45, "createRoleRewardRank", "", "after 45m"},
        {1, 1, "createRoleRewardRank", "", "after 1m"},
    };
    for (const Case& c : cases)
    {
        // Names the failing case, as all of them run through the same checks.
        SCOPED_TRACE(std::to_string(c.minRank) + "-" + std::to_string(c.maxRank) + " " + c.hint);
        auto resp = MakeRef<ZevCheckRewardResp>();
        resp->records.Add(Band(c.minRank, c.maxRank, 1, 0, {}));
        // The parameters keep the order that ZevDoInitShow reads: answer, hint key, label key.
        auto* window = OpenWith({Variant::Shared(resp), Variant(std::string(c.hint)), Variant(std::string(c.label))});
        ASSERT_TRUE(window);
        ZevRankRewardItem* row = Row(*window, c.minRank);
        ASSERT_TRUE(row);
        EXPECT_EQ(Caption(*row), c.caption);
        // Exactly one of the medal and text parts is active, whichever caption the case expects.
        EXPECT_NE(row->firstRankObj->activeSelf(), row->rankObj->activeSelf());
        // The window is closed and settled before the next case opens its own.
        window->OnCloseBtnZevClick(Variant());
        Settle();
    }
}

TEST_F(RankRewardTest, FourCellsTakeSilverGoldThenItems)
{
    struct Case
    {
        int32_t silver, gold;
        std::initializer_list<const char*> items;
        std::vector<std::string> cells;
    };
    // Silver comes first, then gold, then items in their order, and an amount of 0 takes no cell.
    // In the first case the two currencies leave room for item_a and item_b, so item_c is dropped;
    // in the last, four items fill the row and "e" is dropped.
    const Case cases[] = {
        {100, 20, {"item_a", "item_b", "item_c"}, {"money_silver", "money_gold", "item_a", "item_b"}},
        {0, 20, {"item_a"}, {"money_gold", "item_a"}},
        {0, 0, {"item_a", "item_b"}, {"item_a", "item_b"}},
        {5, 0, {}, {"money_silver"}},
        {0, 0, {"a", "b", "c", "d", "e"}, {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> got;
        // Cells is called on the band directly, so the choice of rewards is tested without a
        // window.
        for (const Ref<ZevRewardItem>& item : ZevRankRewardItem::Cells(*Band(4, 10, c.silver, c.gold, c.items)))
            got.push_back(item->itemName.str());
        EXPECT_EQ(got, c.cells);
    }

    // In the window: counts as "x" + count, a soul badge by id, and the cells left over empty.
    auto resp = MakeRef<ZevCheckRewardResp>();
    // With silver at 0, the gold moves up to cell 0 and the item follows in cell 1, which leaves
    // cells 2 and 3 unused.
    resp->records.Add(Band(11, 50, 0, 7, {"soul_x"}));
    auto* window = OpenWith({Variant::Shared(resp)});
    ASSERT_TRUE(window);
    ZevRankRewardItem* row = Row(*window, 11);
    ASSERT_TRUE(row);
    const ZevRankRewardItemProp& gold = *row->items[0];
    const ZevRankRewardItemProp& soul = *row->items[1];
    EXPECT_EQ(gold.itemName, "money_gold");
    EXPECT_EQ(gold.count->text(), "x7");
    EXPECT_FALSE(gold.soul->gameObject().activeSelf());
    EXPECT_TRUE(soul.soul->gameObject().activeSelf());
    for (size_t i : {2u, 3u})
    {
        // An unused cell is marked null, with its count text cleared and its icon hidden.
        EXPECT_TRUE(row->items[i]->isNull);
        EXPECT_EQ(row->items[i]->count->text(), "");
        EXPECT_FALSE(row->items[i]->icon->gameObject().activeSelf());
    }
}

TEST_F(RankRewardTest, ACallersTitleHoldsForOneOpening)
{
    // Set before opening, as a caller would; ZevDoInitShow fills in the default only when the
    // title is empty.
    rankrewardZevUIManager::title = Text("Legion prizes");
    auto* window = OpenWith({Variant::Shared(Ladder(1))});
    ASSERT_TRUE(window && window->titleLb);
    EXPECT_EQ(window->titleLb->text(), "Legion prizes");
    window->OnCloseBtnZevClick(Variant());
    Settle();
    // Closing has already put the default back, so the second opening below needs no title of its
    // own.
    EXPECT_EQ(rankrewardZevUIManager::title, "Rewards");

    window = OpenWith({Variant::Shared(Ladder(1))});
    ASSERT_TRUE(window);
    EXPECT_EQ(window->titleLb->text(), "Rewards");
}

TEST_F(RankRewardTest, AScriptsAnswerIsDecodedAndBadBytesGiveNoBands)
{
    // The script host's encoded result, as the host's hook reads it.
    struct LuaPbInfo
    {
        std::optional<std::vector<uint8_t>> Bytes;
    };
    // Stands in for the script host: a value that holds no LuaPbInfo yields nullopt, which
    // AnswerOf turns into a null answer.
    ScriptValueHooks::pbBytes = [](const Variant& value) -> std::optional<std::vector<uint8_t>>
    {
        const auto info = value.AsShared<LuaPbInfo>();
        return info ? info->Bytes : std::nullopt;
    };
    auto good = std::make_shared<LuaPbInfo>();
    // Encoding a real answer and reading it back checks that the rank and all five bands survive
    // the trip.
    good->Bytes = Serialize(*Ladder(2));
    const Ref<ZevCheckRewardResp> decoded = rankrewardZevUIManager::AnswerOf(Variant::Shared(good));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->myRank, 2);
    EXPECT_EQ(decoded->records.Count(), 5u);

    auto bad = std::make_shared<LuaPbInfo>();
    // The test needs bytes that do not decode. AnswerOf must then give an empty answer, not null,
    // so the window still opens.
    bad->Bytes = std::vector<uint8_t>{0xff, 0xff, 0xff, 0x0f};
    const Ref<ZevCheckRewardResp> none = rankrewardZevUIManager::AnswerOf(Variant::Shared(bad));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->records.Count(), 0u);
    auto* window = OpenWith({Variant::Shared(bad)});
    ASSERT_TRUE(window);
    // Rows may exist in the list, but none may be active with a band bound to it.
    for (const Handle<GameObject>& row : window->rewardList->ZevItems())
        EXPECT_FALSE(row && row->activeSelf() && row->GetComponent<ZevRankRewardItem>()->ZevValue());

    // Any other value gives no answer.
    EXPECT_FALSE(rankrewardZevUIManager::AnswerOf(Variant(3)));
}
} // namespace zev::testing
