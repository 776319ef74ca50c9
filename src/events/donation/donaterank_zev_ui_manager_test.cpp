/*
 * Checks the ranking's rows and the window's own line against the shipped window template. The
 * fixture supplies texts, the asset mapping and a window hook that lets names through. Rank builds
 * the entries, and Open drives the window through ZevInitOther and ZevDoInitShow, stepping frames
 * until completion is reported. One test binds rows directly, the other reads the opened window,
 * and both compare cell visibility through CellsShown.
 */
#include "api/state_testing.h"
#include "events/donation/donate_item_prop.h"
#include "events/donation/donate_rank_list.h"
#include "events/donation/donaterank_zev_ui_manager.h"
#include "events/donation/donation_core.h"
#include "events/events_testing.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/player_info.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
class DonateRankTest : public EventsTest
{
protected:
    void SetUp() override
    {
        EventsTest::SetUp();
        // The three texts differ, so an expectation also tells which key was used: a band without
        // a donor, a single place without one, or the player's missing rank.
        UseTexts("DonateRankReward = Band reward\nNoRank = Nobody yet\n"
                 "CantGetOnRank = Not ranked\n");
        // Must follow the base SetUp, whose fixture brings its own hook that would otherwise
        // replace the one set here.
        manager->LoadAssetMapping(ShippedMapping());
        // The list asks the window hook for its row template; the city fixture's hook drops every name.
        UIController::checkWindowHook = [](const Text& name) { return name; };
    }
    void TearDown() override
    {
        Localization::SetLanguageSource({});
        EventsTest::TearDown();
    }

    // IsPlayer stays false and the head is filled even for an empty nickname, so the row
    // expectations rest on the places, the name and the rewards.
    static Ref<KuafuRank> Rank(int32_t min, int32_t max, const char* nickname, int32_t rewards)
    {
        auto r = MakeRef<KuafuRank>();
        r->minRank = min;
        r->maxRank = max;
        r->nickname = Text(nickname);
        r->head = Text("head_liubei");
        // The counts rise from 10, so three rewards carry 10, 11 and 12; zero leaves the list
        // empty.
        for (int32_t i = 0; i < rewards; ++i)
            r->rankRewards.Add(Reward("gold", 10 + i));
        return r;
    }

    donaterankZevUIManager& Open(List<Ref<KuafuRank>> players, int32_t own, const List<Ref<ZevRewardItem>>* rewards)
    {
        // The path is relative, so the test depends on the working directory it is started from.
        std::ifstream file("res/packs/ui_windows/ui_win_donaterank.json");
        std::stringstream json;
        json << file.rdbuf();
        auto tpl = Template::FromJson(json.str(), "ui_win_donaterank");
        EXPECT_TRUE(tpl);
        GameObject& object = engine.world().Instantiate(**tpl);
        auto& window = object.AddComponent<donaterankZevUIManager>();
        // Called by hand before the show step, which needs the widget handles found here.
        window.ZevInitOther();
        UIManager::Pars pars = UIManager::Pars::New();
        // Wrapped as a shared List of the same type that ZevDoInitShow asks for with AsShared.
        pars.Add(Variant::Shared(std::make_shared<List<Ref<KuafuRank>>>(std::move(players))));
        pars.Add(Variant(own));
        // A null pointer becomes an empty Variant, which stands for a player without a reward list
        // and differs from passing an empty list.
        pars.Add(rewards ? Variant::Shared(std::make_shared<List<Ref<ZevRewardItem>>>(*rewards)) : Variant());
        bool shown = false;
        window.ZevDoInitShow(pars, [&shown] { shown = true; });
        // Caching may finish in a later frame, so up to 100 frames are stepped; a callback that
        // has already run skips the loop.
        for (int i = 0; i < 100 && !shown; ++i)
            StepFrames(1);
        // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void.
        EXPECT_TRUE(shown) << "its row template cached";
        return window;
    }

    // Gives the cells' visibility in order, so one comparison covers both how many are shown and
    // which.
    template <size_t N>
    static std::vector<bool> CellsShown(const std::array<Handle<ZevPayGiftItemRewardProp>, N>& cells)
    {
        std::vector<bool> shown;
        for (const auto& cell : cells)
            shown.push_back(Shown(cell.Get()));
        return shown;
    }
    // A missing label yields a marker text, so the comparison fails with a readable message
    // instead of dereferencing null.
    static std::string LabelOf(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }
};

TEST_F(DonateRankTest, RowsShowMedalsPlacesBandsAndEmptyPlaces)
{
    struct Case
    {
        Ref<KuafuRank> rank;
        bool medalShown;
        const char* medal;
        bool rankShown;
        const char* rankText;
        const char* name;
        bool headShown;
        std::vector<bool> cells;
    };
    // Places 1 to 3 show a medal and no number, and from 4 on the number or band appears. The band
    // 4-10 has four rewards for three cells, so the fourth has no cell. Both entries without a
    // nickname hide the head although a head name is set.
    const Case cases[] = {
        {Rank(1, 1, "Liu", 3), true, "ui_paihangbang_one", false, "", "Liu", true, {true, true, true}},
        {Rank(2, 2, "Guan", 2), true, "ui_paihangbang_two", false, "", "Guan", true, {true, true, false}},
        {Rank(3, 3, "Zhang", 1), true, "ui_paihangbang_three", false, "", "Zhang", true, {true, false, false}},
        {Rank(4, 4, "Zhao", 0), false, "", true, "4", "Zhao", true, {false, false, false}},
        {Rank(4, 10, "", 4), false, "", true, "4-10", "Band reward", false, {true, true, true}},
        {Rank(5, 5, "", 1), false, "", true, "5", "Nobody yet", false, {true, false, false}},
    };
    // One row serves all the cases, so a part left over from the previous binding would be
    // noticed.
    auto& row = RowOf<donateItemProp>("ui_item_donaterank");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.rank->minRank) + "-" + std::to_string(c.rank->maxRank));
        row.SetZevValue(c.rank);
        EXPECT_EQ(Shown(row.background.Get()), c.medalShown);
        // The sprite's name is compared only for a visible medal; a hidden one may keep an earlier
        // name.
        if (c.medalShown)
        {
            EXPECT_EQ(row.background->spriteName, c.medal);
        }
        EXPECT_EQ(Shown(row.rank.Get()), c.rankShown);
        if (c.rankShown)
        {
            EXPECT_EQ(LabelOf(row.rank), c.rankText);
        }
        EXPECT_EQ(LabelOf(row.name), c.name);
        EXPECT_EQ(Shown(row.headObj.Get()), c.headShown);
        EXPECT_EQ(CellsShown(row.items), c.cells);
    }
}

TEST_F(DonateRankTest, TheOwnLineShowsThePlaceOrNotRankedAndItsRewards)
{
    testing::FoldPlayerReply(*facade, [&](ZevPlayerInfo& player) { player.headTexture = Text("head_caocao"); });
    struct Case
    {
        int32_t own;
        int32_t rewards; // -1: no list
        const char* rank;
        std::vector<bool> cells;
    };
    // Place 7 lies outside both listed bands (1 and 2-5), which shows that the own line comes from
    // the parameters and not from the list. Five rewards still show three cells.
    const Case cases[] = {
        {0, -1, "Not ranked", {false, false, false}},
        {7, 2, "7", {true, true, false}},
        {1, 5, "1", {true, true, true}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.own);
        List<Ref<ZevRewardItem>> rewards = List<Ref<ZevRewardItem>>::New();
        // With -1 the loop does not run, and Open gets a null pointer below.
        for (int32_t i = 0; i < c.rewards; ++i)
            rewards.Add(Reward("silver", 100 + i));
        List<Ref<KuafuRank>> players = List<Ref<KuafuRank>>::New();
        players.Add(Rank(1, 1, "Liu", 1));
        players.Add(Rank(2, 5, "", 1));
        auto& window = Open(players, c.own, c.rewards < 0 ? nullptr : &rewards);
        EXPECT_EQ(LabelOf(window.myRank), c.rank);
        EXPECT_EQ(CellsShown(window.items), c.cells);
        // Fatal, since the next check dereferences the list.
        ASSERT_TRUE(window.rankList);
        EXPECT_EQ(window.rankList->ZevItems().size(), 2u);
    }
}
} // namespace
} // namespace zev::testing
