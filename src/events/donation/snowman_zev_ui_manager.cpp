/*
 * Routes the shared donation window's requests to the snowman endpoints and drives its stage
 * picture. The window names the skeletons it needs through StageAssets, TakeStageAssets collects
 * them into data by stage number, and ShowStage puts one on the player that ZevInitOther found.
 * ShowStage does nothing until both the player and that stage's data are present.
 */
#include "events/donation/snowman_zev_ui_manager.h"

#include "api/events/carnival_windows_api.h"
#include "engine/anim/skeleton_player.h"
#include "engine/assets/asset.h"
#include "engine/type_registry.h"
#include "events/donation/donation_window_impl.h"
#include "ui/effects/skeleton_replay.h"

#include <utility>

namespace zev
{
void SnowmanTraits::Donate(ZevHttpWrapper& facade, std::function<void(const Ref<BuildResp>&)> onReply)
{
    ZevBuildSnowMan(facade, std::move(onReply));
}

void SnowmanTraits::Claim(ZevHttpWrapper& facade, Ref<ClaimReq> request,
                          std::function<void(const Ref<ClaimResp>&)> onReply)
{
    ZevRewardSnowMan(facade, std::move(request), std::move(onReply));
}

void SnowmanTraits::SetHint(ZevHttpWrapper& facade, Ref<Info> hint)
{
    facade.SetSnowmanHint(std::move(hint));
}

// The member bodies come from donation_window_impl.h, so this instantiation emits them for units
// that include only donation_window.h.
template class DonationWindow<SnowmanTraits>;

void SnowmanZevUIManager::ZevInitOther()
{
    DonationWindow::ZevInitOther();
    // Index 6 needs at least seven entries; when the list, object or player is missing, fx stays
    // as it was and no stage is drawn.
    if (const auto* objects = gameObject().GetComponent<ObjectListContainer>(); objects && objects->pars.size() > 6)
        if (GameObject* holder = objects->pars[6].Get())
            if (SkeletonPlayer* player = holder->GetComponentInChildren<SkeletonPlayer>(true))
                fx = Handle<SkeletonPlayer>(*player);
}

std::vector<std::string> SnowmanZevUIManager::StageAssets() const
{
    return {std::begin(SkeletonAssets), std::end(SkeletonAssets)};
}

void SnowmanZevUIManager::TakeStageAssets()
{
    // Emptied first, so a second call does not append after the old entries and shift the stage
    // numbers.
    data.clear();
    ObjectCache* cache = ObjectCache::instance();
    for (const char* name : SkeletonAssets)
    {
        std::shared_ptr<const SkeletonData> stage = cache ? cache->SharedObject<SkeletonData>(name) : nullptr;
        // A skeleton found nowhere is still pushed as null, which keeps positions equal to stages:
        // if the second is missing, data[2] is still the third.
        data.push_back(stage ? stage : SkeletonPlayer::FindData(name));
    }
}

void SnowmanZevUIManager::ShowStage(size_t stage)
{
    SkeletonPlayer* player = fx.Get();
    if (!player || stage >= data.size() || !data[stage])
        return;
    // The rebuild is needed only when the data changes; showing the same stage again just restarts
    // its loop.
    if (player->skeletonData != data[stage])
    {
        player->skeletonData = data[stage];
        SkeletonReplay::For(*player).reload();
    }
    SkeletonReplay::For(*player).playAnimation(true, "loop");
}

ZEV_REGISTER_TYPE(SnowmanZevUIManager)
    .Base<UIManager>()
    .Handler("OnBulidSonwmanZevClick", &SnowmanZevUIManager::OnBulidSonwmanZevClick)
    .Handler("OnShowRewardZevClick", &SnowmanZevUIManager::OnShowRewardZevClick)
    .Handler("OnCloseDetailBtnZevClick", &SnowmanZevUIManager::OnCloseDetailBtnZevClick)
    .Handler("OnRankBtnZevClick", &SnowmanZevUIManager::OnRankBtnZevClick)
    .Handler("OnRuleBtnZevClick", &SnowmanZevUIManager::OnRuleBtnZevClick)
    .Handler("OnCloseBtnZevClick", &SnowmanZevUIManager::OnCloseBtnZevClick);
} // namespace zev
