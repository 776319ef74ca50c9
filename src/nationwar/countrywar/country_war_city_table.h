#pragma once

#include "core/text.h"
#include "engine/base/vector.h"

#include <cstdint>
#include <unordered_map>

namespace zev
{
/// Position, name and icon of every war-map city, read once from "CountryWarCityTable". The caches are
/// whole at every moment: a row whose id or position does not parse is logged and left out entirely. An id
/// the table lacks answers (0, 0, 0) and empty texts. Main thread only; emptied when an Engine ends.
class CountryWarCityTableHelper final
{
public:
    inline static const Text tabName = Text("CountryWarCityTable");
    inline static const Text cityIdCol = Text("cityId");
    inline static const Text locationXCol = Text("locationX");
    inline static const Text locationYCol = Text("locationY");
    inline static const Text cityNameCol = Text("cityName");
    inline static const Text cityIconName = Text("cityIcon");

    /// Replaces the three caches from the table; a repeated id keeps its first row.
    static void InitTable();
    static void ClearAll();

    [[nodiscard]] static Vector3 CityPosition(int32_t cityId);
    [[nodiscard]] static Text CityName(int32_t cityId);
    [[nodiscard]] static Text CityIconName(int32_t cityId);

    [[nodiscard]] static const std::unordered_map<int32_t, Vector3>& PositionCache() { return m_CitiesPositionCache; }

private:
    inline static std::unordered_map<int32_t, Vector3> m_CitiesPositionCache;
    inline static std::unordered_map<int32_t, Text> m_CitiesNameCache;
    inline static std::unordered_map<int32_t, Text> m_CitiesIconNameCache;
};
} // namespace zev
