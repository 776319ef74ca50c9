// The city defence battle screen's auto-cast switch and ba-gua cells, and its end window's report of the kills,
// its display of the reply, the defeat and a failed report.

#include "battle/combat/battle_end_info.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "modes/challenge/bagua/battle_ba_gua_buff_prop.h"
#include "modes/challenge/citydefence/citydefence_testing.h"
#include "modes/challenge/citydefence/shouchengbattle_zev_ui_manager.h"
#include "modes/challenge/citydefence/shouchengbattleend_zev_ui_manager.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "ui/effects/ui3d_fx.h"

#include <gtest/gtest.h>
#include <memory>

namespace zev::testing
{
namespace
{
using Screen = shouchengbattleZevUIManager;
using ShouchengBattleEnd = shouchengbattleendZevUIManager;

// Supplies the texts and tables the two windows read, and helpers that open them with their
// parameters in the expected order.
class ShouchengBattleTest : public CityDefenceTest
{
protected:
    void SetUp() override
    {
        CityDefenceTest::SetUp();
        // The texts come from memory as "key = value" lines. The expected "kills 10" and the toast
        // "three stars first" in the tests below are built from these two entries.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string text = "battleend_addNum = kills {0}\nautoreleasethreestar = three stars first\n";
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
        // Each table is given by columns, so the entries at one position form a row: id 8 is
        // "YinYang" with "all +{0}". The percent sign belongs to the content text, which is why
        // one cell shows it and the other does not.
        const auto root = MakeRoot({{"yybagua",
                                     {{"id", {"1", "8"}},
                                      {"name", {"Dui", "YinYang"}},
                                      {"content", {"defence +{0}%", "all +{0}"}},
                                      {"attributeName", {"defence", "all"}},
                                      {"icon", {"icon_dui", "icon_yinyang"}}}},
                                    {"actor", {{"key", {"wujiang_a", "wujiang_b"}}, {"title", {"Guan Yu", "Zhang Fei"}}}}});
        UseTableRoot(root);
    }
    void TearDown() override
    {
        // The tables go before the base fixture is torn down, the reverse of the order in SetUp.
        DropTables();
        CityDefenceTest::TearDown();
    }

    Screen* OpenScreen(bool permission, const Ref<LevelInfo>& level = MakeRef<LevelInfo>())
    {
        // The order is units, level, permission. The unit list stays empty because these tests
        // look at the switch and the cells, not at a fight.
        Screen* s = Show<Screen>("ui_win_shouchengbattle",
                                 UIManager::Pars{Variant(VariantList{}), Variant::Shared(level), Variant(permission)});
        Settle();
        return s;
    }

    // Returns without settling: the window has sent its report by then and waits for the answer,
    // so the caller must reply or fail the request before it calls Settle.
    ShouchengBattleEnd* OpenEnd(std::vector<int32_t> kills, bool isWin = true)
    {
        auto result = std::make_shared<BattleEndInfo>();
        result->isWin = isWin;
        for (int32_t k : kills)
        {
            PlayerInfoOnBattleEnd p;
            p.killCnt = k;
            result->playerInfo.push_back(p);
        }
        return Show<ShouchengBattleEnd>("ui_win_shouchengbattleend",
                                        UIManager::Pars{Variant::Shared(result), Variant()});
    }

    // ATK, HP and the prices stay at their defaults, as the end window's checks read just the name
    // and the level.
    static Ref<ShouChengwujiangInfo> General(const char* name, int32_t lv)
    {
        auto g = MakeRef<ShouChengwujiangInfo>();
        g->nickName = Text(name);
        g->Lv = lv;
        return g;
    }
    static std::string TextOf(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }
};

TEST_F(ShouchengBattleTest, WithoutPermissionTheSwitchShowsOffAndAClickOnlyToasts)
{
    // The stored preference is on, so the off picture expected below can come only from the
    // missing permission.
    LocalPlayerData::SetBool(Screen::autoReleaseKey, true);
    Screen* s = OpenScreen(false);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->autoReleaseBtn->activeSelf());
    EXPECT_EQ(s->autoReleaseTex->spriteName, "ui_com_ziti_zdzd");
    s->OnautoReleaseZevClick(Variant());
    EXPECT_EQ(toasts, std::vector<std::string>{"three stars first"});
    // The fallback is false, so reading true proves that the stored value is still there.
    EXPECT_TRUE(LocalPlayerData::GetBool(Screen::autoReleaseKey, false)); // untouched
}

// "ui_com_ziti_gjz" is the picture while auto-cast is on and "ui_com_ziti_zdzd" while it is off.
// One click has to change both the picture and the stored value, without a toast.
TEST_F(ShouchengBattleTest, WithPermissionTheSharedPreferenceIsAppliedAndAClickInvertsAndStoresIt)
{
    LocalPlayerData::SetBool(Screen::autoReleaseKey, true);
    Screen* s = OpenScreen(true);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->autoReleaseTex->spriteName, "ui_com_ziti_gjz");
    EXPECT_FALSE(s->canRealeaseFx->isPlaying);
    s->OnautoReleaseZevClick(Variant());
    EXPECT_EQ(s->autoReleaseTex->spriteName, "ui_com_ziti_zdzd");
    // The fallback is true here, so false can come only from a stored value, not from a missing
    // key.
    EXPECT_FALSE(LocalPlayerData::GetBool(Screen::autoReleaseKey, true));
    EXPECT_TRUE(toasts.empty());
}

TEST_F(ShouchengBattleTest, TheBaGuaCellsShowEachSidesAttributesAndHideTheRest)
{
    auto level = MakeRef<LevelInfo>();
    // Ids 1 and 8 fill cells 0 and 1: the cell follows the order in the list, while the id selects
    // the table row.
    for (const auto& [id, value] : {std::pair{1, 2.5f}, std::pair{8, 30.0f}})
    {
        auto a = MakeRef<RandomAttribute>();
        a->id = id;
        a->attribute = value;
        level->bgyyIds.Add(a);
    }
    Screen* s = OpenScreen(true, level);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->myBuffList.size(), 2u);
    ASSERT_EQ(s->enemyBuffList.size(), 2u);
    auto* first = s->myBuffList[0]->GetComponent<battleBaGuaBuffProp>();
    auto* second = s->myBuffList[1]->GetComponent<battleBaGuaBuffProp>();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(s->myBuffList[0]->activeSelf());
    EXPECT_EQ(TextOf(first->name), "Dui");
    // 2.5 keeps its decimal, while 30.0 appears as "30" in the second cell.
    EXPECT_EQ(TextOf(first->attributeDes), "defence +2.5%");
    EXPECT_EQ(TextOf(first->attributeName), "defence");
    EXPECT_EQ(first->sprite->spriteName, "icon_dui");
    EXPECT_EQ(TextOf(second->attributeDes), "all +30");
    // The level has no attributes for the enemy side, so both of its cells must be hidden.
    for (const auto& cell : s->enemyBuffList)
        EXPECT_FALSE(cell->activeSelf());
    // The detail shows while pressed, above the windows, and hides on release.
    EXPECT_FALSE(first->detailPanel->gameObject().activeSelf());
    first->OnPress(true);
    EXPECT_TRUE(first->detailPanel->gameObject().activeSelf());
    EXPECT_GT(first->depth, 0);
    EXPECT_EQ(first->detailPanel->depth, first->depth);
    first->OnPress(false);
    EXPECT_FALSE(first->detailPanel->gameObject().activeSelf());
    // A cell marked as null ignores the press, even though it was filled with a real attribute
    // above.
    second->isNull = true;
    second->OnPress(true);
    EXPECT_FALSE(second->detailPanel->gameObject().activeSelf());
}

// RequestOf is static and needs no window, so the cases call it directly.
TEST_F(ShouchengBattleTest, TheEndSendsTheFirstThreeEntriesKillsWithZeroForThoseMissing)
{
    const struct
    {
        std::vector<int32_t> kills;
        // With {3, 0, 5, 9} the fourth entry is dropped, with {7, 2} the third kill count becomes
        // 0, and an empty list sends three zeros. The 0 in the middle of {3, 0, 5} must keep its
        // place and not be skipped.
        int32_t k1, k2, k3;
    } cases[] = {{{3, 0, 5}, 3, 0, 5}, {{3, 0, 5, 9}, 3, 0, 5}, {{7, 2}, 7, 2, 0}, {{}, 0, 0, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kills.size());
        BattleEndInfo result;
        result.isWin = true;
        for (int32_t k : c.kills)
        {
            PlayerInfoOnBattleEnd p;
            p.killCnt = k;
            result.playerInfo.push_back(p);
        }
        const auto req = ShouchengBattleEnd::RequestOf(result);
        EXPECT_TRUE(req->isWin);
        EXPECT_EQ(req->kill1, c.k1);
        EXPECT_EQ(req->kill2, c.k2);
        EXPECT_EQ(req->kill3, c.k3);
    }
}

TEST_F(ShouchengBattleTest, AWonEndShowsTheRepliesKillsAndSilverAndHidesAMissingThirdGeneral)
{
    ShouchengBattleEnd* e = OpenEnd({3, 0, 5});
    ASSERT_NE(e, nullptr);
    const auto* req = Request<ShouchengBattleEndReq>("defenceCityFightEnd");
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->kill3, 5);
    // The reply's kills 10, 20 and 30 differ on purpose from the reported 3, 0 and 5, so the
    // labels reveal which of the two they show.
    auto res = MakeRef<ShouchengBattleEndResp>();
    res->isWin = true;
    res->silver = 4321;
    res->zhanshaOne = 10;
    res->zhanshaTwo = 20;
    res->zhanshaThree = 30;
    res->guanQiaWuJiangList.Add(General("wujiang_a", 25));
    res->guanQiaWuJiangList.Add(General("wujiang_b", 7));
    server->Reply<ShouchengBattleEndResp>("defenceCityFightEnd", res);
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_shouchengbattleend");
    EXPECT_TRUE(e->win->activeSelf());
    EXPECT_FALSE(e->fail->activeSelf());
    EXPECT_EQ(TextOf(e->silver), "4321");
    EXPECT_EQ(TextOf(e->names[0]), "Guan Yu");
    EXPECT_EQ(TextOf(e->levels[0]), "Lv 25");
    EXPECT_EQ(TextOf(e->shadis[0]), "kills 10"); // the reply's, not the sent ones
    EXPECT_EQ(TextOf(e->shadis[1]), "kills 20");
    // The reply has a third kill count but just two generals. The list of generals decides, so the
    // third name is hidden.
    EXPECT_FALSE(e->names[2]->gameObject().activeSelf());
}

// Both passes open the window with a lost result. They differ in whether the server answers the
// report or fails it, and the window must end up the same and become the current one in both.
TEST_F(ShouchengBattleTest, ADefeatOrAFailedReportShowsOnlyTheFailPanelAndTheOpeningCompletes)
{
    for (const bool failed : {false, true})
    {
        SCOPED_TRACE(failed ? "failed report" : "defeat");
        ShouchengBattleEnd* e = OpenEnd({1, 1, 1}, false);
        ASSERT_NE(e, nullptr);
        // A marker: if the winning display were filled in, this text would be replaced.
        e->names[0]->SetText("untouched");
        if (failed)
            server->Fail("defenceCityFightEnd", "down");
        else
        {
            auto res = MakeRef<ShouchengBattleEndResp>();
            res->silver = 99;
            server->Reply<ShouchengBattleEndResp>("defenceCityFightEnd", res);
        }
        Settle();
        EXPECT_EQ(controller->currentWindow, "ui_win_shouchengbattleend");
        EXPECT_FALSE(e->win->activeSelf());
        EXPECT_FALSE(e->center->activeSelf());
        EXPECT_TRUE(e->fail->activeSelf());
        EXPECT_TRUE(e->sureBtn->activeSelf());
        EXPECT_EQ(TextOf(e->names[0]), "untouched");
        // The window has to be closed before the next pass, which opens it again and expects a new
        // report.
        e->ZevReturnBack(Handle<GameObject>(e->gameObject()), nullptr);
        Settle();
    }
}
} // namespace
} // namespace zev::testing
