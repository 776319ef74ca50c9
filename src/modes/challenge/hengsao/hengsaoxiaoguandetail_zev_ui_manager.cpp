#include "modes/challenge/hengsao/hengsaoxiaoguandetail_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/generals/generals_api.h"
#include "api/modes/boss_modes_api.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/recruit/wise_skill_rules.h"
#include "generals/recruit/zev_wiseskill_des_panel_offset.h"
#include "modes/campaign/saodang_zev_ui_manager.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/close_on_shade_click.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/wujiang.h"
#include "resources/object_cache.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

#include <memory>

namespace zev
{
using namespace challenge;
using Window = hengsaoxiaoguandetailZevUIManager;

namespace
{
bool HasEntry(const Ref<ZevFormation>& formation)
{
    return formation && formation->wuJiangs && formation->wuJiangs.Count() > 0;
}
} // namespace

void Window::ZevInitOther()
{
    WiseSkillDisplayZevUIManager::ZevInitOther();
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    const GameObject& root = gameObject();
    daguanName = At(root, &UILabelContainer::labels, 0);
    myFightCapacity = At(root, &UILabelContainer::labels, 1);
    leaveCount = At(root, &UILabelContainer::labels, 3);
    itemList = Ensure<ZevDropItemList>(At(root, &ObjectListContainer::pars, 0));
    wuJiangs.clear();
    for (size_t i = 1; i <= 5; ++i)
        wuJiangs.push_back(Ensure<WuJiangItem>(At(root, &ObjectListContainer::pars, i)));
    tiaozhan = At(root, &ObjectListContainer::pars, 6);
    zhenrong = At(root, &ObjectListContainer::pars, 7);
    activityObj = At(root, &ObjectListContainer::pars, 8);
    saoDangBtn = At(root, &ObjectListContainer::pars, 9);
}

void Window::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    daGuan = pars && pars.Count() > 0 ? pars[0].AsShared<ZevHengSaoDaGuanInfo>() : nullptr;
    xiaoGuan = pars && pars.Count() > 1 ? pars[1].AsShared<ZevHengSaoXiaoGuanInfo>() : nullptr;
    onUpdate = pars && pars.Count() > 2 ? ParAction(pars[2]) : nullptr;
    formation = daGuan ? daGuan->formation : nullptr;
    const Handle<Window> self(*this);
    auto cached = [self, onFinished = std::move(onFinished)]
    {
        if (Window* w = self.Get())
        {
            w->ZevLoadValue();
            const ZevHttpWrapper* facade = Facade();
            const bool activity = facade && facade->ZevShowHengSaoActivity();
            SetActive(w->activityObj, activity);
            if (activity)
                PlayChildFx(w->activityObj);
        }
        if (onFinished)
            onFinished();
    };
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(cached), std::vector<std::string>{"ui_item_drop"});
    else
        cached();
}

void Window::ZevDoShowUI()
{
    WiseSkillDisplayZevUIManager::ZevDoShowUI();
    if (ZevDropItemList* list = itemList.Get())
        list->Reposition();
}

void Window::ZevDoAfterEnable()
{
    CloseOnShadeClick(*this, &Window::OnCloseBtnZevClick);
}

int64_t Window::TeamFight() const
{
    const ZevHttpWrapper* facade = Facade();
    const int64_t sum = facade ? ZevGetFormationFight(*facade, formation) : 0;
    const float coefficient =
        WiseSkillRules::GetWiseskillFightAddCoefficient(formation ? formation->wiseSkillIds : List<Text>());
    return static_cast<int64_t>(static_cast<float>(sum) * coefficient);
}

void Window::ZevLoadValue()
{
    if (!daGuan || !xiaoGuan)
    {
        LogWarning("hengsaoxiaoguandetailZevUIManager: opened without a chapter and a stage");
        return;
    }
    ZevHttpWrapper* facade = Facade();
    ZevInitWiseSkillInfo(formation ? formation->wiseSkillIds : List<Text>(), List<Text>(),
                         ZevWiseskillDesPanelOffset::Hengsao);
    BindBossItemSprite(BattleBossId());
    SetText(daguanName,
            ResTableFullNameWrapper::GetItem(Text(ZevHengSaoTbl::HengSao_tbl),
                                             ZevHengSaoTbl::GetXiaoGuanKey(xiaoGuan->daguanId, xiaoGuan->id),
                                             Text(ZevHengSaoTbl::HengSao_title))
                .str());
    SetText(leaveCount,
            Format("[ff3917]{0}[-][ffe5d2]/{1}[-]", {FormatArg(daGuan->leaveCount), FormatArg(daGuan->totalCount)}));
    ZevUpdateFight();
    if (ZevDropItemList* list = itemList.Get())
        list->UpdateList(xiaoGuan->dropItems, 0, false);
    const List<Text> names = formation ? formation->wuJiangs : List<Text>();
    for (size_t i = 0; i < wuJiangs.size(); ++i)
    {
        WuJiangItem* item = wuJiangs[i].Get();
        if (!item)
            continue;
        // A name no longer owned has no record to show: its slot stays empty.
        const Ref<WuJiangBase> w = names && i < names.Count() && facade ? ZevGetWuJiang(*facade, names[i]) : nullptr;
        if (w)
            item->BindValue(w->name, w->star, w->level, w->breakLevel, w->isAwake, true, 10, 15);
        else
            item->BindValue(Text(""), 0, 0, -1, false, true, 10, 15);
    }
    const bool attempts = daGuan->leaveCount >= 1;
    ZevButtonHelper::ZevSetButtonEnabledOrange(tiaozhan.Get(), attempts && HasEntry(formation), true);
    ZevButtonHelper::ZevSetButtonEnabledYellow(zhenrong.Get(), daGuan->leaveCount > 0, true);
    ZevButtonHelper::ZevSetButtonEnabledYellow(saoDangBtn.Get(),
                                               attempts && HasEntry(formation) && xiaoGuan->canSaoDang, true);
}

void Window::ZevUpdateFight()
{
    SetText(myFightCapacity, std::to_string(TeamFight()));
}

void Window::ZevChangeValue()
{
    if (const ZevHttpWrapper* facade = Facade(); facade && daGuan)
        if (const Ref<ZevHengSaoDaGuanInfo> cached = ZevGetHengSaoDaGuanInfo(*facade, daGuan->id))
        {
            daGuan = cached;
            formation = daGuan->formation;
        }
    ZevLoadValue();
    if (onUpdate)
        onUpdate();
}

bool Window::ZevCheckLeaveCount() const
{
    return ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckLeaveCount(daGuan ? daGuan->leaveCount : 0));
}

void Window::FightThroughCover(int32_t levels, Variant payload)
{
    const Handle<Window> self(*this);
    auto onCover = [self, levels, payload]
    {
        Window* w = self.Get();
        if (!w)
        {
            // The window went while the cover rose: no battle.
            if (ZevBattleLoading* loading = ZevBattleLoading::instance())
                loading->ZevHide();
            return;
        }
        UIController* controller = UIController::instance();
        UIManager* top = controller ? controller->uiManager.Get() : nullptr;
        w->ZevReturnBack(Handle<GameObject>(top ? top->gameObject() : w->gameObject()), levels,
                         [payload]
                         {
                             if (auto* bus = MsgCenter::instance())
                                 bus->Broadcast(MsgDef::Notify_StartFightClick, payload);
                         });
    };
    if (ZevBattleLoading* loading = ZevBattleLoading::instance())
        loading->ZevResetShow(std::move(onCover));
    else
        onCover();
}

void Window::OnTiaoZhanZevClick(const Variant&)
{
    if (!ZevCheckLeaveCount() ||
        !ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckFormationWuJiang(formation)))
        return;
    VariantList payload{Variant(VariantsOf(formation->wuJiangs)), Variant(VariantsOf(formation->wiseSkillIds))};
    FightThroughCover(1, Variant(std::move(payload)));
}

void Window::OnZhenRongZevClick(const Variant&)
{
    if (!ZevCheckLeaveCount())
        return;
    auto fight = std::make_shared<pveformationZevUIManager::FightAction>(Weak(*this, &Window::ZevOnFormationFight));
    auto update = std::make_shared<pveformationZevUIManager::UpdateAction>(Weak(*this, &Window::ZevUpdateFight));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_pveformation"),
                  Pars{Variant::Shared(formation), Variant::Shared(fight), Variant(CityLoc("fight").str()), Variant(),
                       Variant(), Variant::Shared(update)},
                  true, nullptr);
}

void Window::ZevOnFormationFight(const VariantList& payload)
{
    FightThroughCover(2, Variant(payload));
}

void Window::OnSaoDangZevClick(const Variant&)
{
    if (!xiaoGuan || !xiaoGuan->canSaoDang)
    {
        CityToast(CityLoc("hengsaosaodang_passTips"));
        return;
    }
    if (!ZevCheckLeaveCount() ||
        !ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckFormationWuJiang(formation)))
        return;
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_saodang"),
                  Pars{Variant(static_cast<int32_t>(ZevESaodangType::hengsao)), Variant::Shared(daGuan),
                       ActionPar(Weak(*this, &Window::ZevChangeValue)), Variant::Shared(xiaoGuan)},
                  true, nullptr);
}

void Window::OnRankZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    if (!facade || !xiaoGuan)
        return;
    const int32_t type = RankTypeOf(xiaoGuan->daguanId);
    ZevGetHengSaoRank(*facade, RankCount, xiaoGuan->daguanId, xiaoGuan->id,
                      WhileAlive(*this,
                                 [this, type](const Ref<ZevSingleRankResp>& reply)
                                 {
                                     if (!reply)
                                         return;
                                     ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_singlerank"),
                                                   Pars{Variant(type),
                                                        Variant::Shared(std::make_shared<List<Ref<ZevRankPlayerInfo>>>(
                                                            reply->players)),
                                                        Variant(CityLoc("hengsaorankformat").str())},
                                                   true, nullptr);
                                 }),
                      nullptr);
}

void Window::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(hengsaoxiaoguandetailZevUIManager)
    .Base<WiseSkillDisplayZevUIManager>()
    .Handler("OnCloseBtnZevClick", &hengsaoxiaoguandetailZevUIManager::OnCloseBtnZevClick)
    .Handler("OnTiaoZhanZevClick", &hengsaoxiaoguandetailZevUIManager::OnTiaoZhanZevClick)
    .Handler("OnZhenRongZevClick", &hengsaoxiaoguandetailZevUIManager::OnZhenRongZevClick)
    .Handler("OnSaoDangZevClick", &hengsaoxiaoguandetailZevUIManager::OnSaoDangZevClick)
    .Handler("OnRankZevClick", &hengsaoxiaoguandetailZevUIManager::OnRankZevClick);
} // namespace zev
