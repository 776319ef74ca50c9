/*
 * Runs the level-up popup from request to close. Showing it asks for the level-up figures; the
 * reply reports the level to the SDK, fills the labels and starts a coroutine that takes the
 * window back after two seconds. A tap on the shade goes back earlier. The closed flag links the
 * tap with the guarded timer: whichever sets it first goes back, and the other stops.
 */
#include "city/services/playerlevelup_zev_ui_manager.h"

#include "api/city/player_services_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/services/player_level_up_common.h"
#include "city/services/playerlevelupunlock_zev_ui_manager.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/weak.h"
#include "engine/routine.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "ui/effects/skeleton_replay.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
using levelup::BindShadeClick;
using levelup::LoadIcon;
using levelup::TrimmedCell;
using services::LabelAt;
using services::ObjectAt;
using services::SpriteAt;
using Tbl = playerlevelupunlockZevUIManager::PlayerLevelUpTbl;

// Needs a cached player record: without one, or without an SDK helper, nothing is reported. The
// unlock popup calls this too, as soon as it starts to show.
void ReportLevelUpToSdk()
{
    GenSDKHelper* sdk = GenSDKHelper::instance();
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!sdk || !facade->ZevPlayerInfo())
        return;
    const ZevPlayerInfo& p = *facade->ZevPlayerInfo();
    sdk->levelUp(SdkRole{facade->ZevServerDbName(), facade->ZevServerName(), sdk->userId, p.playerId, p.nickName},
                 p.Level, p.VipLevel);
}

void playerlevelupZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    GameObject& self = gameObject();
    // The order here is the order of the template's label list: position 0 is nowLevel, 6 is gold,
    // 9 is unlockTitle. Moving an entry without changing the template puts figures in the wrong
    // labels.
    Handle<ui::Label>* labels[] = {&nowLevel,         &nowPower, &nowWujiangLevel, &nextLevel, &nextPower,
                                   &nextWujiangLevel, &gold,     &silver,          &power,     &unlockTitle};
    for (std::size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = LabelAt(self, i);
    unlockIcon = SpriteAt(self, 0);
    unlock = ObjectAt(self, 0);
    uiFx = ObjectAt(self, 1);
}

void playerlevelupZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    // Cleared for each showing; a flag left set by an earlier one would make the shade tap do
    // nothing.
    closed = false;
    resTable = ResTableContainer::GetTable(Text(Tbl::TableName));
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // The callback uses the raw window pointer and may run after this method has returned, hence
    // WhileAlive around it.
    ZevgetPlayerLevelUp(*facade,
                        WhileAlive(*this,
                                   [this, onFinished](const Ref<ZevPlayerLevelUpInfo>& x)
                                   {
                                       if (!x)
                                           return;
                                       ReportLevelUpToSdk();
                                       Bind(*x);
                                       if (ZevHttpWrapper* f = kit::Facade())
                                           f->ZevUpdateCache(nullptr, nullptr);
                                       // Called last, so the opening goes on with the labels
                                       // already filled.
                                       if (onFinished)
                                           onFinished();
                                   }),
                        nullptr);
}

void playerlevelupZevUIManager::Bind(const ZevPlayerLevelUpInfo& x)
{
    const ZevHttpWrapper* facade = kit::Facade();
    const int32_t now = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->power : 0;
    // The reply holds the level reached and the power gained, so the old figures are worked out
    // backwards. With level 11, powerReward 200 and a cached power of 5000, the popup shows levels
    // 10 and 11, and power 4800 and 5000.
    SetText(nowLevel, std::to_string(x.level - 1));
    SetText(nowWujiangLevel, std::to_string(x.level - 1));
    SetText(nextLevel, std::to_string(x.level));
    SetText(nextWujiangLevel, std::to_string(x.level));
    SetText(nowPower, std::to_string(now - x.powerReward));
    SetText(nextPower, std::to_string(now));
    SetText(gold, "x" + std::to_string(x.yuanbaoReward));
    SetText(silver, "x" + std::to_string(x.yinbiReward));
    SetText(power, "x" + std::to_string(x.powerReward));

    myUnlock = x.unlocks.IsNullOrEmpty() ? nullptr : x.unlocks[0];
    const Text key = myUnlock ? myUnlock->unlockId : Text();
    const std::string iconName = myUnlock ? TrimmedCell(resTable, key, Tbl::Icon) : std::string();
    // No unlock at all and an unlock with a blank icon cell end up alike: the block is hidden, but
    // the timed close still starts.
    if (iconName.empty())
    {
        SetActive(unlock, false);
        StartRoutine("TimedClose", TimedClose(Handle<playerlevelupZevUIManager>(*this), false));
        return;
    }
    SetActive(unlock, true);
    LoadIcon(unlockIcon, resTable->Get(key, Text(Tbl::Atlas)), Text(iconName), nullptr);
    SetText(unlockTitle, kit::LocFormat("playerinfoUnclock", resTable->Get(key, Text(Tbl::Desc))));
    StartRoutine("TimedClose", TimedClose(Handle<playerlevelupZevUIManager>(*this), true));
}

void playerlevelupZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    if (GameObject* holder = uiFx.Get())
        if (SkeletonPlayer* player = holder->GetComponentInChildren<SkeletonPlayer>())
            SkeletonReplay::For(*player).playAnimation(false);
}

void playerlevelupZevUIManager::ZevDoAfterEnable()
{
    BindShadeClick(*this, [](UIManager& w, const Variant& sender)
                   { static_cast<playerlevelupZevUIManager&>(w).OncloseZevClick(sender); });
}

void playerlevelupZevUIManager::OncloseZevClick(const Variant&)
{
    // A second tap, or one after the guarded timer has fired, ends here.
    if (closed)
        return;
    closed = true;
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void playerlevelupZevUIManager::ZevCloseWindow(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Static, with a handle instead of this, because the window may be gone when the wait ends; the
// handle is resolved only after it.
Routine playerlevelupZevUIManager::TimedClose(Handle<playerlevelupZevUIManager> self, bool guarded)
{
    co_await WaitSeconds(2);
    playerlevelupZevUIManager* window = self.Get();
    if (!window || !window->isActiveAndEnabled())
        co_return;
    if (guarded)
    {
        // A tap after 1 s has set closed, so the timer stops here at 2 s. With no tap the timer
        // sets it, and a later tap is ignored.
        if (window->closed)
            co_return;
        window->closed = true;
    }
    window->ZevReturnBack(Handle<GameObject>(window->gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(playerlevelupZevUIManager)
    .Base<UIManager>()
    .Handler("OncloseZevClick", &playerlevelupZevUIManager::OncloseZevClick)
    .Handler("ZevCloseWindow", &playerlevelupZevUIManager::ZevCloseWindow);
} // namespace zev
