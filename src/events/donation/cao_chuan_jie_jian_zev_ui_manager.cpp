#include "events/donation/cao_chuan_jie_jian_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/events/carnival_windows_api.h"
#include "api/generals/generals_api.h"
#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "core/layer_manager.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/routine.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "events/donation/cao_chuan_jie_jian_donate_reward_prop.h"
#include "events/donation/cao_chuan_jie_jian_reward_prop.h"
#include "events/donation/donation_core.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "resources/audio_manager.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/texture_loader.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <vector>

namespace zev
{
namespace
{
using Window = CaoChuanJieJianZevUIManager;

template <class Prop> Handle<Prop> PropOn(const Handle<GameObject>& cell)
{
    GameObject* object = cell.Get();
    if (!object)
        return {};
    Prop* prop = object->GetComponent<Prop>();
    return Handle<Prop>(prop ? *prop : object->AddComponent<Prop>());
}

std::vector<donation::Threshold> Thresholds(const CaoChuanJieJianInitResp& info)
{
    std::vector<donation::Threshold> boxes;
    for (const Ref<CaoChuanJieJianRewardItem>& box : info.rewards)
        if (box)
            boxes.push_back({box->id, box->needCount});
    return boxes;
}

void RefreshTopBar()
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->UpdateValue();
}
} // namespace

void Window::ZevInitOther()
{
    GameObject& root = gameObject();
    if (const auto* objects = root.GetComponent<ObjectListContainer>())
    {
        targetReward.clear();
        for (size_t i = 0; i < 4; ++i)
            targetReward.push_back(PropOn<CaoChuanJieJianRewardProp>(At(objects->pars, i)));
        singleRewardObj = At(objects->pars, 4);
        BuildSonwmanBtn = At(objects->pars, 5);
        donateRewardList.clear();
        for (size_t i = 6; i <= 8; ++i)
            donateRewardList.push_back(PropOn<CaoChuanJieJianDonateRewardProp>(At(objects->pars, i)));
    }
    if (const auto* labels = root.GetComponent<UILabelContainer>())
    {
        myBuild = At(labels->labels, 0);
        allBuild = At(labels->labels, 1);
        leaveTime = At(labels->labels, 2);
        desLabel = At(labels->labels, 3);
    }
    if (const auto* sprites = root.GetComponent<UISpriteContainer>())
        progress = At(sprites->sprites, 0);
    if (const auto* textures = root.GetComponent<UITextureContainer>())
        shipTexture = At(textures->textures, 0);
    if (const auto* effects = root.GetComponent<UI3DFxContainer>())
        fx = At(effects->ui3dFx, 0);
}

void Window::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    shipTextureNames = {"ui_ccjj_caochuan01", "ui_ccjj_caochuan02", "ui_ccjj_caochuan03", "ui_ccjj_caochuan04"};
    if (pars.Count() > 0)
        caoChuanJieJianInfo = pars[0].AsShared<CaoChuanJieJianInitResp>();
    if (!caoChuanJieJianInfo)
        caoChuanJieJianInfo = MakeRef<CaoChuanJieJianInitResp>();
    LoadValue();
    if (onFinished)
        onFinished();
    if (UI3DFX* effect = fx.Get())
        effect->Play();
}

void Window::ZevDoEnable()
{
    if (!cfwCam)
    {
        GameObject& object = gameObject().world().CreateObject("fxCam");
        Camera& camera = object.AddComponent<Camera>();
        camera.clearFlags = CameraClearFlags::Depth;
        camera.depth = 6;
        camera.cullingMask = LayerManager::GetLayerMask(LayerManager::Before3DUILayer());
        camera.orthographic = true;
        camera.transparencySortMode = TransparencySortMode::Orthographic;
        camera.nearClipPlane = -400;
        camera.farClipPlane = 200;
        const int32_t halfHeight = Screen::height() / 2;
        camera.orthographicSize = static_cast<float>(halfHeight);
        cfwCam = Handle<GameObject>(object);
    }
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
}

void Window::ZevDoDisable()
{
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
    cfwCam = nullptr;
}

std::string Window::ShipTextureName() const
{
    if (!caoChuanJieJianInfo || shipTextureNames.empty())
        return {};
    const std::vector<donation::Threshold> boxes = Thresholds(*caoChuanJieJianInfo);
    const int32_t idx = donation::StageIndex(boxes, caoChuanJieJianInfo->curCount);
    return shipTextureNames[donation::PictureIndex(idx, shipTextureNames.size())];
}

void Window::LoadValue()
{
    if (!caoChuanJieJianInfo)
        return;
    StopRoutine("showLeaveTime");
    if (gameObject().activeInHierarchy())
        StartRoutine("showLeaveTime", showLeaveTime(Handle<Window>(*this)));

    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    matList = List<Ref<ZevPackageItemInfo>>::New();
    for (const Ref<CaoChuanJieJianDonateReward>& row : caoChuanJieJianInfo->singleReward)
        if (row && facade)
            if (Ref<ZevPackageItemInfo> held = ZevGetPackageItem(*facade, row->donateItem); held && held->count != 0)
                matList.Add(held);
    ZevButtonHelper::ZevSetButtonEnabledOrange(BuildSonwmanBtn.Get(), matList.Count() > 0, false);
    SetText(desLabel, caoChuanJieJianInfo->activityDes.str());

    const std::vector<donation::Threshold> boxes = Thresholds(*caoChuanJieJianInfo);
    if (ui::Sprite* bar = progress.Get())
        bar->SetFillAmount(
            donation::BarFill(boxes, caoChuanJieJianInfo->curCount, caoChuanJieJianInfo->needCount, progressVals));
    if (ui::TextureWidget* picture = shipTexture.Get())
    {
        auto& loader = picture->gameObject().GetComponent<TextureLoader>()
                           ? *picture->gameObject().GetComponent<TextureLoader>()
                           : picture->gameObject().AddComponent<TextureLoader>();
        loader.reload(Text(ShipTextureName()), nullptr);
    }

    for (size_t i = 0; i < targetReward.size(); ++i)
    {
        CaoChuanJieJianRewardProp* cell = targetReward[i].Get();
        if (!cell)
            continue;
        const bool shown = i < caoChuanJieJianInfo->rewards.Count();
        cell->gameObject().SetActive(shown);
        if (shown)
            cell->BindValue(caoChuanJieJianInfo->rewards[i], Weak(*this, &Window::ClickTargetReward));
    }
    SetText(myBuild, CityLocFormat("Snowman_BuildOne", caoChuanJieJianInfo->myBuildCount).str());
    SetText(allBuild, CityLocFormat("Snowman_BuildAll", caoChuanJieJianInfo->curCount).str());
    if (facade)
        facade->SetCaoChuanJieJianHint(caoChuanJieJianInfo);
}

Routine Window::showLeaveTime(Handle<Window> self)
{
    while (self && self->caoChuanJieJianInfo && self->caoChuanJieJianInfo->leaveTime > 0 &&
           self->gameObject().activeInHierarchy())
    {
        self->caoChuanJieJianInfo->leaveTime -= 1000;
        const donation::LeaveTimeParts parts =
            donation::LeaveTime(self->caoChuanJieJianInfo->leaveTime, CityLoc("day").str());
        SetText(self->leaveTime, Format(CityLoc("Snowman_leaveTime"), {parts.days, parts.clock}));
        co_await WaitSeconds(1);
    }
    if (self && self->caoChuanJieJianInfo && self->caoChuanJieJianInfo->leaveTime <= 0)
        SetText(self->leaveTime, CityLoc("Snowman_Timesout").str());
}

void Window::OnBulidSonwmanZevClick(const Variant&)
{
    if (!caoChuanJieJianInfo || !caoChuanJieJianInfo->timesup)
    {
        CityToast(CityLoc("SnowmanStatus_1"));
        return;
    }
    if (matList.Count() == 0)
    {
        CityToast(CityLoc("Snowman_notEnough"));
        return;
    }
    ZevShowAlertView(CityLoc("tip"), Text(donation::ConfirmationText(matList, CityLoc("SnowmanBulidTips"))),
                     CityLoc("cancel"), nullptr, CityLoc("sure"), Weak(*this, &Window::SendDonation), false);
}

void Window::SendDonation()
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    ZevArrowByGrasShipDonate(*facade, Weak(*this, &Window::OnBuildCaoChuanJieJianReply));
}

void Window::OnBuildCaoChuanJieJianReply(const Ref<BuildCaoChuanJieJianResp>& reply)
{
    if (!reply || !caoChuanJieJianInfo)
        return;
    CaoChuanJieJianInitResp& info = *caoChuanJieJianInfo;
    if (reply->status != CaoChuanJieJianStatus::TimeOut)
    {
        info.curCount = reply->curCount;
        info.rewards = reply->rewardsItem;
        info.myBuildCount = reply->myBuildCount;
        info.leaveTime = reply->leaveTime;
    }
    CityToast(reply->status == CaoChuanJieJianStatus::Success
                  ? CityLoc("SnowmanBulid")
                  : CityLoc(("SnowmanStatus_" + std::to_string(reply->status)).c_str()));
    if (reply->rewards.Count() > 0)
        ShowItems(reply->rewards);
    TakeCommon(reply->playerInfo, reply->packageItems, reply->infos);
}

void Window::ClickTargetReward(int32_t id)
{
    if (!caoChuanJieJianInfo || !caoChuanJieJianInfo->timesup)
    {
        CityToast(CityLoc("SnowmanStatus_1"));
        return;
    }
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    auto request = MakeRef<CaoChuanJieJianTargertRewardReq>();
    request->activityID = caoChuanJieJianInfo->activityID;
    request->id = id;
    auto onReply = WhileAlive(*this,
                              [this, id](const Ref<CaoChuanJieJianTarfgerRewardResp>& reply)
                              {
                                  if (!reply || !caoChuanJieJianInfo)
                                      return;
                                  CaoChuanJieJianInitResp& info = *caoChuanJieJianInfo;
                                  if (reply->status != CaoChuanJieJianStatus::Success)
                                      CityToast(CityLoc(("SnowmanStatus_" + std::to_string(reply->status)).c_str()));
                                  if (reply->status != CaoChuanJieJianStatus::TimeOut)
                                  {
                                      info.curCount = reply->curCount;
                                      info.rewards = reply->rewards;
                                      info.myBuildCount = reply->myBuildCount;
                                      info.leaveTime = reply->leaveTime;
                                  }
                                  // A reply without the clicked box shows no popup.
                                  for (const Ref<CaoChuanJieJianRewardItem>& box : reply->rewards)
                                      if (box && box->id == id)
                                      {
                                          ShowItems(box->rewardItems);
                                          break;
                                      }
                                  TakeCommon(reply->playerInfo, reply->packageItems, reply->infos);
                              });
    ZevArrowByGrasShipActivityReward(*facade, request, std::move(onReply));
}

void Window::ShowItems(const List<Ref<ZevRewardItem>>& items)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    ShowReceivedItems(Handle<GameObject>(gameObject()), viewObj, items,
                      facade ? GetAllWuJiangNames(*facade) : List<Text>::New(),
                      WhileAlive(*this, [this](Handle<GameObject> view) { viewObj = view; }), false);
}

void Window::TakeCommon(const Ref<ZevPlayerInfo>& player, const List<Ref<ZevPackageItemInfo>>& items,
                        const List<Ref<WuJiangBase>>& generals)
{
    if (ZevHttpWrapper* facade = ZevHttpWrapper::instance())
    {
        if (player && facade->ZevPlayerInfo())
            facade->ZevPlayerInfo()->CopyFrom(player);
        ZevUpdatePackageItems(*facade, items);
        ZevUpdateWuJiangs(*facade, generals);
    }
    RefreshTopBar();
    LoadValue();
}

void Window::OnShowRewardZevClick(const Variant&)
{
    if (GameObject* panel = singleRewardObj.Get())
        panel->SetActive(true);
    for (size_t i = 0; i < donateRewardList.size(); ++i)
    {
        CaoChuanJieJianDonateRewardProp* row = donateRewardList[i].Get();
        if (!row)
            continue;
        const bool shown = caoChuanJieJianInfo && i < caoChuanJieJianInfo->singleReward.Count();
        row->gameObject().SetActive(shown);
        if (shown)
            row->ZevBindValue(caoChuanJieJianInfo->singleReward[i]);
    }
}

void Window::OnCloseDetailBtnZevClick(const Variant&)
{
    if (GameObject* panel = singleRewardObj.Get())
        panel->SetActive(false);
}

void Window::OnRankBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    auto open = WhileAlive(
        *this,
        [this](const Ref<ZevRankResp>& reply)
        {
            if (!reply || !caoChuanJieJianInfo)
                return;
            const auto& bands = caoChuanJieJianInfo->rankRewards;
            Pars pars = Pars::New();
            pars.Add(
                Variant::Shared(std::make_shared<List<Ref<KuafuRank>>>(donation::PackageData(bands, reply->infos))));
            pars.Add(Variant(reply->myRank));
            pars.Add(Variant::Shared(
                std::make_shared<List<Ref<ZevRewardItem>>>(donation::GetRankRewardsList(bands, reply->myRank))));
            ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_donaterank"), pars, true, nullptr);
        });
    ZevLoadLadder(*facade, 13, 10, std::move(open), nullptr);
}

void Window::OnRuleBtnZevClick(const Variant&)
{
    ZevRuleView::ShowRuleView(&gameObject(), ruleObj.Get(), ZevERuleType::CaoChuanJieJian,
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

ZEV_REGISTER_TYPE(CaoChuanJieJianZevUIManager)
    .Base<UIManager>()
    .Handler("OnBulidSonwmanZevClick", &Window::OnBulidSonwmanZevClick)
    .Handler("OnShowRewardZevClick", &Window::OnShowRewardZevClick)
    .Handler("OnCloseDetailBtnZevClick", &Window::OnCloseDetailBtnZevClick)
    .Handler("OnRankBtnZevClick", &Window::OnRankBtnZevClick)
    .Handler("OnRuleBtnZevClick", &Window::OnRuleBtnZevClick)
    .Handler("OnCloseBtnZevClick", &Window::OnCloseBtnZevClick);
} // namespace zev
