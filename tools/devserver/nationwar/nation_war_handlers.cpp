#include "devserver/nationwar/nation_war_handlers.h"

#include "devserver/city/inventory_stock.h"
#include "devserver/server/handler_table.h"
#include "devserver/store/database.h"
#include "devserver/store/player_scope.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/nation_war_task.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"

#include <array>
#include <string>

namespace zev::devserver
{
namespace
{
constexpr int32_t PlayerCountry = 1;
constexpr int32_t TeamForce = 100;
constexpr int32_t ReviveGold = 10;
constexpr int32_t TaskSilver = 100;
constexpr int32_t NoSuchTeam = 1;
constexpr int32_t TooLittleGold = 2;
constexpr const char* TeamName = "war1";

struct City
{
    int32_t id;
    const char* name;
    int32_t country; // the owner at the start
};
constexpr std::array<City, 3> Cities{{{1, "luoyang", 1}, {2, "xuchang", 2}, {3, "jianye", 3}}};

Result<Ref<CountryWarCity>> LoadCity(Database& db, const PlayerScope& p, int32_t cityId)
{
    const City* city = nullptr;
    for (const City& c : Cities)
        if (c.id == cityId)
            city = &c;
    if (!city)
        return Ref<CountryWarCity>();
    auto rows = db.Query("SELECT country FROM nation_war_cities WHERE account_id = ? AND zone = ? AND city_id = ?",
                         {p.accountId, p.zone, int64_t{cityId}});
    if (!rows)
        return rows.error();
    auto record = MakeRef<CountryWarCity>();
    record->cityId = city->id;
    record->cityName = Text(city->name);
    record->belongToCountry = rows->empty() ? city->country : static_cast<int32_t>(SqlInt((*rows)[0][0]));
    return record;
}

Result<void> TakeCity(Database& db, const PlayerScope& p, int32_t cityId)
{
    return db.Execute("INSERT OR REPLACE INTO nation_war_cities VALUES (?, ?, ?, ?, 0)",
                      {p.accountId, p.zone, int64_t{cityId}, int64_t{PlayerCountry}});
}

// The player's war team: his first five generals, at full force until a lost fight.
Result<Ref<CountryWarFormation>> LoadTeam(Database& db, const PlayerScope& p)
{
    auto rows = db.Query("SELECT life FROM nation_war_teams WHERE account_id = ? AND zone = ?", {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    auto team = MakeRef<CountryWarFormation>();
    team->formation = MakeRef<ZevFormation>();
    team->formation->name = Text(TeamName);
    for (std::size_t i = 0; i < p.state.generals.size() && i < 5; ++i)
        team->formation->wuJiangs.Add(Text(p.state.generals[i].name));
    team->maxForce = TeamForce;
    team->force = rows->empty() ? TeamForce : static_cast<int32_t>(SqlInt((*rows)[0][0]));
    team->currentCity = Cities[0].id;
    return team;
}

Result<void> SetForce(Database& db, const PlayerScope& p, int32_t force)
{
    return db.Execute("INSERT OR REPLACE INTO nation_war_teams VALUES (?, ?, ?, '', ?)",
                      {p.accountId, p.zone, std::string(TeamName), int64_t{force}});
}

Result<Ref<ZevPackageItemInfo>> AddStack(Database& db, const PlayerScope& p, std::string_view itemId, int32_t count)
{
    auto held = FindStockItem(db, p, Text(std::string(itemId)));
    if (!held)
        return held.error();
    Ref<ZevPackageItemInfo> stack = *held;
    if (!stack)
    {
        stack = MakeRef<ZevPackageItemInfo>();
        stack->itemId = Text(std::string(itemId));
    }
    stack->count += count;
    if (auto put = PutStockCount(db, p, stack); !put)
        return put.error();
    return stack;
}

// A fight of the team: a win takes the city; every fight grants a fight box.
Result<Ref<CountryWarBattleEndResp>> Fight(Database& db, PlayerScope& p, int32_t cityId, bool isWin)
{
    auto end = MakeRef<CountryWarBattleEndResp>();
    end->isWin = isWin;
    if (isWin && cityId > 0)
        if (auto taken = TakeCity(db, p, cityId); !taken)
            return taken.error();
    auto box = AddStack(db, p, FightBoxId, 1);
    if (!box)
        return box.error();
    end->packageItemInfo = *box;
    end->reward = MakeRef<ZevRewardItem>();
    end->reward->itemName = Text(std::string(FightBoxId));
    end->reward->count = 1;
    return end;
}

using Act = std::function<Result<HandlerReply>(PlayerScope&, Database&)>;

HandlerReply WithStock(RequestContext& context, const Act& act)
{
    auto p = LoadStockPlayer(context);
    if (!p)
        return ModeFailure(context.name, p.error().message);
    auto reply = act(*p, context.database);
    if (!reply)
        return ModeFailure(context.name, reply.error().message);
    if (!reply->IsError())
        if (auto saved = p->Save(context.database); !saved)
            return ModeFailure(context.name, saved.error().message);
    return *reply;
}

template <class Req> void Add(HandlerTable& table, std::string_view name, std::function<Result<HandlerReply>(Req&, PlayerScope&, Database&, RequestContext&)> act)
{
    table.RegisterTyped<Req>(std::string(name), [act](Req& req, RequestContext& context)
                             { return WithStock(context, [&](PlayerScope& p, Database& db) { return act(req, p, db, context); }); });
}

template <class Resp> Result<HandlerReply> TaskReward(PlayerScope& p)
{
    Resp reply;
    p.state.silver += TaskSilver;
    auto silver = MakeRef<ZevRewardItem>();
    silver->itemName = Text("silver");
    silver->count = TaskSilver;
    if (reply.items.IsNull())
        reply.items = List<Ref<ZevRewardItem>>::New();
    reply.items.Add(silver);
    reply.playerInfo = PlayerRecordOf(p);
    return HandlerReply::Message(reply);
}
} // namespace

void RegisterNationWarHandlers(HandlerTable& table)
{
    using Ctx = RequestContext;
    Add<CountryWarRefreshFormationReq>(table, "CountryWarRefreshFormation",
                                       [](CountryWarRefreshFormationReq& req, PlayerScope& p, Database& db, Ctx& c)
                                           -> Result<HandlerReply>
                                       {
                                           if (req.formationName.str() != TeamName)
                                               return BadRequestReply(c, "no such war team");
                                           auto team = LoadTeam(db, p);
                                           if (!team)
                                               return team.error();
                                           return HandlerReply::Message(**team);
                                       });
    Add<CountryWarRefreshCityReq>(table, "CountryWarRefreshCity",
                                  [](CountryWarRefreshCityReq& req, PlayerScope& p, Database& db, Ctx& c)
                                      -> Result<HandlerReply>
                                  {
                                      auto city = LoadCity(db, p, req.cityId);
                                      if (!city)
                                          return city.error();
                                      if (!*city)
                                          return BadRequestReply(c, "no such city");
                                      return HandlerReply::Message(**city);
                                  });
    Add<ServerAccept>(table, "CountryWarRefreshWorldEvent",
                      [](ServerAccept&, PlayerScope&, Database&, Ctx&) -> Result<HandlerReply>
                      { return HandlerReply::Message(CountryWarRefreshWorldEventResp{}); });
    Add<ServerAccept>(table, "CountryWarRefreshPersonEvent",
                      [](ServerAccept&, PlayerScope&, Database&, Ctx&) -> Result<HandlerReply>
                      { return HandlerReply::Message(CountryWarPersonEvent{}); });
    Add<ServerAccept>(table, "CountryWarRefresh",
                      [](ServerAccept&, PlayerScope& p, Database& db, Ctx&) -> Result<HandlerReply>
                      {
                          CountryWarRefreshResp reply;
                          auto team = LoadTeam(db, p);
                          if (!team)
                              return team.error();
                          reply.myFormations.Add(*team);
                          for (const City& c : Cities)
                          {
                              auto city = LoadCity(db, p, c.id);
                              if (!city)
                                  return city.error();
                              reply.cities.Add(*city);
                          }
                          return HandlerReply::Message(reply);
                      });
    Add<CountryWarCityReq>(table, "CountryWarCityDetail",
                           [](CountryWarCityReq& req, PlayerScope& p, Database& db, Ctx& c) -> Result<HandlerReply>
                           {
                               auto city = LoadCity(db, p, req.targetCityId);
                               if (!city)
                                   return city.error();
                               if (!*city)
                                   return BadRequestReply(c, "no such city");
                               CountryWarCityDetail reply;
                               reply.defense = reply.defenseMax = 1000;
                               reply.defenderForce = reply.defenderForceMax = TeamForce;
                               reply.attackStatus = (*city)->belongToCountry == PlayerCountry ? 1 : 0;
                               return HandlerReply::Message(reply);
                           });
    Add<CountryWarAttackReq>(table, "CountryWarStartBattle",
                             [](CountryWarAttackReq& req, PlayerScope& p, Database& db, Ctx& c) -> Result<HandlerReply>
                             {
                                 auto city = LoadCity(db, p, req.targetCityId);
                                 if (!city)
                                     return city.error();
                                 if (!*city)
                                     return BadRequestReply(c, "no such city");
                                 auto team = LoadTeam(db, p);
                                 if (!team)
                                     return team.error();
                                 CountryWarStartBattleResp reply;
                                 reply.city = *city;
                                 reply.formation = *team;
                                 return HandlerReply::Message(reply);
                             });
    Add<CountryWarAttackReq>(table, "CountryWarAttack",
                             [](CountryWarAttackReq& req, PlayerScope& p, Database& db, Ctx& c) -> Result<HandlerReply>
                             {
                                 auto city = LoadCity(db, p, req.targetCityId);
                                 if (!city)
                                     return city.error();
                                 if (!*city)
                                     return BadRequestReply(c, "no such city");
                                 auto end = Fight(db, p, req.targetCityId, true);
                                 if (!end)
                                     return end.error();
                                 CountryWarAttackResp reply;
                                 reply.battleInfo = *end;
                                 reply.city = *LoadCity(db, p, req.targetCityId);
                                 auto team = LoadTeam(db, p);
                                 if (!team)
                                     return team.error();
                                 reply.formation = *team;
                                 return HandlerReply::Message(reply);
                             });
    Add<CountryWarBattleEndReq>(table, "CountryWarBattleEnd",
                                [](CountryWarBattleEndReq& req, PlayerScope& p, Database& db, Ctx&) -> Result<HandlerReply>
                                {
                                    auto end = Fight(db, p, req.attackReq ? req.attackReq->targetCityId : 0, req.isWin);
                                    if (!end)
                                        return end.error();
                                    if (!req.isWin)
                                        if (auto lost = SetForce(db, p, 0); !lost)
                                            return lost.error();
                                    return HandlerReply::Message(**end);
                                });
    Add<CountryWarStartPersonEventReq>(table, "CountryWarStartPersonEvent",
                                       [](CountryWarStartPersonEventReq&, PlayerScope& p, Database& db, Ctx&)
                                           -> Result<HandlerReply>
                                       {
                                           auto team = LoadTeam(db, p);
                                           if (!team)
                                               return team.error();
                                           CountryWarStartPersonEventResp reply;
                                           reply.formation = *team;
                                           return HandlerReply::Message(reply);
                                       });
    Add<CountryWarPersonEventEndReq>(table, "CountryWarPersonEventEnd",
                                     [](CountryWarPersonEventEndReq& req, PlayerScope& p, Database& db, Ctx&)
                                         -> Result<HandlerReply>
                                     {
                                         auto end = Fight(db, p, 0, req.isWin);
                                         if (!end)
                                             return end.error();
                                         return HandlerReply::Message(**end);
                                     });
    Add<CountryWarRankReq>(table, "CountryWarRank",
                           [](CountryWarRankReq&, PlayerScope&, Database&, Ctx&) -> Result<HandlerReply>
                           {
                               CountryWarRankResp reply;
                               reply.myRank = 1;
                               return HandlerReply::Message(reply);
                           });
    Add<CountryWarFastReviveReq>(table, "CountryWarFastRevive",
                                 [](CountryWarFastReviveReq& req, PlayerScope& p, Database& db, Ctx&) -> Result<HandlerReply>
                                 {
                                     CountryWarFastReviveResp reply;
                                     if (req.formationName.str() != TeamName)
                                         reply.status = NoSuchTeam;
                                     else if (p.state.gold < ReviveGold)
                                         reply.status = TooLittleGold;
                                     else
                                     {
                                         p.state.gold -= ReviveGold;
                                         if (auto revived = SetForce(db, p, TeamForce); !revived)
                                             return revived.error();
                                     }
                                     auto team = LoadTeam(db, p);
                                     if (!team)
                                         return team.error();
                                     reply.formation = *team;
                                     reply.playerInfo = PlayerRecordOf(p);
                                     return HandlerReply::Message(reply);
                                 });
    Add<ServerAccept>(table, "CountryWarOpenFightBox",
                      [](ServerAccept&, PlayerScope& p, Database& db, Ctx&) -> Result<HandlerReply>
                      {
                          CountryWarOpenFightBoxResp reply;
                          auto held = FindStockItem(db, p, Text(std::string(FightBoxId)));
                          if (!held)
                              return held.error();
                          if (*held && (*held)->count > 0)
                          {
                              auto box = AddStack(db, p, FightBoxId, -1);
                              if (!box)
                                  return box.error();
                              auto reward = AddStack(db, p, FightBoxRewardId, 1);
                              if (!reward)
                                  return reward.error();
                              reply.packageItemInfos.Add(*box);
                              reply.packageItemInfos.Add(*reward);
                          }
                          reply.playerInfo = PlayerRecordOf(p);
                          return HandlerReply::Message(reply);
                      });
    Add<ServerAccept>(table, "CountryWarFightRecord", [](ServerAccept&, PlayerScope&, Database&, Ctx&) -> Result<HandlerReply>
                      { return HandlerReply::Message(CountryWarFightRecordResp{}); });

    Add<ServerAccept>(table, RequestName::InitCWDailyTask, [](ServerAccept&, PlayerScope&, Database&, Ctx&) -> Result<HandlerReply>
                      { return HandlerReply::Message(ZevInitCountryDailyTask{}); });
    Add<ServerAccept>(table, RequestName::InitCountryTask, [](ServerAccept&, PlayerScope&, Database&, Ctx&) -> Result<HandlerReply>
                      { return HandlerReply::Message(ZevInitCountryTaskVitalityBox{}); });
    Add<ServerAccept>(table, RequestName::GetCWDailyTaskReward, [](ServerAccept&, PlayerScope& p, Database&, Ctx&)
                      { return TaskReward<CountryDailyTaskResp>(p); });
    Add<ServerAccept>(table, RequestName::GetCWDailyBoxReward, [](ServerAccept&, PlayerScope& p, Database&, Ctx&)
                      { return TaskReward<ZevCountryDailyTaskVitalityRewardResp>(p); });
    Add<ServerAccept>(table, RequestName::GetCountryTaskReward, [](ServerAccept&, PlayerScope& p, Database&, Ctx&)
                      { return TaskReward<ZevCountryTaskRewardResp>(p); });
    Add<ServerAccept>(table, RequestName::GetCountryTaskPersonalReward, [](ServerAccept&, PlayerScope& p, Database&, Ctx&)
                      { return TaskReward<ZevSingleTaskRewardResp>(p); });
}
} // namespace zev::devserver
