// The ba-gua board from its packed template: the opening's slots and detail, the selection's potions and buttons,
// the client's refusals, the replies by status with the success panel and the fight rise, and the get button.

#include "api/city/inventory_api.h"
#include "engine/anim/skeleton_player.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "modes/challenge/bagua/ba_gua_yin_yang_zev_ui_manager.h"
#include "modes/challenge/bagua/zev_ba_gua_yao_shui_prop_item.h"
#include "modes/challenge/citydefence/citydefence_testing.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/inventory.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using Board = BaGuaYinYangZevUIManager;

// Fixture for the board tests. SetUp supplies the status texts, State and Reply build the server's
// messages, OpenBoard shows the window and answers its first request, and SetFight and Hold change
// the client's cached generals and package. Tests then call the board's click handlers directly
// and look at toasts, pending requests and widgets.
class BaGuaWindowTest : public CityDefenceTest
{
protected:
    void SetUp() override
    {
        CityDefenceTest::SetUp();
        // The source ignores the requested name and returns one text with the keys for status 0 to
        // 4, so a toast reading "status 3" shows which status was looked up. It is installed
        // before LoadLanguage, which needs it to find these keys.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                std::string text;
                for (int i = 0; i <= 4; ++i)
                    text += "baguaLevelupStatus_" + std::to_string(i) + " = status " + std::to_string(i) + "\n";
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
    }

    /// Nine slots: trigram i at level `levels[i]`, the centre at `centre`; margin 2, maximum 10.
    static Ref<ZevBaGuaYinYangInitResp> State(int32_t firstLevel, int32_t centre)
    {
        auto resp = MakeRef<ZevBaGuaYinYangInitResp>();
        for (int32_t type = 0; type < 9; ++type)
        {
            auto item = MakeRef<ZevBaGuaItem>();
            item->type = type;
            // Slot 8 is the centre and slot 0 the trigram under test; slots 1 to 7 stay at level
            // 1. State(2, 1) gives slot 0 level 2 with a bonus of 1.5 * 2 = 3 and a next bonus of
            // 4.5.
            item->level = type == 8 ? centre : (type == 0 ? firstLevel : 1);
            item->nextLevel = item->level + 1;
            item->exp = 30;
            item->needExp = 120;
            item->addVal = 1.5 * item->level;
            item->nextAddVal = 1.5 * (item->level + 1);
            resp->items.Add(item);
        }
        // One potion per kind, so a listing that mixes the kinds shows up as an extra name.
        for (const auto& [name, kind] : {std::pair{"item_p0", 0}, std::pair{"item_p1", 1}})
        {
            auto y = MakeRef<ZevBaGuaYaoShui>();
            y->name = Text(name);
            y->type = kind;
            y->exp = 40;
            resp->yaoshuis.Add(y);
        }
        resp->maxLevel = 10;
        // With this margin, a centre at level 1 puts a trigram's limit at level 1 + 2 = 3.
        resp->BaGuaOverYinYangLevel = 2;
        return resp;
    }

    // Writes the count through the client's package update; a count of 0 stands for a potion that
    // is not held.
    void Hold(const char* item, int32_t count)
    {
        auto i = MakeRef<ZevPackageItemInfo>();
        i->itemId = Text(item);
        i->count = count;
        ZevUpdatePackageItem(*facade, i);
    }

    // Shows the board and answers its opening request if one is pending. The result may be null,
    // so callers assert it before use.
    Board* OpenBoard(int32_t firstLevel = 1, int32_t centre = 1)
    {
        Board* b = Show<Board>("ui_win_baguayinyang");
        if (b && server->Open("initYybgFoster"))
            server->Reply<ZevBaGuaYinYangInitResp>("initYybgFoster", State(firstLevel, centre));
        Settle();
        return b;
    }

    // A reply carries a whole board state, not just the changed slot. The centre stays at level 1
    // here, and a refusal carries a state too, which lets a test check that it is ignored.
    static Ref<ZevBaGuaLevelUpResp> Reply(int32_t status, int32_t firstLevel)
    {
        auto r = MakeRef<ZevBaGuaLevelUpResp>();
        r->status = status;
        r->baguaResp = State(firstLevel, 1);
        return r;
    }

    // Gives every cached general the same fight value, skipping empty entries, so that ZevTopFight
    // changes between two readings.
    void SetFight(int32_t fight)
    {
        for (const auto& g : facade->State().wuJCache->wuJiangs)
            if (g)
                g->fight = fight;
    }

    static std::string TextOf(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }
    int LevelUps() const
    {
        // Adds up the three level-up requests, so a test can tell whether a click sent one without
        // depending on which. The counts run on through a test; compare a reading before with one
        // after.
        return server->Count("yybgLevelup") + server->Count("yybgAutoLevelOnce") + server->Count("yybgAutoLevelup");
    }
};

// Opens with slot 0 at level 2 to tell it from the other slots at level 1, then moves to the
// centre with the change-over button.
TEST_F(BaGuaWindowTest, TheOpeningSelectsTheFirstSlotAndShowsItsDetailAndItsKindsPotions)
{
    Hold("item_p0", 3);
    Board* b = OpenBoard(2, 1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(controller->currentWindow, "ui_win_baguayinyang");
    // The values follow from State(2, 1): level 2 gives 1.5 * 2 = 3, shown as a percentage for a
    // trigram, and 30 of 120 experience fills 0.25 of the icon, which a float holds exactly.
    EXPECT_EQ(TextOf(b->curLevel), "Lv.2");
    EXPECT_EQ(TextOf(b->exp), "30/120");
    EXPECT_EQ(TextOf(b->fromAddVal), "3%");
    EXPECT_EQ(b->expIcon->fillAmount(), 0.25f);
    ASSERT_EQ(b->hexagramList.size(), 9u);
    EXPECT_EQ(b->hexagramList[8]->index, 8);
    // Null and inactive rows are skipped, so the names compared are those of the rows on show.
    std::vector<std::string> potions;
    for (const auto& row : b->yaoShuiList->ZevItems())
        if (row && row->activeSelf())
            potions.push_back(row->GetComponent<ZevBaGuaYaoShuiPropItem>()->ZevValue()->name.str());
    EXPECT_EQ(potions, std::vector<std::string>{"item_p0"});
    // The centre lists its own potions, shows its bonus plain and always offers the level-ups.
    b->OnChangeOverBtnZevClick(Variant());
    EXPECT_EQ(b->curBaGuaItem->type, 8);
    EXPECT_EQ(TextOf(b->fromAddVal), "1.5");
    EXPECT_TRUE(b->levelUpOnceBtn->activeSelf());
    EXPECT_FALSE(b->changeoverBtn->activeSelf());
}

// Runs the level-up button through each refusal and two accepted cases, with a fresh board per
// case.
TEST_F(BaGuaWindowTest, TheClientRefusesInItsOrderAndTheChangeOverStartsAtTheMargin)
{
    // Each refusing row breaks one rule. With the centre at 1 the limit is 3: level 4 is refused,
    // while level 3 is still sent although the change-over button already shows. The maximum row
    // sets the centre to 9, giving a limit of 11, so level 10 meets the maximum and not the
    // margin.
    const struct
    {
        const char* name;
        int32_t level, centre;
        bool potion;
        const char* toast; // empty: sent
        bool changeOver;
    } cases[] = {
        {"no potion of either kind", 1, 1, false, "status 4", false},
        {"above centre plus margin", 4, 1, true, "status 3", true},
        {"at centre plus margin", 3, 1, true, "", true},
        {"at the maximum", 10, 9, true, "status 2", false},
        {"below", 2, 1, true, "", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The potion held is of kind 1 while slot 0 lists kind 0, so the accepted rows also show
        // that a potion of the other kind gets past the "status 4" refusal.
        Hold("item_p1", c.potion ? 1 : 0);
        Board* b = OpenBoard(c.level, c.centre);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->changeoverBtn->activeSelf(), c.changeOver);
        EXPECT_EQ(b->levelUpOnceBtn->activeSelf(), !c.changeOver);
        toasts.clear();
        const int before = LevelUps();
        b->OnLevelUpOneBtnZevClick(Variant());
        // An empty toast text starts with the terminating zero, which marks a row whose click must
        // send exactly one request.
        EXPECT_EQ(LevelUps() - before, c.toast[0] ? 0 : 1);
        EXPECT_EQ(toasts, c.toast[0] ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        // Clears the request an accepted row left unanswered, so that it is not pending in the
        // next case.
        while (server->Open("yybgAutoLevelOnce"))
            server->Drop("yybgAutoLevelOnce");
        b->OnCloseBtnZevClick(Variant());
        Settle();
    }
}

// Sends one potion request per case on the same board, so the levels and fight values of one row
// are the starting point of the next.
TEST_F(BaGuaWindowTest, RepliesByStatusRefreshOrToastAndTheRiseShowsOnlyWhenTheFightGrew)
{
    Hold("item_p0", 5);
    Board* b = OpenBoard(1, 1);
    ASSERT_NE(b, nullptr);
    // Holding the reference keeps the object alive, so the later identity check cannot match a new
    // object at a reused address.
    const Ref<ZevBaGuaItem> selected = b->curBaGuaItem;
    // The fight runs 100, 500, 500, 900, 900, so the first row grows by a change and the second
    // does not. The third grows as well but has status 0 and shows no rise. The last reply carries
    // level 7, yet the board must stay at 3.
    const struct
    {
        const char* name;
        int32_t status;
        int32_t newLevel;
        int32_t fightAfter;
        const char* toast;
        bool success, rise;
        int32_t shownLevel;
    } cases[] = {
        {"risen, fight grew", 1, 2, 500, "", true, true, 2},
        {"risen, fight same", 1, 3, 500, "", true, false, 3},
        {"experience only", 0, 3, 900, "status 0", false, false, 3},
        {"refused by the server", 3, 7, 900, "status 3", false, false, 3},
    };
    SetFight(100);
    // The success panel's player replays its own animation from the start.
    ASSERT_TRUE(b->skeleton);
    std::vector<std::string> started;
    // Logs each animation start, so a single "animation" entry proves a replay, which the panel's
    // visibility alone would not.
    b->skeleton->AddHandler(SkeletonPlayer::Event::Start,
                            [&started](const SkeletonTrackEntry& e) { started.push_back(e.animationName); });
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        toasts.clear();
        started.clear();
        // Hides what an earlier case may have left visible, so a panel seen afterwards was shown
        // by this reply.
        b->levelUpSuccess->SetActive(false);
        b->fightAddPanel->SetActive(false);
        const int64_t before = ZevTopFight(*facade);
        b->OnYaoShuiZevClick(b->myResp->yaoshuis[0]);
        ASSERT_TRUE(server->Open("yybgLevelup"));
        const auto* req = Request<ZevBaGuaLevelUpReq>("yybgLevelup");
        EXPECT_EQ(req->id, 0);
        EXPECT_EQ(req->yaoshuiName, "item_p0");
        // The fight changes while the request is pending, so a rise can be seen only by comparing
        // a value from before the reply with one from after it.
        SetFight(c.fightAfter);
        const int64_t after = ZevTopFight(*facade);
        server->Reply<ZevBaGuaLevelUpResp>("yybgLevelup", Reply(c.status, c.newLevel));
        StepFrames(2);
        EXPECT_EQ(toasts, c.toast[0] ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        EXPECT_EQ(b->levelUpSuccess->activeSelf(), c.success);
        EXPECT_EQ(started, c.success ? std::vector<std::string>{"animation"} : std::vector<std::string>{});
        EXPECT_EQ(b->fightAddPanel->activeSelf(), c.rise);
        EXPECT_EQ(b->curBaGuaItem, selected); // the same slot object, with the new values
        EXPECT_EQ(b->curBaGuaItem->level, c.shownLevel);
        EXPECT_EQ(TextOf(b->curLevel), "Lv." + std::to_string(c.shownLevel));
        if (c.rise)
        {
            // The expected number comes from two ZevTopFight readings, since the top fight need
            // not equal the value given to a single general.
            EXPECT_EQ(TextOf(b->fightAdd), "+" + std::to_string(after - before));
            StepFrames(40); // over one second of real time it rises and hides
            EXPECT_FALSE(b->fightAddPanel->activeSelf());
        }
    }
}

// No potion is held here, which is the state in which a row offers its get button. The handler is
// called directly with the first potion.
TEST_F(BaGuaWindowTest, AnEmptyPotionRowsGetButtonOpensTheDropGuideWithItsName)
{
    Board* b = OpenBoard();
    ASSERT_NE(b, nullptr);
    b->ZevZevOnYaoShuiAdd(b->myResp->yaoshuis[0]);
    Settle();
    ASSERT_FALSE(requested.empty());
    EXPECT_EQ(requested.back(), "ui_win_dropguide");
    RecordingWindow* guide = Window<RecordingWindow>(GuideStandIn);
    ASSERT_NE(guide, nullptr);
    // Stops the test before the two index reads below if fewer parameters arrived.
    ASSERT_GE(guide->receivedPars.Count(), 2u);
    EXPECT_EQ(guide->receivedPars[0].AsString(), "item_p0");
    EXPECT_EQ(guide->receivedPars[1].AsInt(), 0);
}
} // namespace
} // namespace zev::testing
