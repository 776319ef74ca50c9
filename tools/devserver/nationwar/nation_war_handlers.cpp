/*
 * Answers the country war's requests from rows in the database: who owns a city, the main team's
 * force and generals, army tokens, marches, the personal event and the team it holds. Handlers
 * keep no game state in memory, so a change lasts only once it is written to its table. Most of
 * them load the WarPlayer, build the five teams afresh, lay the stored march and then the
 * encounter over them, and fill the reply. Fights pass through Fight, which hands over the city,
 * grants the box and records the result. Registration wraps the handlers with Add, which supplies
 * the player and the database.
 */
#include "devserver/nationwar/nation_war_handlers.h"

#include "devserver/gamedata/level_files.h"

#include "devserver/gamedata/develop_state.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/nationwar/country_task_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/database.h"
#include "protocol/message_json.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/nation_war_task.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/requests/generals_detail.h"
#include "protocol/requests/nation_war_map.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zev::devserver
{
namespace
{
// The country of a player without a stored row and the new owner of each city he wins. City ids
// match country numbers at the start, so CountryWarChangeFormation also uses it as the id of his
// start city.
constexpr int32_t PlayerCountry = 1;
constexpr int32_t TeamForce = 100;
constexpr int32_t ReviveGold = 10;
// Status numbers hold for one kind of reply only: 2 means too little gold when reviving, no token
// when starting a battle, and not in the start city when changing the formation.
constexpr int32_t NoSuchTeam = 1;
constexpr int32_t TooLittleGold = 2;
constexpr const char* TeamName = "0"; // the main war team

struct City
{
    int32_t id;
    const char* name;
    // Holds only until a row of nation_war_cities names another owner for this player; see
    // LoadCity.
    int32_t country; // the owner at the start
};
// As res/tables/CountryWarCityTable.csv lists them.
constexpr std::array<City, 8> Cities{{{1, "luoyang", 1},
                                      {2, "xuchang", 2},
                                      {3, "jianye", 3},
                                      {4, "changan", 1},
                                      {5, "xiangyang", 2},
                                      {6, "chengdu", 3},
                                      {7, "ye", 1},
                                      {8, "wan", 2}}};
constexpr int32_t TeamCount = 5;
constexpr int32_t MaxArmyToken = 5;
constexpr int32_t StartArmyToken = 3; // a new player sees the tokens regenerate
constexpr int64_t ArmyTokenRecoverMs = 60'000;
constexpr int64_t NeighborCityMoveMs = 30'000;
constexpr int32_t RefreshSeconds = 20;
// The answers about a move. A missing road is MoveNoRoad in the city's details but
// MoveNotNeighbour when the march itself is asked for, so the two must not be merged.
constexpr int32_t MoveAllowed = 0;
constexpr int32_t MoveNoRoad = 1;
constexpr int32_t MoveNotNeighbour = 3;
constexpr int32_t MoveTeamNotReady = 5;

// The roads between neighbouring cities of the table above.
constexpr std::array<std::pair<int32_t, int32_t>, 11> Roads{
    {{1, 2}, {1, 4}, {1, 7}, {1, 8}, {2, 3}, {2, 7}, {2, 8}, {3, 5}, {4, 6}, {5, 6}, {5, 8}}};

// A road is listed once but runs both ways, so both orders are compared: {4, 6} joins 4 to 6 and 6
// to 4. No road leads from a city to itself, so a team's own city is not its neighbour, and an
// unknown id has no neighbours.
bool AreNeighbours(int32_t a, int32_t b)
{
    for (const auto& [x, y] : Roads)
        if ((x == a && y == b) || (x == b && y == a))
            return true;
    return false;
}

// One row of country_war_players. The initial values are what a player has before his first row is
// stored.
struct WarPlayer
{
    int32_t country = PlayerCountry;
    int32_t tokens = StartArmyToken;
    int64_t tokensMs = 0; // when the count was taken; a token more every recover time after it
    // Below 1 there is no event, and the cities and the end time are then ignored, so clearing
    // this field alone ends the event.
    int32_t eventId = 0;
    int32_t eventCity1 = 0;
    int32_t eventCity2 = 0;
    int64_t eventEndsMs = 0;
};

// A player without a row gets the defaults and no error, and nothing is stored until SaveWarPlayer
// is called.
Result<WarPlayer> LoadWarPlayer(Database& db, int64_t accountId, const std::string& zone, int64_t now)
{
    auto rows = db.Query("SELECT country, tokens, tokens_ms, event_id, event_city1, event_city2, event_ends_ms "
                         "FROM country_war_players WHERE account_id = ? AND zone = ?",
                         {accountId, zone});
    if (!rows)
        return rows.error();
    WarPlayer w;
    // The token clock of a new player starts now. Left at 0, TakeTokens would count every minute
    // since the zero of the clock and fill the tokens at once.
    w.tokensMs = now;
    if (rows->empty())
        return w;
    // The indices follow the order of the columns in the SELECT above and must change with it.
    const auto& r = (*rows)[0];
    w.country = static_cast<int32_t>(SqlInt(r[0]));
    w.tokens = static_cast<int32_t>(SqlInt(r[1]));
    w.tokensMs = SqlInt(r[2]);
    w.eventId = static_cast<int32_t>(SqlInt(r[3]));
    w.eventCity1 = static_cast<int32_t>(SqlInt(r[4]));
    w.eventCity2 = static_cast<int32_t>(SqlInt(r[5]));
    w.eventEndsMs = SqlInt(r[6]);
    return w;
}

// Writes the whole row, so `w` must come from a fresh LoadWarPlayer; saving an older copy would
// undo whatever was stored in between. The values stand in the order of the table's columns.
Result<void> SaveWarPlayer(Database& db, int64_t accountId, const std::string& zone, const WarPlayer& w)
{
    return db.Execute("INSERT OR REPLACE INTO country_war_players VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      {accountId, zone, int64_t{w.country}, int64_t{w.tokens}, w.tokensMs, int64_t{w.eventId},
                       int64_t{w.eventCity1}, int64_t{w.eventCity2}, w.eventEndsMs});
}

// Regenerated tokens join the count; the time left of the running period is the answer.
int64_t TakeTokens(WarPlayer& w, int64_t now)
{
    // At the limit the clock moves along with `now`, so time spent with full tokens earns nothing
    // towards the next one.
    if (w.tokens >= MaxArmyToken)
    {
        w.tokensMs = now;
        return 0;
    }
    // With 3 tokens taken at 0 and `now` at 70,000, one period of 60,000 has passed: the count
    // becomes 4, the clock 60,000, and the answer is 50,000. A clock at or behind the stored time
    // gives no periods rather than a negative number.
    const int64_t periods = now > w.tokensMs ? (now - w.tokensMs) / ArmyTokenRecoverMs : 0;
    // The sum is made in 64 bits and capped before it is narrowed, so a very long absence cannot
    // overflow the count.
    w.tokens = static_cast<int32_t>(std::min<int64_t>(MaxArmyToken, w.tokens + periods));
    // Moves on by whole periods and not to `now`, or each call would throw away the part of the
    // minute already waited.
    w.tokensMs += periods * ArmyTokenRecoverMs;
    if (w.tokens >= MaxArmyToken)
    {
        w.tokensMs = now;
        return 0;
    }
    return w.tokensMs + ArmyTokenRecoverMs - now;
}

// Gives an event in every case, never null; callers tell a live one by an eventId above 0. An
// event whose end equals `now` is already over.
Ref<CountryWarPersonEvent> PersonEventOf(const WarPlayer& w, int64_t now)
{
    auto event = MakeRef<CountryWarPersonEvent>();
    if (w.eventId < 1 || w.eventEndsMs <= now)
        return event;
    event->eventId = w.eventId;
    event->eventType = 1;
    // The time left, not the stored end time, so it shrinks from answer to answer.
    event->leaveTime = w.eventEndsMs - now;
    event->eventTitle = Text("Bandits on the Road");
    event->eventDesc = Text("bandits block the road");
    event->city1 = w.eventCity1;
    event->city2 = w.eventCity2;
    event->npcNickName = Text("bandit chief");
    event->npcHeadTexture = Text("ui_head_bandit");
    return event;
}

// The same two events for every player: type 1 in city 2 and type 2 in city 5. They are built anew
// for each answer and so have a full hour left each time.
List<Ref<CountryWarWorldEvent>> WorldEvents()
{
    auto events = List<Ref<CountryWarWorldEvent>>::New();
    const std::array<std::pair<int32_t, int32_t>, 2> at{{{2, 1}, {5, 2}}}; // city, type
    for (std::size_t i = 0; i < at.size(); ++i)
    {
        auto e = MakeRef<CountryWarWorldEvent>();
        e->eventId = static_cast<int32_t>(i + 1);
        e->eventType = at[i].second;
        e->cityId = at[i].first;
        e->leaveTime = 3'600'000;
        e->eventTitle = Text(i == 0 ? "Plague" : "Good Harvest");
        e->eventDesc = Text(i == 0 ? "the city's troops weaken" : "the city's granaries fill");
        e->startTime = static_cast<int64_t>(i + 1) * 1000;
        events.Add(e);
    }
    return events;
}

// Stored for a zone and not for a player. A zone without a row is still at war.
Result<bool> WarEnded(Database& db, const std::string& zone)
{
    auto rows = db.Query("SELECT ended FROM country_war_zones WHERE zone = ?", {zone});
    if (!rows)
        return rows.error();
    return !rows->empty() && SqlInt((*rows)[0][0]) != 0;
}

// An id outside the table gives a null reference without an error, so callers must test both the
// result and the reference. The rows carry the account, so each player has his own map of owners.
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
    // A stored row wins over the table: city 2 belongs to country 2 until TakeCity has written
    // country 1 for this player.
    record->belongToCountry = rows->empty() ? city->country : static_cast<int32_t>(SqlInt((*rows)[0][0]));
    return record;
}

// Stores PlayerCountry as the owner; from then on LoadCity reads this row in place of the start
// owner.
Result<void> TakeCity(Database& db, const PlayerScope& p, int32_t cityId)
{
    return db.Execute("INSERT OR REPLACE INTO nation_war_cities VALUES (?, ?, ?, ?, 0)",
                      {p.accountId, p.zone, int64_t{cityId}, int64_t{PlayerCountry}});
}

// The player's war team: his first five generals, at full force until a lost fight.
Result<Ref<CountryWarFormation>> LoadTeam(Database& db, const PlayerScope& p)
{
    // One row carries both the force and the generals. Either may have been written first, so the
    // code below has to cope with a row whose generals were never chosen.
    auto rows = db.Query("SELECT life, generals FROM nation_war_teams WHERE account_id = ? AND zone = ?",
                         {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    auto team = MakeRef<CountryWarFormation>();
    team->formation = MakeRef<ZevFormation>();
    team->formation->name = Text(TeamName);
    // Empty stands for "nothing chosen": SetForce creates a row with '' when a player fights
    // before arranging his team, and he must still get his first five generals.
    const std::string stored = rows->empty() ? std::string() : SqlText((*rows)[0][1]);
    if (!stored.empty())
    {
        // Slots joined by ','; an emptied slot stays empty.
        std::size_t from = 0;
        // The text "a,,b" gives "a", "" and "b": commas are found at 1 and 2, then none is left
        // and the rest is taken. The empty middle entry keeps the later generals in their slots.
        for (std::size_t comma = stored.find(',');; comma = stored.find(',', from))
        {
            team->formation->wuJiangs.Add(
                Text(stored.substr(from, comma == std::string::npos ? std::string::npos : comma - from)));
            // The loop has no condition of its own. It leaves here, after the piece behind the
            // last comma has been added.
            if (comma == std::string::npos)
                break;
            from = comma + 1;
        }
    }
    else
        for (std::size_t i = 0; i < p.state.generals.size() && i < 5; ++i)
            team->formation->wuJiangs.Add(Text(p.state.generals[i].name));
    team->maxForce = TeamForce;
    team->force = rows->empty() ? TeamForce : static_cast<int32_t>(SqlInt((*rows)[0][0]));
    // Only a first value; LoadTeams replaces it with the start city of the player's country.
    team->currentCity = Cities[0].id;
    return team;
}

// The five war teams in the start city of the player's country; only team "0" holds generals.
Result<List<Ref<CountryWarFormation>>> LoadTeams(Database& db, const PlayerScope& p, const WarPlayer& w)
{
    // Gives the teams as they stand before any march: all in the start city. ApplyMarch and
    // ApplyEncounter have to run on them before their city or status means anything.
    auto main = LoadTeam(db, p);
    if (!main)
        return main.error();
    auto teams = List<Ref<CountryWarFormation>>::New();
    const int32_t start = w.country; // city n is the start city of country n
    (*main)->currentCity = start;
    (*main)->nextCity = start;
    teams.Add(*main);
    // Teams "1" to "4" have no row of their own for force or generals and are made at full force
    // each time; a march or an encounter can still be stored under their names.
    for (int32_t i = 1; i < TeamCount; ++i)
    {
        auto team = MakeRef<CountryWarFormation>();
        team->formation = MakeRef<ZevFormation>();
        team->formation->name = Text(std::to_string(i));
        team->force = team->maxForce = TeamForce;
        team->currentCity = team->nextCity = start;
        teams.Add(team);
    }
    return teams;
}

Result<List<Ref<CountryWarCity>>> LoadCities(Database& db, const PlayerScope& p);

// A team's stored march as the clock stands: on the road until its arrival time, then standing in the city it
// marched to (stored so, so that the arrival holds for later answers).
Result<void> ApplyMarch(Database& db, const PlayerScope& p, CountryWarFormation& team, int64_t now)
{
    const std::string name = team.formation ? team.formation->name.str() : std::string();
    auto rows = db.Query("SELECT current_city, next_city, arrive_ms FROM country_war_marches "
                         "WHERE account_id = ? AND zone = ? AND team = ?",
                         {p.accountId, p.zone, name});
    if (!rows)
        return rows.error();
    // A team that has never marched stays in the start city where LoadTeams put it.
    if (rows->empty())
        return {};
    const auto& r = (*rows)[0];
    const int32_t from = static_cast<int32_t>(SqlInt(r[0]));
    const int32_t to = static_cast<int32_t>(SqlInt(r[1]));
    const int64_t arrive = SqlInt(r[2]);
    // A row from 1 to 4 arriving at 1,030,000 and read at 1,010,000 shows the team on the road
    // with 20,000 ms left. Read at 1,030,000 or later, it shows the team standing in city 4, and
    // the row becomes 4, 4, 0.
    if (arrive > now)
    {
        team.status = 1;
        team.currentCity = from;
        team.nextCity = to;
        team.nextCityTime = arrive - now;
        return {};
    }
    team.status = 0;
    team.currentCity = team.nextCity = to;
    team.nextCityTime = 0;
    // The arrival has already been stored. Without this test every later read of a standing team
    // would write the same row again.
    if (from == to && arrive == 0)
        return {};
    return db.Execute("INSERT OR REPLACE INTO country_war_marches VALUES (?, ?, ?, ?, ?, 0)",
                      {p.accountId, p.zone, name, int64_t{to}, int64_t{to}});
}

// `arriveMs` is a point on the clock and not a duration. Neither the road nor the team's status is
// checked here; CountryWarMove does that first.
Result<void> StartMarch(Database& db, const PlayerScope& p, const std::string& team, int32_t from, int32_t to,
                        int64_t arriveMs)
{
    return db.Execute("INSERT OR REPLACE INTO country_war_marches VALUES (?, ?, ?, ?, ?, ?)",
                      {p.accountId, p.zone, team, int64_t{from}, int64_t{to}, arriveMs});
}

// A team the live personal event holds stands in its encounter (status 4) until the event is fought out, given up
// or over.
Result<void> ApplyEncounter(Database& db, const PlayerScope& p, const WarPlayer& w, CountryWarFormation& team,
                            int64_t now)
{
    // The event is tested before the table, so a row left over from an event that ran out has no
    // effect and needs no cleaning up.
    if (PersonEventOf(w, now)->eventId < 1 || !team.formation)
        return {};
    auto rows = db.Query("SELECT team FROM country_war_encounters WHERE account_id = ? AND zone = ?",
                         {p.accountId, p.zone});
    if (!rows)
        return rows.error();
    // Overwrites the status that ApplyMarch has set, so it must run after it. Any status but 0
    // keeps the team from marching and from being listed among a city's defenders.
    if (!rows->empty() && SqlText((*rows)[0][0]) == team.formation->name.str())
        team.status = 4;
    return {};
}

// Called when the event is given up or fought out. With no row stored the statement deletes
// nothing and still succeeds.
Result<void> ReleaseEncounter(Database& db, const PlayerScope& p)
{
    return db.Execute("DELETE FROM country_war_encounters WHERE account_id = ? AND zone = ?", {p.accountId, p.zone});
}

// Finds one of the five teams by its name, "0" to "4"; another name gives a null reference without
// an error. It loads the WarPlayer itself, so changes a caller has made but not saved are not
// seen. Reading can also write, since ApplyMarch stores an arrival.
Result<Ref<CountryWarFormation>> LoadWarTeam(Database& db, const PlayerScope& p, const std::string& name, int64_t now)
{
    auto w = LoadWarPlayer(db, p.accountId, p.zone, now);
    if (!w)
        return w.error();
    auto teams = LoadTeams(db, p, *w);
    if (!teams)
        return teams.error();
    for (const Ref<CountryWarFormation>& team : *teams)
        if (team->formation->name.str() == name)
        {
            if (auto applied = ApplyMarch(db, p, *team, now); !applied)
                return applied.error();
            if (auto held = ApplyEncounter(db, p, *w, *team, now); !held)
                return held.error();
            return team;
        }
    return Ref<CountryWarFormation>();
}

// Brings all the teams up to date for the answers that list them. For each team the march comes
// first, then the encounter, whose status must win.
Result<void> ApplyMarches(Database& db, const PlayerScope& p, const WarPlayer& w,
                          List<Ref<CountryWarFormation>>& teams, int64_t now)
{
    for (const Ref<CountryWarFormation>& team : teams)
    {
        if (auto applied = ApplyMarch(db, p, *team, now); !applied)
            return applied.error();
        if (auto held = ApplyEncounter(db, p, w, *team, now); !held)
            return held.error();
    }
    return {};
}

// A first row gets empty generals, which LoadTeam reads as "nothing chosen". In an existing row
// only the force changes, so the chosen generals survive a fight or a revival.
Result<void> SetForce(Database& db, const PlayerScope& p, int32_t force)
{
    return db.Execute("INSERT INTO nation_war_teams VALUES (?, ?, ?, '', ?) "
                      "ON CONFLICT (account_id, zone) DO UPDATE SET life = excluded.life",
                      {p.accountId, p.zone, std::string(TeamName), int64_t{force}});
}

Result<Ref<ZevPackageItemInfo>> AddStack(Database& db, const PlayerScope& p, std::string_view itemId, int32_t count)
{
    auto held = FindStockItem(db, p, Text(std::string(itemId)));
    if (!held)
        return held.error();
    Ref<ZevPackageItemInfo> stack = *held;
    // An item the player does not hold yet starts as a new record with only its id.
    if (!stack)
    {
        stack = MakeRef<ZevPackageItemInfo>();
        stack->itemId = Text(std::string(itemId));
    }
    // PutStockCount is given the new total, not the gain, and the same total goes back to the
    // caller.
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
    // City 0 stands for a fight over no city, as the personal event's fight and a battle end
    // without its attack request pass it; a win there changes no owner.
    if (isWin && cityId > 0)
        if (auto taken = TakeCity(db, p, cityId); !taken)
            return taken.error();
    auto box = AddStack(db, p, FightBoxId, 1);
    if (!box)
        return box.error();
    if (auto recorded = RecordCountryWarFight(db, p, isWin, "", p.now); !recorded)
        return recorded.error();
    // The stack shows the total and the reward the gain: a player who held three boxes gets a
    // stack of 4 and a reward of 1. The status and the lost force are left to the caller.
    end->packageItemInfo = *box;
    end->reward = MakeRef<ZevRewardItem>();
    end->reward->itemName = Text(std::string(FightBoxId));
    end->reward->count = 1;
    return end;
}

// Lists the cities in the order of the table, each with this player's owner; one failed read fails
// the whole list.
Result<List<Ref<CountryWarCity>>> LoadCities(Database& db, const PlayerScope& p)
{
    auto cities = List<Ref<CountryWarCity>>::New();
    for (const City& c : Cities)
    {
        auto city = LoadCity(db, p, c.id);
        if (!city)
            return city.error();
        cities.Add(*city);
    }
    return cities;
}

// The type_identity_t keeps `act` out of template deduction. Req and Resp then come from the
// descriptor, and a lambda or a function pointer can convert to the std::function.
template <class Req, class Resp>
void Add(HandlerTable& table, const RequestDescriptor<Req, Resp>& request,
         std::type_identity_t<std::function<Result<ReplyOf<Resp>>(Req&, PlayerScope&, Database&, RequestContext&)>> act)
{
    // The handlers change `p.state` and do not store it themselves, as CountryWarFastRevive does
    // with the gold; they rely on the save that follows the act.
    RegisterOnPlayer(
        table, request, PlayerSave::AfterAct,
        [act = std::move(act)](Req& req, PlayerScope& p, RequestContext& context)
        { return act(req, p, context.database, context); },
        &LoadStockPlayer);
}

constexpr int32_t StartBattleNoToken = 2;
constexpr int32_t StrikeWon = 0;
constexpr int32_t StrikeLost = 1;
constexpr int32_t StrikeNoToken = 5; // the client's own number for the lack of tokens
constexpr int32_t GarrisonTeams = 2;
constexpr int32_t GarrisonForce = 60;
constexpr int32_t StrikeLoss = 10;
constexpr int32_t NotInStartCity = 2;
constexpr int32_t PersonEventBattle = 1; // the personal event's fight starts on 1
constexpr int32_t NoPersonEvent = 2;
// Five generals at 20 make up the full TeamForce of 100, so the three numbers belong together.
constexpr int32_t ForcePerGeneral = 20; // the force a fallen general takes with him

// The computer garrison of a city the player's country does not hold: teams without a player id.
List<Ref<CountryWarPlayerFormation>> GarrisonOf(const CountryWarCity& city)
{
    auto teams = List<Ref<CountryWarPlayerFormation>>::New();
    // A city of the player's country has no garrison, so the list empties as soon as a won city is
    // loaded again.
    if (city.belongToCountry == PlayerCountry)
        return teams;
    for (int32_t i = 0; i < GarrisonTeams; ++i)
    {
        auto team = MakeRef<CountryWarPlayerFormation>();
        // The formation name counts from 0 and the shown name from 1: the first team of city 5 is
        // "garrison0" and "garrison 5-1". Nothing is stored, so each call shows the garrison at
        // full force.
        team->formationName = Text("garrison" + std::to_string(i));
        team->nickName = Text("garrison " + std::to_string(city.cityId) + "-" + std::to_string(i + 1));
        team->force = team->maxForce = GarrisonForce;
        teams.Add(team);
    }
    return teams;
}

// The player's own teams standing in a city, as other players see them.
Result<List<Ref<CountryWarPlayerFormation>>> DefendersOf(Database& db, const PlayerScope& p, int32_t cityId,
                                                         int64_t now)
{
    auto rows = List<Ref<CountryWarPlayerFormation>>::New();
    auto w = LoadWarPlayer(db, p.accountId, p.zone, now);
    if (!w)
        return w.error();
    auto teams = LoadTeams(db, p, *w);
    if (!teams)
        return teams.error();
    // Must come before the filter below: until then every team seems to stand in the start city,
    // even one that has marched away.
    if (auto applied = ApplyMarches(db, p, *w, *teams, now); !applied)
        return applied.error();
    // Teams on the road (status 1) or in an encounter (status 4) do not defend the city they are
    // shown in.
    for (const Ref<CountryWarFormation>& team : *teams)
        if (team->status == 0 && team->currentCity == cityId)
        {
            auto row = MakeRef<CountryWarPlayerFormation>();
            row->zone = Text(p.zone);
            row->playerId = Text(std::to_string(p.accountId));
            row->formationName = team->formation->name;
            row->nickName = Text(p.state.nickName);
            row->level = p.state.level;
            row->force = team->force;
            row->maxForce = team->maxForce;
            rows.Add(row);
        }
    return rows;
}

// Spends one army token when the player holds one; `nextMs` is then the time to the next regenerated one.
Result<bool> SpendToken(Database& db, const PlayerScope& p, int64_t now, int32_t& left, int64_t& nextMs)
{
    auto w = LoadWarPlayer(db, p.accountId, p.zone, now);
    if (!w)
        return w.error();
    // Counts the regenerated tokens first, so a player whose stored count is 0 can spend the one
    // that has become due since.
    TakeTokens(*w, now);
    const bool spent = w->tokens > 0;
    if (spent)
    {
        if (w->tokens >= MaxArmyToken)
            w->tokensMs = now; // regeneration starts with the first token spent
        --w->tokens;
    }
    // A second pass gives the waiting time after the spending: from 5 tokens it leaves 4 and a
    // full 60,000 ms. `left` and `nextMs` are also filled in when no token was there to spend.
    nextMs = TakeTokens(*w, now);
    left = w->tokens;
    // Saved after a refusal as well, since the first pass may have moved the token clock. The
    // answer tells the caller whether a token was spent; an error means the database failed.
    if (auto saved = SaveWarPlayer(db, p.accountId, p.zone, *w); !saved)
        return saved.error();
    return spent;
}

// The battle of the war: the folder's arena level; an empty record without one.

using Ctx = RequestContext;

Result<ReplyOf<CountryWarFormation>> CountryWarRefreshFormation(CountryWarRefreshFormationReq& req, PlayerScope& p, Database& db,
                                                Ctx& c)
{
    auto team = LoadWarTeam(db, p, req.formationName.str(), c.now);
    if (!team)
        return team.error();
    // A null reference means an unknown team name and is answered as a bad request, while a failed
    // read has already gone out as an error.
    if (!*team)
        return ReplyOf<CountryWarFormation>(BadRequestReply(c, "no such war team"));
    return ReplyOf(**team);
}

Result<ReplyOf<CountryWarCity>> CountryWarRefreshCity(CountryWarRefreshCityReq& req, PlayerScope& p, Database& db, Ctx& c)
{
    auto city = LoadCity(db, p, req.cityId);
    if (!city)
        return city.error();
    if (!*city)
        return ReplyOf<CountryWarCity>(BadRequestReply(c, "no such city"));
    return ReplyOf(**city);
}

Result<ReplyOf<InitCountryWarResp>> InitCountryWar(ServerAccept&, PlayerScope& p, Database& db, Ctx& c)
{
    const int64_t now = c.now;
    auto w = LoadWarPlayer(db, p.accountId, p.zone, now);
    if (!w)
        return w.error();
    InitCountryWarResp reply;
    auto teams = LoadTeams(db, p, *w);
    if (!teams)
        return teams.error();
    auto cities = LoadCities(db, p);
    if (!cities)
        return cities.error();
    // Runs on the teams just built and may store arrivals. The reply must take the teams
    // afterwards, or they would all be shown in the start city.
    if (auto applied = ApplyMarches(db, p, *w, *teams, now); !applied)
        return applied.error();
    reply.myFormations = *teams;
    reply.cities = *cities;
    reply.worldEvents = WorldEvents();
    reply.personEvent = PersonEventOf(*w, now);
    // TakeTokens changes the count as it works out the time, so it has to run before the next line
    // reads the tokens and before the row is saved.
    reply.nextArmyTokenRecoverTime = TakeTokens(*w, now);
    reply.armyToken = w->tokens;
    reply.maxArmyToken = MaxArmyToken;
    reply.armyTokenRecoverTime = ArmyTokenRecoverMs;
    reply.neighborCityMoveTime = NeighborCityMoveMs;
    // Must agree with SpendToken, which takes exactly one.
    reply.attackNeedArmyToken = 1;
    reply.reviveNeedGold = ReviveGold;
    reply.refreshSeconds = RefreshSeconds;
    // The same id that Fight puts into the player's stock after a fight.
    reply.fightBoxIds.Add(Text(std::string(FightBoxId)));
    // For a new player this stores the first row. It fixes the start of his token clock, which
    // would otherwise begin again at each request.
    if (auto saved = SaveWarPlayer(db, p.accountId, p.zone, *w); !saved)
        return saved.error();
    return ReplyOf(reply);
}

// The repeated poll: the same teams, cities, events and tokens as InitCountryWar without the fixed
// numbers, and in addition whether the war is over.
Result<ReplyOf<CountryWarRefreshResp>> CountryWarRefresh(ServerAccept&, PlayerScope& p, Database& db, Ctx& c)
{
    const int64_t now = c.now;
    auto w = LoadWarPlayer(db, p.accountId, p.zone, now);
    if (!w)
        return w.error();
    CountryWarRefreshResp reply;
    auto teams = LoadTeams(db, p, *w);
    if (!teams)
        return teams.error();
    auto cities = LoadCities(db, p);
    if (!cities)
        return cities.error();
    auto ended = WarEnded(db, p.zone);
    if (!ended)
        return ended.error();
    if (auto applied = ApplyMarches(db, p, *w, *teams, now); !applied)
        return applied.error();
    reply.myFormations = *teams;
    reply.cities = *cities;
    reply.worldEvents = WorldEvents();
    reply.personEvent = PersonEventOf(*w, now);
    reply.nextArmyTokenRecoverTime = TakeTokens(*w, now);
    reply.armyToken = w->tokens;
    // Becomes 1 once EndCountryWar has stored the player's zone.
    reply.timeStatus = *ended ? 1 : 0;
    if (auto saved = SaveWarPlayer(db, p.accountId, p.zone, *w); !saved)
        return saved.error();
    return ReplyOf(reply);
}

Result<ReplyOf<CountryWarCityDetail>> AnswerCountryWarCityDetail(CountryWarCityReq& req, PlayerScope& p, Database& db, Ctx& c)
{
    const int64_t now = c.now;
    auto city = LoadCity(db, p, req.targetCityId);
    if (!city)
        return city.error();
    if (!*city)
        return ReplyOf<CountryWarCityDetail>(BadRequestReply(c, "no such city"));
    // An unknown team is no bad request here, unlike an unknown city; it shows up below as
    // MoveTeamNotReady.
    auto team = LoadWarTeam(db, p, req.formationName.str(), now);
    if (!team)
        return team.error();
    auto w = LoadWarPlayer(db, p.accountId, p.zone, now);
    if (!w)
        return w.error();
    // Works on the local copy and is not saved. That loses nothing, because the next request
    // counts the same periods from the stored time.
    TakeTokens(*w, now);
    CountryWarCityDetail reply;
    reply.defense = reply.defenseMax = 1000;
    reply.defenderForce = reply.defenderForceMax = TeamForce;
    const bool own = (*city)->belongToCountry == w->country;
    // The team's state is tested before the road, so a marching team is reported as not ready
    // whichever city is asked about. The city the team stands in answers MoveNoRoad, as it is not
    // its own neighbour.
    if (!*team || (*team)->status != 0)
        reply.moveStatus = MoveTeamNotReady;
    else
        reply.moveStatus = AreNeighbours((*team)->currentCity, req.targetCityId) ? MoveAllowed : MoveNoRoad;
    // The player's country has no ally in this war.
    reply.showDefenderStatus = own ? 0 : 1;
    // Enemy teams hold every city of another country.
    reply.attackStatus = !own && w->tokens > 0 ? 0 : 1;
    return ReplyOf(reply);
}

Result<ReplyOf<CountryWarMoveResp>> CountryWarMove(CountryWarCityReq& req, PlayerScope& p, Database& db, Ctx& c)
{
    const int64_t now = c.now;
    auto team = LoadWarTeam(db, p, req.formationName.str(), now);
    if (!team)
        return team.error();
    if (!*team)
        return ReplyOf<CountryWarMoveResp>(BadRequestReply(c, "no such war team"));
    CountryWarMoveResp reply;
    // Kept for the road test, the stored march and the city shown as the current one in the reply.
    const int32_t from = (*team)->currentCity;
    // Covers a team already on the road as well as one held by the personal event. A refused move
    // stores nothing and returns the team as it stands.
    if ((*team)->status != 0)
        reply.status = MoveTeamNotReady;
    else if (!AreNeighbours(from, req.targetCityId))
        reply.status = MoveNotNeighbour;
    else
    {
        // The march is stored first; the team in hand is then altered to match what ApplyMarch
        // will read from the row at this moment: on the road with 30,000 ms left.
        if (auto started = StartMarch(db, p, req.formationName.str(), from, req.targetCityId, now + NeighborCityMoveMs);
            !started)
            return started.error();
        if (auto counted = RecordCountryWarMove(db, p); !counted)
            return counted.error();
        (*team)->status = 1;
        (*team)->nextCity = req.targetCityId;
        (*team)->nextCityTime = NeighborCityMoveMs;
    }
    reply.formation = *team;
    // An unknown target is never a neighbour, so it has been refused by now; LoadCity then gives a
    // null reference and the reply carries no target city.
    auto target = LoadCity(db, p, req.targetCityId);
    if (!target)
        return target.error();
    auto current = LoadCity(db, p, from);
    if (!current)
        return current.error();
    reply.targetCity = *target;
    reply.curCity = *current;
    return ReplyOf(reply);
}

Result<ReplyOf<CountryWarStartBattleResp>> CountryWarStartBattle(const std::filesystem::path& levelFolder, CountryWarAttackReq& req,
                                           PlayerScope& p, Database& db, Ctx& c)
{
    const int64_t now = c.now;
    auto city = LoadCity(db, p, req.targetCityId);
    if (!city)
        return city.error();
    if (!*city)
        return ReplyOf<CountryWarStartBattleResp>(BadRequestReply(c, "no such city"));
    int32_t left = 0;
    int64_t nextMs = 0;
    // The token goes at the start of the battle, and CountryWarBattleEnd takes none. The city is
    // checked before this, so an unknown id costs nothing.
    auto spent = SpendToken(db, p, now, left, nextMs);
    if (!spent)
        return spent.error();
    auto team = LoadWarTeam(db, p, TeamName, now);
    if (!team)
        return team.error();
    CountryWarStartBattleResp reply;
    reply.status = *spent ? 0 : StartBattleNoToken;
    // Without a token the status tells the client why, and no level is loaded.
    if (*spent)
        reply.levelInfo = ArenaLevelIn(levelFolder);
    reply.city = *city;
    reply.formation = *team;
    return ReplyOf(reply);
}

Result<ReplyOf<CountryWarAttackResp>> CountryWarAttack(CountryWarAttackReq& req, PlayerScope& p, Database& db, Ctx& c)
{
    const int64_t now = c.now;
    auto city = LoadCity(db, p, req.targetCityId);
    if (!city)
        return city.error();
    if (!*city)
        return ReplyOf<CountryWarAttackResp>(BadRequestReply(c, "no such city"));
    CountryWarAttackResp reply;
    // Writes the remaining tokens and the waiting time straight into the reply, so they are right
    // for a refused attack too.
    auto spent = SpendToken(db, p, now, reply.armyToken, reply.nextArmyTokenRecoverTime);
    if (!spent)
        return spent.error();
    auto mine = LoadWarTeam(db, p, TeamName, now);
    if (!mine)
        return mine.error();
    // A refused attack grants no box and records no fight, but the reply still shows the city, its
    // garrison and the team.
    if (!*spent)
    {
        reply.battleInfo = MakeRef<CountryWarBattleEndResp>();
        reply.battleInfo->status = StrikeNoToken;
    }
    else
    {
        // Resolved at once: a team with force left wins.
        const bool won = *mine && (*mine)->force > 0;
        auto end = Fight(db, p, req.targetCityId, won);
        if (!end)
            return end.error();
        (*end)->status = won ? StrikeWon : StrikeLost;
        (*end)->myLoseForce = StrikeLoss;
        (*end)->enemyLoseForce = won ? GarrisonForce : StrikeLoss;
        reply.battleInfo = *end;
        // Read again because a win has just changed the owner. With the older record GarrisonOf
        // would still list a garrison in the city the player now holds.
        auto after = LoadCity(db, p, req.targetCityId);
        if (!after)
            return after.error();
        *city = *after;
    }
    reply.city = *city;
    reply.formations = GarrisonOf(**city);
    reply.formationCount = static_cast<int32_t>(reply.formations.Count());
    reply.formation = *mine;
    return ReplyOf(reply);
}

Result<ReplyOf<CountryWarBattleEndResp>> CountryWarBattleEnd(CountryWarBattleEndReq& req, PlayerScope& p, Database& db, Ctx& c)
{
    auto team = LoadWarTeam(db, p, TeamName, c.now);
    if (!team)
        return team.error();
    // A reply without its attack request counts as a fight over no city, so a win then takes none.
    auto end = Fight(db, p, req.attackReq ? req.attackReq->targetCityId : 0, req.isWin);
    if (!end)
        return end.error();
    // The client counts the generals lost; a real server must check them against
    // the battle it handed out instead of trusting them.
    const int32_t dead = std::clamp(req.deadWuJiangCount, 0, TeamCount);
    const int32_t slain = std::clamp(req.enemyDeadWuJiangCount, 0, TeamCount);
    // The force before this fight, from which both the new force and the reported loss are worked
    // out.
    const int32_t before = *team ? (*team)->force : TeamForce;
    // From 100, a win with two generals lost leaves 60 and reports a loss of 40; a defeat leaves 0
    // and reports 100. From 20, a win with three lost stops at 0, and the loss is the 20 that were
    // there, not 60.
    const int32_t after = req.isWin ? std::max(0, before - dead * ForcePerGeneral) : 0;
    if (auto lost = SetForce(db, p, after); !lost)
        return lost.error();
    (*end)->myLoseForce = before - after;
    (*end)->enemyLoseForce = slain * ForcePerGeneral;
    return ReplyOf(**end);
}

Result<ReplyOf<CountryWarStartPersonEventResp>> CountryWarStartPersonEvent(const std::filesystem::path& levelFolder,
                                                CountryWarStartPersonEventReq& req, PlayerScope& p, Database& db,
                                                Ctx& c)
{
    const int64_t now = c.now;
    auto w = LoadWarPlayer(db, p.accountId, p.zone, now);
    if (!w)
        return w.error();
    CountryWarStartPersonEventResp reply;
    // Taken before the branches, as giving up clears the event. Giving up does not depend on it
    // and also succeeds when no event is live.
    const bool held = PersonEventOf(*w, now)->eventId > 0;
    if (req.isCancel)
    {
        // Given up: the event goes and the team is free.
        w->eventId = 0;
        // Saved before the team is loaded below, because LoadWarTeam reads the WarPlayer from the
        // database and not from this copy.
        if (auto saved = SaveWarPlayer(db, p.accountId, p.zone, *w); !saved)
            return saved.error();
        if (auto released = ReleaseEncounter(db, p); !released)
            return released.error();
    }
    else if (held)
    {
        // Starting the fight leaves the event in place; CountryWarPersonEventEnd clears it, or its
        // time runs out.
        reply.status = PersonEventBattle;
        reply.levelInfo = ArenaLevelIn(levelFolder);
    }
    else
        reply.status = NoPersonEvent;
    // Built after the branches, so the reply to a cancelled event carries an empty one.
    reply.personEvent = PersonEventOf(*w, now);
    // Loaded last, so a team just released no longer shows the encounter's status 4.
    auto team = LoadWarTeam(db, p, TeamName, now);
    if (!team)
        return team.error();
    reply.formation = *team;
    return ReplyOf(reply);
}

Result<ReplyOf<CountryWarBattleEndResp>> CountryWarPersonEventEnd(CountryWarPersonEventEndReq& req, PlayerScope& p, Database& db, Ctx& c)
{
    // No city is at stake, but the fight still grants its box and is recorded like the others.
    auto end = Fight(db, p, 0, req.isWin);
    if (!end)
        return end.error();
    // Fought out, won or lost: the event is over.
    auto w = LoadWarPlayer(db, p.accountId, p.zone, c.now);
    if (!w)
        return w.error();
    w->eventId = 0;
    if (auto saved = SaveWarPlayer(db, p.accountId, p.zone, *w); !saved)
        return saved.error();
    // Deletes the hold together with the event. A row left behind would hold the same team again
    // as soon as a new event is set.
    if (auto released = ReleaseEncounter(db, p); !released)
        return released.error();
    return ReplyOf(**end);
}

Result<ReplyOf<CountryWarFastReviveResp>> CountryWarFastRevive(CountryWarFastReviveReq& req, PlayerScope& p, Database& db, Ctx& c)
{
    CountryWarFastReviveResp reply;
    // The name is tested before the gold, so a request for another team never costs anything.
    if (req.formationName.str() != TeamName)
        reply.status = NoSuchTeam;
    else if (p.state.gold < ReviveGold)
        reply.status = TooLittleGold;
    else
    {
        // Changed in the loaded state only; the player's save after the act stores it. A player
        // with exactly 10 gold can still pay and ends at 0.
        p.state.gold -= ReviveGold;
        if (auto revived = SetForce(db, p, TeamForce); !revived)
            return revived.error();
    }
    // Read again after SetForce to show the restored force. A refused request gets the main team
    // as well.
    auto team = LoadWarTeam(db, p, TeamName, c.now);
    if (!team)
        return team.error();
    reply.formation = *team;
    reply.playerInfo = PlayerRecordOf(p);
    return ReplyOf(reply);
}

// Takes no request record and so goes through ActOnPlayer directly instead of Add. It returns the
// details of every general and alters neither the player nor a team.
ReplyOf<ZevOptimizeFormationResp> Optimize(RequestContext& context)
{
    return ActOnPlayer(
        context, PlayerSave::AfterAct,
        [](PlayerScope& p) -> Result<ReplyOf<ZevOptimizeFormationResp>>
        {
            ZevOptimizeFormationResp reply;
            reply.success = true;
            for (const GeneralRecord& general : p.state.generals)
                reply.allwuJiangs.Add(DetailOf(general));
            return ReplyOf(reply);
        },
        &LoadStockPlayer);
}

Result<ReplyOf<CountryWarChangeFormationResp>> CountryWarChangeFormation(ZevChangeFormationReq& req, PlayerScope& p, Database& db, Ctx& c)
{
    const int64_t now = c.now;
    CountryWarChangeFormationResp reply;
    auto team = LoadWarTeam(db, p, req.formationName.str(), now);
    if (!team)
        return team.error();
    // Any team but "0" is refused, even an existing one. The main team must also be standing in
    // its start city, neither on the road nor in an encounter.
    if (!*team || req.formationName.str() != TeamName)
        reply.status = NoSuchTeam; // only the main team keeps generals here
    else if ((*team)->currentCity != PlayerCountry || (*team)->status != 0)
        reply.status = NotInStartCity;
    else
    {
        // Builds the text that LoadTeam splits again: "a", "" and "b" become "a,,b". A list
        // without generals gives an empty text, which LoadTeam takes as "nothing chosen" and
        // answers with the first five generals.
        std::string joined;
        for (std::size_t i = 0; i < req.wuJiangs.Count(); ++i)
            joined += (i ? "," : "") + req.wuJiangs[i].str();
        // Full force applies to a first row only. For a stored team just the generals change, so
        // rearranging it does not heal it.
        if (auto stored = db.Execute("INSERT INTO nation_war_teams VALUES (?, ?, ?, ?, ?) "
                                     "ON CONFLICT (account_id, zone) DO UPDATE SET generals = excluded.generals",
                                     {p.accountId, p.zone, std::string(TeamName), joined, int64_t{TeamForce}});
            !stored)
            return stored.error();
        // Shows the team as it was stored. The wise skills are copied from the request afterwards,
        // because LoadTeam does not read any.
        auto changed = LoadWarTeam(db, p, TeamName, now);
        if (!changed)
            return changed.error();
        *team = *changed;
        (*team)->formation->wiseSkillIds = req.wiseSkillIds;
    }
    reply.formation = *team;
    return ReplyOf(reply);
}

// A city's defenders (the player's own teams, then the garrison) or its enemies.
template <class Req> Result<ReplyOf<CountryWarPlayerFormationResp>> ShowTeams(bool enemies, Req& req, PlayerScope& p, Database& db, Ctx& c)
{
    const int64_t now = c.now;
    auto city = LoadCity(db, p, req.targetCityId);
    if (!city)
        return city.error();
    if (!*city)
        return ReplyOf<CountryWarPlayerFormationResp>(BadRequestReply(c, "no such city"));
    CountryWarPlayerFormationResp reply;
    if (enemies)
        reply.formations = GarrisonOf(**city);
    else
    {
        // A team can stand in a city of another country, since a march does not change the owner.
        // The list then holds the player's own team and, behind it, the garrison.
        auto own = DefendersOf(db, p, req.targetCityId, now);
        if (!own)
            return own.error();
        reply.formations = *own;
        for (const auto& garrison : GarrisonOf(**city))
            reply.formations.Add(garrison);
    }
    // Counted after both lists are joined, so it covers the garrison too.
    reply.formationCount = static_cast<int32_t>(reply.formations.Count());
    reply.city = *city;
    // An empty name asks for the main team. An unknown one is no error and leaves the reply
    // without a formation.
    auto team = LoadWarTeam(db, p, req.formationName.str().empty() ? TeamName : req.formationName.str(), now);
    if (!team)
        return team.error();
    reply.formation = *team;
    return ReplyOf(reply);
}
} // namespace

// Loads the row before changing it, so the country and the tokens are kept. The end is stored as a
// point on the clock: at 1,000,000 with 60,000 to run, the event is live up to 1,059,999. An
// eventId below 1 removes the event.
Result<void> SetCountryWarPersonEvent(Database& db, int64_t accountId, const std::string& zone, int32_t eventId,
                                      int32_t city1, int32_t city2, int64_t nowMs, int64_t leaveMs)
{
    auto w = LoadWarPlayer(db, accountId, zone, nowMs);
    if (!w)
        return w.error();
    w->eventId = eventId;
    w->eventCity1 = city1;
    w->eventCity2 = city2;
    w->eventEndsMs = nowMs + leaveMs;
    return SaveWarPlayer(db, accountId, zone, *w);
}

// Shows only while a personal event is live, so that must be set as well, in either order. The
// name has to be one of the war teams', "0" to "4", to match anything.
Result<void> HoldCountryWarTeam(Database& db, int64_t accountId, const std::string& zone, const std::string& team)
{
    return db.Execute("INSERT OR REPLACE INTO country_war_encounters VALUES (?, ?, ?)", {accountId, zone, team});
}

// Ends the war for every player of the zone; CountryWarRefresh reports it from the next request
// on.
Result<void> EndCountryWar(Database& db, const std::string& zone)
{
    return db.Execute("INSERT OR REPLACE INTO country_war_zones VALUES (?, 1)", {zone});
}

void RegisterNationWarHandlers(HandlerTable& table, std::filesystem::path levelFolder)
{
    Add<CountryWarRefreshFormationReq>(table, Requests::CountryWarRefreshFormation,
                                       [](CountryWarRefreshFormationReq& req, PlayerScope& p, Database& db, Ctx& c) -> Result<ReplyOf<CountryWarFormation>>
                                       { return CountryWarRefreshFormation(req, p, db, c); });
    Add<CountryWarRefreshCityReq>(table, Requests::CountryWarRefreshCity, &CountryWarRefreshCity);
    Add<ServerAccept>(table, Requests::CountryWarRefreshWorldEvent,
                      [](ServerAccept&, PlayerScope&, Database&, Ctx&) -> Result<ReplyOf<CountryWarRefreshWorldEventResp>> { return ReplyOf(CountryWarRefreshWorldEventResp{}); });
    Add<ServerAccept>(table, Requests::CountryWarRefreshPersonEvent,
                      [](ServerAccept&, PlayerScope&, Database&, Ctx&) -> Result<ReplyOf<CountryWarPersonEvent>> { return ReplyOf(CountryWarPersonEvent{}); });
    Add<ServerAccept>(table, Requests::InitCountryWar,
                      [](ServerAccept& accept, PlayerScope& p, Database& db, Ctx& c) -> Result<ReplyOf<InitCountryWarResp>>
                      { return InitCountryWar(accept, p, db, c); });
    Add<ServerAccept>(table, Requests::CountryWarRefresh,
                      [](ServerAccept& accept, PlayerScope& p, Database& db, Ctx& c) -> Result<ReplyOf<CountryWarRefreshResp>>
                      { return CountryWarRefresh(accept, p, db, c); });
    Add<CountryWarCityReq>(table, Requests::CountryWarCityDetail,
                           [](CountryWarCityReq& req, PlayerScope& p, Database& db, Ctx& c) -> Result<ReplyOf<CountryWarCityDetail>>
                           { return AnswerCountryWarCityDetail(req, p, db, c); });
    Add<CountryWarCityReq>(table, Requests::CountryWarMove,
                           [](CountryWarCityReq& req, PlayerScope& p, Database& db, Ctx& c) -> Result<ReplyOf<CountryWarMoveResp>>
                           { return CountryWarMove(req, p, db, c); });
    // The folder is captured by value, because the handlers run long after this function's
    // parameter is gone.
    Add<CountryWarAttackReq>(table, Requests::CountryWarStartBattle,
                             [levelFolder](CountryWarAttackReq& req, PlayerScope& p, Database& db, Ctx& c) -> Result<ReplyOf<CountryWarStartBattleResp>>
                             { return CountryWarStartBattle(levelFolder, req, p, db, c); });
    Add<CountryWarAttackReq>(table, Requests::CountryWarAttack,
                             [](CountryWarAttackReq& req, PlayerScope& p, Database& db, Ctx& c) -> Result<ReplyOf<CountryWarAttackResp>>
                             { return CountryWarAttack(req, p, db, c); });
    Add<CountryWarBattleEndReq>(table, Requests::CountryWarBattleEnd,
                                [](CountryWarBattleEndReq& req, PlayerScope& p, Database& db, Ctx& c) -> Result<ReplyOf<CountryWarBattleEndResp>>
                                { return CountryWarBattleEnd(req, p, db, c); });
    Add<CountryWarStartPersonEventReq>(
        table, Requests::CountryWarStartPersonEvent,
        [levelFolder](CountryWarStartPersonEventReq& req, PlayerScope& p, Database& db, Ctx& c) -> Result<ReplyOf<CountryWarStartPersonEventResp>>
        { return CountryWarStartPersonEvent(levelFolder, req, p, db, c); });
    Add<CountryWarPersonEventEndReq>(table, Requests::CountryWarPersonEventEnd,
                                     [](CountryWarPersonEventEndReq& req, PlayerScope& p, Database& db, Ctx& c) -> Result<ReplyOf<CountryWarBattleEndResp>>
                                     { return CountryWarPersonEventEnd(req, p, db, c); });
    Add<CountryWarFastReviveReq>(table, Requests::CountryWarFastRevive,
                                 [](CountryWarFastReviveReq& req, PlayerScope& p, Database& db, Ctx& c) -> Result<ReplyOf<CountryWarFastReviveResp>>
                                 { return CountryWarFastRevive(req, p, db, c); });

    // Every general of the player, so that the client refreshes them and redraws the war teams' fight.
    table.Register(Requests::Optimize, &Optimize);
    Add<ZevChangeFormationReq>(table, Requests::CountryWarChangeFormation,
                               [](ZevChangeFormationReq& req, PlayerScope& p, Database& db, Ctx& c) -> Result<ReplyOf<CountryWarChangeFormationResp>>
                               { return CountryWarChangeFormation(req, p, db, c); });
    // The defender and the enemy requests share ShowTeams, and the flag decides whether the
    // player's own teams are listed before the garrison.
    Add<CountryWarShowDefenderReq>(table, Requests::CountryWarShowDefender,
                                   [](CountryWarShowDefenderReq& req, PlayerScope& p, Database& db, Ctx& c) -> Result<ReplyOf<CountryWarPlayerFormationResp>>
                                   { return ShowTeams(false, req, p, db, c); });
    Add<CountryWarShowEnemyReq>(table, Requests::CountryWarShowEnemy,
                                [](CountryWarShowEnemyReq& req, PlayerScope& p, Database& db, Ctx& c) -> Result<ReplyOf<CountryWarPlayerFormationResp>>
                                { return ShowTeams(true, req, p, db, c); });
}
} // namespace zev::devserver
