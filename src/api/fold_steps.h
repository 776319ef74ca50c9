#pragma once

// Inside the facade only: the guard every reply handler of an operation is written with, and the steps that fold
// one part of a reply into the player state. Each step takes the part it folds; an absent part skips its step.
// Main thread only.

#include "api/answer.h"
#include "api/facade_fields.h"
#include "api/zev_http_wrapper.h"

#include <functional>
#include <string_view>
#include <utility>

namespace zev
{
struct WuJiangBase;
struct ZevBattleEndWuJiang;
struct ZevFormation;
struct ZevPackageItemInfo;
struct ZevPlayerInfo;
struct ZevWuJiang;

/// What the guard does with a reply whose envelope carried no message.
enum class NullReply
{
    Skip, ///< nothing runs
    Fold, ///< the fold runs with the null reply (it answers the caller itself)
};

/// The reply handler of a request: runs `fold(facade, reply)` only while the facade lives, so a reply that comes
/// after the facade is gone touches nothing and calls nobody back.
template <class RespT, class Fold>
std::function<void(const Ref<RespT>&)> FoldWhileAlive(ZevHttpWrapper& facade, Fold fold,
                                                      NullReply nullReply = NullReply::Skip)
{
    Handle<ZevHttpWrapper> self(facade);
    return [self, fold = std::move(fold), nullReply](const Ref<RespT>& reply) mutable
    {
        ZevHttpWrapper* wrapper = self.Get();
        if (wrapper && (reply || nullReply == NullReply::Fold))
            fold(*wrapper, reply);
    };
}

/// The guard of a handler that always answers its caller: `fold(facade, reply)` while the facade lives and a reply
/// came, then `then(reply)` whatever happened, so the caller always hears that its request ended.
template <class RespT, class Fold, class Then>
std::function<void(const Ref<RespT>&)> FoldWhileAlive(ZevHttpWrapper& facade, Fold fold, Then then)
{
    Handle<ZevHttpWrapper> self(facade);
    return [self, fold = std::move(fold), then = std::move(then)](const Ref<RespT>& reply) mutable
    {
        if (ZevHttpWrapper* wrapper = self.Get(); wrapper && reply)
            fold(*wrapper, reply);
        then(reply);
    };
}

/// player: the reply's record copied onto the cached player record.
void FoldPlayer(PlayerState& state, const Ref<ZevPlayerInfo>& playerInfo);
/// details: the general details merged into the general cache.
void FoldDetails(PlayerState& state, const List<Ref<ZevWuJiang>>& wuJiangDetails);
/// One general's detail merged (the cached object keeps its identity); a reply without it is logged under the
/// request's name and merges nothing.
void FoldDetail(PlayerState& state, const Ref<ZevWuJiang>& detail, std::string_view request);
/// generals: the general summaries merged into the general cache.
void FoldGenerals(PlayerState& state, const List<Ref<WuJiangBase>>& infos);
/// One general's summary merged; none is ignored.
void FoldGeneral(PlayerState& state, const Ref<WuJiangBase>& summary);
/// items: the inventory stacks merged; a stack of count 0 or less leaves the inventory.
void FoldItems(PlayerState& state, const List<Ref<ZevPackageItemInfo>>& packageItems);
/// One inventory stack merged, as in `FoldItems`.
void FoldItem(PlayerState& state, const Ref<ZevPackageItemInfo>& item);
/// formation: copied onto the general cache's main formation.
void FoldFormation(PlayerState& state, const Ref<ZevFormation>& formation);
/// kills: each general's kill count, in list order; a general without a cached detail is skipped.
void FoldKills(PlayerState& state, const List<Ref<ZevBattleEndWuJiang>>& wuJiangs);
/// main-current: the next main-state load is answered from the caches (starting a battle cleared it).
void FoldMainCurrent(PlayerState& state);

/// rewards: the player, the general summaries and the inventory stacks of a reply that carries all three, in that
/// order.
template <class RespT> void FoldRewards(PlayerState& state, const RespT& reply)
{
    FoldPlayer(state, reply.playerInfo);
    FoldGenerals(state, reply.infos);
    FoldItems(state, reply.packageItems);
}

/// The fold of a reply that brings rewards: they are folded when a reply came, then the caller hears the reply
/// (a null one too).
template <class RespT, class Reply>
std::function<void(ZevHttpWrapper&, const Ref<RespT>&)> FoldRewardsThenAnswer(Reply onFinished)
{
    return [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<RespT>& reply)
    {
        if (reply)
            FoldRewards(FacadeState(f), *reply);
        Answer(onFinished, reply);
    };
}
} // namespace zev
