#pragma once

// The qunxiong and hengsao stage modes through the facade, and the end of a hosted-fight series. Main thread only.

#include "core/list.h"
#include "core/ref.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct KillWuJiangItem;
struct ZevBattleEndResp;
struct ZevCheckRewardResp;
struct ZevHengSaoBattleEnd;
struct ZevHengSaoEndPB;

using StageModeAction = std::function<void()>;

void ZevQunXiongBattleEnd(ZevHttpWrapper& facade, int32_t daguanID, int32_t xiaoguanID, bool isWin, int32_t activeCount,
                          const List<Ref<KillWuJiangItem>>& killItems, int32_t duration,
                          std::function<void(const Ref<ZevBattleEndResp>&)> onFinished, StageModeAction onError);
/// Folded only when won; calls back either way.
void ZevQunXiongSaoDang(ZevHttpWrapper& facade, int32_t daguanID, int32_t xiaoguanID, int32_t count,
                        std::function<void(const Ref<ZevBattleEndResp>&)> onFinished, StageModeAction onError);
/// (The operation takes this name: the reply record is called ZevHengSaoBattleEnd.)
void ZevSendHengSaoBattleEnd(ZevHttpWrapper& facade, Ref<ZevHengSaoEndPB> req,
                             std::function<void(const Ref<ZevHengSaoBattleEnd>&)> onFinished, StageModeAction onError);
/// Folded whatever the result; general summaries are not merged.
void ZevHengSaoSaoDang(ZevHttpWrapper& facade, int32_t daguanId, int32_t xiaoguanId, int32_t count,
                       std::function<void(const Ref<ZevBattleEndResp>&)> onFinished, StageModeAction onError);

/// The rank reward tables of the boss modes: the held records themselves and the cached mode record's rank.
/// Answered at once; nothing is sent.
[[nodiscard]] Ref<ZevCheckRewardResp> ZevGetXianRenReward(const ZevHttpWrapper& facade);
[[nodiscard]] Ref<ZevCheckRewardResp> ZevGetMoWangReward(const ZevHttpWrapper& facade);

/// A hosted-fight series ends: running and stop flags and the fights done and won are reset; the chosen fight and
/// refresh counts stay for the next series.
void ClearHostingFight(ZevHttpWrapper& facade);
} // namespace zev
