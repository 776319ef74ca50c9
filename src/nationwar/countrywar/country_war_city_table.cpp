/*
 * Loads the city table once into three maps keyed by city id, for position, name and icon, and
 * answers lookups from them. InitTable must run before the lookups, which never load anything
 * themselves and fall back to a default for an unknown id. A row enters all three maps or none.
 */
#include "nationwar/countrywar/country_war_city_table.h"

#include "core/parse.h"
#include "core/static_reset.h"
#include "engine/base/log.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"

#include <array>
#include <string>

namespace zev
{
namespace
{
// Holds ClearAll as its reset action; InitTable arms it before filling the caches.
StaticReset cacheReset{&CountryWarCityTableHelper::ClearAll};
} // namespace

void CountryWarCityTableHelper::InitTable()
{
    cacheReset.Arm();
    const Ref<IResTable> table = ResTableContainer::GetTable(tabName);
    const List<Text> ids = table ? table->GetCol(cityIdCol) : List<Text>();
    // Emptied before the table is checked, so a repeated call with the table missing leaves no
    // cities rather than old ones.
    m_CitiesPositionCache = {};
    m_CitiesNameCache = {};
    m_CitiesIconNameCache = {};
    if (!table || ids.IsNull())
    {
        LogWarning("CountryWarCityTable: the table is missing; the war map has no cities");
        return;
    }
    m_CitiesPositionCache.reserve(ids.Count());
    m_CitiesNameCache.reserve(ids.Count());
    m_CitiesIconNameCache.reserve(ids.Count());
    const std::array<Text, 4> columns{locationXCol, locationYCol, cityNameCol, cityIconName};
    // By position while every column is whole: the table layer keeps no row index once an id repeats, and
    // the first row of an id must still win. A column with empty cells is read row by row instead.
    std::array<List<Text>, 4> cells;
    // One column whose count differs from the ids is enough to switch all rows to lookup by id,
    // because its cells would no longer line up with the ids by index.
    bool positional = true;
    for (std::size_t c = 0; c < columns.size(); ++c)
    {
        cells[c] = table->GetCol(columns[c]);
        positional = positional && cells[c].Count() == ids.Count();
    }
    std::string skipped;
    for (std::size_t i = 0; i < ids.Count(); ++i)
    {
        const Text& idCell = ids[i];
        List<Text> row;
        if (positional)
            row = List<Text>{cells[0][i], cells[1][i], cells[2][i], cells[3][i]};
        else
            row = table->GetRow(idCell, columns);
        int32_t id = 0;
        float x = 0;
        float y = 0;
        // A row half read would leave a city with a position and no name: all of it or none.
        if (row.Count() < columns.size() || !TryParseInt32(idCell, id) || !TryParseFloat(row[0], x) ||
            !TryParseFloat(row[1], y))
        {
            // Bad rows are gathered and reported in one warning after the loop; the remaining
            // cities still load.
            skipped += skipped.empty() ? "" : ", ";
            skipped += idCell.str();
            continue;
        }
        // If an id occurs twice, the first row that parses stays and later ones are ignored.
        if (!m_CitiesPositionCache.contains(id))
            m_CitiesPositionCache.emplace(id, Vector3(x, y, 0));
        if (!m_CitiesNameCache.contains(id))
            m_CitiesNameCache.emplace(id, row[2]);
        if (!m_CitiesIconNameCache.contains(id))
            m_CitiesIconNameCache.emplace(id, row[3]);
    }
    if (!skipped.empty())
        LogWarning("CountryWarCityTable: rows left out, a cell does not parse: " + skipped);
}

void CountryWarCityTableHelper::ClearAll()
{
    m_CitiesIconNameCache.clear();
    m_CitiesNameCache.clear();
    m_CitiesPositionCache.clear();
}

// An unknown id is logged and placed at the origin, which a caller cannot tell from a city really
// at 0, 0.
Vector3 CountryWarCityTableHelper::CityPosition(int32_t cityId)
{
    const auto found = m_CitiesPositionCache.find(cityId);
    if (found == m_CitiesPositionCache.end())
    {
        LogInfo(std::to_string(cityId));
        return Vector3(0, 0, 0);
    }
    return found->second;
}

// An unknown id gives the empty text and, unlike CityPosition, is not logged.
Text CountryWarCityTableHelper::CityName(int32_t cityId)
{
    const auto found = m_CitiesNameCache.find(cityId);
    return found == m_CitiesNameCache.end() ? Text("") : found->second;
}

Text CountryWarCityTableHelper::CityIconName(int32_t cityId)
{
    const auto found = m_CitiesIconNameCache.find(cityId);
    return found == m_CitiesIconNameCache.end() ? Text("") : found->second;
}
} // namespace zev
