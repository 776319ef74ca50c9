#pragma once

// The campaign through the facade: chapters and stages answered from the campaign cache or loaded once, the battle
// end and the sweep folded step by step (fold_steps.h), bought attempts and sweep tokens, chest and pass rewards,
// the drop guide, and the lookups over the cache. The cursors and the battle a script starts are members of the
// facade. Main thread only.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct KillWuJiangItem;
struct ZevBattleEndResp;
struct ZevDaGuanDetail;
struct ZevDaGuanIndex;
struct ZevDropGuideResp;
struct ZevGetPassChapterRewardResp;
struct ZevInitPVEResp;
struct ZevPveChapterRewardResp;
struct ZevXiaoGuan;

/// The chapter screen: from the cache when it holds the chapter (0 the player's own), else "LoadPVEDaGuanDetail".
void ZevInitPVE(ZevHttpWrapper& facade, int32_t daGuanID, int32_t xiaoGuanID,
                std::function<void(const Ref<ZevInitPVEResp>&)> onFinished, std::function<void()> onError);
void ZevLoadPVEDaGuanDetail(ZevHttpWrapper& facade, int32_t daGuanID,
                            std::function<void(const Ref<ZevDaGuanDetail>&)> onFinished, std::function<void()> onError);
void ZevGetPVESaoDangInfo(ZevHttpWrapper& facade, int32_t daGuanID, int32_t xiaoGuanID,
                          std::function<void(const Ref<ZevXiaoGuan>&)> onFinished, std::function<void()> onError);
/// A lost battle is folded as a won one: the server decides the new state.
void ZevDoPVEBattleEnd(ZevHttpWrapper& facade, int32_t daGuanID, int32_t xiaoGuanID, bool isWin, int32_t activeCount,
                       const List<Ref<KillWuJiangItem>>& killItems, int32_t duration,
                       std::function<void(const Ref<ZevBattleEndResp>&)> onFinished, std::function<void()> onError);
void ZevPVESaoDang(ZevHttpWrapper& facade, int32_t daGuanID, int32_t xiaoGuanID, int32_t count,
                   std::function<void(const Ref<ZevBattleEndResp>&)> onFinished, std::function<void()> onError);
void ZevBuyPVECount(ZevHttpWrapper& facade, int32_t daGuanID, int32_t xiaoGuanID, std::function<void(bool)> onFinished,
                    std::function<void()> onError);
void ZevBuySaodangling(ZevHttpWrapper& facade, int32_t count, std::function<void(bool)> onFinished,
                       std::function<void()> onError);
void ZevGetDaguanReward(ZevHttpWrapper& facade, int32_t daGuanID, int32_t star, std::function<void(bool)> onFinished,
                        std::function<void()> onError);
void ZevGetPassReward(ZevHttpWrapper& facade, int32_t levelId, std::function<void(bool)> onFinished,
                      std::function<void()> onError);
/// `chapterRewardMode` 1 the campaign, 2 the pass-the-gates mode.
void ZevGetPvePassReward(ZevHttpWrapper& facade, int32_t daGuanID, int32_t chapterRewardMode,
                         std::function<void(const Ref<ZevGetPassChapterRewardResp>&)> onFinished,
                         std::function<void()> onError);
void ZevDropGuide(ZevHttpWrapper& facade, const Text& itemName,
                  std::function<void(const Ref<ZevDropGuideResp>&)> onFinished, std::function<void()> onError);

/// The first stage of the next chapter once every stage of the current normal chapter is passed.
[[nodiscard]] int32_t CurrentLevelIdForGuide(const ZevHttpWrapper& facade);
[[nodiscard]] Ref<ZevDaGuanDetail> ZevGetDaGuanDetail(const ZevHttpWrapper& facade, int32_t daGuanID);
[[nodiscard]] Ref<ZevXiaoGuan> ZevGetXiaoGuan(const ZevHttpWrapper& facade, int32_t daGuanID, int32_t xiaoGuanID);
/// The cache's own list: callers must not change it.
[[nodiscard]] const List<Ref<ZevDaGuanIndex>>& ZevgetPVEDaGuans(const ZevHttpWrapper& facade);
[[nodiscard]] int32_t ZevPVEDaguanCount(const ZevHttpWrapper& facade);
[[nodiscard]] int32_t ZevDaGuanCount(const ZevHttpWrapper& facade);
/// The cached entries of those chapters, in id order, skipping chapters without one; none for fewer than three ids.
[[nodiscard]] List<Ref<ZevPveChapterRewardResp>> ZevGetPveChapterRewardResps(const ZevHttpWrapper& facade,
                                                                             const List<int32_t>& ids);
} // namespace zev
