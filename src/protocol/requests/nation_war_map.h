/*
 * Describes the calls made on the country war map: moving, attacking, reviving, events, rankings
 * and refreshes. Most message types come declared from the included forward header, so only the
 * ones declared below are added here. The refresh calls form a group of their own, with loading
 * display and retry both switched off, while the rest keep the defaults.
 */
#pragma once

#include "protocol/messages/nation_war_map_fwd.h"
#include "protocol/request_descriptor.h"

namespace zev
{
struct CountryWarPersonEventEndReq;
struct ServerAccept;

namespace Requests
{
ZEV_REQUEST(CountryWarAttack, "CountryWarAttack", CountryWarAttackReq, CountryWarAttackResp);
ZEV_REQUEST(CountryWarBattleEnd, "CountryWarBattleEnd", CountryWarBattleEndReq, CountryWarBattleEndResp);
// The entry hides the struct of the same name for the rest of Requests, so later code in there has
// to write zev::CountryWarCityDetail for the message. CountryWarSituation behaves likewise.
ZEV_REQUEST(CountryWarCityDetail, "CountryWarCityDetail", CountryWarCityReq, CountryWarCityDetail);
ZEV_REQUEST(CountryWarFastRevive, "CountryWarFastRevive", CountryWarFastReviveReq, CountryWarFastReviveResp);
ZEV_REQUEST(CountryWarFightRecord, "CountryWarFightRecord", ServerAccept, CountryWarFightRecordResp);
ZEV_REQUEST(CountryWarLike, "CountryWarLike", CountryWarLikeReq, CountryWarLikeResp);
ZEV_REQUEST(CountryWarMove, "CountryWarMove", CountryWarCityReq, CountryWarMoveResp);
ZEV_REQUEST(CountryWarOpenFightBox, "CountryWarOpenFightBox", ServerAccept, CountryWarOpenFightBoxResp);
// Has its own request but ends in the same CountryWarBattleEndResp as CountryWarBattleEnd.
ZEV_REQUEST(CountryWarPersonEventEnd, "CountryWarPersonEventEnd", CountryWarPersonEventEndReq, CountryWarBattleEndResp);
ZEV_REQUEST(CountryWarRank, "CountryWarRank", CountryWarRankReq, CountryWarRankResp);
// Designated initializers in C++ must follow the order in which the members are declared, so
// showLoading has to stay ahead of retry when both are given.
ZEV_REQUEST(CountryWarRefresh, "CountryWarRefresh", ServerAccept, CountryWarRefreshResp, .showLoading = false,
            .retry = false);
ZEV_REQUEST(CountryWarRefreshCity, "CountryWarRefreshCity", CountryWarRefreshCityReq, CountryWarCity,
            .showLoading = false, .retry = false);
ZEV_REQUEST(CountryWarRefreshFormation, "CountryWarRefreshFormation", CountryWarRefreshFormationReq,
            CountryWarFormation, .showLoading = false, .retry = false);
ZEV_REQUEST(CountryWarRefreshPersonEvent, "CountryWarRefreshPersonEvent", ServerAccept, CountryWarPersonEvent,
            .showLoading = false, .retry = false);
ZEV_REQUEST(CountryWarRefreshWorldEvent, "CountryWarRefreshWorldEvent", ServerAccept, CountryWarRefreshWorldEventResp,
            .showLoading = false, .retry = false);
ZEV_REQUEST(CountryWarShowDefender, "CountryWarShowDefender", CountryWarShowDefenderReq, CountryWarPlayerFormationResp);
ZEV_REQUEST(CountryWarShowEnemy, "CountryWarShowEnemy", CountryWarShowEnemyReq, CountryWarPlayerFormationResp);
ZEV_REQUEST(CountryWarSituation, "CountryWarSituation", CountryWarSituationReq, CountryWarSituation);
// Sends the CountryWarAttackReq of CountryWarAttack, yet the answer is a
// CountryWarStartBattleResp, so the two calls cannot share a reader.
ZEV_REQUEST(CountryWarStartBattle, "CountryWarStartBattle", CountryWarAttackReq, CountryWarStartBattleResp);
ZEV_REQUEST(CountryWarStartPersonEvent, "CountryWarStartPersonEvent", CountryWarStartPersonEventReq,
            CountryWarStartPersonEventResp);
ZEV_REQUEST(InitCountryWar, "InitCountryWar", ServerAccept, InitCountryWarResp);
} // namespace Requests
} // namespace zev
