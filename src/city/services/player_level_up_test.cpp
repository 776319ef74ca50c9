/*
 * Drives the level-up popup and the unlock popup against a scripted server. Most cases go through
 * one helper, which broadcasts the bus message, waits for "getPlayerLevelUp", answers it and hands
 * back the popup that opened. The cases then compare labels, step frames past the timed close, and
 * look at the controller's current window to see where control ended up. The unlock popup is
 * opened directly with its parameter instead.
 */
#include "city/services/playerlevelup_zev_ui_manager.h"
#include "city/services/playerlevelupunlock_zev_ui_manager.h"
#include "city/services/services_testing.h"
#include "city/services/zev_player_level_up_behaviour.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/startup.h"

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
class LevelUpTest : public ServicesWindowsTest
{
protected:
    void SetUp() override
    {
        ServicesWindowsTest::SetUp();
        // The component must exist before any broadcast, because it is what turns the bus message
        // into the request.
        engine.CreateObject("levelup").AddComponent<ZevPlayerLevelUpBehaviour>();
        // "ui_win_a" lies under the popups, so one close too many or too few shows up in
        // `currentWindow`.
        controller->ShowWindow(Current(), Text("ui_win_a"), UIManager::Pars::New(), true, nullptr);
        Settle();
    }

    /// Bus 122, then the reply of a level-up to 10 with power 50 after a reward of 10.
    playerlevelupZevUIManager* LevelUp(std::vector<const char*> unlocks)
    {
        if (auto* bus = MsgCenter::instance())
            bus->Broadcast(MsgDef::Notify_Player_LevelUp);
        // The request does not have to be open as soon as the broadcast returns, so frames run
        // until it is; the reply below needs an open request.
        EXPECT_TRUE(engine.RunUntil([this] { return server->Open("getPlayerLevelUp") != nullptr; }, DefaultFrameBound));
        auto ext = MakeRef<ZevPlayerLevelupInfoExt>();
        ext->levelupInfo = MakeRef<ZevPlayerLevelUpInfo>();
        ext->levelupInfo->level = 10;
        ext->levelupInfo->powerReward = 10;
        ext->levelupInfo->yuanbaoReward = 100;
        ext->levelupInfo->yinbiReward = 2000;
        for (const char* id : unlocks)
        {
            auto unlock = MakeRef<ZevLevelUpUnlock>();
            unlock->unlockId = Text(id);
            ext->levelupInfo->unlocks.Add(unlock);
        }
        ext->playerInfo = MakeRef<ZevPlayerInfo>();
        ext->playerInfo->Level = 10;
        // With powerReward 10 the popup is expected to derive the old power as 50 - 10 = 40, and
        // the old level as 10 - 1 = 9.
        ext->playerInfo->power = 50;
        server->Reply<ZevPlayerLevelupInfoExt>("getPlayerLevelUp", ext);
        Settle();
        if (server->Open("updataCache"))
            server->Reply<UpdataCacheResp>("updataCache", MakeRef<UpdataCacheResp>());
        return Window<playerlevelupZevUIManager>("ui_win_playerlevelup");
    }

    static std::string Shown(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }
};
} // namespace

TEST_F(LevelUpTest, APopupShowsTheOldAndNewFiguresAndTheRewards)
{
    playerlevelupZevUIManager* popup = LevelUp({});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(controller->currentWindow, "ui_win_playerlevelup");
    const std::vector<std::string> got = {Shown(popup->nowLevel),
                                          Shown(popup->nextLevel),
                                          Shown(popup->nowWujiangLevel),
                                          Shown(popup->nextWujiangLevel),
                                          Shown(popup->nowPower),
                                          Shown(popup->nextPower),
                                          Shown(popup->gold),
                                          Shown(popup->silver),
                                          Shown(popup->power)};
    // The level pair and the generals' cap pair share the values 9 and 10, so swapping those two
    // pairs would go unnoticed here; swapping old with new would not.
    EXPECT_EQ(got, (std::vector<std::string>{"9", "10", "9", "10", "40", "50", "x100", "x2000", "x10"}));
    EXPECT_FALSE(popup->unlock->activeSelf());
    EXPECT_EQ(server->Count("updataCache"), 1);
}

TEST_F(LevelUpTest, OnlyTheFirstUnlockShowsAndOneWithoutAnIconShowsNone)
{
    struct Case
    {
        std::vector<const char*> unlocks;
        bool shown;
    };
    // In the second case "u_icon" could be shown but stands second, so a popup that searched on
    // for a usable unlock would fail.
    const Case cases[] = {{{"u_icon", "u_inert"}, true}, {{"u_noicon", "u_icon"}, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.unlocks[0]);
        playerlevelupZevUIManager* popup = LevelUp(c.unlocks);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->unlock->activeSelf(), c.shown);
        if (c.shown)
        {
            EXPECT_EQ(popup->unlockIcon->spriteName, "ui_com_anniu1");
            EXPECT_EQ(Shown(popup->unlockTitle), "Arena unlocked");
        }
        // 70 frames cover the 2 s only while a frame lasts at least 2/70 s, about 29 ms; a shorter
        // test frame needs a higher count.
        StepFrames(70); // the 2 s close
        Settle();
        EXPECT_EQ(controller->currentWindow, "ui_win_a");
    }
}

TEST_F(LevelUpTest, ATapAndTheTimedCloseGoBackOnlyOnce)
{
    for (const bool withUnlock : {true, false})
    {
        SCOPED_TRACE(withUnlock);
        playerlevelupZevUIManager* popup =
            LevelUp(withUnlock ? std::vector<const char*>{"u_icon"} : std::vector<const char*>{});
        ASSERT_NE(popup, nullptr);
        // The first tap may destroy the popup, so the second goes through a handle that is tested
        // first; the raw pointer could dangle by then.
        Handle<playerlevelupZevUIManager> held(*popup);
        held->OncloseZevClick(Variant());
        if (held)
            held->OncloseZevClick(Variant());
        // Waiting out the timer matters: a second go-back from it would also leave "ui_win_a", and
        // the check below would catch that.
        StepFrames(90); // the 2 s close falls after the tap
        Settle();
        EXPECT_EQ(controller->currentWindow, "ui_win_a");
    }
}

TEST_F(LevelUpTest, AFailedRequestLeavesNoInputBlocked)
{
    // The broadcast is repeated here because LevelUp() would answer the request with success.
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(MsgDef::Notify_Player_LevelUp);
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("getPlayerLevelUp") != nullptr; }, DefaultFrameBound));
    server->Fail("getPlayerLevelUp", "down");
    // That is 1200 frames. The checks after it cover the input blocker, the controller's opening
    // flag and the window underneath, since a failed request must release all three.
    StepFrames(30 * 40); // past the window manager's opening time-out
    EXPECT_FALSE(colliderUp);
    EXPECT_FALSE(controller->isShowingWindow);
    EXPECT_EQ(controller->currentWindow, "ui_win_a");
}

TEST_F(LevelUpTest, TheUnlockPopupsGoButtonOpensTheRowsWindowOrNothing)
{
    struct Case
    {
        const char* id;
        const char* opened; // null: inert
    };
    const Case cases[] = {{"u_icon", "ui_win_a"}, {"u_inert", nullptr}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        auto unlock = MakeRef<ZevLevelUpUnlock>();
        unlock->unlockId = Text(c.id);
        auto pars = UIManager::Pars::New();
        // The popup reads its unlock from parameter 0, so this must be the first value added.
        pars.Add(Variant::Shared(unlock));
        auto* popup = Open<playerlevelupunlockZevUIManager>("ui_win_playerlevelupunlock", pars);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->desc->text(), std::string("开启了 ") + (c.opened ? "Arena" : "Shop") + " 功能！");
        // Opening the popup may itself have been recorded, so the list is emptied to leave only
        // what the go button requests.
        requested.clear();
        popup->OnGotoZevClick(Variant());
        Settle();
        if (c.opened)
            EXPECT_EQ(requested, (std::vector<std::string>{c.opened}));
        else
            EXPECT_TRUE(requested.empty());
        controller->ReturnBack(Current(), nullptr);
        Settle();
        // After a go there are two windows above the base, the popup and the one it opened, so a
        // second return is needed before the next case starts.
        if (c.opened)
        {
            controller->ReturnBack(Current(), nullptr);
            Settle();
        }
    }
}

TEST_F(LevelUpTest, TheUnlockPopupOpenedWithoutAnUnlockGoesBack)
{
    // The returned pointer is ignored on purpose: with no unlock the popup is expected to close
    // itself, so only the window left behind is checked.
    Open<playerlevelupunlockZevUIManager>("ui_win_playerlevelupunlock");
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_a");
}
} // namespace zev::testing
