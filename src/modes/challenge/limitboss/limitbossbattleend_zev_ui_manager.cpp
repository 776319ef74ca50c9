/*
 * Reports the boss's life loss and then shows the win screen. The reply and the failure both end
 * in the common end-screen loading with a winning result; only the reply adds the reward rows and
 * the counting total. The action that completes the show is held in one Once shared by both paths,
 * so it is used up a single time whichever path runs.
 */
#include "modes/challenge/limitboss/limitbossbattleend_zev_ui_manager.h"

#include "api/modes/boss_modes_api.h"
#include "battle/combat/battle_end_info.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "modes/campaign/zev_explore_reward_item_list.h"
#include "modes/challenge/boss_battle_end.h"
#include "modes/challenge/challenge_widgets.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/tower.h"
#include "resources/object_cache.h"
#include "ui/template_containers.h"

#include <algorithm>
#include <limits>

namespace zev
{
using namespace challenge;

// The value is clamped before it is narrowed: a loss of 3,000,000,000 is sent as 2,147,483,647,
// where a bare cast would wrap to a negative number.
int32_t limitbossbattleendZevUIManager::ZevHurt(const BattleEndInfo& record)
{
    if (record.enemyInfo.empty())
        return 0;
    const int64_t loss = record.enemyInfo.front().bloodLoss;
    return static_cast<int32_t>(
        std::clamp<int64_t>(loss, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void limitbossbattleendZevUIManager::ZevInitOther()
{
    BattleEndManager::ZevInitOther();
    const GameObject& root = gameObject();
    // The reward list is a component that Ensure supplies on the template's object at index 1, so
    // the template need not carry it.
    itemList = Ensure<ZevExploreRewardItemList>(At(root, &ObjectListContainer::pars, 1));
    hurt = At(root, &UILabelContainer::labels, 0);
}

void limitbossbattleendZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    info = RecordOf(pars);
    hurtRecords = RecordsOf(pars);
    ZevHttpWrapper* facade = Facade();
    const Once once(std::move(onFinished));
    // Without the reply there is nothing to count, but the win screen and its way back still show. A window gone
    // meanwhile spends the finish without calling it.
    auto bare = WhileAliveOr(
        *this,
        [this, once]
        {
            // The finish may already be spent, so it is taken only while pending, and null is
            // passed on otherwise.
            Action next = once.Pending() ? once.Take() : nullptr;
            battleEndRespInfo = GetBattleEndResp(true, List<Text>::New());
            LoadBattleEndValue(battleEndRespInfo, std::move(next), nullptr);
        },
        [once]
        {
            if (once.Pending())
                static_cast<void>(once.Take());
        });
    // With no facade nothing can be sent, so the bare screen is shown at once instead of waiting
    // for an answer that cannot come.
    if (!facade)
    {
        bare();
        return;
    }
    ZevLimitBossBattleEnd(*facade, ZevHurt(*info),
                          EndReply(*this, once, &limitbossbattleendZevUIManager::ZevLoadValue, bare), bare);
}

void limitbossbattleendZevUIManager::ZevLoadValue(const Ref<ZevLimitBossBattleEndResp>& reply, Action onFinished)
{
    battleResp = reply;
    battleEndRespInfo = GetBattleEndResp(true, List<Text>::New());
    LoadBattleEndValue(battleEndRespInfo, std::move(onFinished), nullptr);
    // The rows are filled only after their template is loaded. The window may be closed by then,
    // hence the guard, and the reply is read from the member it was stored in above.
    auto rows = WhileAlive(*this,
                           [this]
                           {
                               if (!battleResp)
                                   return;
                               if (ZevExploreRewardItemList* list = itemList.Get())
                               {
                                   list->UpdateList(battleResp->rewardItems, 0, false);
                                   list->Reposition();
                               }
                           });
    // Without a cache there is nothing to wait for and the rows are filled directly.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, ZevgroupName().str(), nullptr, std::move(rows), {"ui_item_explorereward"});
    else
        rows();
    // Started without waiting for the row template, so the total counts up even while that is
    // still loading.
    StartRoutine(AddCount(hurt, reply->totalHurt));
}

ZEV_REGISTER_TYPE(limitbossbattleendZevUIManager).Base<BattleEndManager>();
} // namespace zev
