/*
 * Declares the message structs as incomplete types, so a header can mention them without pulling
 * in the battle, inventory and player definitions behind nation_war_map.h. Code that creates a
 * message, reads a member or relies on its MessageBase base needs the full header. A renamed
 * struct has to be renamed here as well.
 */
#pragma once

// The nation-war map's message classes, for headers that name them only by reference.
namespace zev
{
struct CountryWarAttackReq;
struct CountryWarAttackResp;
struct CountryWarBattleEndReq;
struct CountryWarBattleEndResp;
struct CountryWarCity;
struct CountryWarCityDetail;
struct CountryWarCityReq;
struct CountryWarFastReviveReq;
struct CountryWarFastReviveResp;
struct CountryWarFightRecordResp;
struct CountryWarFormation;
struct CountryWarLikeReq;
struct CountryWarLikeResp;
struct CountryWarMoveResp;
struct CountryWarOpenFightBoxResp;
struct CountryWarPersonEvent;
struct CountryWarPlayerFormationResp;
struct CountryWarRankReq;
struct CountryWarRankResp;
struct CountryWarRefreshCityReq;
struct CountryWarRefreshFormationReq;
struct CountryWarRefreshResp;
struct CountryWarRefreshWorldEventResp;
struct CountryWarShowDefenderReq;
struct CountryWarShowEnemyReq;
struct CountryWarSituation;
struct CountryWarSituationReq;
struct CountryWarStartBattleResp;
struct CountryWarStartPersonEventReq;
struct CountryWarStartPersonEventResp;
struct InitCountryWarResp;
} // namespace zev
