#include "modes/challenge/qunxiong/qunxiongxiaoguan_zev_ui_manager.h"

#include "api/modes/boss_modes_api.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/hengsao/zev_qun_xiong_xiao_guan_list.h"
#include "modes/close_on_shade_click.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

#include <vector>

namespace zev
{
using namespace challenge;
using Window = qunxiongxiaoguanZevUIManager;

void Window::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    const GameObject& root = gameObject();
    title = At(root, &UILabelContainer::labels, 0);
    count = At(root, &UILabelContainer::labels, 2);
    xiaoguanList = Ensure<ZevQunXiongXiaoGuanList>(At(root, &ObjectListContainer::pars, 0));
    leftFx = At(root, &UI3DFxContainer::ui3dFx, 0);
    rightFx = At(root, &UI3DFxContainer::ui3dFx, 1);
    if (ZevQunXiongXiaoGuanList* list = xiaoguanList.Get())
    {
        list->SetOnBtnZevClick(Weak(*this, &Window::OnXiaoGuanZevClick));
    }
}

void Window::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    currentXiaoGuan = nullptr;
    daGuanInfo = pars && pars.Count() > 0 ? pars[0].AsShared<ZevQunXiongDaGuanAll>() : nullptr;
    const Handle<Window> self(*this);
    auto cached = [self, onFinished = std::move(onFinished)]
    {
        if (Window* w = self.Get())
            w->ZevLoadValue();
        if (onFinished)
            onFinished();
    };
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(cached), std::vector<std::string>{"ui_item_qunxiong"});
    else
        cached();
}

void Window::ZevLoadValue()
{
    if (!daGuanInfo || !daGuanInfo->info)
    {
        LogWarning("qunxiongxiaoguanZevUIManager: opened without a chapter");
        return;
    }
    const Ref<ZevQunXiongDaGuanInfo>& info = daGuanInfo->info;
    SetText(title,
            ResTableFullNameWrapper::GetItem(Text(ZevQunXiongTbl::QunXiong_tbl), ZevQunXiongTbl::GetDaGuanKey(info->id),
                                             Text(ZevQunXiongTbl::QunXiong_title))
                .str());
    SetText(count, Format("[ff5a00]{0}[-][ffe5d2]/{1}[-]", {FormatArg(info->leaveCount), FormatArg(info->totalCount)}));
    if (ZevQunXiongXiaoGuanList* list = xiaoguanList.Get())
    {
        list->UpdateList(daGuanInfo->xiaoguans, 0, false);
        list->Reposition();
    }
}

void Window::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    if (ZevQunXiongXiaoGuanList* list = xiaoguanList.Get())
        list->Reposition();
}

void Window::Follow(bool on)
{
    auto* bus = MsgCenter::instance();
    if (!bus || on == following)
        return;
    following = on;
    const MsgAction action(Handle<Window>(*this), &Window::ZevStartFightClick);
    if (on)
        bus->Subscribe(MsgDef::Notify_StartFightClick, action);
    else
        bus->Unsubscribe(MsgDef::Notify_StartFightClick, action);
}

void Window::ZevDoEnable()
{
    Follow(true);
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
    Play(leftFx);
    Play(rightFx);
}

void Window::ZevDoDisable()
{
    Follow(false);
}

void Window::ZevDoAfterEnable()
{
    CloseOnShadeClick(*this, &Window::OnCloseBtnZevClick);
}

void Window::ZevDeActive()
{
    Follow(false);
}

void Window::OnXiaoGuanZevClick(const Ref<ZevQunXiongXiaoGuanInfo>& stage)
{
    if (!stage)
        return;
    currentXiaoGuan = stage;
    if (PlayerLevel() < stage->unlockLevel)
        return;
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_qunxiongxiaoguandetail"),
                  Pars{Variant::Shared(daGuanInfo ? daGuanInfo->info : nullptr), Variant::Shared(stage),
                       ActionPar(Weak(*this, &Window::ZevLoadValue))},
                  true, nullptr);
}

void Window::ZevStartFightClick(const Variant& payload)
{
    if (payload.kind() != Variant::Kind::List)
    {
        LogWarning("qunxiongxiaoguanZevUIManager: event 125 without a line-up; ignored");
        return;
    }
    ZevDoStartFightClick(payload.AsList());
}

Ref<ZevStartQunXiongReq> Window::BuildStartRequest(const VariantList& payload) const
{
    if (!currentXiaoGuan)
        return nullptr;
    auto req = MakeRef<ZevStartQunXiongReq>();
    req->daGuanId = currentXiaoGuan->daguanId;
    req->xiaoGuanId = currentXiaoGuan->id;
    req->wuJiangs = payload.empty() ? List<Text>::New() : TextsOf(payload[0]);
    req->wiseSkillIds = payload.size() > 1 ? TextsOf(payload[1]) : List<Text>::New();
    req->bossID = BattleBossId();
    return req;
}

void Window::ZevDoStartFightClick(const VariantList& payload)
{
    const Ref<ZevStartQunXiongReq> req = BuildStartRequest(payload);
    if (!req)
    {
        // Only a stage clicked here leads to a fight; a stray event must not start one.
        LogWarning("qunxiongxiaoguanZevUIManager: event 125 before any stage was clicked; ignored");
        return;
    }
    // The detail has closed itself before the broadcast: this list goes, then the chapter window gives way.
    ZevReturnBack(Handle<GameObject>(gameObject()),
                  [req]
                  {
                      BattleScreenStatics::star = 0;
                      UIController* controller = UIController::instance();
                      UIManager* current = controller ? controller->uiManager.Get() : nullptr;
                      if (!current)
                          return;
                      current->ZevTransTo(Handle<GameObject>(current->gameObject()), Text("ui_win_BattleTemp"),
                                          Pars{Variant::Shared(req), Variant(true)}, true, nullptr);
                  });
}

void Window::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(qunxiongxiaoguanZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &qunxiongxiaoguanZevUIManager::OnCloseBtnZevClick);
} // namespace zev
