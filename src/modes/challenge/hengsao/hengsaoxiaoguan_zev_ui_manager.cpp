#include "modes/challenge/hengsao/hengsaoxiaoguan_zev_ui_manager.h"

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
#include "modes/challenge/hengsao/zev_heng_sao_xiao_guan_list.h"
#include "modes/close_on_shade_click.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

#include <vector>

namespace zev
{
using namespace challenge;
using Window = hengsaoxiaoguanZevUIManager;

void Window::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    const GameObject& root = gameObject();
    title = At(root, &UILabelContainer::labels, 0);
    count = At(root, &UILabelContainer::labels, 2);
    xiaoguanList = Ensure<ZevHengSaoXiaoGuanList>(At(root, &ObjectListContainer::pars, 0));
    if (ZevHengSaoXiaoGuanList* list = xiaoguanList.Get())
    {
        list->SetOnBtnZevClick(Weak(*this, &Window::OnXiaoGuanZevClick));
    }
}

void Window::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    currentXiaoGuan = nullptr;
    daGuanInfo = pars && pars.Count() > 0 ? pars[0].AsShared<ZevHengSaoDaGuanAll>() : nullptr;
    const Handle<Window> self(*this);
    auto cached = [self, onFinished = std::move(onFinished)]
    {
        if (Window* w = self.Get())
            w->ZevLoadValue();
        if (onFinished)
            onFinished();
    };
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(cached), std::vector<std::string>{"ui_item_hengsao"});
    else
        cached();
}

void Window::ZevLoadValue()
{
    if (!daGuanInfo || !daGuanInfo->info)
    {
        LogWarning("hengsaoxiaoguanZevUIManager: opened without a chapter");
        return;
    }
    const Ref<ZevHengSaoDaGuanInfo>& info = daGuanInfo->info;
    SetText(title,
            ResTableFullNameWrapper::GetItem(Text(ZevHengSaoTbl::HengSao_tbl), ZevHengSaoTbl::GetDaGuanKey(info->id),
                                             Text(ZevHengSaoTbl::HengSao_title))
                .str());
    SetText(count, Format("[ff5a00]{0}[-][ffe5d2]/{1}[-]", {FormatArg(info->leaveCount), FormatArg(info->totalCount)}));
    if (ZevHengSaoXiaoGuanList* list = xiaoguanList.Get())
    {
        list->UpdateList(daGuanInfo->xiaoguans, 0, false);
        list->Reposition();
    }
}

void Window::UpdateValue()
{
    const ZevHttpWrapper* facade = Facade();
    if (!daGuanInfo || !daGuanInfo->info || !facade)
        return;
    const Ref<ZevHengSaoDaGuanInfo> cached = ZevGetHengSaoDaGuanInfo(*facade, daGuanInfo->info->id);
    if (cached && cached != daGuanInfo->info)
        daGuanInfo->info->CopyFrom(cached);
    ZevLoadValue();
}

void Window::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    if (ZevHengSaoXiaoGuanList* list = xiaoguanList.Get())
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

void Window::OnXiaoGuanZevClick(const Ref<ZevHengSaoXiaoGuanInfo>& stage)
{
    if (!stage)
        return;
    currentXiaoGuan = stage;
    if (PlayerLevel() < stage->unlockLevel)
        return;
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_hengsaoxiaoguandetail"),
                  Pars{Variant::Shared(daGuanInfo ? daGuanInfo->info : nullptr), Variant::Shared(stage),
                       ActionPar(Weak(*this, &Window::UpdateValue))},
                  true, nullptr);
}

void Window::ZevStartFightClick(const Variant& payload)
{
    if (payload.kind() != Variant::Kind::List)
    {
        LogWarning("hengsaoxiaoguanZevUIManager: event 125 without a line-up; ignored");
        return;
    }
    ZevDoStartFightClick(payload.AsList());
}

Ref<ZevStartHengSaoReq> Window::BuildStartRequest(const VariantList& payload) const
{
    if (!currentXiaoGuan)
        return nullptr;
    auto req = MakeRef<ZevStartHengSaoReq>();
    req->daGuanId = currentXiaoGuan->daguanId;
    req->xiaoGuanId = currentXiaoGuan->id;
    req->wuJiangs = payload.empty() ? List<Text>::New() : TextsOf(payload[0]);
    req->wiseSkillIds = payload.size() > 1 ? TextsOf(payload[1]) : List<Text>::New();
    req->bossID = BattleBossId();
    return req;
}

void Window::ZevDoStartFightClick(const VariantList& payload)
{
    const Ref<ZevStartHengSaoReq> req = BuildStartRequest(payload);
    if (!req)
    {
        // Only a stage clicked here leads to a fight; a stray event must not start one.
        LogWarning("hengsaoxiaoguanZevUIManager: event 125 before any stage was clicked; ignored");
        return;
    }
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

ZEV_REGISTER_TYPE(hengsaoxiaoguanZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &hengsaoxiaoguanZevUIManager::OnCloseBtnZevClick);
} // namespace zev
