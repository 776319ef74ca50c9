#include "modes/challenge/xianrenxiaoguandetail_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/generals/generals_api.h"
#include "api/modes/boss_modes_api.h"
#include "boot/gen_sdk_helper.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "core/format.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/recruit/wise_skill_rules.h"
#include "generals/recruit/zev_wiseskill_des_panel_offset.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/close_on_shade_click.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/sys_info.h"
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
using Window = xianrenxiaoguandetailZevUIManager;

namespace
{
const Ref<ZevFormation> NoFormation = MakeRef<ZevFormation>();
}

void Window::ZevInitOther()
{
    WiseSkillDisplayZevUIManager::ZevInitOther();
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    const GameObject& root = gameObject();
    title = At(root, &UILabelContainer::labels, 0);
    myFightCapacity = At(root, &UILabelContainer::labels, 1);
    leaveCount = At(root, &UILabelContainer::labels, 2);
    rewardSilver = At(root, &UILabelContainer::labels, 3);
    itemList = Ensure<ZevDropItemList>(At(root, &ObjectListContainer::pars, 0));
    wuJiangs.clear();
    for (size_t i = 1; i <= 5; ++i)
        wuJiangs.push_back(Ensure<WuJiangItem>(At(root, &ObjectListContainer::pars, i)));
    tiaozhan = At(root, &ObjectListContainer::pars, 6);
    zhenrong = At(root, &ObjectListContainer::pars, 7);
    saodang = At(root, &ObjectListContainer::pars, 8);
    activityObj = At(root, &ObjectListContainer::pars, 9);
    rewardObj = At(root, &ObjectListContainer::pars, 10);
    rewardWeekActivity = At(root, &ObjectListContainer::pars, 11);
}

const Ref<ZevFormation>& Window::Formation() const
{
    return myResp && myResp->formation ? myResp->formation : NoFormation;
}

void Window::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars.IsNull() ? 0 : pars.Count();
    myResp = count > 0 ? pars[0].AsShared<XianRenResp>() : nullptr;
    const auto stage = count > 1 ? pars[1].AsShared<XianRenXiaoGuan>() : nullptr;
    xiaoGuan = stage ? *stage : XianRenXiaoGuan{};
    onUpdate = count > 2 ? ParAction(pars[2]) : nullptr;
    ZevInitWiseSkillInfo(Formation()->wiseSkillIds, List<Text>(), ZevWiseskillDesPanelOffset::Xianren);
    BindBossItemSprite(BattleBossId());
    const Handle<Window> self(*this);
    auto cached = [self, onFinished = std::move(onFinished)]
    {
        if (Window* w = self.Get())
        {
            SetActive(w->rewardObj, false);
            w->ZevLoadValue();
        }
        if (onFinished)
            onFinished();
    };
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(cached), {"ui_item_drop"});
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
    const int64_t sum = facade ? ZevGetFormationFight(*facade, Formation()) : 0;
    const float coefficient = WiseSkillRules::GetWiseskillFightAddCoefficient(Formation()->wiseSkillIds);
    return static_cast<int64_t>(static_cast<float>(sum) * coefficient);
}

void Window::ZevLoadValue()
{
    if (!myResp)
        return;
    ZevHttpWrapper* facade = Facade();
    const bool activity = facade && facade->ZevShowXianRenActivity();
    SetActive(activityObj, activity);
    if (activity)
        PlayChildFx(activityObj);
    SetText(title, CityLoc(("xianrenguanqia_" + std::to_string(xiaoGuan.xiaoguanId)).c_str()).str());
    SetText(leaveCount, Format("[ff3917]{0}[-][ffe5d2]/{1}[-]",
                               {FormatArg(myResp->leaveCount), FormatArg(myResp->totalCount)}));
    ZevUpdateFight();
    if (ZevDropItemList* list = itemList.Get())
    {
        auto drops = List<Text>::New();
        drops.Add(Text("money_silver"));
        list->UpdateList(drops, 0, false);
    }
    const List<Text>& names = Formation()->wuJiangs;
    for (size_t i = 0; i < wuJiangs.size(); ++i)
    {
        WuJiangItem* item = wuJiangs[i].Get();
        if (!item)
            continue;
        const Ref<WuJiangBase> w = names && i < names.Count() && facade ? ZevGetWuJiang(*facade, names[i]) : nullptr;
        if (w)
            item->BindValue(w->name, w->star, w->level, w->breakLevel, w->isAwake, true, 10, 15);
        else
            item->BindValue(Text(""), 0, 0, -1, false, true, 10, 15);
    }
    const GenSDKHelper* sdk = GenSDKHelper::instance();
    const bool hidden = sdk && sdk->HideSubmit();
    SetActive(saodang, !hidden);
    if (!hidden)
        ZevButtonHelper::ZevSetButtonEnabledOrange(
            saodang.Get(), myResp->leaveCount >= 1 && xiaoGuan.xiaoguanId < myResp->unlockLevelId, true);
    ZevButtonHelper::ZevSetButtonEnabledOrange(tiaozhan.Get(), myResp->leaveCount >= 1 && !names.IsNullOrEmpty(),
                                               true);
    ZevButtonHelper::ZevSetButtonEnabledYellow(zhenrong.Get(), myResp->leaveCount > 0, true);
}

void Window::ZevUpdateFight()
{
    SetText(myFightCapacity, std::to_string(TeamFight()));
}

bool Window::ZevInTheBattleTime()
{
    if (myResp && myResp->timesup)
        return true;
    CityToast(Text(Format(CityLoc("xianrenbattletime"), {FormatArg(myResp ? myResp->startTimeStr : Text("")),
                                                         FormatArg(myResp ? myResp->endTimeStr : Text(""))})));
    return false;
}

bool Window::ZevCheckLeaveCount()
{
    return ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckLeaveCount(myResp ? myResp->leaveCount : 0));
}

int32_t Window::ZevGetUnlockLevel(int32_t index) const
{
    if (myResp && !myResp->unlockLevels.IsNullOrEmpty() && index >= 0 &&
        index < static_cast<int32_t>(myResp->unlockLevels.Count()))
        return myResp->unlockLevels[static_cast<size_t>(index)];
    const ZevHttpWrapper* facade = Facade();
    return facade && facade->ZevSysInfo() ? facade->ZevSysInfo()->unlockXianRenLevel : 0;
}

void Window::OnSaoDangZevClick(const Variant&)
{
    if (!myResp)
        return;
    const int32_t index = xiaoGuan.xiaoguanId;
    // In order, each stopping at its own toast; the level alone refuses silently.
    if (ZevInTheBattleTime() && ZevCheckLeaveCount() && PlayerLevel() >= ZevGetUnlockLevel(index) &&
        index < myResp->unlockLevelId)
    {
        if (ZevHttpWrapper* facade = Facade())
        {
            ZevXianRenSaoDang(*facade, index, Weak(*this, &Window::Swept), nullptr);
        }
        return;
    }
    if (index >= myResp->unlockLevelId)
        CityToast(CityLoc("xianrensandanghint"));
}

void Window::Swept(const Ref<XianRenBattleEndResp>& reply)
{
    if (!reply || !reply->success)
        return;
    ZevUpdateValue();
    if (onUpdate)
        onUpdate();
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->UpdateValue();
    SetActive(rewardObj, true);
    SetText(rewardSilver, std::to_string(reply->addSilver));
    const ZevHttpWrapper* facade = Facade();
    const bool activity = facade && facade->ZevShowXianRenActivity();
    SetActive(rewardWeekActivity, activity);
    if (activity)
        PlayChildFx(rewardWeekActivity);
}

void Window::OnStretchZevClick(const Variant&)
{
    SetActive(rewardObj, false);
}

void Window::OnSureBtnZevClick(const Variant&)
{
    SetActive(rewardObj, false);
}

void Window::OnZhenRongZevClick(const Variant&)
{
    if (!ZevInTheBattleTime() || !ZevCheckLeaveCount())
        return;
    auto fight = std::make_shared<pveformationZevUIManager::FightAction>(Weak(*this, &Window::ZevOnFormationFight));
    auto update = std::make_shared<pveformationZevUIManager::UpdateAction>(Weak(*this, &Window::ZevUpdateFight));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_pveformation"),
                  Pars{Variant::Shared(Formation()), Variant::Shared(fight), Variant(CityLoc("fight").str()), Variant(),
                       Variant(), Variant::Shared(update)},
                  true, nullptr);
}

void Window::ZevOnFormationFight(const VariantList& result)
{
    const Variant ids = result.empty() ? Variant(VariantList{}) : result[0];
    if (!ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckFormationWuJiang(TextsOf(ids))))
        return;
    const Variant skills = result.size() > 1 ? result[1] : Variant(VariantList{});
    FightThroughCover(2, VariantList{ids, Variant(xiaoGuan.xiaoguanId), skills});
}

void Window::OnTiaoZhanZevClick(const Variant&)
{
    if (!ZevInTheBattleTime() || !ZevCheckLeaveCount())
        return;
    const Ref<ZevFormation>& team = Formation();
    if (!ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckFormationWuJiang(team)))
        return;
    FightThroughCover(1, VariantList{Variant(VariantsOf(team->wuJiangs)), Variant(xiaoGuan.xiaoguanId),
                                     Variant(VariantsOf(team->wiseSkillIds))});
}

void Window::FightThroughCover(int32_t levels, VariantList payload)
{
    const Handle<Window> self(*this);
    auto onCover = [self, levels, payload = Variant(std::move(payload))]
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

void Window::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(xianrenxiaoguandetailZevUIManager)
    .Base<WiseSkillDisplayZevUIManager>()
    .Handler("OnSaoDangZevClick", &xianrenxiaoguandetailZevUIManager::OnSaoDangZevClick)
    .Handler("OnStretchZevClick", &xianrenxiaoguandetailZevUIManager::OnStretchZevClick)
    .Handler("OnSureBtnZevClick", &xianrenxiaoguandetailZevUIManager::OnSureBtnZevClick)
    .Handler("OnZhenRongZevClick", &xianrenxiaoguandetailZevUIManager::OnZhenRongZevClick)
    .Handler("OnTiaoZhanZevClick", &xianrenxiaoguandetailZevUIManager::OnTiaoZhanZevClick)
    .Handler("OnCloseBtnZevClick", &xianrenxiaoguandetailZevUIManager::OnCloseBtnZevClick);
} // namespace zev
