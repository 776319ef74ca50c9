#pragma once

// Biographies, activity PVE stages, the general PVE battle end and exploration through the facade. The
// operations take the facade they run on; what the caches hold is answered inside the call, the rest waits
// for the facade's queue. Battle ends and sweeps broadcast nothing. Main thread only.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct ActivityItem;
struct ActivityPveBattleResp;
struct ActivityPveInitResp;
struct ActivityXiaoGuan;
struct FormationWuJiangEx;
struct KillWuJiangItem;
struct ZevBattleEndResp;
struct ZevChangeExploreLevelIdResp;
struct ZevExploreResp;
struct ZevExploreRewardResp;
struct ZevExploreVisitResp;
struct ZevInitExploreResp;
struct ZevLieZhuanInitResp;
struct ZevLieZhuanItem;
struct ZevLieZhuanXiaoGuan;
template <class T> struct FormationResp;

using SideAction = std::function<void()>;
template <class T> using SideReply = std::function<void(const Ref<T>&)>;

// Biographies.
/// An empty name stands for the main formation's first general; the general cache is sorted, formation first.
void ZevInitLieZhuan(ZevHttpWrapper& facade, const Text& name, SideReply<ZevLieZhuanInitResp> onFinished,
                     SideAction onError);
void ZevLieZhuanDetail(ZevHttpWrapper& facade, const Text& name, SideReply<ZevLieZhuanItem> onFinished,
                       SideAction onError);
/// None when the biography has no stage of that id.
void ZevGetLieZhuanSaoDangInfo(ZevHttpWrapper& facade, const Text& name, int32_t xiaoguanId,
                               SideReply<ZevLieZhuanXiaoGuan> onFinished, SideAction onError);
void ZevBuyLieZhuanCount(ZevHttpWrapper& facade, const Text& name, int32_t xiaoguanId,
                         std::function<void(bool)> onFinished, SideAction onError);
void ZevLieZhuanBattleEnd(ZevHttpWrapper& facade, const Text& name, int32_t xiaoguanId, bool isWin, int32_t activeCount,
                          const List<Ref<KillWuJiangItem>>& killItems, int32_t duration,
                          SideReply<ZevBattleEndResp> onFinished, SideAction onError);
void ZevLieZhuanSaoDang(ZevHttpWrapper& facade, const Text& name, int32_t xiaoguanId, int32_t count,
                        SideReply<ZevBattleEndResp> onFinished, SideAction onError);
[[nodiscard]] Ref<ZevLieZhuanXiaoGuan> ZevFindLieZhuanXiaoGuan(const ZevHttpWrapper& facade, const Text& name,
                                                               int32_t xiaoguanId);

// Activity PVE.
void InitActivityPve(ZevHttpWrapper& facade, const Text& name, SideReply<ActivityPveInitResp> onFinished,
                     SideAction onError);
void ActivityPveDetail(ZevHttpWrapper& facade, const Text& name, SideReply<ActivityItem> onFinished,
                       SideAction onError);
void ActivityPveBattleEnd(ZevHttpWrapper& facade, const Text& name, int32_t xiaoguanId, bool isWin, int32_t activeCount,
                          const List<Ref<KillWuJiangItem>>& killItems, int32_t duration,
                          SideReply<ZevBattleEndResp> onFinished, SideAction onError);
void ActivityPveSaoDang(ZevHttpWrapper& facade, const Text& name, int32_t xiaoguanId, int32_t count,
                        SideReply<ActivityPveBattleResp> onFinished, SideAction onError);
/// The cached stage whose next stage is `xiaoguanId`: the one leading to it.
[[nodiscard]] Ref<ActivityXiaoGuan> FindLastActivityPveXiaoGuan(const ZevHttpWrapper& facade, const Text& name,
                                                                int32_t xiaoguanId);

/// The general PVE battle of an activity; its reply carries no formation.
void ZevGlobalPVEBattleEnd(ZevHttpWrapper& facade, int32_t activityID, int32_t levelID, bool isWin, int32_t activeCount,
                           const List<Ref<KillWuJiangItem>>& killItems, int32_t duration,
                           SideReply<ZevBattleEndResp> onFinished, SideAction onError);

// Exploration.
void ZevInitExplore(ZevHttpWrapper& facade, SideReply<ZevInitExploreResp> onFinished, SideAction onError);
void ZevLoadExploreResp(ZevHttpWrapper& facade, SideReply<ZevExploreResp> onFinished, SideAction onError);
void ZevStartExplore(ZevHttpWrapper& facade, int32_t grade, const List<Text>& wuJiangs,
                     std::function<void(bool)> onFinished, SideAction onError);
void ZevGetExploreReward(ZevHttpWrapper& facade, SideReply<ZevExploreRewardResp> onFinished, SideAction onError);
void ZevExploreVisit(ZevHttpWrapper& facade, SideReply<ZevExploreVisitResp> onFinished, SideAction onError);
void ZevChangeExploreLevelId(ZevHttpWrapper& facade, int32_t levelId, SideReply<ZevChangeExploreLevelIdResp> onFinished,
                             SideAction onError);
/// Every real general, strongest first; nobody placed. Sorts the general cache; sends nothing.
void ZevLoadExploreFormation(ZevHttpWrapper& facade, SideReply<FormationResp<FormationWuJiangEx>> onFinished,
                             SideAction onError);
[[nodiscard]] Ref<ZevExploreResp> GetExploreResp(const ZevHttpWrapper& facade);
} // namespace zev
