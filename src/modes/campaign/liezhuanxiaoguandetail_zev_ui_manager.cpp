#include "modes/campaign/liezhuanxiaoguandetail_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/generals/generals_api.h"
#include "api/modes/side_campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "boot/general_sdk_def.h"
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
#include "generals/recruit/zev_wiseskill_des_panel_offset.h"
#include "modes/campaign/saodang_zev_ui_manager.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "modes/campaign/zev_lie_zhuan_guan_qia_item.h"
#include "modes/close_on_shade_click.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wujiang.h"
#include "resources/object_cache.h"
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
using Window = liezhuanxiaoguandetailZevUIManager;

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

VariantList TextsOf(const List<Text>& texts)
{
    VariantList out;
    if (texts)
        for (const Text& t : *texts)
            out.emplace_back(t.str());
    return out;
}

std::string ActorTitle(const Text& name)
{
    return ResTableFullNameWrapper::GetItem(Text("actor"), name, Text("title")).str();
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
    star1 = ParAt(root, 6);
    star2 = ParAt(root, 7);
    star3 = ParAt(root, 8);
    if (const auto* labels = root.GetComponent<UILabelContainer>())
    {
        const auto at = [labels](size_t i)
        { return i < labels->labels.size() ? labels->labels[i] : Handle<ui::Label>(); };
        daguanName = at(0);
        myFightCapacity = at(1);
        leaveCount = at(3);
        power = at(5);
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
    wuJiangName = pars && pars.Count() > 0 ? Text(pars[0].ToString()) : Text("");
    xiaoguanData = pars && pars.Count() > 1 ? pars[1].AsShared<ZevLieZhuanXiaoGuan>() : nullptr;
    formation = pars && pars.Count() > 2 ? pars[2].AsShared<ZevFormation>() : nullptr;
    onUpdate = pars && pars.Count() > 3 ? ParAction(pars[3]) : nullptr;
    ZevHttpWrapper* facade = Facade();
    ZevInitWiseSkillData(formation ? formation->wiseSkillDatas : List<Ref<ZevWiseSkillData>>(),
                         List<Ref<ZevWiseSkillData>>(), ZevWiseskillDesPanelOffset::Liezhuan);
    const Ref<ZevFormation> cached = facade ? BattleFormation(*facade) : nullptr;
    BindBossItemSprite(cached ? cached->bossID : Text(""));
    std::vector<std::string> assets;
    ZevAddAsset(assets, Text("ui_item_drop"));
    const Handle<Window> self(*this);
    auto loaded = [self, onFinished]
    {
        if (Window* w = self.Get())
            w->LoadValue();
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
}

// The daily reload closes the window only while it is on top: one covered by another cannot step back, and
// its records are the facade's, which the reload refreshed in place.
void Window::ZevAfterReloadValue()
{
    if (IsCurrentWindow())
        ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void Window::LoadValue()
{
    const Ref<ZevLieZhuanXiaoGuan>& stage = xiaoguanData;
    if (!stage)
    {
        LogWarning("liezhuanxiaoguandetailZevUIManager: opened without a stage");
        return;
    }
    ZevHttpWrapper* facade = Facade();
    const std::string who = Format(CityLoc("LieZhuanXX"), {FormatArg(Text(ActorTitle(wuJiangName)))});
    const Text stageName = ResTableFullNameWrapper::GetItem(
        Text("pve_liezhuan"), ZevPVEHelper::GetLieZhuanKey(wuJiangName, stage->xiaoguanId), Text("name"));
    SetText(daguanName, Format("【{0}】  {1}", {FormatArg(Text(who)), FormatArg(stageName)}));
    SetText(leaveCount,
            Format("[ff3917]{0}[-][ffe5d2]/{1}[-]", {FormatArg(stage->leaveCount), FormatArg(stage->totalCount)}));
    SetText(power, std::to_string(stage->power));
    SetText(myFightCapacity, std::to_string(facade ? FormationFight(*facade) : 0));
    SetActive(star1, stage->isPassed && stage->star >= 1);
    SetActive(star2, stage->isPassed && stage->star >= 2);
    SetActive(star3, stage->isPassed && stage->star >= 3);
    if (stage->leaveCount < 1)
    {
        SetActive(reset, true);
        SetLook(reset, stage->buyCount < ZevLieZhuanGuanQiaItem::VipLimit());
        SetActive(saodang, false);
        SetActive(tiaozhan, false);
        SetActive(zhenrong, false);
    }
    else
    {
        SetActive(reset, false);
        const GenSDKHelper* sdk = GenSDKHelper::instance();
        SetActive(saodang, !(sdk && sdk->HideSubmit()));
        SetLook(saodang, stage->star > 2);
        SetActive(tiaozhan, true);
        SetActive(zhenrong, true);
    }
    if (ZevDropItemList* list = itemList.Get())
        list->UpdateList(stage->dropItems, 0, false);
    const List<Text> names = formation ? formation->wuJiangs : List<Text>();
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
    LoadValue();
    if (onUpdate)
        onUpdate();
}

void Window::ZevUpdateFight()
{
    const ZevHttpWrapper* facade = Facade();
    SetText(myFightCapacity, std::to_string(facade ? FormationFight(*facade) : 0));
}

void Window::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void Window::ReportPower() const
{
    if (GenSDKHelper* sdk = GenSDKHelper::instance())
        sdk->useItem(GenSDKHelper::PlayerRole(), Text(""), Text("Power"), Text(""),
                     xiaoguanData ? xiaoguanData->power : 0);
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
    if (!xiaoguanData || !CheckPower(xiaoguanData->power))
        return;
    ReportPower();
    VariantList payload{Variant(TextsOf(formation ? formation->wuJiangs : List<Text>())),
                        Variant(TextsOf(formation ? formation->wiseSkillIds : List<Text>()))};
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
    ReportPower();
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
                  Pars{Variant(static_cast<int32_t>(ZevESaodangType::liezhuan)), Variant::Shared(xiaoguanData),
                       ActionPar(refresh), Variant(wuJiangName.str())},
                  true, nullptr);
}

void Window::OnResetZevClick(const Variant&)
{
    if (!xiaoguanData)
        return;
    const Handle<Window> self(*this);
    const Action refresh = Weak(*this, &Window::ZevChangeValue);
    const ZevHttpWrapper* facade = Facade();
    if (!facade || !ZevCheckStatusHelper::Passes(
                       ZevCheckStatusHelper::ZevCheckLieZhuanBuyCount(facade->state, xiaoguanData->buyCount, refresh)))
        return;
    if (!CheckGold(xiaoguanData->buyMoney))
        return;
    const int32_t limit = ZevLieZhuanGuanQiaItem::VipLimit();
    const Ref<ZevLieZhuanXiaoGuan> stage = xiaoguanData;
    const Text general = wuJiangName;
    ZevShowBuyCountAlertView(
        CityLoc("BuyTitle"),
        Text(Format(CityLoc("LieZhuanBuyHint"), {FormatArg(limit - stage->buyCount), FormatArg(limit)})),
        stage->buyMoney, CityLoc("cancel"), nullptr, CityLoc("sure"),
        [self, stage, general]
        {
            ZevHttpWrapper* facade = Facade();
            if (!facade)
                return;
            const Ref<ZevPlayerInfo>& player = facade->ZevPlayerInfo();
            if (GenSDKHelper* sdk = GenSDKHelper::instance())
                sdk->consume(
                    GenSDKHelper::PlayerRole(), stage->buyMoney,
                    Text(Format(GeneralSDKDef::ResetLieZhuanCount, {FormatArg(general), FormatArg(stage->xiaoguanId)})),
                    player ? player->gold : 0);
            ZevBuyLieZhuanCount(
                *facade, general, stage->xiaoguanId,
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

ZEV_REGISTER_TYPE(liezhuanxiaoguandetailZevUIManager)
    .Base<WiseSkillDisplayZevUIManager>()
    .Handler("OnCloseBtnZevClick", &liezhuanxiaoguandetailZevUIManager::OnCloseBtnZevClick)
    .Handler("OnTiaoZhanZevClick", &liezhuanxiaoguandetailZevUIManager::OnTiaoZhanZevClick)
    .Handler("OnZhenRongZevClick", &liezhuanxiaoguandetailZevUIManager::OnZhenRongZevClick)
    .Handler("OnSaoDangZevClick", &liezhuanxiaoguandetailZevUIManager::OnSaoDangZevClick)
    .Handler("OnResetZevClick", &liezhuanxiaoguandetailZevUIManager::OnResetZevClick);
} // namespace zev
