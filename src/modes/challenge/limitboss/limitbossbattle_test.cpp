// The boss battle screen from its packed template: the enemy main boss bound to the boss panel (a boss of the
// player's side is not), its blood after hits, hits ignored while the screen is put away, the rage bar's
// threshold, the automatic-release switch the opener may forbid, and the end by the start request or a skip.

#include "battle/combat/battle_end_info.h"
#include "battle/view/screens/screens_testing.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/state/state_hooks.h"
#include "modes/challenge/limitboss/limitbossbattle_zev_ui_manager.h"
#include "protocol/messages/battle.h"

#include "engine/type_registry.h"

#include <gtest/gtest.h>

namespace zev
{
ZEV_REGISTER_TYPE(ScreensRecordingWindow).Base<UIManager>();
} // namespace zev

namespace zev::testing
{
namespace
{
using Screen = limitbossbattleZevUIManager;
// Units made with this flag count as main bosses. The guard below gets 1 instead and must not be
// bound.
constexpr int32_t MainBossFlag = 2;

// Wraps a default-built request in a Variant. Its fields can stay unset because EndWindowOf picks
// the window by the request's type alone.
template <class T> Variant Msg()
{
    return Variant::Shared(MakeRef<T>());
}

// Drives the real screen through the message bus: Announce brings a unit in, Hit and End send what
// a fight would send, and toasts gathers the floating texts that the screen shows.
class LimitBossBattleTest : public ScreensTest
{
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        mappedPaths["ui_win_limitbossbattle"] = "Sources/Product/UI/LimitBoss/ui_win_limitbossbattle.prefab";
        WriteWindows("BossEnds", {"limitbossbattleend", "legionbossbattleend"}, true);
        StateHooks::showFloat = [this](const Text& text, float, float) { toasts.push_back(text.str()); };
    }

    /// home → a → the boss screen, as the launcher leaves it.
    Screen* OpenScreen(bool mayAutoRelease)
    {
        Open("a", {});
        // The parameters are no units, an empty level and the release permission. ZevDoInitShow
        // reads the permission at index 2, so the order matters.
        Open("limitbossbattle", UIManager::Pars{Variant(VariantList{}), Variant::Shared(MakeRef<LevelInfo>()),
                                                Variant(mayAutoRelease)});
        return Window<Screen>();
    }
    // Brings the unit down to lifeLeft and announces the loss. The loss is taken before SetLife,
    // from the life the unit had before the hit: 4000 down to 1000 sends 3000. The screen reads
    // only the unit from the list and computes the fill from that unit's own life.
    void Hit(Soldier& unit, int64_t lifeLeft)
    {
        const int64_t lost = unit.fightData->life - lifeLeft;
        unit.SetLife(lifeLeft);
        bus->Broadcast(MsgDef::Notify_DecreaseBlood,
                       Variant(VariantList{Variant(Handle<Soldier>(unit)), Variant(0), Variant(static_cast<int32_t>(lost))}));
    }
    // Ends the battle with a record of the given start request and waits until the windows have
    // settled, so the caller can check the current window at once.
    void End(const Variant& request, bool skipped)
    {
        auto end = std::make_shared<BattleEndInfo>();
        end->info = request;
        end->bSkip = skipped;
        bus->Broadcast(MsgDef::Notify_BattleEnd, Variant::Shared(end));
        Settle();
    }
    std::vector<std::string> toasts;
};
} // namespace

// The player's own main boss comes first and the guard second, so a screen that bound either of
// them would fail before the real boss appears. The fills follow the boss's life: 1000 of 4000
// gives 0.25. The last hit leaves 500, which would show 0.125 if an inactive screen still reacted.
TEST_F(LimitBossBattleTest, TheEnemyMainBossIsBoundAndItsBloodFollowsHitsWhileTheScreenIsOut)
{
    Screen* screen = OpenScreen(true);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->bossXue);
    Soldier& ownBoss = MakeUnit(CampType::Red, 1000, {}, MainBossFlag, "own_boss");
    Announce(ownBoss);
    EXPECT_FALSE(screen->bossSoldier);
    Soldier& boss = MakeUnit(CampType::Black, 4000, {}, MainBossFlag, "wujiang_lvbu");
    boss.fightData->totalLife = 4000;
    Soldier& guard = MakeUnit(CampType::Black, 500, {}, 1, "guard");
    Announce(guard);
    EXPECT_FALSE(screen->bossSoldier);
    Announce(boss);
    ASSERT_EQ(screen->bossSoldier.Get(), &boss);
    EXPECT_FLOAT_EQ(screen->bossXue->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(screen->bossNuqi->fillAmount(), 0.0f);

    Hit(boss, 1000);
    EXPECT_FLOAT_EQ(screen->bossXue->fillAmount(), 0.25f);
    // A hit on another unit is broadcast on the same message, so the bar must compare the unit and
    // not just redraw for the guard.
    Hit(guard, 100);
    EXPECT_FLOAT_EQ(screen->bossXue->fillAmount(), 0.25f);
    screen->gameObject().SetActive(false);
    Hit(boss, 500);
    EXPECT_FLOAT_EQ(screen->bossXue->fillAmount(), 0.25f);
}

TEST_F(LimitBossBattleTest, TheRageBarMovesOnlyForAChangeOfTwoHundredthsOrMore)
{
    const struct
    {
        // The bar holds at 0.50 for a rate of 0.51, a change of 0.01, and takes 0.53, a change of
        // 0.03. The third case shows that a fall counts like a rise.
        float shown, rate, next;
    } cases[] = {{0.50f, 0.51f, 0.50f}, {0.50f, 0.53f, 0.53f}, {0.53f, 0.50f, 0.50f}, {0.0f, 1.0f, 1.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.rate);
        EXPECT_FLOAT_EQ(Screen::ZevNextRage(c.shown, c.rate), c.next);
    }
}

TEST_F(LimitBossBattleTest, AForbiddenSwitchIgnoresTheStoredChoiceAndKeepsItUntouched)
{
    // The stored choice is on, so the "autobtn" look below can only come from the opener's
    // refusal.
    LocalPlayerData::SetBool(Screen::autoReleaseKey, true);
    Screen* screen = OpenScreen(false);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->autoLabel->text(), "autobtn");
    screen->OnautoReleaseZevClick(Variant());
    EXPECT_EQ(toasts, std::vector<std::string>{"autoreleasethreestar"});
    // The fallback is false, so a removed key would fail here just as a changed one would.
    EXPECT_TRUE(LocalPlayerData::GetBool(Screen::autoReleaseKey, false));
}

TEST_F(LimitBossBattleTest, TheSwitchFlipsTheStoredChoiceWhenAllowed)
{
    LocalPlayerData::SetBool(Screen::autoReleaseKey, true);
    Screen* screen = OpenScreen(true);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->autoLabel->text(), "beAutoBtn");
    screen->OnautoReleaseZevClick(Variant());
    // The fallback is true this time, so the test passes only if false was really stored.
    EXPECT_FALSE(LocalPlayerData::GetBool(Screen::autoReleaseKey, true));
    EXPECT_EQ(screen->autoLabel->text(), "autobtn");
}

TEST_F(LimitBossBattleTest, TheEndWindowFollowsTheStartRequestAndASkipGoesBackTwo)
{
    // A request of neither boss opens no end window, which leaves the battle screen itself
    // current. The skipped case carries the limited boss's request on purpose: the skip has to win
    // over the window that request would choose.
    const struct
    {
        const char* what;
        Variant request;
        bool skipped;
        const char* window;
    } cases[] = {
        {"limited boss", Msg<ZevStartLimitBossReq>(), false, "ui_win_limitbossbattleend"},
        {"legion boss", Msg<ZevStartLegionBossReq>(), false, "ui_win_legionbossbattleend"},
        {"another request", Msg<ZevStartMoWangReq>(), false, "ui_win_limitbossbattle"},
        {"skipped", Msg<ZevStartLimitBossReq>(), true, "ui_win_home"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case starts again from the home window, so the stack is home, a, boss screen, and
        // two steps back from the boss screen land on home.
        controller->uiManager->ZevReturnHome(Handle<GameObject>(controller->uiManager->gameObject()), {});
        Settle();
        ASSERT_NE(OpenScreen(true), nullptr);
        // The count runs on through the cases, so only the difference is compared. A skip adds one
        // recycle message, an ordinary end adds none from this screen.
        const int32_t before = recycles;
        End(c.request, c.skipped);
        EXPECT_EQ(Current(), c.window);
        EXPECT_EQ(recycles, before + (c.skipped ? 1 : 0));
        // The limited boss's own end window is its test's business; the legion's is a recording stand-in here.
        if (std::string(c.window) == "ui_win_legionbossbattleend")
        {
            const UIManager::Pars pars = RecordedPars();
            ASSERT_EQ(pars.Count(), 2u);
            EXPECT_TRUE(pars[0].AsShared<BattleEndInfo>());
        }
    }
}
} // namespace zev::testing
