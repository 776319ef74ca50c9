#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zev::devserver
{
class Database;

/// One general that a player owns.
struct GeneralRecord
{
    std::string name; // the general's identifier
    int32_t level = 1;
    int32_t star = 1;
    int32_t breakLevel = 0; // of each of its three equipment pieces
    int32_t equipLevel = 1; // of each of its three equipment pieces
    int32_t fight = 0;      // the base fight power the server reports
};

/// A player's stamina ("power"): what a player the zone has not seen starts with, and its cap. The campaign's and
/// the biographies' fights spend it.
struct StaminaRule
{
    static constexpr int32_t DefaultStart = 120;
    static constexpr int32_t DefaultCap = 120;

    int32_t start = DefaultStart;
    int32_t cap = DefaultCap;

    /// An error naming the value out of range.
    [[nodiscard]] Result<void> Check() const;
};

/// What the server keeps of a player in one zone.
struct PlayerState
{
    std::string nickName;
    int32_t level = 1;
    int32_t gold = 0;
    int64_t silver = 0;
    std::vector<GeneralRecord> generals; // in the order they were gained
    int32_t power = StaminaRule::DefaultStart;
    int32_t maxPower = StaminaRule::DefaultCap;
    int32_t conquestMoney = 0;           // "money_zlzy": the conquest's revenue collected
    bool known = false;                  // the zone has seen the player: his state is stored
    /// The gold spent on the current day as stored when the state was loaded, and the gold stored then: a save
    /// adds whatever the stored gold falls by to the day's spending (the UTC days of the request's clock,
    /// Database::RequestTime).
    int32_t spentToday = 0;
    int32_t loadedGold = 0;
};

/// The gold the player spent today, this state's own spending included (what its gold fell since it was loaded).
[[nodiscard]] int32_t TodaySpendGold(const PlayerState& state);

/// What a new role starts with beyond a fresh player, as a development server offers it to play a developed
/// player: his level and the campaign stages counted as passed (in campaign order: 5 opens chapter 1's sixth stage).
struct NewRoleStart
{
    static constexpr int32_t MaxLevel = 100;
    static constexpr int32_t MaxStagesPassed = 30; // every stage of the campaign's three chapters

    int32_t level = 1;
    int32_t stagesPassed = 0;
    /// The purse the role starts with, so that the paid steps of the roads it is to try can be paid: its gold
    /// and silver, and stacks and horses added to the stock every player starts with.
    int32_t gold = 0;
    int64_t silver = 0;
    struct Stack
    {
        std::string itemId;
        int32_t itemType = 0;
        int32_t count = 0;
    };
    struct Horse
    {
        std::string name;
        int32_t star = 1;
    };
    std::vector<Stack> items;
    std::vector<Horse> horses;

    [[nodiscard]] bool IsFresh() const
    {
        return level <= 1 && stagesPassed <= 0 && gold <= 0 && silver <= 0 && items.empty() && horses.empty();
    }
    /// An error naming the value out of range.
    [[nodiscard]] Result<void> Check() const;
};

/// What a player the zone has not seen yet starts with, as the server's options give it: his generals (none by
/// default; `zev` starts its server with the sample team), his stamina and its cap, and what a role that
/// "confirmNickName" creates starts with (a fresh level-1 player by default), kept as the player's stored state so
/// that every later request answers from it.
struct PlayerStart
{
    std::vector<GeneralRecord> starterGenerals;
    NewRoleStart newRole;
    StaminaRule stamina;
};

/// Takes `cost` of the player's stamina; false, with nothing taken, when he has less.
[[nodiscard]] bool SpendPower(PlayerState& state, int32_t cost);

/// The players' state per account and zone, in the server's database. Not thread-safe.
class PlayerStore final
{
public:
    explicit PlayerStore(Database& database, StaminaRule stamina = {}) : database(database), stamina(stamina) {}

    /// The zone the account last logged into, or the first zone when it has none yet.
    [[nodiscard]] Result<std::string> CurrentZone(int64_t accountId);
    /// The player's state; a player the zone has not seen yet starts at level 1 with nothing but the stamina rule's
    /// start, named after his role in the zone or, without one, after the account.
    [[nodiscard]] Result<PlayerState> Load(int64_t accountId, std::string_view zone);
    /// Replaces the player's state, generals included, in one transaction; gold below the stored gold counts as
    /// spent today (table player_spend_days).
    [[nodiscard]] Result<void> Save(int64_t accountId, std::string_view zone, const PlayerState& state);
    /// Stores the state's stamina when the player has none stored yet, so that later reads need no rule.
    [[nodiscard]] Result<void> KeepStamina(int64_t accountId, std::string_view zone, const PlayerState& state);

private:
    Database& database;
    StaminaRule stamina;
};
} // namespace zev::devserver
