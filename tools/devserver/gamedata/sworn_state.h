#pragma once

// The sworn relation of a player's generals and his gifts and prestige, as table player_sworn and player_bonds
// keep them, and the records the sworn replies carry.

#include "core/ref.h"
#include "engine/base/result.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
struct AfterSwornInfo;
struct GiftItem;
struct ZevWuJiang;
} // namespace zev

namespace zev::devserver
{
class Database;
struct GeneralRecord;
struct PlayerScope;

namespace sworn_rules
{
inline constexpr int32_t MaxLevel = 50;
inline constexpr int32_t ExpPerLevel = 100;
inline constexpr int32_t MaxTalks = 3;
inline constexpr int32_t MaxDrinks = 20;
inline constexpr int32_t MaxSleeps = 3;
inline constexpr int32_t DrinkGold = 20; // per drink
inline constexpr int32_t TalkExp = 5;
inline constexpr int32_t DrinkExp = 10;
inline constexpr int32_t SleepExp = 15;
inline constexpr int32_t GiftFavour = 10; // per gift, before its preference factor
inline constexpr int32_t MaxGiftsBeforeSworn = 5;
inline constexpr int32_t MaxFavour = 100; // the favour that offers the oath
inline constexpr int32_t Biographies = 4;
inline constexpr int32_t BiographyGold = 100;
/// The favour factor of each preference status 0 to 4.
inline constexpr float Rates[] = {0.5f, 1.0f, 1.5f, 2.0f, 1.0f};
/// What a player holds before his first gift.
const std::map<std::string, int32_t>& StartingGifts();
/// The general's preference status of a gift ("0" hated to "4" common).
[[nodiscard]] std::string PreferenceOf(const std::string& giftId);
/// The sample generals that are wives rather than sworn brothers.
[[nodiscard]] bool IsFemale(const std::string& general);
} // namespace sworn_rules

/// One general's relation.
struct SwornRow
{
    std::string general;
    bool sworn = true;
    int32_t level = 1;
    int32_t exp = 0; // the relation's experience; before the oath, the favour the gifts gave (at most MaxFavour)
    int32_t talks = 0;      // today
    int32_t actions = 0;    // drinks or sleeps today
    int32_t giftsGiven = 0; // today, before the oath
    int64_t day = -1;       // the server day (UTC) the three counts are of
    std::vector<int32_t> received;     // biography ids
    std::vector<std::string> revealed; // gift ids whose preference the player knows

    /// Adds experience, raising the level (at most MaxLevel) per ExpPerLevel.
    void Gain(int32_t value);
    [[nodiscard]] int32_t BiographyStatus(int32_t id) const;
};

/// The player's gifts held and prestige.
struct BondsRow
{
    int32_t prestige = 0;
    std::map<std::string, int32_t> gifts;
};

/// The general's relation at `nowMs`: the day's counts start over at the daily refresh, midnight UTC.
[[nodiscard]] Result<SwornRow> LoadSworn(Database& db, const PlayerScope& p, const std::string& general,
                                         int64_t nowMs);
[[nodiscard]] Result<void> SaveSworn(Database& db, const PlayerScope& p, const SwornRow& row);
/// Whether a stored relation marks the general sworn; false for one without a stored relation.
[[nodiscard]] Result<bool> StoredSworn(Database& db, const PlayerScope& p, const std::string& general);
/// The stored relation of a general not sworn yet (his courtship, with the gifts given), or none: one sworn, or one
/// of no stored relation, whom the bond requests take as sworn.
[[nodiscard]] Result<std::optional<SwornRow>> StoredCourtship(Database& db, const PlayerScope& p,
                                                              const std::string& general, int64_t nowMs);
[[nodiscard]] Result<BondsRow> LoadBonds(Database& db, const PlayerScope& p);
[[nodiscard]] Result<void> SaveBonds(Database& db, const PlayerScope& p, const BondsRow& row);
/// The sum of the levels of the player's owned generals.
[[nodiscard]] Result<int32_t> LevelSum(Database& db, PlayerScope& p);
/// Whether the relation levels reach the next prestige level.
[[nodiscard]] Result<bool> CanLevelUpPrestige(Database& db, PlayerScope& p, const BondsRow& bonds);

/// The general's detail with its favour record filled from the row.
[[nodiscard]] Ref<ZevWuJiang> SwornDetailOf(const GeneralRecord& general, const SwornRow& row);
/// The gifts held, each with the general's preference (unknown until revealed).
[[nodiscard]] std::vector<Ref<GiftItem>> GiftsOf(const BondsRow& bonds, const SwornRow& row);
} // namespace zev::devserver
