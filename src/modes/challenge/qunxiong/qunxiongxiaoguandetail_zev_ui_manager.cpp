#include "modes/challenge/qunxiong/qunxiongxiaoguandetail_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/generals/generals_api.h"
#include "api/modes/boss_modes_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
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
#include "modes/challenge/hengsao/zev_heng_sao_xiao_guan_prop.h"
#include "modes/close_on_shade_click.h"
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
using Window = qunxiongxiaoguandetailZevUIManager;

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
    star1 = At(root, &ObjectListContainer::pars, 6);
    star2 = At(root, &ObjectListContainer::pars, 7);
    star3 = At(root, &ObjectListContainer::pars, 8);
    const auto button = [&root](size_t i)
    {
        const Handle<ui::Button> b = At(root, &UIButtonContainer::buttons, i);
        return b ? Handle<GameObject>(b->gameObject()) : Handle<GameObject>();
    };
    saodang = button(0);
    tiaozhan = button(1);
    zhenrong = button(2);
}

void Window::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    daGuan = pars && pars.Count() > 0 ? pars[0].AsShared<ZevQunXiongDaGuanInfo>() : nullptr;
    xiaoGuan = pars && pars.Count() > 1 ? pars[1].AsShared<ZevQunXiongXiaoGuanInfo>() : nullptr;
    onUpdate = pars && pars.Count() > 2 ? ParAction(pars[2]) : nullptr;
    const ZevHttpWrapper* facade = Facade();
    formation = facade && daGuan ? ZevQunXiongFormation(*facade, daGuan->id) : nullptr;
    ZevInitWiseSkillInfo(formation ? formation->wiseSkillIds : List<Text>(), List<Text>(),
                         ZevWiseskillDesPanelOffset::Qunxiong);
    BindBossItemSprite(BattleBossId());
    const Handle<Window> self(*this);
    auto cached = [self, onFinished = std::move(onFinished)]
    {
        if (Window* w = self.Get())
            w->ZevLoadValue();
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
        LogWarning("qunxiongxiaoguandetailZevUIManager: opened without a chapter and a stage");
        return;
    }
    ZevHttpWrapper* facade = Facade();
    SetActive(star1, xiaoGuan->star >= 1);
    SetActive(star2, xiaoGuan->star >= 2);
    SetActive(star3, xiaoGuan->star >= 3);
    SetText(daguanName,
            ResTableFullNameWrapper::GetItem(Text(ZevQunXiongTbl::QunXiong_tbl),
                                             ZevQunXiongTbl::GetXiaoGuanKey(xiaoGuan->daguanId, xiaoGuan->id),
                                             Text(ZevQunXiongTbl::QunXiong_title))
                .str());
    SetText(leaveCount,
            Format("[ff3917]{0}[-][ffe5d2]/{1}[-]", {FormatArg(daGuan->leaveCount), FormatArg(daGuan->totalCount)}));
    ZevUpdateFight();
    if (ZevDropItemList* list = itemList.Get())
        list->UpdateList(QunXiongDistinctDrops(xiaoGuan->dropItems), 0, false);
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
    const GenSDKHelper* sdk = GenSDKHelper::instance();
    const bool hideSweep = sdk && sdk->HideSubmit();
    SetActive(saodang, !hideSweep);
    if (!hideSweep)
        ZevButtonHelper::ZevSetButtonEnabledOrange(saodang.Get(), attempts && xiaoGuan->star > 2, true);
    ZevButtonHelper::ZevSetButtonEnabledOrange(tiaozhan.Get(), attempts && HasEntry(formation), true);
    ZevButtonHelper::ZevSetButtonEnabledYellow(zhenrong.Get(), daGuan->leaveCount > 0, true);
}

void Window::ZevUpdateFight()
{
    SetText(myFightCapacity, std::to_string(TeamFight()));
}

void Window::ZevChangeValue()
{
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
    if (!ZevCheckStatusHelper::Passes(
            ZevCheckStatusHelper::ZevCheckFormationWuJiang(payload.empty() ? List<Text>() : TextsOf(payload[0]))))
        return;
    FightThroughCover(2, Variant(payload));
}

void Window::OnSaoDangZevClick(const Variant&)
{
    if (!xiaoGuan || !ZevCheckLeaveCount() ||
        !ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckThreeStar(xiaoGuan->star)))
        return;
    const Action refresh = Weak(*this, &Window::ZevChangeValue);
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade || !ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckSaodangling(facade->state, refresh, 1)))
        return;
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_saodang"),
                  Pars{Variant(static_cast<int32_t>(ZevESaodangType::qunxiong)), Variant::Shared(xiaoGuan),
                       ActionPar(refresh), Variant::Shared(daGuan)},
                  true, nullptr);
}

void Window::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(qunxiongxiaoguandetailZevUIManager)
    .Base<WiseSkillDisplayZevUIManager>()
    .Handler("OnCloseBtnZevClick", &qunxiongxiaoguandetailZevUIManager::OnCloseBtnZevClick)
    .Handler("OnTiaoZhanZevClick", &qunxiongxiaoguandetailZevUIManager::OnTiaoZhanZevClick)
    .Handler("OnZhenRongZevClick", &qunxiongxiaoguandetailZevUIManager::OnZhenRongZevClick)
    .Handler("OnSaoDangZevClick", &qunxiongxiaoguandetailZevUIManager::OnSaoDangZevClick);
} // namespace zev
