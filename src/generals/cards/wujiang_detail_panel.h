#pragma once

#include "core/list.h"
#include "core/ref.h"

#include <cstdint>
#include <string>

namespace zev
{
class DestinyCheckSource;
class ZevHttpWrapper;
struct ZevDestiny;
class wujiangdetailZevUIManager;
struct ZevWuJiang;

/// The detail window's attribute panel and favourability line, drawn from a general's full record.
struct WuJiangDetailPanel final
{
    /// Level, experience, stars, fight, attributes, grades, country, row, quality, name colour, battle-spirit
    /// title and the breakdown labels.
    static void Fill(wujiangdetailZevUIManager& window, const ZevWuJiang& wuJiang, const ZevHttpWrapper& facade);
    /// The favourability or sworn line, shown once sworn brotherhood is unlocked.
    static void Favorability(wujiangdetailZevUIManager& window, const ZevWuJiang& wuJiang,
                             const ZevHttpWrapper& facade);

    /// The favourability fill: cur / max, 0 for a maximum of 0 or below.
    [[nodiscard]] static float FavorFill(int32_t curDegree, int32_t maxDegree);
    /// The country sprite of a code 0–3; "" for any other code (the sprite then stays as it is).
    [[nodiscard]] static std::string CountrySprite(int32_t county);
    /// Sorts the destiny list in place, those that can be raised first, then by id, and returns it.
    static List<Ref<ZevDestiny>>& SortDestinyList(List<Ref<ZevDestiny>>& destinies, const DestinyCheckSource& source);
};
} // namespace zev
