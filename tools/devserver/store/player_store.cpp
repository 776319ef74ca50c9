/*
 * Keeps a player's state per account and zone, spread over tables for the basic values, stamina,
 * conquest money, generals and the day's spending. Load gathers them into one PlayerState and Save
 * writes that state back as a unit. Spending is not passed in: Save derives it from the fall
 * between the stored gold and the new gold. Load also remembers the gold it read, so
 * TodaySpendGold can tell the day's total from memory alone.
 */
#include "devserver/store/player_store.h"

#include "devserver/store/database.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace zev::devserver
{
namespace
{
// A value outside 32 bits becomes the default, not the nearest bound: 3000000000 with a default of
// 0 gives 0. Clamp32 is the one that goes to the bound.
int32_t ToInt32(const SqlValue& value, int32_t defaultValue)
{
    const int64_t v = SqlInt(value, defaultValue);
    return v < INT32_MIN || v > INT32_MAX ? defaultValue : static_cast<int32_t>(v);
}

// The UTC day the spending counts in: the request's, which the spend-gold gift's day follows.
int64_t Today(const Database& db)
{
    constexpr int64_t DayMs = 24LL * 3600 * 1000;
    const int64_t ms = db.RequestTime();
    // Integer division rounds towards zero, so times before 1970 are shifted first to round down:
    // -1 ms gives -86400000 / 86400000 = day -1, where a plain division would put it in day 0.
    return ms >= 0 ? ms / DayMs : (ms - DayMs + 1) / DayMs;
}

// What the player spent on `day`, 0 when his stored spending is of another day.
Result<int64_t> SpentOn(Database& db, int64_t accountId, const std::string& zone, int64_t day)
{
    auto rows =
        db.Query("SELECT day, spent FROM player_spend_days WHERE account_id = ? AND zone = ?", {accountId, zone});
    if (!rows)
        return rows.error();
    // A row of an earlier day is left as it is; the next spending that is counted overwrites it.
    if (rows->empty() || SqlInt((*rows)[0][0]) != day)
        return int64_t{0};
    return std::max<int64_t>(0, SqlInt((*rows)[0][1]));
}

// Negative amounts become 0 and sums past INT32_MAX stay there, so that narrowing never wraps.
int32_t Clamp32(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, INT32_MAX));
}

// Adds the fall of the stored gold to the day's spending; a rise or a player not stored yet spends nothing.
Result<void> CountSpending(Database& db, int64_t accountId, const std::string& zone, int32_t gold)
{
    auto stored = db.Query("SELECT gold FROM player_state WHERE account_id = ? AND zone = ?", {accountId, zone});
    if (!stored)
        return stored.error();
    if (stored->empty())
        return {};
    // Only the net change since the last save counts. Stored 500 and now 380 is a fall of 120; 100
    // spent and 100 gained between two saves counts as nothing.
    const int64_t fall = SqlInt((*stored)[0][0]) - int64_t{gold};
    if (fall <= 0)
        return {};
    const int64_t day = Today(db);
    auto spent = SpentOn(db, accountId, zone, day);
    if (!spent)
        return spent.error();
    // The sum replaces the row together with its day. As SpentOn gives 0 for another day, 300
    // spent yesterday and a fall of 50 now leave 50 for today.
    return db.Execute("INSERT INTO player_spend_days (account_id, zone, day, spent) VALUES (?, ?, ?, ?) "
                      "ON CONFLICT (account_id, zone) DO UPDATE SET day = excluded.day, spent = excluded.spent",
                      {accountId, zone, day, int64_t{Clamp32(*spent + fall)}});
}
} // namespace

// Adds what was spent since loading to what was stored then: spentToday 30, loadedGold 500 and
// gold 380 give 150. Gold above the loaded amount adds nothing, and the 64-bit arithmetic keeps
// the difference from overflowing.
int32_t TodaySpendGold(const PlayerState& state)
{
    return Clamp32(int64_t{state.spentToday} + std::max<int64_t>(0, int64_t{state.loadedGold} - state.gold));
}

// Falls back to the zone with the lowest zone_id when the account has no last zone. An unknown
// account gets that zone too, not an error; Load is where it is refused.
Result<std::string> PlayerStore::CurrentZone(int64_t accountId)
{
    auto rows = database.Query("SELECT last_zone FROM accounts WHERE id = ?", {accountId});
    if (!rows)
        return rows.error();
    if (!rows->empty() && !SqlText((*rows)[0][0]).empty())
        return SqlText((*rows)[0][0]);
    auto first = database.Query("SELECT name FROM zones ORDER BY zone_id LIMIT 1");
    if (!first)
        return first.error();
    if (first->empty())
        return MakeError("the server offers no zone");
    return SqlText((*first)[0][0]);
}

Result<PlayerState> PlayerStore::Load(int64_t accountId, std::string_view zone)
{
    const std::string zoneName(zone);
    // The left join keeps the account's row when it has no role in this zone, so an empty result
    // means that the account itself is missing. The zone is bound first because its placeholder
    // stands in the join, ahead of the one for the id.
    auto names = database.Query("SELECT a.name, COALESCE(p.nick_name, '') FROM accounts a "
                                "LEFT JOIN players p ON p.account_id = a.id AND p.zone = ? WHERE a.id = ?",
                                {zoneName, accountId});
    if (!names)
        return names.error();
    if (names->empty())
        return MakeError("no account " + std::to_string(accountId));
    PlayerState state;
    // These stand for a player without a stamina row, even when his other state is stored.
    state.power = stamina.start;
    state.maxPower = stamina.cap;
    const std::string role = SqlText((*names)[0][1]);
    state.nickName = role.empty() ? SqlText((*names)[0][0]) : role;

    auto rows = database.Query("SELECT level, gold, silver FROM player_state WHERE account_id = ? AND zone = ?",
                               {accountId, zoneName});
    if (!rows)
        return rows.error();
    // A player not stored in this zone is no error: he gets the defaults and his name, and `known`
    // is set only past this point.
    if (rows->empty())
        return state;
    const SqlRow& row = (*rows)[0];
    state.known = true;
    state.level = ToInt32(row[0], 1);
    state.gold = ToInt32(row[1], 0);
    state.silver = SqlInt(row[2]);
    // The baseline for TodaySpendGold, taken from the converted value so that a freshly loaded
    // state shows no spending of its own.
    state.loadedGold = state.gold;
    auto spent = SpentOn(database, accountId, zoneName, Today(database));
    if (!spent)
        return spent.error();
    state.spentToday = Clamp32(*spent);

    auto power = database.Query("SELECT power, max_power FROM player_stamina WHERE account_id = ? AND zone = ?",
                                {accountId, zoneName});
    if (!power)
        return power.error();
    if (!power->empty())
    {
        state.power = std::max(0, ToInt32((*power)[0][0], 0));
        // A maximum that does not fit 32 bits falls back to the rule's cap, while such a power
        // falls to 0. Power above the maximum is kept.
        state.maxPower = std::max(0, ToInt32((*power)[0][1], stamina.cap));
    }

    auto money = database.Query("SELECT money FROM player_conquest_money WHERE account_id = ? AND zone = ?",
                                {accountId, zoneName});
    if (!money)
        return money.error();
    if (!money->empty())
        state.conquestMoney = std::max(0, ToInt32((*money)[0][0], 0));

    // The order by position restores the order the generals had in the list that Save wrote.
    auto generals = database.Query("SELECT name, level, star, break_level, equip_level, fight FROM player_generals "
                                   "WHERE account_id = ? AND zone = ? ORDER BY position",
                                   {accountId, zoneName});
    if (!generals)
        return generals.error();
    for (const auto& g : *generals)
        state.generals.push_back(GeneralRecord{SqlText(g[0]), ToInt32(g[1], 1), ToInt32(g[2], 1), ToInt32(g[3], 0),
                                               ToInt32(g[4], 1), ToInt32(g[5], 0)});
    return state;
}

Result<void> PlayerStore::Save(int64_t accountId, std::string_view zone, const PlayerState& state)
{
    const std::string zoneName(zone);
    // Nothing of a failed save stays behind, inside a request's transaction or outside one.
    return InSavepoint(
        database, "player_save",
        [&]() -> Result<void>
        {
            // Has to come before the gold is overwritten: afterwards the stored and the new gold
            // would be equal and no spending would ever be found.
            if (auto r = CountSpending(database, accountId, zoneName, state.gold); !r)
                return r;
            if (auto r = database.Execute(
                    "INSERT INTO player_state (account_id, zone, level, gold, silver) VALUES (?, ?, ?, ?, ?) "
                    "ON CONFLICT (account_id, zone) DO UPDATE SET level = excluded.level, gold = excluded.gold, "
                    "silver = excluded.silver",
                    {accountId, zoneName, int64_t{state.level}, int64_t{state.gold}, state.silver});
                !r)
                return r;
            if (auto r = database.Execute(
                    "INSERT INTO player_stamina (account_id, zone, power, max_power) VALUES (?, ?, ?, ?) "
                    "ON CONFLICT (account_id, zone) DO UPDATE SET power = excluded.power, max_power = "
                    "excluded.max_power",
                    {accountId, zoneName, int64_t{std::max(0, state.power)}, int64_t{std::max(0, state.maxPower)}});
                !r)
                return r;
            if (auto r = database.Execute(
                    "INSERT INTO player_conquest_money (account_id, zone, money) VALUES (?, ?, ?) "
                    "ON CONFLICT (account_id, zone) DO UPDATE SET money = excluded.money",
                    {accountId, zoneName, int64_t{std::max(0, state.conquestMoney)}});
                !r)
                return r;
            // The generals are replaced as a whole, since updating row by row would leave behind
            // those no longer in the list. Positions are then numbered anew from 0, and an empty
            // list leaves no rows.
            if (auto r = database.Execute("DELETE FROM player_generals WHERE account_id = ? AND zone = ?",
                                          {accountId, zoneName});
                !r)
                return r;
            int64_t position = 0;
            for (const auto& g : state.generals)
                if (auto r =
                        database.Execute("INSERT INTO player_generals (account_id, zone, position, name, level, star, "
                                         "break_level, equip_level, fight) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                         {accountId, zoneName, position++, g.name, int64_t{g.level}, int64_t{g.star},
                                          int64_t{g.breakLevel}, int64_t{g.equipLevel}, int64_t{g.fight}});
                    !r)
                    return r;
            return {};
        });
}
// Stores the state's stamina only when the player has none in this zone; an existing row stays as
// it is, even if the state differs. Once stored, Load prefers the row to the rule's start and cap.
Result<void> PlayerStore::KeepStamina(int64_t accountId, std::string_view zone, const PlayerState& state)
{
    // Looked up first: a stamina already kept costs no write.
    auto kept = database.Query("SELECT 1 FROM player_stamina WHERE account_id = ? AND zone = ?",
                               {accountId, std::string(zone)});
    if (!kept)
        return kept.error();
    if (!kept->empty())
        return {};
    // A row that another connection adds after the lookup is kept as well: the insert is then
    // ignored instead of failing on the key.
    return database.Execute(
        "INSERT OR IGNORE INTO player_stamina (account_id, zone, power, max_power) VALUES (?, ?, ?, ?)",
        {accountId, std::string(zone), int64_t{std::max(0, state.power)}, int64_t{std::max(0, state.maxPower)}});
}

// Takes the whole cost or nothing: with power 5, a cost of 5 leaves 0 and a cost of 6 changes
// nothing. A negative cost is refused because subtracting it would add power. Only the state in
// memory changes, so it still has to be saved.
bool SpendPower(PlayerState& state, int32_t cost)
{
    if (cost < 0 || state.power < cost)
        return false;
    state.power -= cost;
    return true;
}

// Zero is allowed for both, and the two are not compared: a start of 120 with a cap of 100 passes.
Result<void> StaminaRule::Check() const
{
    if (cap < 0 || start < 0)
        return MakeError("a stamina start and cap are not negative, not " + std::to_string(start) + " and " +
                         std::to_string(cap));
    return {};
}

// Stops at the first value out of range and names it in the error. Both ends of each range are
// allowed. Items and horses are checked for their form only; whether an item or horse of that name
// exists is not looked up here.
Result<void> NewRoleStart::Check() const
{
    if (level < 1 || level > MaxLevel)
        return MakeError("a new role's level is 1 to " + std::to_string(MaxLevel) + ", not " + std::to_string(level));
    if (stagesPassed < 0 || stagesPassed > MaxStagesPassed)
        return MakeError("a new role's stages passed are 0 to " + std::to_string(MaxStagesPassed) + ", not " +
                         std::to_string(stagesPassed));
    if (gold < 0 || silver < 0)
        return MakeError("a new role's gold and silver are not negative, not " + std::to_string(gold) + " and " +
                         std::to_string(silver));
    for (const Stack& stack : items)
        if (stack.itemId.empty() || stack.count < 1)
            return MakeError("a new role's stack \"" + stack.itemId +
                             "\" needs an item and a count of 1 or more, not " + std::to_string(stack.count));
    for (const Horse& horse : horses)
        if (horse.name.empty() || horse.star < 1)
            return MakeError("a new role's horse \"" + horse.name + "\" needs a name and a star of 1 or more");
    return {};
}
} // namespace zev::devserver
