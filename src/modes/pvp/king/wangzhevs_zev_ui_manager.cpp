#include "modes/pvp/king/wangzhevs_zev_ui_manager.h"

#include "api/generals/generals_api.h"
#include "api/modes/king_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/zev_battle_loading.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "generals/recruit/zev_wiseskill_des_panel_offset.h"
#include "modes/close_on_shade_click.h"
#include "modes/pvp/king/wangzhe_opp_battle.h"
#include "modes/pvp/king/wangzhe_zev_ui_manager.h"
#include "modes/pvp/king/wangzheopp_zev_ui_manager.h"
#include "modes/pvp/king/zev_wang_zhe_base_window.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/shared_records.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zev
{
namespace
{
ZevHttpWrapper* Facade()
{
    return ZevHttpWrapper::instance();
}

List<Ref<WuJiangBase>> OwnGenerals()
{
    const ZevHttpWrapper* facade = Facade();
    return facade ? ZevGetAllWuJiangs(*facade) : List<Ref<WuJiangBase>>::New();
}

std::vector<Handle<UI3DFX>> Effects(const GameObject& root)
{
    std::vector<Handle<UI3DFX>> out;
    if (const auto* effects = root.GetComponent<UI3DFxContainer>())
        out = effects->ui3dFx;
    out.resize(std::max<size_t>(out.size(), 3));
    return out;
}

void OpenDetail(UIManager& window, const Ref<ZevWangZheOpp>& opp)
{
    if (!opp)
        return;
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant::Shared(wangzhe::DetailOf(*opp)));
    window.ZevShowWindow(Handle<GameObject>(window.gameObject()), Text("ui_win_wangzheoppformation"), pars, false,
                         nullptr);
}

/// Both boards of a king match: the opponent read only with stored powers, the player's own editable.
void BindBoards(ZevWangZheBaseWindow* oppBoard, ZevWangZheBaseWindow* myBoard, const Ref<ZevWangZheOpp>& opp,
                const Ref<ZevWangZhePB>& info, std::function<void()> onRefresh)
{
    if (oppBoard && opp)
        oppBoard->ZevBindValue(opp->formations, opp->wuJiangs, nullptr, opp->rank, true);
    if (myBoard && info)
        myBoard->ZevBindValue(info->formations, OwnGenerals(), std::move(onRefresh), -1, false);
}
} // namespace

void wangzhevsZevUIManager::ZevInitOther()
{
    const GameObject& root = gameObject();
    oppName = pvp::LabelAt(root, 0);
    oppWindow = pvp::Ensure<ZevWangZheBaseWindow>(pvp::ObjectAt(root, 0));
    myWindow = pvp::Ensure<ZevWangZheBaseWindow>(pvp::ObjectAt(root, 1));
    const auto effects = Effects(root);
    fx = effects[0];
    vsFx1 = effects[1];
    vsFx2 = effects[2];
}

void wangzhevsZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    info = pars.Count() > 0 ? pars[0].AsShared<ZevWangZhePB>() : nullptr;
    if (!info)
        info = MakeRef<ZevWangZhePB>();
    opp = pars.Count() > 1 ? pars[1].AsShared<ZevWangZheOpp>() : nullptr;
    backLevel = pars.Count() > 2 && pars[2].kind() == Variant::Kind::Int ? static_cast<int32_t>(pars[2].AsInt()) : 1;
    ZevLoadValue();
    if (onFinished)
        onFinished();
}

void wangzhevsZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    StopRoutine("ShowFx");
    StartRoutine("ShowFx", ShowFx(fx, vsFx1, vsFx2));
}

void wangzhevsZevUIManager::ZevLoadValue()
{
    if (!opp)
        return;
    SetText(oppName, pvp::LocFormat("TongTianOppFormationTitle", {FormatArg(opp->nickName)}).str());
    BindBoards(oppWindow.Get(), myWindow.Get(), opp, info, Weak(*this, &wangzhevsZevUIManager::ZevLoadValue));
}

void wangzhevsZevUIManager::OnOppDetailZevClick(const Variant&)
{
    OpenDetail(*this, opp);
}

void wangzhevsZevUIManager::OnFightBtnZevClick(const Variant&)
{
    const bool changed = myWindow && myWindow->ZevFormationChanged();
    wangzhe::StartBattle(*this, opp, info, changed, backLevel, &levelInfos);
}

void wangzhevsZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(wangzhevsZevUIManager)
    .Base<UIManager>()
    .Handler("OnOppDetailZevClick", &wangzhevsZevUIManager::OnOppDetailZevClick)
    .Handler("OnFightBtnZevClick", &wangzhevsZevUIManager::OnFightBtnZevClick)
    .Handler("OnCloseBtnZevClick", &wangzhevsZevUIManager::OnCloseBtnZevClick);
} // namespace zev
