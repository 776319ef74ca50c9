/*
 * Drives the equipment level-up page against a recorded server, toasts and sounds. The fixture
 * builds a page object whose widget lists match the positions the page reads, and each test then
 * shows a general, calls the click handlers directly and answers the request by its name. Between
 * them the tests fix which statuses count as success, when silver is reported, and what a late
 * reply may still do. The success show is followed by running engine frames until a widget changes
 * state.
 */
#include "engine/ui/button.h"
#include "generals/cards/wujiang_detail_hooks.h"
#include "generals/equipment/equip_pieces.h"
#include "generals/equipment/equip_upgrade_zev_ui_manager.h"
#include "generals/equipment/equipment_testing.h"
#include "generals/equipment/zev_equip_item.h"
#include "generals/equipment/zev_equip_item_prop.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
class EquipUpgradeTest : public EquipmentTest
{
protected:
    // The base SetUp runs first, since the rules, player and dialogs used below come from the base
    // fixture. The unlock needs player level 10 and stage 20, and a piece tops out at 80; the
    // cases below are chosen around these numbers.
    void SetUp() override
    {
        EquipmentTest::SetUp();
        UseTables({{"equip",
                    {{"key", {"equip_sword", "equip_robe"}}, {"title", {"Sword", "Robe"}}, {"desp", {"Sharp", ""}}}}});
        Rules().equipupLevel = 10;
        Rules().equipupLevelId = 20;
        Rules().maxEquipLevel = 80;
        Player().silver = 1000;
        dialogs.RecordSounds();
    }

    /// The page on an object with every widget of its lists; the tabs and cards carry their own lists.
    EquipUpgradeZevUIManager& MakePage()
    {
        // The containers are filled before the page component is added at the end, because the
        // page collects its widgets from them in Awake. No effects container is added, so the
        // page's effect handles stay empty and the show runs without them.
        GameObject& object = engine.CreateObject("ui_win_equipupgrade");
        auto& objects = object.AddComponent<ObjectListContainer>();
        // The object list is positional: entries 0 to 2 are the tabs, 3 and 4 the two cards, and 5
        // to 12 plain objects, which makes the 13 entries Awake reads. A widget added to the
        // page's list has to be added here at the same position.
        for (int i = 0; i < 3; ++i)
        {
            GameObject& tab = Widgets("tab", 2, 2, 0);
            auto& marks = tab.AddComponent<ObjectListContainer>();
            marks.pars.emplace_back(Child(tab, "selected"));
            marks.pars.emplace_back(Child(tab, "hint"));
            tab.transform().SetParent(&object.transform());
            objects.pars.emplace_back(tab);
        }
        for (int i = 0; i < 2; ++i)
        {
            GameObject& card = Widgets("card", 5, 2, 0);
            card.transform().SetParent(&object.transform());
            objects.pars.emplace_back(card);
        }
        for (int i = 5; i < 13; ++i)
            objects.pars.emplace_back(Child(object, "object" + std::to_string(i)));
        auto& labels = object.AddComponent<UILabelContainer>();
        for (int i = 0; i < 9; ++i)
            labels.labels.emplace_back(Child(object, "label").AddComponent<ui::Label>());
        auto& buttons = object.AddComponent<UIButtonContainer>();
        for (int i = 0; i < 2; ++i)
            buttons.buttons.emplace_back(Child(object, "button").AddComponent<ui::Button>());
        auto& clicks = object.AddComponent<OnClickContainer>();
        // Seven entries although the page binds six: it takes its handlers from positions 1 to 6
        // and leaves position 0 alone.
        for (int i = 0; i < 7; ++i)
            clicks.onClickWrappers.emplace_back(Child(object, "click").AddComponent<OnClickWrapper>());
        return object.AddComponent<EquipUpgradeZevUIManager>();
    }

    void ReplyLevelup(int32_t status)
    {
        auto reply = MakeRef<ZevEquipLevelupResp>();
        reply->status = status;
        server->Reply("LevelupEquip", reply);
    }
    // Both automatic requests are answered with the same wrapped record, so the url picks the one
    // meant. The cost is fixed at 120, the amount the silver report is checked against.
    void ReplyAuto(const char* url, int32_t status)
    {
        auto reply = MakeRef<ZevEquipAutoLevelupRespExt>();
        reply->resp = MakeRef<ZevEquipAutoLevelupResp>();
        reply->resp->status = status;
        reply->resp->costMoney = 120;
        server->Reply(url, reply);
    }
    // Reads the object's own flag and not its parents', so a widget can count as shown under a
    // hidden page. An empty handle counts as not shown.
    static bool Shown(const Handle<GameObject>& object) { return object.Get() && object.Get()->activeSelf(); }

    // An alias and not a copy: clearing it in a test empties the record the dialogs write to.
    std::vector<std::string>& sounds = dialogs.sounds;
};

TEST_F(EquipUpgradeTest, TheChosenPieceShowsItsCardsValuesAndPriceAndTheTabsTheirPieces)
{
    const auto w = Equipped(30, {12, 20, 5}, {1, 2, 3}, {500, 300, 800});
    EquipUpgradeZevUIManager& page = MakePage();
    page.Show(w, nullptr, 0);

    // The weapon is identified by its model and the robe further down by its item name, which is
    // how ZevPiece fills the id.
    EXPECT_EQ(page.before_item->itemName, Text("equip_sword_model"));
    EXPECT_EQ(LabelText(page.before_life), "120");
    EXPECT_EQ(LabelText(page.after_life), "130");
    EXPECT_EQ(LabelText(page.silver), "500");
    EXPECT_TRUE(Shown(page.weaponTab->selected));
    EXPECT_FALSE(Shown(page.clothTab->selected));

    page.OnclothZevClick();
    EXPECT_EQ(page.equipType, 1);
    EXPECT_EQ(page.before_item->itemName, Text("equip_robe"));
    // Break level 2 and price 300 are the second entries of the lists given to Equipped, so they
    // prove that the whole card moved to the cloth.
    EXPECT_EQ(page.before_item->breakLevel, 2);
    EXPECT_EQ(LabelText(page.silver), "300");
    EXPECT_TRUE(Shown(page.clothTab->selected));
}

TEST_F(EquipUpgradeTest, AtTheTopLevelOnlyTheCurrentCardShowsMovedRightWithTheNote)
{
    struct Case
    {
        int32_t level;
        bool atTop;
        float cardX;
    };
    // With the top at 80, level 79 still has a next level and 80 has none. The general stands at
    // 90, so its own level is not what limits the piece here.
    for (const Case c : {Case{79, false, -88.f}, Case{80, true, 0.f}})
    {
        const auto w = Equipped(90, {c.level, 1, 1}, {1, 1, 1}, {5, 5, 5});
        EquipUpgradeZevUIManager& page = MakePage();
        page.Show(w, nullptr, 0);
        EXPECT_EQ(Shown(page.hint), c.atTop) << c.level;
        EXPECT_EQ(Shown(page.afterProp), !c.atTop) << c.level;
        EXPECT_EQ(Shown(page.silverObj), !c.atTop) << c.level;
        EXPECT_EQ(page.levelupBtn->gameObject().activeSelf(), !c.atTop) << c.level;
        EXPECT_EQ(page.after_item->gameObject().activeSelf(), !c.atTop) << c.level;
        EXPECT_FLOAT_EQ(page.before_item->transform().localPosition().x, c.cardX) << c.level;
        EXPECT_FLOAT_EQ(page.beforeVal.Get()->transform().localPosition().x, c.atTop ? 135.f : 45.f);
    }
}

TEST_F(EquipUpgradeTest, RefusalsToastTheirReasonAndSendNothing)
{
    struct Case
    {
        int32_t playerLevel;
        int32_t stage;
        int32_t pieceLevel;
        const char* toast;
    };
    // Each case breaks one condition and meets the others: player level 9 against 10, stage 5
    // against 20, and a piece at 30 that has already reached its general's 30. The price of 5 is
    // covered, so silver is never the reason.
    const Case cases[] = {
        {9, 50, 5, "equipupUnlock"},
        {30, 5, 5, "equipupUnlockLevelId"},
        {30, 50, 30, "equipupmaxlevel"},
    };
    for (const Case& c : cases)
    {
        SetPlayer(c.playerLevel, c.stage);
        toasts.clear();
        const auto w = Equipped(30, {c.pieceLevel, 1, 1}, {1, 1, 1}, {5, 5, 5});
        EquipUpgradeZevUIManager& page = MakePage();
        page.Show(w, nullptr, 0);
        page.OnLevelupZevClick();
        page.OnAutoLevelupZevClick();
        // Two toasts because both the single and the automatic click run the same check and each
        // gives its reason.
        ASSERT_EQ(toasts.size(), 2u) << c.toast;
        EXPECT_EQ(toasts[0], c.toast);
        EXPECT_EQ(server->sent.size(), 0u) << c.toast;
    }
}

TEST_F(EquipUpgradeTest, OneLevelShowsTheSuccessOnlyOutsideTheFailureStatusesAndAlwaysForges)
{
    struct Case
    {
        int32_t status;
        bool success;
    };
    std::vector<int32_t> reported;
    // The hook is shared beyond this test and captures a local list by reference, so it has to be
    // cleared before the test returns.
    WuJiangDetailHooks::useItem = [&reported](const Text&, const Text&, const Text&, const Text&, const Text&,
                                              const Text& itemId, const Text&, int32_t amount)
    {
        if (itemId == Text("Silver"))
            reported.push_back(amount);
    };
    // Failure is a fixed set of statuses and success is everything else, so an unknown 9 and even
    // -1 must succeed. Status 7, the remaining failure, is covered by the automatic level-up test.
    for (const Case c : {Case{0, false}, Case{6, false}, Case{8, false}, Case{5, true}, Case{9, true}, Case{-1, true}})
    {
        toasts.clear();
        sounds.clear();
        reported.clear();
        const auto w = Equipped(30, {12, 1, 1}, {1, 1, 1}, {500, 5, 5});
        EquipUpgradeZevUIManager& page = MakePage();
        page.Show(w, nullptr, 0);
        page.OnLevelupZevClick();
        EXPECT_TRUE(reported.empty()) << "nothing is spent before the server answers";
        ReplyLevelup(c.status);
        // The silver is reported once the level-up is granted; a refused one spent none.
        EXPECT_EQ(reported.size(), c.success ? 1u : 0u) << c.status;
        EXPECT_EQ(Shown(page.stretch), c.success) << c.status;
        EXPECT_EQ(toasts.empty(), c.success) << c.status;
        if (!c.success)
        {
            EXPECT_EQ(toasts[0], "equipLevelupStatus_" + std::to_string(c.status));
        }
        EXPECT_EQ(sounds.back(), "sound_forge") << c.status;
    }
    WuJiangDetailHooks::Clear();
}

TEST_F(EquipUpgradeTest, TheSuccessShowRunsOnTheVirtualClockAndRefreshesTheDetail)
{
    const auto w = Equipped(30, {12, 1, 1}, {1, 1, 1}, {500, 5, 5});
    EquipUpgradeZevUIManager& page = MakePage();
    int refreshed = 0;
    page.Show(
        w, [&refreshed] { ++refreshed; }, 0);
    page.OnLevelupZevClick();
    // The click itself already refreshes the page through ZevStopFX, so the count is taken after
    // it; otherwise the last check could pass without the show having refreshed anything.
    const int beforeReply = refreshed;
    ReplyLevelup(3);
    ASSERT_TRUE(engine.RunUntil([&] { return Shown(page.success); }, DefaultFrameBound));
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "music_succeed"), sounds.end());
    // The stretch object is hidden as the very last step of the show, after the refresh, so
    // waiting for it means the whole sequence has run.
    ASSERT_TRUE(engine.RunUntil([&] { return !Shown(page.stretch); }, DefaultFrameBound));
    EXPECT_FALSE(Shown(page.success));
    EXPECT_GT(refreshed, beforeReply);
}

TEST_F(EquipUpgradeTest, AReplyAfterThePageClosedPlaysNoDisplayButStillForges)
{
    const auto w = Equipped(30, {12, 1, 1}, {1, 1, 1}, {500, 5, 5});
    EquipUpgradeZevUIManager& page = MakePage();
    page.Show(w, nullptr, 0);
    page.OnLevelupZevClick();
    page.OnCloseBtnZevClick(Variant());
    sounds.clear();
    ReplyLevelup(5);
    EXPECT_FALSE(Shown(page.stretch));
    // Exactly one sound is expected: a started show would play the forge sound itself as well,
    // giving two.
    EXPECT_EQ(sounds, std::vector<std::string>{"sound_forge"});
}

TEST_F(EquipUpgradeTest, AutoLevelUpOfAllPiecesSucceedsOnlyOnZeroAndChecksTheCheapestPrice)
{
    const auto w = Equipped(30, {12, 13, 14}, {1, 1, 1}, {500, 300, 800});
    EquipUpgradeZevUIManager& page = MakePage();
    page.Show(w, nullptr, 0);

    // The prices are 500, 300 and 800, and the check asks for the lowest: 299 silver sends
    // nothing, 300 sends the request although the other two pieces cost more.
    Player().silver = 299;
    page.OnAutoLevelupAllEquipZevClick();
    EXPECT_EQ(server->Count("AutoLevelupAllEquip"), 0);

    Player().silver = 300;
    page.OnAutoLevelupAllEquipZevClick();
    // Status 3 would be a success for a single piece; for all pieces anything but 0 is a failure.
    ReplyAuto("AutoLevelupAllEquip", 3);
    EXPECT_EQ(toasts, std::vector<std::string>{"autoLevelupAllEquipStatus_3"});
    EXPECT_FALSE(Shown(page.stretch));

    page.OnAutoLevelupAllEquipZevClick();
    ReplyAuto("AutoLevelupAllEquip", 0);
    EXPECT_TRUE(Shown(page.stretch));
}

TEST_F(EquipUpgradeTest, AutoLevelUpOfThePieceReportsTheSpentSilverAndSharesTheFailureStatuses)
{
    std::vector<int32_t> reported;
    WuJiangDetailHooks::useItem = [&reported](const Text&, const Text&, const Text&, const Text&, const Text&,
                                              const Text& itemId, const Text&, int32_t amount)
    {
        if (itemId == Text("Silver"))
            reported.push_back(amount);
    };
    const auto w = Equipped(30, {12, 1, 1}, {1, 1, 1}, {500, 5, 5});
    EquipUpgradeZevUIManager& page = MakePage();
    page.Show(w, nullptr, 0);
    page.OnAutoLevelupZevClick();
    ReplyAuto("AutoLevelupEquip", 7);
    EXPECT_EQ(toasts, std::vector<std::string>{"equipLevelupStatus_7"});
    page.OnAutoLevelupZevClick();
    ReplyAuto("AutoLevelupEquip", 2);
    EXPECT_TRUE(Shown(page.stretch));
    // Both replies are reported, the refused one with status 7 too, because the automatic path
    // passes on the cost stated in the reply whatever its status.
    EXPECT_EQ(reported, (std::vector<int32_t>{120, 120}));
    WuJiangDetailHooks::Clear();
}
} // namespace
} // namespace zev::testing
