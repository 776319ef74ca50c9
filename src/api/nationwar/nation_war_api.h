#pragma once

// The live nation-war map and the country tasks through the facade. The facade keeps no war records: the map
// window owns them and decides when to poll. Main thread only.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "protocol/messages/nation_war_map_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct CountryDailyTaskResp;
struct CountryWarPersonEventEndReq;
struct ZevCountryDailyTaskVitalityRewardResp;
struct ZevCountryTaskRewardResp;
struct ZevInitCountryDailyTask;
struct ZevInitCountryTaskVitalityBox;
struct ZevRewardItem;
struct ZevSingleTaskRewardResp;

template <class T> using WarReply = std::function<void(const Ref<T>&)>;
using WarError = std::function<void()>;

// The silent refreshes: no busy indicator, no alert, no replay; only the caller's callbacks run.

/// Sends nothing and calls nothing back while the record's `InRefresh` is set; otherwise sets it. The facade
/// never clears it: the caller does, in its error callback or by copying the reply into the record.
void SyncRefreshCountryWarFormation(ZevHttpWrapper& facade, const Ref<CountryWarFormation>& formation,
                                    WarReply<CountryWarFormation> onFinished, WarError onError);
/// The same guard as for a formation, on the city record.
void SyncRefreshCountryWarCity(ZevHttpWrapper& facade, const Ref<CountryWarCity>& city,
                               WarReply<CountryWarCity> onFinished, WarError onError);
void SyncRefreshCountryWarWorldEvent(ZevHttpWrapper& facade, WarReply<CountryWarRefreshWorldEventResp> onFinished,
                                     WarError onError);
void SyncRefreshCountryWarPersonEvent(ZevHttpWrapper& facade, WarReply<CountryWarPersonEvent> onFinished,
                                      WarError onError);
void CountryWarRefresh(ZevHttpWrapper& facade, WarReply<CountryWarRefreshResp> onFinished, WarError onError);

// The map's actions (busy indicator, replayed). Replies that carry rewards are folded before the callback.

/// "InitCountryWar": the whole war as the map opens on it.
void InitCountryWar(ZevHttpWrapper& facade, WarReply<InitCountryWarResp> onFinished, WarError onError);

void CountryWarDetailInfo(ZevHttpWrapper& facade, Ref<CountryWarCityReq> req, WarReply<CountryWarCityDetail> onFinished,
                          WarError onError);
void CountryWarStartBattle(ZevHttpWrapper& facade, Ref<CountryWarAttackReq> req,
                           WarReply<CountryWarStartBattleResp> onFinished, WarError onError);
/// "CountryWarAttack": the stack of the reply's battle result joins the inventory (count 0 removes it).
void CountryWarStrike(ZevHttpWrapper& facade, Ref<CountryWarAttackReq> req, WarReply<CountryWarAttackResp> onFinished,
                      WarError onError);
void CountryWarBattleEnd(ZevHttpWrapper& facade, Ref<CountryWarBattleEndReq> req,
                         WarReply<CountryWarBattleEndResp> onFinished, WarError onError);
void ExecuteCountryWarPersonEvent(ZevHttpWrapper& facade, Ref<CountryWarStartPersonEventReq> req,
                                  WarReply<CountryWarStartPersonEventResp> onFinished, WarError onError);
/// "CountryWarPersonEventEnd", folded as a battle end.
void CountryWarPersonEventBattleEnd(ZevHttpWrapper& facade, Ref<CountryWarPersonEventEndReq> req,
                                    WarReply<CountryWarBattleEndResp> onFinished, WarError onError);
void CountryWarRankInfo(ZevHttpWrapper& facade, Ref<CountryWarRankReq> req, WarReply<CountryWarRankResp> onFinished,
                        WarError onError);
void CountryWarFastRevive(ZevHttpWrapper& facade, Ref<CountryWarFastReviveReq> req,
                          WarReply<CountryWarFastReviveResp> onFinished, WarError onError);
void CountryWarOpenFightBox(ZevHttpWrapper& facade, WarReply<CountryWarOpenFightBoxResp> onFinished, WarError onError);
void CountryWarFightRecords(ZevHttpWrapper& facade, WarReply<CountryWarFightRecordResp> onFinished, WarError onError);

// The country tasks (busy indicator, not replayed). The inits have no error callback: an error shows only its
// alert.

void ZevInitContryDailyTaskInfo(ZevHttpWrapper& facade, WarReply<ZevInitCountryDailyTask> onFinished);
void ZevContryDailyTaskReward(ZevHttpWrapper& facade, const Text& taskId, WarReply<CountryDailyTaskResp> onFinished,
                              WarError onError);
void ZevCountryDailyVitalityBoxreWard(ZevHttpWrapper& facade, const Text& boxId,
                                      WarReply<ZevCountryDailyTaskVitalityRewardResp> onFinished, WarError onError);
/// The country id travels as its decimal text.
void ZevInitContryTaskInfo(ZevHttpWrapper& facade, int32_t countryID,
                           WarReply<ZevInitCountryTaskVitalityBox> onFinished);
void ZevCountryTaskBoxReward(ZevHttpWrapper& facade, const Text& boxId, WarReply<ZevCountryTaskRewardResp> onFinished,
                             WarError onError);
void ZevSingleTaskBoxReward(ZevHttpWrapper& facade, const Text& boxId, WarReply<ZevSingleTaskRewardResp> onFinished,
                            WarError onError);

/// The held fight boxes among `boxIds`, in their order, each with its stack count; ids not held (or held at 0)
/// add nothing.
[[nodiscard]] List<Ref<ZevRewardItem>> CountryWarFightRewards(const ZevHttpWrapper& facade, const List<Text>& boxIds);
} // namespace zev
