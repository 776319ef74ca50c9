#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>

namespace zev
{
struct PackageWindowState;
struct ZevBatchHorseDecomposeResp;
struct ZevFodder;
struct ZevHorseCompoundReq;
struct ZevHorseCompoundResp;
struct ZevHorseDecomposeReq;
struct ZevHorseDecomposeResp;
struct ZevPackageResp;
struct ZevRewardItem;

/// The reply handlers of the inventory's requests: each brings the window state, the horse page's lists and
/// the top bar up to date and shows what arrived. Each takes the values kept when its request was sent.
namespace PackageReplies
{
/// "money_silver" × price × count, saturating at the largest 32-bit count.
[[nodiscard]] Ref<ZevRewardItem> SilverReward(int32_t price, int32_t count);
/// Fodders as reward entries, merged by name in the order names first appear.
[[nodiscard]] List<Ref<ZevRewardItem>> MergeFodders(const List<Ref<ZevFodder>>& fodders);

void OnSell(const Ref<PackageWindowState>& state, int32_t countBefore, bool success);
void OnUse(const Ref<PackageWindowState>& state, int32_t countBefore, const Text& itemId,
           const Ref<ZevPackageResp>& reply);
void OnChooseReward(const Ref<PackageWindowState>& state, const Ref<ZevPackageResp>& reply);
void OnHorseCompound(const Ref<PackageWindowState>& state, const Ref<ZevHorseCompoundReq>& req,
                     const Ref<ZevHorseCompoundResp>& reply);
void OnDecomposePreview(const Ref<PackageWindowState>& state, const Ref<ZevHorseDecomposeResp>& reply);
void OnDecompose(const Ref<PackageWindowState>& state, const Ref<ZevHorseDecomposeReq>& req,
                 const Ref<ZevHorseDecomposeResp>& reply);
void OnBatchDecompose(const Ref<PackageWindowState>& state, const List<Text>& namesAtRequest,
                      const Ref<ZevBatchHorseDecomposeResp>& reply);
} // namespace PackageReplies
} // namespace zev
