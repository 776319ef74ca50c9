/*
 * Turns a level-up message into a popup, reports the level to the platform SDK and offers a way to
 * a newly unlocked feature. ZevPlayerLevelUpBehaviour listens on the message bus and opens the
 * level-up popup through the current window. That popup requests the rewards, fills its labels in
 * Bind and closes on a click or after two seconds. The unlock popup gets its ZevLevelUpUnlock as a
 * parameter and can lead on to the window named in the table. Both popups read icons and texts
 * from the same resource table.
 */
#include "city/services/player_level_up.h"

#include "api/player_services_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/services/services_widgets.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/log.h"
#include "engine/routine.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/skeleton_replay.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

#include <string>

namespace zev
{
using services::LabelAt;
using services::ObjectAt;
using services::SetShown;
using services::SpriteAt;
using Tbl = playerlevelupunlockZevUIManager::PlayerLevelUpTbl;

namespace
{
// A missing table and a blank cell both give an empty string, so callers have one case to test. A
// cell holding " ui_win_a\r\n" gives "ui_win_a".
std::string TrimmedCell(const Ref<IResTable>& table, const Text& key, const char* column)
{
    if (!table)
        return {};
    const std::string cell = table->Get(key, Text(column)).str();
    const auto first = cell.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = cell.find_last_not_of(" \t\r\n");
    return cell.substr(first, last - first + 1);
}

// Sets the icon once its atlas is in memory, at the image's own size; `then` runs after.
void LoadIcon(Handle<ui::Sprite> sprite, const Text& atlas, const Text& icon, std::function<void()> then)
{
    ZevAtlasHelper::ZevBindSprite(sprite.Get(), atlas, icon, true);
    if (then)
        then();
}

void SetLabel(const Handle<ui::Label>& label, std::string text)
{
    if (ui::Label* l = label.Get())
        l->SetText(std::move(text));
}

// The shade outlives single windows, so a click can arrive when the window is gone; the handle
// drops it. The close argument is a plain function pointer, so the lambdas passed in capture
// nothing and cast the window back to the type that bound itself.
void BindShadeClick(UIManager& window, void (*close)(UIManager&, const Variant&))
{
    ZevShadow* shadow = ZevShadow::instance();
    if (!shadow)
        return;
    Handle<UIManager> self(window);
    shadow->BindBackgroundClickAction(
        [self, close](Handle<GameObject> sender)
        {
            if (UIManager* w = self.Get())
                close(*w, Variant(sender));
        });
}
} // namespace

// Reports the level and VIP level that the facade holds at the moment of the call, not values from
// a reply. Without an SDK, a facade or player info it does nothing.
void ReportLevelUpToSdk()
{
    GenSDKHelper* sdk = GenSDKHelper::instance();
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!sdk || !facade || !facade->ZevPlayerInfo())
        return;
    const ZevPlayerInfo& p = *facade->ZevPlayerInfo();
    sdk->levelUp(SdkRole{facade->ZevserverDbName, facade->ZevserverName, sdk->userId, p.playerId, p.nickName}, p.Level,
                 p.VipLevel);
}

// The service.

void ZevPlayerLevelUpBehaviour::AfterAwake()
{
    if (auto* bus = MsgCenter::instance())
        bus->Subscribe(MsgDef::Notify_Player_LevelUp,
                       MsgAction(Handle<ZevPlayerLevelUpBehaviour>(*this), &ZevPlayerLevelUpBehaviour::levelup));
}

void ZevPlayerLevelUpBehaviour::OnDestroy()
{
    // The action is built again from the same object and method as in AfterAwake. The two must be
    // changed together, or the subscription made there would not be the one removed here.
    if (auto* bus = MsgCenter::instance())
        bus->Unsubscribe(MsgDef::Notify_Player_LevelUp,
                         MsgAction(Handle<ZevPlayerLevelUpBehaviour>(*this), &ZevPlayerLevelUpBehaviour::levelup));
}

// The popup can be opened only through a window. With no current window the event is logged and
// dropped, and no popup follows later.
void ZevPlayerLevelUpBehaviour::levelup(const Variant& obj)
{
    UIController* controller = UIController::instance();
    UIManager* current = controller ? controller->uiManager.Get() : nullptr;
    if (!current)
    {
        LogWarning("ZevPlayerLevelUpBehaviour: no current window; the level-up popup is not shown");
        return;
    }
    current->ZevShowWindow(obj.AsHandle<GameObject>(), Text("ui_win_playerlevelup"), UIManager::Pars::New(), true,
                           nullptr);
}

// The level-up popup.

void playerlevelupZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    GameObject& self = gameObject();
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
    // Cleared at each opening, since a window shown a second time would otherwise still count as
    // closed and ignore its close click.
    closed = false;
    resTable = ResTableContainer::GetTable(Text(Tbl::TableName));
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    Handle<playerlevelupZevUIManager> self(*this);
    ZevgetPlayerLevelUp(
        *facade,
        [self, onFinished](const Ref<ZevPlayerLevelUpInfo>& x)
        {
            // The reply can come after the window is gone, so the handle is resolved here and not
            // when the request is sent. onFinished runs after Bind, so the opening completes with
            // the labels already filled.
            playerlevelupZevUIManager* window = self.Get();
            if (!window || !x)
                return;
            ReportLevelUpToSdk();
            window->Bind(*x);
            if (ZevHttpWrapper* f = ZevHttpWrapper::instance())
                f->ZevUpdateCache(nullptr, nullptr);
            if (onFinished)
                onFinished();
        },
        nullptr);
}

// The old values are worked back from the new ones: a reply with level 31 shows 30 and 31, and a
// cached power of 120 with a reward of 20 shows 100 and 120. The power comes from the cached
// player info as it stands before the cache update that follows.
void playerlevelupZevUIManager::Bind(const ZevPlayerLevelUpInfo& x)
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    const int32_t now = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->power : 0;
    SetLabel(nowLevel, std::to_string(x.level - 1));
    SetLabel(nowWujiangLevel, std::to_string(x.level - 1));
    SetLabel(nextLevel, std::to_string(x.level));
    SetLabel(nextWujiangLevel, std::to_string(x.level));
    SetLabel(nowPower, std::to_string(now - x.powerReward));
    SetLabel(nextPower, std::to_string(now));
    SetLabel(gold, "x" + std::to_string(x.yuanbaoReward));
    SetLabel(silver, "x" + std::to_string(x.yinbiReward));
    SetLabel(power, "x" + std::to_string(x.powerReward));

    Handle<playerlevelupZevUIManager> self(*this);
    // Only the first unlock is presented. The icon name ends up empty when there is no unlock, no
    // table or a blank cell, and then the unlock part is hidden.
    myUnlock = x.unlocks.IsNullOrEmpty() ? nullptr : x.unlocks[0];
    const Text key = myUnlock ? myUnlock->unlockId : Text();
    const std::string iconName = myUnlock ? TrimmedCell(resTable, key, Tbl::Icon) : std::string();
    if (iconName.empty())
    {
        SetShown(unlock, false);
        StartRoutine("TimedClose", TimedClose(self, false));
        return;
    }
    SetShown(unlock, true);
    // A non-empty icon name proves that resTable exists, because TrimmedCell gives an empty string
    // without a table. That is why no null check is needed here.
    LoadIcon(unlockIcon, resTable->Get(key, Text(Tbl::Atlas)), Text(iconName), nullptr);
    SetLabel(unlockTitle, CityLocFormat("playerinfoUnclock", resTable->Get(key, Text(Tbl::Desc))).str());
    StartRoutine("TimedClose", TimedClose(self, true));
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
    if (closed)
        return;
    closed = true;
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void playerlevelupZevUIManager::ZevCloseWindow(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

Routine playerlevelupZevUIManager::TimedClose(Handle<playerlevelupZevUIManager> self, bool guarded)
{
    // The window may be destroyed or hidden during the two seconds, so the handle is resolved
    // after the wait. A window that is no longer active is not sent back.
    co_await WaitSeconds(2);
    playerlevelupZevUIManager* window = self.Get();
    if (!window || !window->isActiveAndEnabled())
        co_return;
    // A guarded timer shares the closed flag with OncloseZevClick: whichever comes first sets it,
    // and the other then does nothing.
    if (guarded)
    {
        if (window->closed)
            co_return;
        window->closed = true;
    }
    window->ZevReturnBack(Handle<GameObject>(window->gameObject()), nullptr);
}

// The unlock popup.

void playerlevelupunlockZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    desc = LabelAt(gameObject(), 0);
    icon = SpriteAt(gameObject(), 0);
    if (const auto* effects = gameObject().GetComponent<UI3DFxContainer>(); effects && !effects->ui3dFx.empty())
        if (auto* effect = effects->ui3dFx[0].Get())
            fx = Handle<Component>(*effect);
}

void playerlevelupunlockZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    ReportLevelUpToSdk();
    unlockInfo = pars && pars.Count() > 0 ? pars[0].AsShared<ZevLevelUpUnlock>() : nullptr;
    if (!unlockInfo)
    {
        // Nothing to present: the popup goes back instead of waiting half open.
        LogWarning("playerlevelupunlockZevUIManager: opened without a ZevLevelUpUnlock; going back");
        // The opening is completed even with nothing to present; ZevDoAfterEnable then finds
        // unlockInfo null and starts the routine that goes back.
        if (onFinished)
            onFinished();
        return;
    }
    const Ref<IResTable> table = ResTableContainer::GetTable(Text(Tbl::TableName));
    const Text key = unlockInfo->unlockId;
    // A missing table gives an empty name, atlas and icon, but the popup still opens, as LoadIcon
    // runs onFinished in either case.
    const Text name = table ? table->Get(key, Text(Tbl::Desc)) : Text("");
    SetLabel(desc, Format("开启了 {0} 功能！", {name}));
    LoadIcon(icon, table ? table->Get(key, Text(Tbl::Atlas)) : Text(""),
             table ? table->Get(key, Text(Tbl::Icon)) : Text(""), std::move(onFinished));
}

void playerlevelupunlockZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    PlayFxOnce(fx.Get());
}

void playerlevelupunlockZevUIManager::ZevDoAfterEnable()
{
    // No shade click is bound in this case, because the window is about to go back by itself.
    if (!unlockInfo)
    {
        StartRoutine("GoBack", GoBackWhenSettled(Handle<playerlevelupunlockZevUIManager>(*this)));
        return;
    }
    BindShadeClick(*this, [](UIManager& w, const Variant& sender)
                   { static_cast<playerlevelupunlockZevUIManager&>(w).OnStretchZevClick(sender); });
}

Routine playerlevelupunlockZevUIManager::GoBackWhenSettled(Handle<playerlevelupunlockZevUIManager> self)
{
    // A window cannot go back while its own opening is still in progress.
    auto settled = []
    {
        const UIController* controller = UIController::instance();
        // A missing controller counts as settled; otherwise the wait would not end without one.
        return !controller || !controller->isShowingWindow;
    };
    co_await WaitUntil(settled);
    if (playerlevelupunlockZevUIManager* window = self.Get())
        window->ZevReturnBack(Handle<GameObject>(window->gameObject()), nullptr);
}

void playerlevelupunlockZevUIManager::OnStretchZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void playerlevelupunlockZevUIManager::OnGotoZevClick(const Variant&)
{
    if (!unlockInfo)
        return;
    const Ref<IResTable> table = ResTableContainer::GetTable(Text(Tbl::TableName));
    // An empty name also covers a missing table. The popup then stays open and the click has no
    // effect.
    const std::string windowName = TrimmedCell(table, unlockInfo->unlockId, Tbl::WindowName);
    if (windowName.empty())
        return;
    // A flag is set when its trimmed cell is exactly "1"; a blank cell or "0" means no. Cells "1"
    // and "0" lead to ZevShowWindow with before3D false, while "0" and "1" lead to ZevChangeWindow
    // with before3D true.
    const bool above = TrimmedCell(table, unlockInfo->unlockId, Tbl::ShowWindow) == "1";
    const bool before3D = TrimmedCell(table, unlockInfo->unlockId, Tbl::Before3d) == "1";
    UIController* controller = UIController::instance();
    const Handle<GameObject> sender = controller ? Handle<GameObject>(controller->gameObject()) : Handle<GameObject>();
    if (above)
        ZevShowWindow(sender, Text(windowName), Pars::New(), before3D, nullptr);
    else
        ZevChangeWindow(sender, Text(windowName), Pars::New(), before3D, nullptr);
}

// The service registers no click handlers, since it is driven by the message bus.
ZEV_REGISTER_TYPE(ZevPlayerLevelUpBehaviour);
ZEV_REGISTER_TYPE(playerlevelupZevUIManager)
    .Base<UIManager>()
    .Handler("OncloseZevClick", &playerlevelupZevUIManager::OncloseZevClick)
    .Handler("ZevCloseWindow", &playerlevelupZevUIManager::ZevCloseWindow);
ZEV_REGISTER_TYPE(playerlevelupunlockZevUIManager)
    .Base<UIManager>()
    .Handler("OnStretchZevClick", &playerlevelupunlockZevUIManager::OnStretchZevClick)
    .Handler("OnGotoZevClick", &playerlevelupunlockZevUIManager::OnGotoZevClick);
} // namespace zev
