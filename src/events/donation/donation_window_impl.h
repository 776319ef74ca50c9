/*
 * Runs a donation window from one shared record: opening caches the stage assets, stores the
 * record and draws it, and LoadValue redraws the main view from it afterwards. The donate and
 * claim clicks check that the event is open, send through Traits, and let the reply edit the
 * record before TakeCommon updates the facade and calls LoadValue. That order matters, because the
 * view and the list of held materials are read from what the reply has just changed. Reply
 * callbacks are wrapped in WhileAlive, and the countdown holds a handle that it checks again after
 * each wait.
 */
#pragma once

// The members of DonationWindow; included only by the event windows' sources, which instantiate them.

#include "api/city/inventory_api.h"
#include "api/generals/generals_api.h"
#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/layer_manager.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "events/donation/donation_core.h"
#include "events/donation/donation_window.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

namespace zev
{
namespace donation::detail
{
// Keeps the record's order but leaves out null boxes, so the result can be shorter than
// info.rewards and its indexes need not match.
template <class Info> std::vector<Threshold> Thresholds(const Info& info)
{
    std::vector<Threshold> boxes;
    for (const auto& box : info.rewards)
        if (box)
            boxes.push_back({box->id, box->needCount});
    return boxes;
}

inline Text StatusText(int32_t status)
{
    return kit::Loc(kit::StatusKey("SnowmanStatus", status));
}
} // namespace donation::detail

// Finds the widgets by their place in the template's containers, so these indexes must match the
// template's order. A missing container leaves its handles as they were.
template <class Traits> void DonationWindow<Traits>::ZevInitOther()
{
    using namespace donation::detail;
    GameObject& root = gameObject();
    if (const auto* objects = root.GetComponent<ObjectListContainer>())
    {
        targetReward.clear();
        for (size_t i = 0; i < 4; ++i)
            targetReward.push_back(events::CellOn<RewardProp>(At(objects->pars, i)));
        singleRewardObj = At(objects->pars, 4);
        BuildSonwmanBtn = At(objects->pars, 5);
        donateRewardList.clear();
        for (size_t i = Traits::FirstRowObject; i < Traits::FirstRowObject + 3; ++i)
            donateRewardList.push_back(events::CellOn<DonateProp>(At(objects->pars, i)));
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
    if (const auto* effects = root.GetComponent<UI3DFxContainer>())
        snowFx = At(effects->ui3dFx, 0);
}

// Nothing is drawn until the cache reports back: one callback stores the record, takes the assets,
// draws the view and tells the opener that the window is ready. Without a cache the same callback
// runs at once.
template <class Traits> void DonationWindow<Traits>::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    Ref<Info> given = pars.Count() > 0 ? pars[0].AsShared<Info>() : nullptr;
    auto cached = WhileAlive(*this,
                             [this, given, onFinished]
                             {
                                 // The opener's own record is kept, not a copy, so edits made here
                                 // show up there. With no argument an empty record stands in and
                                 // LoadValue can still run. TakeStageAssets comes before
                                 // LoadValue, whose ShowStage may need those assets.
                                 info = given ? given : MakeRef<Info>();
                                 TakeStageAssets();
                                 LoadValue();
                                 if (onFinished)
                                     onFinished();
                                 if (UI3DFX* effect = snowFx.Get())
                                     effect->Play();
                             });
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, ZevgroupName().str(), nullptr, std::move(cached), StageAssets());
    else
        cached();
}

// Creates the effect camera if there is none; ZevDoDisable destroys it and clears the handle, so
// the next enabling builds a new one.
template <class Traits> void DonationWindow<Traits>::ZevDoEnable()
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
        // Integer halving: a height of 1081 gives 540.
        const int32_t halfHeight = Screen::height() / 2;
        camera.orthographicSize = static_cast<float>(halfHeight);
        cfwCam = Handle<GameObject>(object);
    }
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
}

template <class Traits> void DonationWindow<Traits>::ZevDoDisable()
{
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
    cfwCam = nullptr;
}

// Counts the thresholds the common total has reached and limits the result to the four pictures.
// With boxes at 1000, 3000, 6000 and 10000, a total of 4500 gives 2, and both 6000 and 30000 give
// 3.
template <class Traits> size_t DonationWindow<Traits>::Stage() const
{
    if (!info)
        return 0;
    const std::vector<donation::Threshold> boxes = donation::detail::Thresholds(*info);
    return donation::PictureIndex(donation::StageIndex(boxes, info->curCount), 4);
}

// Redraws the main view from the record and the facade's inventory. It runs on opening and again
// after donate and claim replies, so each step has to replace what the last run left.
template <class Traits> void DonationWindow<Traits>::LoadValue()
{
    using namespace donation::detail;
    if (!info)
        return;
    // Stopped before starting, or two countdowns would each take a second off the same leaveTime.
    // An inactive window starts none.
    this->StopRoutine("showLeaveTime");
    if (gameObject().activeInHierarchy())
        this->StartRoutine("showLeaveTime", showLeaveTime(Handle<DonationWindow>(*this)));

    ZevHttpWrapper* facade = kit::Facade();
    matList = List<Ref<ZevPackageItemInfo>>::New();
    for (const auto& row : info->singleReward)
        if (row && facade)
            if (Ref<ZevPackageItemInfo> held = ZevGetPackageItem(*facade, row->donateItem); held && held->count != 0)
                matList.Add(held);
    ZevButtonHelper::ZevSetButtonEnabledOrange(BuildSonwmanBtn.Get(), matList.Count() > 0, false);
    SetText(desLabel, info->activityDes.str());

    const std::vector<donation::Threshold> boxes = Thresholds(*info);
    // progressVals gives each box a quarter of the bar whatever its need. A total of 4500, halfway
    // between boxes at 3000 and 6000, fills 0.5 plus half of 0.25, so 0.625.
    if (ui::Sprite* bar = progress.Get())
        bar->SetFillAmount(donation::BarFill(boxes, info->curCount, info->needCount, progressVals));
    ShowStage(Stage());

    for (size_t i = 0; i < targetReward.size(); ++i)
    {
        RewardProp* cell = targetReward[i].Get();
        if (!cell)
            continue;
        const bool shown = i < info->rewards.Count();
        cell->gameObject().SetActive(shown);
        if (shown)
            cell->BindValue(info->rewards[i], Weak(*this, &DonationWindow::ClickTargetReward));
    }
    SetText(myBuild, kit::LocFormat("Snowman_BuildOne", info->myBuildCount));
    SetText(allBuild, kit::LocFormat("Snowman_BuildAll", info->curCount));
    if (facade)
        Traits::SetHint(*facade, info);
}

// Static and given a handle because the coroutine can outlive the window: the loop condition looks
// at the window, the record and the active state again after each wait. leaveTime is in
// milliseconds, and a second comes off before the first text. From 1500 the passes leave 500 and
// then -500, and after one more wait the closing text replaces the clock.
template <class Traits> Routine DonationWindow<Traits>::showLeaveTime(Handle<DonationWindow> self)
{
    using namespace donation::detail;
    const std::string dayWord = kit::Loc("day");
    while (self && self->info && self->info->leaveTime > 0 && self->gameObject().activeInHierarchy())
    {
        self->info->leaveTime -= 1000;
        const donation::LeaveTimeParts parts = donation::LeaveTime(self->info->leaveTime, dayWord);
        SetText(self->leaveTime, Format(kit::Loc("Snowman_leaveTime"), {parts.days, parts.clock}));
        co_await WaitSeconds(1);
    }
    if (self && self->info && self->info->leaveTime <= 0)
        SetText(self->leaveTime, kit::Loc(Traits::TimeOutKey));
}

template <class Traits> void DonationWindow<Traits>::OnBulidSonwmanZevClick(const Variant&)
{
    // timesup has to be true for the event to take donations; false, or no record, counts as
    // ended.
    if (!info || !info->timesup)
    {
        kit::Toast("SnowmanStatus_1");
        return;
    }
    if (matList.Count() == 0)
    {
        kit::Toast("Snowman_notEnough");
        return;
    }
    ZevShowAlertView(kit::Loc("tip"), Text(donation::ConfirmationText(matList, kit::Loc("SnowmanBulidTips"))),
                     kit::Loc("cancel"), nullptr, kit::Loc("sure"), Weak(*this, &DonationWindow::SendDonation), false);
}

template <class Traits> void DonationWindow<Traits>::SendDonation()
{
    using BuildResp = typename Traits::BuildResp;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    auto onReply =
        WhileAlive(*this,
                   [this](const Ref<BuildResp>& reply)
                   {
                       if (!reply || !info)
                           return;
                       // A timed-out reply's totals are not taken, so the record keeps its last
                       // state; replies with other failures still refresh it.
                       if (reply->status != SnowmanStatus::TimeOut)
                       {
                           info->curCount = reply->curCount;
                           info->rewards = reply->rewardsItem;
                           info->myBuildCount = reply->myBuildCount;
                           info->leaveTime = reply->leaveTime;
                       }
                       kit::ToastText(reply->status == SnowmanStatus::Success
                                          ? kit::Loc("SnowmanBulid")
                                          : donation::detail::StatusText(reply->status));
                       if (reply->rewards.Count() > 0)
                           ShowItems(reply->rewards);
                       // Comes last, because it redraws from the record edited above; it runs for
                       // failed replies too.
                       TakeCommon(reply->playerInfo, reply->packageItems, reply->infos);
                   });
    Traits::Donate(*facade, std::move(onReply));
}

// Reached from a box's click through the action bound in LoadValue. The reply brings the whole
// list of boxes, so the clicked one is looked up by its id to show its rewards.
template <class Traits> void DonationWindow<Traits>::ClickTargetReward(int32_t id)
{
    using ClaimReq = typename Traits::ClaimReq;
    using ClaimResp = typename Traits::ClaimResp;
    if (!info || !info->timesup)
    {
        kit::Toast("SnowmanStatus_1");
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    auto request = MakeRef<ClaimReq>();
    request->activityID = info->activityID;
    request->id = id;
    auto onReply = WhileAlive(*this,
                              [this, id](const Ref<ClaimResp>& reply)
                              {
                                  if (!reply || !info)
                                      return;
                                  if (reply->status != SnowmanStatus::Success)
                                      kit::ToastText(donation::detail::StatusText(reply->status));
                                  if (reply->status != SnowmanStatus::TimeOut)
                                  {
                                      info->curCount = reply->curCount;
                                      info->rewards = reply->rewards;
                                      info->myBuildCount = reply->myBuildCount;
                                      info->leaveTime = reply->leaveTime;
                                  }
                                  // A reply without the clicked box shows no popup.
                                  for (const auto& box : reply->rewards)
                                      if (box && box->id == id)
                                      {
                                          ShowItems(box->rewardItems);
                                          break;
                                      }
                                  TakeCommon(reply->playerInfo, reply->packageItems, reply->infos);
                              });
    Traits::Claim(*facade, std::move(request), std::move(onReply));
}

// viewObj is handed in and then updated from the callback, so the next call passes the view that
// this one reported. Without a facade the list of names is empty.
template <class Traits> void DonationWindow<Traits>::ShowItems(const List<Ref<ZevRewardItem>>& items)
{
    ZevHttpWrapper* facade = kit::Facade();
    ShowReceivedItems(Handle<GameObject>(gameObject()), viewObj, items,
                      facade ? GetAllWuJiangNames(*facade) : List<Text>::New(),
                      WhileAlive(*this, [this](Handle<GameObject> view) { viewObj = view; }), false);
}

// The shared end of the donate and claim replies. The facade's caches are updated before LoadValue
// because it counts the held materials from them: items just donated would otherwise still be
// offered.
template <class Traits>
void DonationWindow<Traits>::TakeCommon(const Ref<ZevPlayerInfo>& player, const List<Ref<ZevPackageItemInfo>>& items,
                                        const List<Ref<WuJiangBase>>& generals)
{
    if (ZevHttpWrapper* facade = kit::Facade())
    {
        if (player && facade->ZevPlayerInfo())
            facade->ZevPlayerInfo()->CopyFrom(player);
        ZevUpdatePackageItems(*facade, items);
        ZevUpdateWuJiangs(*facade, generals);
    }
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->UpdateValue();
    LoadValue();
}

// Opens the detail panel and binds its rows at that moment. Rows beyond the record's list are
// switched off: two materials leave the third row hidden.
template <class Traits> void DonationWindow<Traits>::OnShowRewardZevClick(const Variant&)
{
    if (GameObject* panel = singleRewardObj.Get())
        panel->SetActive(true);
    for (size_t i = 0; i < donateRewardList.size(); ++i)
    {
        DonateProp* row = donateRewardList[i].Get();
        if (!row)
            continue;
        const bool shown = info && i < info->singleReward.Count();
        row->gameObject().SetActive(shown);
        if (shown)
            row->ZevBindValue(info->singleReward[i]);
    }
}

template <class Traits> void DonationWindow<Traits>::OnCloseDetailBtnZevClick(const Variant&)
{
    if (GameObject* panel = singleRewardObj.Get())
        panel->SetActive(false);
}

// Asks for ten entries of the event's own ladder and opens the ranking window when the reply
// comes. The arguments go in a fixed order: the ranking rows, the player's own rank, then the
// rewards for that rank.
template <class Traits> void DonationWindow<Traits>::OnRankBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    auto open = WhileAlive(
        *this,
        [this](const Ref<ZevRankResp>& reply)
        {
            if (!reply || !info)
                return;
            const auto& bands = info->rankRewards;
            Pars pars = Pars::New();
            // The list is a temporary, so it goes into a shared_ptr that the Variant can keep
            // after this callback ends.
            pars.Add(
                Variant::Shared(std::make_shared<List<Ref<KuafuRank>>>(donation::PackageData(bands, reply->infos))));
            pars.Add(Variant(reply->myRank));
            pars.Add(Variant::Shared(
                std::make_shared<List<Ref<ZevRewardItem>>>(donation::GetRankRewardsList(bands, reply->myRank))));
            ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_donaterank"), pars, true, nullptr);
        });
    ZevLoadLadder(*facade, Traits::RankType, 10, std::move(open), nullptr);
}

template <class Traits> void DonationWindow<Traits>::OnRuleBtnZevClick(const Variant&)
{
    // Passes the rule view already known, if there is one, and stores the one reported back; a
    // null view leaves ruleObj alone.
    ZevRuleView::ShowRuleView(&gameObject(), ruleObj.Get(), static_cast<ZevERuleType>(Traits::RuleType),
                              WhileAlive(*this,
                                         [this](GameObject* view)
                                         {
                                             if (view)
                                                 ruleObj = Handle<GameObject>(*view);
                                         }));
}

template <class Traits> void DonationWindow<Traits>::OnCloseBtnZevClick(const Variant&)
{
    this->ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}
} // namespace zev
