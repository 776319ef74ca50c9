/*
 * Holds the rules behind the fight-soul screens as free functions without state: sorting the bag
 * into pages, previewing the level reached by eating, reading table values and choosing a warning.
 * FightSoulStarColumn turns a star into a column name, and both table readers depend on it,
 * returning an empty result when the star or the table is unknown. FightSoulPreviewLevel receives
 * the needs from FightSoulNeedColumn as an argument, so it works on plain numbers without any
 * table.
 */
#include "generals/recruit/fight_soul_rules.h"

#include "core/util/utils.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/messages/strategist.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace zev
{
// Keeps the bag's order and drops null entries. Page 1 takes every soul, and each soul also falls
// on exactly one of pages 2 to 5; an experience soul goes to page 5 whatever its star. Any other
// index gives an empty page.
std::vector<Ref<FightSoulItem>> FightSoulPageSouls(const std::vector<Ref<FightSoulItem>>& bag, int32_t index)
{
    std::vector<Ref<FightSoulItem>> kept;
    for (const auto& soul : bag)
    {
        if (!soul)
            continue;
        const bool exp = soul->type == 6;
        bool keep = false;
        switch (index)
        {
        case 1:
            keep = true;
            break;
        case 2:
        case 3:
        case 4:
            keep = !exp && soul->star == 8 - index; // 2 red (6), 3 orange (5), 4 purple (4)
            break;
        case 5:
            keep = exp || (soul->star != 4 && soul->star != 5 && soul->star != 6);
            break;
        default:
            break;
        }
        if (keep)
            kept.push_back(soul);
    }
    return kept;
}

Text FightSoulStarColumn(int32_t star)
{
    static constexpr std::array<const char*, 6> columns{"white", "green", "blue", "purple", "orange", "red"};
    return star >= 1 && star <= 6 ? Text(columns[star - 1]) : Text("");
}

FightSoulPreview FightSoulPreviewLevel(const std::vector<int32_t>& column, int32_t level, int32_t curExp,
                                       int32_t needExp, int32_t eatExp, int32_t maxLevel)
{
    FightSoulPreview preview;
    // Added in 64 bits, since eatExp may already be clamped to the int32_t maximum.
    int64_t total = static_cast<int64_t>(curExp) + eatExp;
    int32_t need = needExp;
    int32_t at = level;
    // A need of 0 or less would never stop eating levels; the cap stops it.
    while (total >= need && at < maxLevel)
    {
        total -= need;
        const bool more = at + 1 < maxLevel;
        if (more && (at < 0 || static_cast<std::size_t>(at) >= column.size()))
        {
            ++at;
            break; // no need recorded for the next level: the walk ends here
        }
        // column[at] is the need of level at + 1, so it is read before at moves on. Level 4 with
        // 20/100, 250 eaten, column[4] = 200 and cap 10: 270 - 100 leaves 170, below 200, giving
        // level 5 at 170/200.
        if (more)
            need = column[at];
        ++at;
    }
    preview.level = at;
    preview.need = need;
    preview.full = at == maxLevel;
    preview.exp = preview.full ? 0 : static_cast<int32_t>(total);
    return preview;
}

std::vector<int32_t> FightSoulNeedColumn(int32_t star)
{
    std::vector<int32_t> needs;
    const Text column = FightSoulStarColumn(star);
    const auto table = ResTableContainer::GetTable(Text("zhanhun"));
    if (!table || column.IsNullOrEmpty())
        return needs;
    if (const List<Text> cells = table->GetCol(column))
        for (const Text& cell : cells)
            if (!cell.IsNullOrEmpty())
                needs.push_back(LocalUtils::Utils::TryParse(cell, 0));
    return needs;
}

std::vector<Text> FightSoulAddValues(int32_t type, int32_t level, int32_t subType, int32_t star)
{
    std::vector<Text> values;
    const Text column = FightSoulStarColumn(star);
    const auto table = ResTableContainer::GetTable(Text("zhanhunadd"));
    if (!table || column.IsNullOrEmpty())
        return values;
    const Text key(std::to_string(type) + "_" + std::to_string(level) + "_" + std::to_string(subType));
    const Text cell = table->Get(key, column);
    if (cell.IsNullOrEmpty())
        return values;
    std::string_view rest = cell.view();
    // Splits at commas: "12,3" gives "12" and "3", and a cell without a comma gives itself. The
    // last piece is stored before the break, so a filled cell yields at least one value.
    for (std::size_t cut = rest.find(',');; cut = rest.find(','))
    {
        values.emplace_back(std::string(rest.substr(0, cut)));
        if (cut == std::string_view::npos)
            break;
        rest.remove_prefix(cut + 1);
    }
    return values;
}

// The fixed limit is tested before the comparison with the worn star. Stars {5} on a worn 6 give
// the first key, {4} on a worn 3 the second, and {4} on a worn 4 or an empty list none.
Text FightSoulEatAlert(const std::vector<int32_t>& checkedStars, int32_t wornStar)
{
    if (std::any_of(checkedStars.begin(), checkedStars.end(), [](int32_t star) { return star > 4; }))
        return Text("fightsoul_eatpurple");
    if (std::any_of(checkedStars.begin(), checkedStars.end(), [wornStar](int32_t star) { return star > wornStar; }))
        return Text("fightsoul_eathigher");
    return Text("");
}

int32_t FightSoulAutoSelectLimit(int32_t wornStar)
{
    // A worn 6 gives 4 and a worn 3 gives 3. Souls with stars up to this limit raise no alert in
    // FightSoulEatAlert, so the two functions must change together.
    return std::min(wornStar, 4);
}
} // namespace zev
