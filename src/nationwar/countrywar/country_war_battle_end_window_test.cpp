// The battle end and strike result windows from their packed templates: win or lose panel, the fought team's
// generals, the reward row and the force lost, and the ways out.

#include "battle/view/end/zev_battle_end_item_list.h"
#include "battle/view/end/zev_battle_end_wu_jiang_list.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "nationwar/countrywar/country_war_fight_testing.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "ui/popups/zev_received_item_scroll_list.h"
#include "ui/ui_testing.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using CountryWarEnd = CountryWarBattleEndZevUIManager;

// Counts recycle broadcasts; it sits at namespace scope so that the plain function below can reach
// it.
int recycled = 0;
void OnRecycle(const Variant&)
{
    ++recycled;
}

// Builds a battle reply by hand. A rewardCount of 0 or less leaves the reward null, which stands
// for a battle without one; a rewardCount of 2 gives a single item_box entry with count 2, not two
// entries.
Ref<CountryWarBattleEndResp> EndReply(bool isWin, int32_t myLose, int32_t enemyLose, int32_t rewardCount)
{
    auto r = MakeRef<CountryWarBattleEndResp>();
    r->isWin = isWin;
    r->myLoseForce = myLose;
    r->enemyLoseForce = enemyLose;
    if (rewardCount > 0)
    {
        r->reward = MakeRef<ZevRewardItem>();
        r->reward->itemName = Text("item_box");
        r->reward->count = rewardCount;
    }
    return r;
}

// Puts one known general in the facade's cache, so that a window given this name can build a row
// while an unknown name finds nothing.
class CountryWarBattleEndTest : public CountryWarFightTest
{
protected:
    void SetUp() override
    {
        CountryWarFightTest::SetUp();
        auto general = MakeRef<WuJiangBase>();
        general->name = Text("wujiang_guanyu");
        general->star = 4;
        general->level = 27;
        general->breakLevel = 2;
        general->isAwake = true;
        // The window looks generals up by name, so the key has to equal general->name.
        facade->State().wuJCache->wuJiangDict.TryAdd(general->name, general);
    }

    /// Opens the end window three levels up (home, a, b, c) as the battle screen does.
    CountryWarEnd* OpenEnd(const Ref<CountryWarBattleEndResp>& reply, std::initializer_list<const char*> names)
    {
        // Two windows below the end window give its three-level return room to land on home: home,
        // a, b, end.
        for (const char* w : {"ui_win_a", "ui_win_b"})
        {
            controller->ShowWindow(Current(), Text(w), {}, false, nullptr);
            Settle();
        }
        VariantList texts;
        for (const char* n : names)
            texts.emplace_back(std::string(n));
        UIManager::Pars pars = UIManager::Pars::New();
        // The order is the one ZevDoInitShow reads: hurt records, general names, reply.
        pars.Add(Variant(VariantList{}));
        pars.Add(Variant(std::move(texts)));
        pars.Add(Variant::Shared(reply));
        controller->ShowWindow(Current(), Text("ui_win_CountryWarBattleEnd"), pars, false, nullptr);
        Settle();
        return Window<CountryWarEnd>("ui_win_CountryWarBattleEnd");
    }
};

// Runs a win without losses, a win with a loss on one side and a defeat through the same window.
// One force lost on either side is enough to show both figures, so the second case expects "lost
// 0" next to "slain 1". The first case leaves the labels unwritten and expects an empty text.
TEST_F(CountryWarBattleEndTest, PanelsRewardAndLostForceFollowTheReply)
{
    struct Case
    {
        bool isWin;
        int32_t myLose, enemyLose, reward;
        bool damageShown;
        const char* mine;
    };
    const Case cases[] = {
        {true, 0, 0, 1, false, ""}, {true, 0, 1, 0, true, "lost 0"}, {false, 30, 12, 2, true, "lost 30"}};
    for (const Case& c : cases)
    {
        CountryWarEnd* w = OpenEnd(EndReply(c.isWin, c.myLose, c.enemyLose, c.reward), {"wujiang_guanyu"});
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->m_WinWindow->activeSelf(), c.isWin);
        EXPECT_EQ(w->m_LoseWindow->activeSelf(), !c.isWin);
        EXPECT_EQ(w->m_DamageRoot->activeSelf(), c.damageShown) << c.myLose << "/" << c.enemyLose;
        EXPECT_EQ(TextOf(w->m_SelfDamageInfo), c.mine);
        if (c.damageShown)
        {
            EXPECT_EQ(TextOf(w->m_EnemyDamageInfo), "slain " + std::to_string(c.enemyLose));
        }
        const auto drops = w->m_RewardList->dataValues;
        // The reply carries at most one reward, so the list holds one entry or none, whatever the
        // count.
        ASSERT_EQ(drops.Count(), c.reward > 0 ? 1u : 0u);
        if (c.reward > 0)
        {
            EXPECT_EQ(drops[0]->name, "item_box");
            EXPECT_EQ(drops[0]->count, c.reward);
        }
        // Also brings the next case back to the home window, on which OpenEnd builds its stack.
        w->OnStretchZevClick(Variant());
        Settle();
        EXPECT_EQ(controller->currentWindow, "ui_win_home") << "continue unwinds three levels";
    }
}

// Three names go in and one row comes out: the empty name and the one missing from the cache are
// dropped without leaving a gap. Old and new level are both 27, as the window copies the cached
// level into both.
TEST_F(CountryWarBattleEndTest, GeneralRowsKeepTheirLevelAndSkipEmptyOrUnknownNames)
{
    CountryWarEnd* w = OpenEnd(EndReply(false, 0, 0, 0), {"wujiang_guanyu", "", "wujiang_nobody"});
    ASSERT_NE(w, nullptr);
    const auto rows = w->m_WuJiangList->dataValues;
    ASSERT_EQ(rows.Count(), 1u);
    EXPECT_EQ(rows[0]->name, "wujiang_guanyu");
    EXPECT_EQ(rows[0]->oldLevel, 27);
    EXPECT_EQ(rows[0]->newLevel, 27);
    EXPECT_EQ(rows[0]->star, 4);
    EXPECT_EQ(rows[0]->breakLevel, 2);
    EXPECT_TRUE(rows[0]->isAwake);
    // ZevLoadValue does not set expAdd, so this is the row's initial value.
    EXPECT_EQ(rows[0]->expAdd, 0);
}

// Covers the broadcast sent by ZevDeActive. The name list is empty here, so the window also has to
// open without a general to show.
TEST_F(CountryWarBattleEndTest, LeavingRecyclesTheBattle)
{
    // The counter outlives a single test, so it starts again from zero.
    recycled = 0;
    MsgCenter::instance()->Subscribe(SysMsgDef::Notify_Battle_Recyle, MsgAction(&OnRecycle));
    CountryWarEnd* w = OpenEnd(EndReply(true, 1, 1, 1), {});
    ASSERT_NE(w, nullptr);
    w->OnStretchZevClick(Variant());
    Settle();
    // Exactly one: a second broadcast for the same exit would fail here.
    EXPECT_EQ(recycled, 1);
}

// The strike window gets a CountryWarAttackResp as its one parameter, with the battle reply inside
// battleInfo. Unlike the end window it writes both figures when they are 0, so the first case
// expects "lost 0" and "slain 0".
TEST_F(CountryWarBattleEndTest, TheStrikeResultShowsBothLossesEvenAtZeroAndItsReward)
{
    struct Case
    {
        bool isWin;
        int32_t myLose, enemyLose, reward;
        const char *title, *mine, *theirs;
    };
    const Case cases[] = {{true, 0, 0, 1, "countryWar_strikeWin", "lost 0", "slain 0"},
                          {false, 25, 3, 0, "countryWar_strikeDefeat", "lost 25", "slain 3"}};
    for (const Case& c : cases)
    {
        auto reply = MakeRef<CountryWarAttackResp>();
        reply->battleInfo = EndReply(c.isWin, c.myLose, c.enemyLose, c.reward);
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(reply));
        controller->ShowWindow(Current(), Text("ui_win_CountryWarStrikeResult"), pars, false, nullptr);
        Settle();
        auto* w = Window<CountryWarStrikeResultZevUIManager>("ui_win_CountryWarStrikeResult");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(TextOf(w->m_ResultTitle), c.title);
        EXPECT_EQ(TextOf(w->m_SelfDamageInfo), c.mine);
        EXPECT_EQ(TextOf(w->m_EnemyDamageInfo), c.theirs);
        EXPECT_EQ(w->m_RewardList->dataValues.Count(), c.reward > 0 ? 1u : 0u);
        // The window was opened straight from home, and the confirm button has to lead back there.
        w->OnSureBtnZevClick(Variant());
        Settle();
        EXPECT_EQ(controller->currentWindow, "ui_win_home");
    }
}
} // namespace
} // namespace zev::testing
