#include "nationwar/conquest/conquer_barrierdetail_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/generals/generals_api.h"
#include "api/nationwar/conquer_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "core/format.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/recruit/wise_skill_rules.h"
#include "generals/recruit/zev_wiseskill_des_panel_offset.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "nationwar/conquest/conquer_zev_ui_manager.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wujiang.h"
#include "resources/object_cache.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace zev
{
namespace
{
using Window = ConquerBarrierdetailZevUIManager;

ZevHttpWrapper* Facade()
{
    return ZevHttpWrapper::instance();
}

Handle<GameObject> ParAt(const GameObject& root, size_t i)
{
    const auto* objects = root.GetComponent<ObjectListContainer>();
    return objects && i < objects->pars.size() ? objects->pars[i] : Handle<GameObject>();
}

template <class T> Handle<T> Ensure(const Handle<GameObject>& object)
{
    GameObject* o = object.Get();
    if (!o)
        return {};
    if (T* existing = o->GetComponent<T>())
        return Handle<T>(*existing);
    return Handle<T>(o->AddComponent<T>());
}

VariantList TextsOf(const List<Text>& texts)
{
    VariantList out;
    if (texts)
        for (const Text& t : *texts)
            out.emplace_back(t.str());
    return out;
}

float Coefficient(const Ref<ZevFormation>& formation)
{
    return WiseSkillRules::GetWiseskillFightAddCoefficient(formation ? formation->wiseSkillIds : List<Text>());
}
} // namespace

int64_t Window::FightOf(int64_t formationFight, float coefficient)
{
    const float value = static_cast<float>(formationFight) * coefficient;
    if (!std::isfinite(value))
        return 0;
    // Truncation toward zero, kept inside the 64-bit range a float can reach.
    constexpr float Max = 9.2233715e18f;
    if (value >= Max)
        return std::numeric_limits<int64_t>::max();
    if (value <= -Max)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

int32_t Window::FightOf32(int64_t formationFight, float coefficient)
{
    const float value = static_cast<float>(formationFight) * coefficient;
    if (std::isnan(value))
        return 0;
    if (value >= 2147483648.0f)
        return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

void Window::ZevInitOther()
{
    WiseSkillDisplayZevUIManager::ZevInitOther();
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    const GameObject& root = gameObject();
    itemList = Ensure<ZevDropItemList>(ParAt(root, 0));
    wuJiangs.clear();
    for (size_t i = 1; i <= 5; ++i)
        wuJiangs.push_back(Ensure<WuJiangItem>(ParAt(root, i)));
    star1 = ParAt(root, 6);
    star2 = ParAt(root, 7);
    star3 = ParAt(root, 8);
    activityObj = ParAt(root, 9);
    if (const auto* labels = root.GetComponent<UILabelContainer>())
    {
        const auto at = [labels](size_t i)
        { return i < labels->labels.size() ? labels->labels[i] : Handle<ui::Label>(); };
        daguanName = at(0);
        myFightCapacity = at(1);
        leaveCount = at(3);
    }
    if (const auto* buttons = root.GetComponent<UIButtonContainer>())
    {
        const auto at = [buttons](size_t i)
        {
            return i < buttons->buttons.size() && buttons->buttons[i]
                       ? Handle<GameObject>(buttons->buttons[i]->gameObject())
                       : Handle<GameObject>();
        };
        saodang = at(0);
        tiaozhan = at(1);
        zhenrong = at(2);
        reset = at(3);
    }
}

void Window::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const std::size_t count = pars ? pars.Count() : 0;
    barrierDso = count > 0 ? pars[0].AsShared<ZevBarrierDso>() : nullptr;
    barrier = count > 1 ? pars[1].AsShared<ZevBarrier>() : nullptr;
    barrierItem = count > 2 ? pars[2].AsShared<ZevBarrierItem>() : nullptr;
    formation = count > 3 ? pars[3].AsShared<ZevFormation>() : nullptr;
    fightlimit = count > 4 ? pars[4].AsShared<ZevZlzyFightLimit>() : nullptr;
    resetTimes = count > 5 ? ConquerZevUIManager::ParRefresh(pars[5]) : nullptr;
    std::vector<std::string> assets;
    ZevAddAsset(assets, Text("ui_item_drop"));
    const Handle<Window> self(*this);
    auto loaded = [self, onFinished]
    {
        if (Window* w = self.Get())
            w->ZevLoadValue(w->barrierDso, w->formation);
        if (onFinished)
            onFinished();
    };
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), std::move(assets));
    else
        loaded();
}

void Window::ZevDoShowUI()
{
    WiseSkillDisplayZevUIManager::ZevDoShowUI();
    if (ZevDropItemList* list = itemList.Get())
        list->Reposition();
}

void Window::ZevDoEnable()
{
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(Weak(*this, &Window::ZevChangeValue));
}

void Window::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

void Window::ZevDeActive()
{
    WiseSkillDisplayZevUIManager::ZevDeActive();
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(nullptr);
}

void Window::ZevAfterReloadValue()
{
    // Its allowance and formation came from before the reload: the window closes rather than show stale ones.
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void Window::ZevLoadValue(const Ref<ZevBarrierDso>&, const Ref<ZevFormation>& team)
{
    ZevHttpWrapper* facade = Facade();
    ZevInitWiseSkillData(team ? team->wiseSkillDatas : List<Ref<ZevWiseSkillData>>(), List<Ref<ZevWiseSkillData>>(),
                         ZevWiseskillDesPanelOffset::PveXiaoguan);
    const Ref<ZevFormation> cached = facade ? BattleFormation(*facade) : nullptr;
    BindBossItemSprite(cached ? cached->bossID : Text(""));
    if (barrier)
        SetText(daguanName,
                Format("【{0}】{1}",
                       {FormatArg(CityLoc(("conquerDifficult_" + std::to_string(barrier->difficulty)).c_str())),
                        FormatArg(barrier->name)}));
    if (fightlimit)
        SetText(leaveCount, Format("[ff3917]{0}[-][ffe5d2]/{1}[-]",
                                   {FormatArg(fightlimit->leaveFightCount), FormatArg(fightlimit->totalFightCount)}));
    SetText(myFightCapacity, std::to_string(FightOf(facade ? FormationFight(*facade) : 0, Coefficient(team))));
    if (ZevDropItemList* list = itemList.Get())
    {
        list->UpdateList(barrierItem ? barrierItem->dropItems : List<Text>::New(), 0, false);
        list->Reposition();
    }
    const List<Text> names = team ? team->wuJiangs : List<Text>();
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
}

void Window::ZevUpdateFight()
{
    const ZevHttpWrapper* facade = Facade();
    SetText(myFightCapacity, std::to_string(FightOf32(facade ? FormationFight(*facade) : 0, Coefficient(formation))));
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
    if (!fightlimit || fightlimit->leaveFightCount <= 0)
    {
        NoFightLeft();
        return;
    }
    VariantList payload{Variant(TextsOf(formation ? formation->wuJiangs : List<Text>())),
                        Variant(TextsOf(formation ? formation->wiseSkillIds : List<Text>()))};
    FightThroughCover(1, Variant(std::move(payload)));
}

void Window::OnZhenRongZevClick(const Variant&)
{
    if (!fightlimit || fightlimit->leaveFightCount < 1)
    {
        NoFightLeft();
        return;
    }
    auto fight = std::make_shared<pveformationZevUIManager::FightAction>(Weak(*this, &Window::ZevOnFormationFight));
    auto update = std::make_shared<pveformationZevUIManager::UpdateAction>(Weak(*this, &Window::ZevUpdateFight));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_pveformation"),
                  Pars{Variant::Shared(formation), Variant::Shared(fight), Variant(CityLoc("fight").str()), Variant(),
                       Variant(), Variant::Shared(update)},
                  true, nullptr);
}

void Window::ZevOnFormationFight(const VariantList& obj)
{
    FightThroughCover(2, Variant(obj));
}

void Window::NoFightLeft()
{
    const ZevHttpWrapper* facade = Facade();
    if (fightlimit && fightlimit->isCanBuy)
    {
        ZevShowBuyCountAlertView(CityLoc("tip"), CityLoc("conquerBarrier_leavecountnotenough"), fightlimit->costGold,
                                 CityLoc("cancel"), nullptr, CityLoc("sure"), Weak(*this, &Window::ZevRestTimes), false,
                                 Text("ui_com_yuanbao"));
        return;
    }
    const Ref<ZevPlayerInfo> player = facade ? facade->ZevPlayerInfo() : nullptr;
    const Ref<ZevSysInfo> sys = facade ? facade->ZevSysInfo() : nullptr;
    if ((player ? player->VipLevel : 0) < (sys ? sys->maxVipLevel : 0))
        ZevShowWarning(CityLoc("BuyTitle"), CityLoc("countnotenough"), CityLoc("sure"), nullptr, false);
    else
        CityToast(CityLoc("conquerBarrier_TodayNoTimes"));
}

void Window::ZevRestTimes()
{
    const int32_t cost = fightlimit ? fightlimit->costGold : 0;
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance(); top && !top->CheckGold(cost))
        return;
    ZevHttpWrapper* facade = Facade();
    if (!facade)
        return;
    ZevBuyConquerFightTimes(*facade, cost,
                            WhileAlive(*this,
                                       [this](const Ref<ZevZlzyFightLimit>& reply)
                                       {
                                           if (!reply)
                                               return;
                                           fightlimit = reply;
                                           CityToast(CityLoc("conquerBarrier_buycount"));
                                           SetText(leaveCount, std::to_string(reply->leaveFightCount) + "/" +
                                                                   std::to_string(reply->totalFightCount));
                                           if (resetTimes)
                                               resetTimes(reply->leaveFightCount);
                                       }),
                            nullptr);
}

void Window::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(ConquerBarrierdetailZevUIManager)
    .Base<WiseSkillDisplayZevUIManager>()
    .Handler("OnCloseBtnZevClick", &ConquerBarrierdetailZevUIManager::OnCloseBtnZevClick)
    .Handler("OnTiaoZhanZevClick", &ConquerBarrierdetailZevUIManager::OnTiaoZhanZevClick)
    .Handler("OnZhenRongZevClick", &ConquerBarrierdetailZevUIManager::OnZhenRongZevClick);
} // namespace zev
