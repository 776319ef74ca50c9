/*
 * Shows the reward tiers handed over by the opener, with the list starting at the player's own
 * tier. The parameters are kept first, then the row asset is cached, and only after that is the
 * list filled and the base class asked to carry on with the show. Once the window is shown, the
 * rows are laid out again. A press on the shade closes it through the same handler as the close
 * button.
 */
#include "modes/pvp/crossserver/cross_pvp_rank_reward_zev_ui_manager.h"

#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/close_on_shade_click.h"
#include "modes/mode_kit.h"
#include "modes/pvp/crossserver/cross_pvp_zev_ui_manager.h"
#include "modes/pvp/pvp_widgets.h"
#include "modes/pvp/zev_rank_reward_item_prop.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/zev_loading.h"

#include <array>
#include <string>

namespace zev
{
void CrossPvpRankRewardZevUIManager::ZevInitOther()
{
    modekit::ShowAsPopup(*this);
    rewardList = pvp::Ensure<ZevCrossPvpRewardList>(pvp::ObjectAt(gameObject(), 0));
}

int32_t CrossPvpRankRewardZevUIManager::StartIndex(const List<Ref<ZevCrossPvpRewardItem>>& tiers, const Text& official)
{
    // Null entries are skipped. With the titles A, B, C and the official title B the result is 1;
    // an empty list or an unknown title gives 0.
    for (size_t i = 0; i < tiers.Count(); ++i)
        if (tiers[i] && tiers[i]->official == official)
            return static_cast<int32_t>(i);
    return 0;
}

void CrossPvpRankRewardZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // A missing or null list becomes an empty one, so StartIndex can count it without a null
    // check.
    const auto tiers = pars.Count() > 0 ? pars[0].AsShared<List<Ref<ZevCrossPvpRewardItem>>>() : nullptr;
    ranks = tiers && !tiers->IsNull() ? *tiers : List<Ref<ZevCrossPvpRewardItem>>::New();
    myOfficial = Text(pars.Count() > 1 ? pars[1].AsString() : std::string());
    auto loaded = WhileAlive(*this,
                             [this, pars, onFinished]
                             {
                                 LoadValue();
                                 UIManager::ZevDoInitShow(pars, onFinished);
                             });
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), {"ui_item_crosspvprankreward"});
    else
        loaded();
}

void CrossPvpRankRewardZevUIManager::LoadValue()
{
    ZevCrossPvpRewardList* list = rewardList.Get();
    if (!list)
        return;
    // The own title is set before the rows are filled, so that it is known while they are updated.
    list->SetMyOfficial(myOfficial);
    list->UpdateList(ranks, StartIndex(ranks, myOfficial), false);
}

void CrossPvpRankRewardZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    if (ZevCrossPvpRewardList* list = rewardList.Get())
        list->Reposition();
}

void CrossPvpRankRewardZevUIManager::ZevDoAfterEnable()
{
    CloseOnShadeClick(*this, &CrossPvpRankRewardZevUIManager::OnCloseBtnZevClick);
}

void CrossPvpRankRewardZevUIManager::OnCloseBtnZevClick(const Variant& sender)
{
    // Without a pressed object the window's own object stands in as the source of the return.
    const Handle<GameObject> pressed = sender.AsHandle<GameObject>();
    ZevReturnBack(pressed ? pressed : Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(CrossPvpRankRewardZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &CrossPvpRankRewardZevUIManager::OnCloseBtnZevClick);
} // namespace zev
