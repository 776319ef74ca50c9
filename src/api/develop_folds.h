#pragma once

// Inside the facade only: the reply handlers of the general-developing requests, and the merges they share.

#include "api/answer.h"
#include "api/zev_http_wrapper.h"

#include <functional>
#include <string_view>
#include <utility>

namespace zev::develop
{
/// A reply handler that runs `fold(facade, reply)` while the facade lives and a reply came; a missing reply
/// calls nothing.
template <class RespT, class Fold> std::function<void(const Ref<RespT>&)> Folding(ZevHttpWrapper& wrapper, Fold fold)
{
    Handle<ZevHttpWrapper> self(wrapper);
    return [self, fold = std::move(fold)](const Ref<RespT>& reply) mutable
    {
        ZevHttpWrapper* facade = self.Get();
        if (facade && reply)
            fold(*facade, reply);
    };
}

/// Merges a general's detail; a reply without it is logged under the request's name and merges nothing.
void MergeDetail(PlayerState& state, const Ref<ZevWuJiang>& detail, std::string_view request);
/// Merges a summary; none is ignored.
void MergeSummary(PlayerState& state, const Ref<WuJiangBase>& summary);
void CopyPlayer(PlayerState& state, const Ref<zev::ZevPlayerInfo>& info);
void MergeItem(PlayerState& state, const Ref<ZevPackageItemInfo>& item);
void MergeItems(PlayerState& state, const List<Ref<ZevPackageItemInfo>>& items);

using api::Answer;
} // namespace zev::develop
