#include "modes/campaign/pvexiaoguandetail_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/generals/generals_api.h"
#include "api/modes/campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "core/format.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/recruit/wise_skill_rules.h"
#include "generals/recruit/zev_wiseskill_des_panel_offset.h"
#include "modes/campaign/saodang_zev_ui_manager.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "modes/close_on_shade_click.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wujiang.h"
#include "resources/object_cache.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <memory>

namespace zev
{
namespace
{
using Window = pvexiaoguandetailZevUIManager;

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

/// The drawn-disabled look keeps the collider: a click reaches the handler, whose check explains.
void SetLook(const Handle<GameObject>& button, bool enabled)
{
    ZevButtonHelper::ZevSetButtonEnabledOrange(button.Get(), enabled, true);
}

bool CheckPower(int32_t needPower)
{
    ZevTopWindowContent* top = ZevTopWindowContent::instance();
    return !top || top->CheckPower(needPower);
}

bool CheckGold(int32_t needGold)
{
    ZevTopWindowContent* top = ZevTopWindowContent::instance();
    return !top || top->CheckGold(needGold);
}

void UpdateTopBar()
{
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->UpdateValue();
}

int32_t VipPveLimit()
{
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevBuyCount> row = facade ? CurrentVIPBuyCount(facade->state) : nullptr;
    return row ? row->pveGuanQiaCount : 0;
}

VariantList TextsOf(const List<Text>& texts)
{
    VariantList out;
    if (texts)
        for (const Text& t : *texts)
            out.emplace_back(t.str());
    return out;
}
} // namespace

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
    saodang = ParAt(root, 6);
    tiaozhan = ParAt(root, 7);
    zhenrong = ParAt(root, 8);
    reset = ParAt(root, 9);
    star1 = ParAt(root, 10);
    star2 = ParAt(root, 11);
    star3 = ParAt(root, 12);
    activityObj = ParAt(root, 13);
    if (const auto* labels = root.GetComponent<UILabelContainer>())
    {
        const auto at = [labels](size_t i) { return i < labels->labels.size() ? labels->labels[i] : Handle<ui::Label>(); };
        daguanName = at(0);
        myFightCapacity = at(1);
        leaveCount = at(2);
        power = at(3);
    }
}

void Window::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    xiaoguanData = pars && pars.Count() > 0 ? pars[0].AsShared<ZevXiaoGuan>() : nullptr;
    formation = pars && pars.Count() > 1 ? pars[1].AsShared<ZevFormation>() : nullptr;
    std::vector<std::string> assets;
    ZevAddAsset(assets, Text("ui_item_drop"));
    const Handle<Window> self(*this);
    auto loaded = [self, onFinished]
    {
        if (Window* w = self.Get())
            w->ZevLoadValue(w->xiaoguanData, w->formation);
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
    CloseOnShadeClick(*this, &Window::OnCloseBtnZevClick);
}

void Window::ZevDeActive()
{
    WiseSkillDisplayZevUIManager::ZevDeActive();
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(nullptr);
}

// The daily reload closes the window only while it is on top: one covered by another cannot step back, and
// its records are the facade's, which the reload refreshed in place.
void Window::ZevAfterReloadValue()
{
    if (IsCurrentWindow())
        ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

int64_t Window::TeamFight() const
{
    const ZevHttpWrapper* facade = Facade();
    const int64_t sum = facade ? FormationFight(*facade) : 0;
    const float coefficient =
        WiseSkillRules::GetWiseskillFightAddCoefficient(formation ? formation->wiseSkillIds : List<Text>());
    return static_cast<int64_t>(static_cast<float>(sum) * coefficient);
}

void Window::ZevLoadValue(const Ref<ZevXiaoGuan>& stage, const Ref<ZevFormation>& team)
{
    if (!stage)
    {
        LogWarning("pvexiaoguandetailZevUIManager: opened without a stage");
        return;
    }
    ZevHttpWrapper* facade = Facade();
    ZevInitWiseSkillData(team ? team->wiseSkillDatas : List<Ref<ZevWiseSkillData>>(), List<Ref<ZevWiseSkillData>>(),
                         ZevWiseskillDesPanelOffset::PveXiaoguan);
    const Ref<ZevFormation> cached = facade ? BattleFormation(*facade) : nullptr;
    BindBossItemSprite(cached ? cached->bossID : Text(""));
    const bool activity = facade && facade->ZevShowPVEActivity(stage->daguanID / 100);
    SetActive(activityObj, activity);
    if (activity)
        if (GameObject* marker = activityObj.Get())
            if (auto* fx = marker->GetComponentInChildren<UI3DFX>(true))
                fx->Play();
    SetText(daguanName, ResTableFullNameWrapper::GetItem(Text("pve_xiaoguan"),
                                                          ZevPVEHelper::GetXiaoGuanKey(stage->daguanID, stage->id),
                                                          Text("title"))
                            .str());
    SetText(leaveCount, Format("[ff3917]{0}[-][ffe5d2]/{1}[-]",
                               {FormatArg(stage->leaveCount), FormatArg(stage->totalCount)}));
    SetText(power, std::to_string(stage->power));
    SetText(myFightCapacity, std::to_string(TeamFight()));
    SetActive(star1, stage->pass && stage->star > 0);
    SetActive(star2, stage->pass && stage->star > 1);
    SetActive(star3, stage->pass && stage->star > 2);
    if (stage->leaveCount < 1)
    {
        SetActive(reset, true);
        SetLook(reset, stage->buyCount < VipPveLimit());
        SetActive(saodang, false);
        SetActive(tiaozhan, false);
        SetActive(zhenrong, false);
    }
    else
    {
        SetActive(reset, false);
        SetActive(tiaozhan, true);
        SetActive(zhenrong, true);
        const GenSDKHelper* sdk = GenSDKHelper::instance();
        const bool hidden = sdk && sdk->HideSubmit();
        SetActive(saodang, !hidden);
        SetLook(saodang, stage->star > 2);
    }
    if (ZevDropItemList* list = itemList.Get())
        list->UpdateList(stage->dropItems, 0, false);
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

void Window::ZevChangeValue()
{
    ZevLoadValue(xiaoguanData, formation);
}

void Window::ZevUpdateFight()
{
    SetText(myFightCapacity, std::to_string(static_cast<int32_t>(TeamFight())));
}

void Window::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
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
        // Back from the window on top: the formation window, when the fight came from it.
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
    if (!xiaoguanData || !CheckPower(xiaoguanData->power))
        return;
    VariantList payload{Variant(TextsOf(formation ? formation->wuJiangs : List<Text>())),
                        Variant(TextsOf(formation ? formation->wiseSkillIds : List<Text>())), Variant(),
                        Variant(formation ? formation->bossID.str() : std::string())};
    FightThroughCover(1, Variant(std::move(payload)));
}

void Window::OnZhenRongZevClick(const Variant&)
{
    if (!xiaoguanData || !CheckPower(xiaoguanData->power))
        return;
    auto fight = std::make_shared<pveformationZevUIManager::FightAction>(Weak(*this, &Window::ZevOnFormationFight));
    auto update = std::make_shared<pveformationZevUIManager::UpdateAction>(Weak(*this, &Window::ZevUpdateFight));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_pveformation"),
                  Pars{Variant::Shared(formation), Variant::Shared(fight), Variant(CityLoc("fight").str()), Variant(),
                       Variant(), Variant::Shared(update)},
                  true, nullptr);
}

void Window::ZevOnFormationFight(const VariantList& team)
{
    FightThroughCover(2, Variant(team));
}

void Window::OnSaoDangZevClick(const Variant&)
{
    if (!xiaoguanData || !CheckPower(xiaoguanData->power))
        return;
    if (!ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckThreeStar(xiaoguanData->star)))
        return;
    const Action refresh = Weak(*this, &Window::ZevChangeValue);
    const ZevHttpWrapper* facade = Facade();
    if (!facade || !ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckSaodangling(facade->state, refresh, 1)))
        return;
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_saodang"),
                  Pars{Variant(static_cast<int32_t>(ZevESaodangType::pve)), Variant::Shared(xiaoguanData),
                       ActionPar(refresh)},
                  false, nullptr);
}

void Window::OnResetZevClick(const Variant&)
{
    if (!xiaoguanData)
        return;
    const Handle<Window> self(*this);
    const Action refresh = Weak(*this, &Window::ZevChangeValue);
    const ZevHttpWrapper* facade = Facade();
    if (!facade || !ZevCheckStatusHelper::Passes(
                       ZevCheckStatusHelper::ZevCheckPVEBuyCount(facade->state, xiaoguanData->buyCount, refresh)))
        return;
    if (!CheckGold(xiaoguanData->gold))
        return;
    const int32_t limit = VipPveLimit();
    const Ref<ZevXiaoGuan> stage = xiaoguanData;
    ZevShowBuyCountAlertView(
        CityLoc("BuyTitle"),
        Text(Format(CityLoc("PVEBuyHint"), {FormatArg(limit - stage->buyCount), FormatArg(limit)})), stage->gold,
        CityLoc("cancel"), nullptr, CityLoc("sure"),
        [self, stage]
        {
            ZevHttpWrapper* facade = Facade();
            if (!facade)
                return;
            const Ref<ZevPlayerInfo>& player = facade->ZevPlayerInfo();
            if (GenSDKHelper* sdk = GenSDKHelper::instance())
                sdk->consume(GenSDKHelper::PlayerRole(), stage->gold,
                             Text(Format("BuyPVECount_{0}_{1}", {FormatArg(stage->daguanID), FormatArg(stage->id)})),
                             player ? player->gold : 0);
            ZevBuyPVECount(
                *facade, stage->daguanID, stage->id,
                [self](bool success)
                {
                    Window* w = self.Get();
                    if (!w || !success)
                        return;
                    w->ZevChangeValue();
                    UpdateTopBar();
                },
                nullptr);
        },
        false, Text("ui_com_yuanbao"));
}

ZEV_REGISTER_TYPE(pvexiaoguandetailZevUIManager)
    .Base<WiseSkillDisplayZevUIManager>()
    .Handler("OnCloseBtnZevClick", &pvexiaoguandetailZevUIManager::OnCloseBtnZevClick)
    .Handler("OnTiaoZhanZevClick", &pvexiaoguandetailZevUIManager::OnTiaoZhanZevClick)
    .Handler("OnZhenRongZevClick", &pvexiaoguandetailZevUIManager::OnZhenRongZevClick)
    .Handler("OnSaoDangZevClick", &pvexiaoguandetailZevUIManager::OnSaoDangZevClick)
    .Handler("OnResetZevClick", &pvexiaoguandetailZevUIManager::OnResetZevClick);
} // namespace zev
