/*
 * Shared flow of the boss battle screens. Each override runs the base screen's step first and then
 * adds its own; activating and deactivating switch the start message's subscription on and off,
 * and derived screens supply the reactions.
 */
#include "modes/boss_battle_screen.h"

#include "battle/units/soldier.h"
#include "core/msg_center.h"
#include "engine/game_object.h"
#include "modes/pve_battle_kit.h"

namespace zev
{
void BossBattleScreen::ZevDoEnable()
{
    BattleBaseZevUIManager::ZevDoEnable();
    bossSoldier = {};
}

void BossBattleScreen::ZevDoActive()
{
    BattleBaseZevUIManager::ZevDoActive();
    FollowStart(true);
}

void BossBattleScreen::ZevDeActive()
{
    BattleBaseZevUIManager::ZevDeActive();
    FollowStart(false);
}

void BossBattleScreen::ZevBattleEnd(const Variant& msg)
{
    BattleBaseZevUIManager::ZevBattleEnd(msg);
    // Without a battle record no end window is asked for, though the base has already handled the
    // end.
    if (!info)
        return;
    if (const char* window = EndWindow())
        ShowEnd(window, Pars{InfoValue(), HurtRecordsValue()});
}

void BossBattleScreen::ZevDecreaseBlood(const Variant& msg)
{
    if (!gameObject().activeInHierarchy())
        return;
    BattleBaseZevUIManager::ZevDecreaseBlood(msg);
    // Called after the base, so an override sees the hit already handled there.
    OnHitShown(msg);
}

void BossBattleScreen::OnHitShown(const Variant&) {}

void BossBattleScreen::OnautoReleaseZevClick(const Variant&)
{
    pvebattle::ToggleAutoRelease(*this, &BossBattleScreen::ShowReleaseFx);
}

void BossBattleScreen::FollowStart(bool on)
{
    pvebattle::FollowStart(followingStart, on, MsgAction(*this, &BossBattleScreen::OnLevelStart));
}
} // namespace zev
