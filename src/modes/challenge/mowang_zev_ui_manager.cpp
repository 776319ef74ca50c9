#include "modes/challenge/mowang_zev_ui_manager.h"

#include "api/modes/boss_modes_api.h"
#include "api/modes/stage_modes_api.h"
#include "battle/stage/battle_camera.h"
#include "boot/gen_sdk_helper.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "core/format.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/sys_delegate.h"
#include "core/util/utils.h"
#include "engine/base/rounding.h"
#include "engine/base/weak.h"
#include "engine/render/camera.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/zev_recommend_wu_jiang_view.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/zev_huo_dong_bottom_view.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/tower.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "resources/zev_asset_helper.h"
#include "ui/items/zev_button_helper.h"
#include "ui/layer_manager.h"
#include "ui/popups/zev_rule_dialog_view.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"

#include <cmath>
#include <memory>

namespace zev
{
using namespace challenge;
using Window = mowangZevUIManager;

double Window::ZevRoundBuff(double value)
{
    return RoundHalfEven(value, 1);
}

bool Window::ZevBuffShown(double value)
{
    return std::abs(ZevRoundBuff(value)) >= 0.001;
}

const char* Window::ZevBuffDialogKey(double value)
{
    return value < 0.0001 ? "buybuff" : "changebuff";
}

void Window::ZevInitOther()
{
    resetTopWindow = true;
    const GameObject& root = gameObject();
    Handle<ui::Label>* labels[] = {&leaveCount,  &totalCount,    &attackMoney, &lifeMoney,  &attackLimit,
                                   &lifeLimit,   &currentAttack, &currentLife, &battleTime};
    for (size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = At(root, &UILabelContainer::labels, i);
    fightBtn = At(root, &UIButtonContainer::buttons, 0);
    rankBtn = At(root, &UIButtonContainer::buttons, 1);
    attackBtn = At(root, &UIButtonContainer::buttons, 2);
    lifeBtn = At(root, &UIButtonContainer::buttons, 3);
    buffLayout = At(root, &ObjectListContainer::pars, 0);
    currentAttackObj = At(root, &ObjectListContainer::pars, 1);
    currentLifeObj = At(root, &ObjectListContainer::pars, 2);
    recommendWuJiangView = Ensure<ZevRecommendWuJiangView>(At(root, &ObjectListContainer::pars, 3));
}

void Window::ZevDoInitShow(const Pars&, Action onFinished)
{
    if (ZevHttpWrapper* facade = Facade())
        ZevInitMoWangResp(
            *facade, [this](const Ref<ZevMoWangResp>& resp) { myResp = resp; }, nullptr);
    std::vector<std::string> assets{"ui_win_rule"};
    ZevAssetHelper::ZevAddScene(assets, Text(Scene), LightmapTime::Day);
    const Handle<Window> self(*this);
    auto cached = [self, onFinished = std::move(onFinished)]() mutable
    {
        Window* w = self.Get();
        if (!w)
            return;
        w->ZevLoadValue();
        if (ZevRecommendWuJiangView* view = w->recommendWuJiangView.Get())
            view->ZevBindValue(Text("mowang"));
        if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
            helper->Load3DSence(Text(Scene));
        w->StartRoutine("MoWangTime", MoWangTime(self));
        w->ZevReloadValue();
        ZevRuleDialogView::ShowRuleDialogView(&w->gameObject(), ZevERuleDialogType::MoWang);
        GameObject* panel = w->transform().childCount() > 0 ? &w->transform().GetChild(0)->gameObject()
                                                             : &w->gameObject();
        ZevHuoDongBottomView::ZevShow(panel, ZevEHuoDongType::MoWang, std::move(onFinished));
    };
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(cached), std::move(assets));
    else
        cached();
}

void Window::ZevReloadValue()
{
    ZevHttpWrapper* facade = Facade();
    if (!facade)
        return;
    ZevLoadMoWangResp(*facade, WhileAlive(*this, [this](const Ref<ZevMoWangResp>&) { ZevLoadValue(); }), nullptr);
}

void Window::ZevAfterReloadValue()
{
    ZevReloadValue();
}

bool Window::CanFight() const
{
    return myResp && myResp->timesup && myResp->leaveCount > 0;
}

void Window::ZevLoadValue()
{
    if (!myResp)
        return;
    const ZevMoWangResp& r = *myResp;
    const Text format = CityLoc("mowangtime");
    SetText(battleTime, Format("{0}\n{1}", {FormatArg(Format(format, {FormatArg(r.startTimeStr), FormatArg(r.endTimeStr)})),
                                            FormatArg(Format(format, {FormatArg(r.secondStartTimeStr),
                                                                      FormatArg(r.secondEndTimeStr)}))}));
    SetText(leaveCount, std::to_string(r.leaveCount));
    SetText(totalCount, std::to_string(r.totalCount));
    GameObject* fight = fightBtn ? &fightBtn->gameObject() : nullptr;
    if (!CanFight())
    {
        SetActive(buffLayout, false);
        ZevButtonHelper::ZevSetButtonEnabledOrange(fight, false, false);
        return;
    }
    SetActive(buffLayout, true);
    const Text addbuff = CityLoc("addbuff");
    SetText(attackLimit, Format(addbuff, {FormatArg(r.attackLowerLimit), FormatArg(r.attackHigherLimit)}));
    SetText(lifeLimit, Format(addbuff, {FormatArg(r.lifeLowerLimit), FormatArg(r.lifeHigherLimit)}));
    SetText(attackMoney, "x" + std::to_string(r.attackMoney));
    SetText(lifeMoney, "x" + std::to_string(r.lifeMoney));
    const auto showBuff = [](const Handle<GameObject>& line, const Handle<ui::Label>& label, double value,
                             const char* kind)
    {
        const bool shown = ZevBuffShown(value);
        SetActive(line, shown);
        if (shown)
            SetText(label, Format(CityLoc("currentaddbuff"), {FormatArg(ZevRoundBuff(value)), FormatArg(CityLoc(kind))}));
    };
    showBuff(currentAttackObj, currentAttack, r.buffValueAttack, "addAttack");
    showBuff(currentLifeObj, currentLife, r.buffValueLife, "addLife");
    ZevButtonHelper::ZevSetButtonEnabledOrange(fight, true, false);
}

Routine Window::MoWangTime(Handle<mowangZevUIManager> self)
{
    while (self)
    {
        co_await WaitSeconds(1.0f);
        if (!self)
            co_return;
        const GameObject* layout = self->buffLayout.Get();
        if (layout && layout->activeSelf() != self->CanFight())
            self->ZevLoadValue();
    }
}

bool Window::ZevInTheBattleTime()
{
    if (myResp && myResp->timesup)
        return true;
    const ZevMoWangResp empty;
    const ZevMoWangResp& r = myResp ? *myResp : empty;
    CityToast(Text(Format(CityLoc("mowangbattletime"), {FormatArg(r.startTimeStr), FormatArg(r.endTimeStr),
                                                        FormatArg(r.secondStartTimeStr), FormatArg(r.secondEndTimeStr)})));
    return false;
}

bool Window::ZevCheckLeaveCount()
{
    ZevLoadValue();
    return ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckLeaveCount(myResp ? myResp->leaveCount : 0));
}

bool Window::ZevInTheCheckOutTime()
{
    if (!myResp || myResp->startTime <= 0 || myResp->checkOutTime > 0)
        return true;
    CityToast(CityLoc("mowangcheckouttime"));
    return false;
}

void Window::OnFightZevClick(const Variant&)
{
    if (!ZevInTheBattleTime() || !ZevCheckLeaveCount())
        return;
    auto fight = std::make_shared<pveformationZevUIManager::FightAction>(Weak(*this, &Window::ZevOnFormationFight));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_pveformation"),
                  Pars{Variant::Shared(myResp ? myResp->formation : MakeRef<ZevFormation>()), Variant::Shared(fight),
                       Variant(CityLoc("fight").str()), Variant()},
                  true, nullptr);
}

void Window::ZevOnFormationFight(const VariantList& result)
{
    if (!ZevInTheBattleTime())
        return;
    if (!ZevCheckStatusHelper::Passes(
            ZevCheckStatusHelper::ZevCheckFormationWuJiang(TextsOf(result.empty() ? Variant() : result[0]))))
        return;
    const Handle<Window> self(*this);
    auto onCover = [self, payload = Variant(result)]
    {
        Window* w = self.Get();
        if (!w)
        {
            if (ZevBattleLoading* loading = ZevBattleLoading::instance())
                loading->ZevHide();
            return;
        }
        UIController* controller = UIController::instance();
        UIManager* top = controller ? controller->uiManager.Get() : nullptr;
        w->ZevReturnBack(Handle<GameObject>(top ? top->gameObject() : w->gameObject()), 1,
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

void Window::ZevStartFightClick(const Variant& payload)
{
    ZevDoStartFightClick(payload);
}

void Window::ZevDoStartFightClick(const Variant& payload)
{
    auto start = MakeRef<ZevStartMoWangReq>();
    if (payload.kind() == Variant::Kind::List)
    {
        const VariantList& values = payload.AsList();
        if (!values.empty())
            start->wuJiangs = TextsOf(values[0]);
        if (values.size() > 1)
            start->wiseSkillIds = TextsOf(values[1]);
    }
    start->bossID = BattleBossId();
    UIController* controller = UIController::instance();
    UIManager* current = controller ? controller->uiManager.Get() : nullptr;
    ZevTransTo(Handle<GameObject>(current ? current->gameObject() : gameObject()), Text("ui_win_BattleTemp"),
               Pars{Variant::Shared(start), Variant(true)}, true, nullptr);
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

void Window::OnAttackZevClick(const Variant&)
{
    BuyBuff(1);
}

void Window::OnLifeZevClick(const Variant&)
{
    BuyBuff(2);
}

void Window::BuyBuff(int32_t kind)
{
    if (!myResp || !ZevInTheBattleTime() || !ZevCheckLeaveCount())
        return;
    const bool attack = kind == 1;
    const int32_t price = attack ? myResp->attackMoney : myResp->lifeMoney;
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance(); top && !top->CheckGold(price))
        return;
    const double bought = attack ? myResp->buffValueAttack : myResp->buffValueLife;
    const Text content = Text(Format(CityLoc(ZevBuffDialogKey(bought)),
                                     {FormatArg(CityLoc(attack ? "addAttack" : "addLife")),
                                      FormatArg(attack ? myResp->attackLowerLimit : myResp->lifeLowerLimit),
                                      FormatArg(attack ? myResp->attackHigherLimit : myResp->lifeHigherLimit)}));
    const Handle<Window> self(*this);
    ZevShowBuyCountAlertView(
        CityLoc("BuyTitle"), content, price, CityLoc("cancel"), nullptr, CityLoc("sure"),
        [self, kind, price]
        {
            ZevHttpWrapper* facade = Facade();
            if (!facade)
                return;
            const Ref<ZevPlayerInfo>& player = facade->ZevPlayerInfo();
            const int32_t goldBefore = player ? player->gold : 0;
            ZevMoWangBuff(
                *facade, kind,
                [self, kind, price, goldBefore](bool success)
                {
                    if (!success)
                        return;
                    GenSDKHelper::ReportSpend(price, Text(Format("MoWangBuff_{0}", {FormatArg(kind)})), goldBefore);
                    Window* w = self.Get();
                    if (!w)
                        return;
                    w->ZevLoadValue();
                    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                        top->UpdateValue();
                },
                nullptr);
        },
        false, Text("ui_com_yuanbao"));
}

void Window::OnRankZevClick(const Variant&)
{
    if (!ZevInTheCheckOutTime())
        return;
    ZevHttpWrapper* facade = Facade();
    if (!facade)
        return;
    ZevGetMoWangRank(*facade, RankCount,
                     WhileAlive(*this,
                                [this](const Ref<ZevSingleRankResp>& reply)
                                {
                                    if (!reply)
                                        return;
                                    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_singlerank"),
                                                  Pars{Variant(RankType),
                                                       Variant::Shared(std::make_shared<List<Ref<ZevRankPlayerInfo>>>(
                                                           reply->players)),
                                                       Variant(CityLoc("xianrenrankformat").str())},
                                                  true, nullptr);
                                }),
                     nullptr);
}

void Window::OnRewardZevClick(const Variant&)
{
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevCheckRewardResp> rewards = facade ? ZevGetMoWangReward(*facade) : nullptr;
    if (!rewards)
        return;
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_rankreward"), Pars{Variant::Shared(rewards)}, true,
                  nullptr);
}

void Window::OnRuleZevClick(const Variant&)
{
    ZevRuleView::ShowRuleView(&gameObject(), ruleObj.Get(), ZevERuleType::MoWang,
                              WhileAlive(*this,
                                         [this](GameObject* view)
                                         {
                                             if (view)
                                                 ruleObj = Handle<GameObject>(*view);
                                         }));
}

void Window::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void Window::ZevDoActive()
{
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Close();
}

void Window::ZevDoEnable()
{
    if (SysDelegate::showMainScene)
        SysDelegate::showMainScene(false);
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->ShowScene(Text(Scene), Vector3{}, Vector3{}, LightmapTime::Day);
    if (!cfwCam)
    {
        GameObject& camObject = gameObject().world().CreateObject("MoWangCam");
        Camera& camera = camObject.AddComponent<Camera>();
        camera.clearFlags = CameraClearFlags::Depth;
        camera.depth = 2;
        const int32_t layers[] = {LayerManager::NameToLayer("Body"), LayerManager::NameToLayer("Weapon"),
                                  LayerManager::NameToLayer("Default")};
        camera.cullingMask = LayerManager::GetAllLayerMask(layers);
        camera.orthographic = false;
        camera.fieldOfView = 30;
        camera.nearClipPlane = 0.01f;
        camera.farClipPlane = 300;
        camObject.transform().SetLocalPosition(Vector3{1.5f, 1.4f, 3});
        camObject.transform().SetLocalRotation(Quaternion::Euler(Vector3{355, 347, 0}));
        cfwCam = Handle<GameObject>(camObject);
    }
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
    Follow(true);
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(Weak(*this, &Window::ZevUpdateValue));
}

void Window::ZevDoDisable()
{
    Follow(false);
}

void Window::ZevDoShow3D()
{
    if (SysDelegate::showMainScene)
        SysDelegate::showMainScene(false);
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    if (!helper)
        return;
    helper->ShowScene(Text(Scene), Vector3{}, Vector3{}, LightmapTime::Day);
    helper->Load3DAniModel(Text(bossName), 1, Text(""), Text(""), Text("stand"), Vector3{0, 0, 15}, Vector3{0, 180, 0},
                           Vector3{2, 2, 2});
}

void Window::ZevdoHide()
{
    UIManager::ZevdoHide();
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
}

void Window::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    ZevDoShow3D();
}

void Window::ZevDeActive()
{
    Follow(false);
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
    cfwCam = {};
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(nullptr);
}

ZEV_REGISTER_TYPE(mowangZevUIManager)
    .Base<UIManager>()
    .Handler("OnFightZevClick", &mowangZevUIManager::OnFightZevClick)
    .Handler("OnAttackZevClick", &mowangZevUIManager::OnAttackZevClick)
    .Handler("OnLifeZevClick", &mowangZevUIManager::OnLifeZevClick)
    .Handler("OnRankZevClick", &mowangZevUIManager::OnRankZevClick)
    .Handler("OnRewardZevClick", &mowangZevUIManager::OnRewardZevClick)
    .Handler("OnRuleZevClick", &mowangZevUIManager::OnRuleZevClick)
    .Handler("OnCloseBtnZevClick", &mowangZevUIManager::OnCloseBtnZevClick);
} // namespace zev
