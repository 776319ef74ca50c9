/*
 * Presents one unlocked feature and can open that feature's window. The unlock record taken from
 * the parameters in ZevDoInitShow decides the later steps: ZevDoAfterEnable binds the shade tap if
 * the record is there, or starts a coroutine that goes back if it is not. The go button looks the
 * record's id up in the table again to find which window to open and how.
 */
#include "city/services/playerlevelupunlock_zev_ui_manager.h"

#include "city/city_hooks.h"
#include "city/services/player_level_up_common.h"
#include "city/services/playerlevelup_zev_ui_manager.h"
#include "city/services/services_widgets.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/routine.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/messages/main_data.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

namespace zev
{
using levelup::BindShadeClick;
using levelup::LoadIcon;
using levelup::TrimmedCell;
using services::LabelAt;
using services::SpriteAt;
using Tbl = playerlevelupunlockZevUIManager::PlayerLevelUpTbl;

void playerlevelupunlockZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    desc = LabelAt(gameObject(), 0);
    icon = SpriteAt(gameObject(), 0);
    // The effect is optional: with no container, an empty list or a dead first entry, fx is not
    // set here.
    if (const auto* effects = gameObject().GetComponent<UI3DFxContainer>(); effects && !effects->ui3dFx.empty())
        if (auto* effect = effects->ui3dFx[0].Get())
            fx = Handle<Component>(*effect);
}

void playerlevelupunlockZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    ReportLevelUpToSdk();
    // Missing or empty parameters give null, which also replaces a record kept from an earlier
    // showing.
    unlockInfo = pars && pars.Count() > 0 ? pars[0].AsShared<ZevLevelUpUnlock>() : nullptr;
    if (!unlockInfo)
    {
        // Nothing to present: the popup goes back instead of waiting half open.
        LogWarning("playerlevelupunlockZevUIManager: opened without a ZevLevelUpUnlock; going back");
        // The opening still has to finish, because GoBackWhenSettled waits for that before it goes
        // back.
        if (onFinished)
            onFinished();
        return;
    }
    const Ref<IResTable> table = ResTableContainer::GetTable(Text(Tbl::TableName));
    const Text key = unlockInfo->unlockId;
    // Without the table the name and icon cells are empty texts. With "Arena" as desc the label
    // reads "开启了 Arena 功能！".
    const Text name = table ? table->Get(key, Text(Tbl::Desc)) : Text("");
    SetText(desc, Format("开启了 {0} 功能！", {name}));
    // onFinished is handed on to LoadIcon, so it must not be called here as well.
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
        // No controller counts as settled, so the wait does not hang when there is none.
        const UIController* controller = UIController::instance();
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
    const std::string windowName = TrimmedCell(table, unlockInfo->unlockId, Tbl::WindowName);
    // A blank windowName marks a feature with no window to go to; the button then does nothing.
    if (windowName.empty())
        return;
    // Only a trimmed cell of exactly "1" turns a flag on; "0" and blank cells leave it off.
    const bool above = TrimmedCell(table, unlockInfo->unlockId, Tbl::ShowWindow) == "1";
    const bool before3D = TrimmedCell(table, unlockInfo->unlockId, Tbl::Before3d) == "1";
    UIController* controller = UIController::instance();
    const Handle<GameObject> sender = controller ? Handle<GameObject>(controller->gameObject()) : Handle<GameObject>();
    // A row with showwindow "1" and before3d "1" calls ZevShowWindow with before3D true; a row
    // with "0" and a blank calls ZevChangeWindow with false.
    if (above)
        ZevShowWindow(sender, Text(windowName), Pars::New(), before3D, nullptr);
    else
        ZevChangeWindow(sender, Text(windowName), Pars::New(), before3D, nullptr);
}

ZEV_REGISTER_TYPE(playerlevelupunlockZevUIManager)
    .Base<UIManager>()
    .Handler("OnStretchZevClick", &playerlevelupunlockZevUIManager::OnStretchZevClick)
    .Handler("OnGotoZevClick", &playerlevelupunlockZevUIManager::OnGotoZevClick);
} // namespace zev
