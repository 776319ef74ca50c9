#pragma once

// The inventory through the facade: the cached stacks, the generals' souls and jiangling presented as stacks, the
// top-five fight power, and the use and sell requests whose replies are folded into the caches before the caller
// sees them. Main thread only.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct WuJiangBase;
struct ZevPackageItemInfo;
struct ZevPackagePlayerItems;
struct ZevPackageResp;
struct ZevPackageSellItems;

[[nodiscard]] Ref<ZevPackageItemInfo> ZevGetPackageItem(const ZevHttpWrapper& facade, const Text& itemId);
/// 0 for a stack not cached.
[[nodiscard]] int32_t ZevGetPackageItemNum(const ZevHttpWrapper& facade, const Text& itemId);
/// A general's souls as a new "soul_" stack; null for no general.
[[nodiscard]] Ref<ZevPackageItemInfo> ZevtransSoulToPackageItem(const Ref<WuJiangBase>& wuJiang);
/// A general's jiangling as a new "jiangling_" stack; null for no general.
[[nodiscard]] Ref<ZevPackageItemInfo> ZevtransJianglingToPackageItem(const Ref<WuJiangBase>& wuJiang);
/// The cached stacks above 0 that pass `cond` (all of them without one), in cache order, in a new list.
[[nodiscard]] List<Ref<ZevPackageItemInfo>>
GetPackageItems(const ZevHttpWrapper& facade, const std::function<bool(const Ref<ZevPackageItemInfo>&)>& cond = {});
/// The cached stack; else a general's souls or jiangling presented as a stack, when he has some.
[[nodiscard]] Ref<ZevPackageItemInfo> ZevGetPackageItemIncludeSoul(const ZevHttpWrapper& facade, const Text& itemId);
void ZevUpdatePackageItem(ZevHttpWrapper& facade, const Ref<ZevPackageItemInfo>& item);
void ZevUpdatePackageItems(ZevHttpWrapper& facade, const List<Ref<ZevPackageItemInfo>>& items);
/// The shown fight power of the five strongest owned generals together.
[[nodiscard]] int64_t ZevTopFight(const ZevHttpWrapper& facade);
/// Answered at once from the caches: the stacks above 0, then every general's souls, then his jiangling.
void ZevlistPackageItems(ZevHttpWrapper& facade, std::function<void(const Ref<ZevPackagePlayerItems>&)> onFinished,
                         std::function<void()> onError);
/// "useItem" (no replay): player, generals, stacks and fight souls folded, then the reply.
void ZevuseItem(ZevHttpWrapper& facade, const Text& itemId, bool isBatchUse,
                std::function<void(const Ref<ZevPackageResp>&)> onFinished, std::function<void()> onError,
                int32_t useCount = 1, const Text& rewardName = Text());
/// "sellItem" (no replay): player, generals, stacks and fight souls folded, then `success`.
void ZevsellItem(ZevHttpWrapper& facade, const Text& itemId, int32_t count, std::function<void(bool)> onFinished,
                 std::function<void()> onError);
/// "sellItems" (no replay; a null request goes out empty): player, stacks and fight souls folded, then `success`.
void ZevsellItems(ZevHttpWrapper& facade, Ref<ZevPackageSellItems> req, std::function<void(bool)> onFinished,
                  std::function<void()> onError);
/// The owned generals' names, in cache order.
[[nodiscard]] List<Text> GetAllWuJiangNames(const ZevHttpWrapper& facade);
} // namespace zev
