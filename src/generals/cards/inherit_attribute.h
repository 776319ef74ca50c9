#pragma once

#include "core/list.h"
#include "core/ref.h"

#include <cstdint>

namespace zev
{
struct LegionTechInfo;
struct WuJiangBonusRecords;
struct ZevDestiny;
struct ZevWuJiang;

/// What the inheritance window shows of one general: its level, experience and base fight, and its battle
/// attributes with every bonus the preview counts.
struct WuJiangAttribute
{
    int32_t level = 0;
    int32_t exp = 0;
    int32_t fight = 0; ///< the record's base fight, not the shown fight power
    int32_t life = 0;
    int32_t hurt = 0;
    int32_t normalDefense = 0;
    int32_t magicDefense = 0;
    int32_t hit = 0;
    int32_t dodge = 0;
    int32_t crit = 0;
    int32_t defcrite = 0; ///< crit defence: bonuses only, there is no base value
    int32_t intimacy = 0; ///< sworn level

    bool operator==(const WuJiangAttribute&) const = default;
};

/// The inheritance window's attribute preview.
class WuJiangInheritPreview final
{
public:
    /// The totals of one general record (every general field from the record itself) with the window's team
    /// bonuses and weapons, the general's collected `destinies` and the player's `legionTechs` (null when not
    /// loaded). A part the computation expects but does not find adds nothing and is logged by name.
    [[nodiscard]] static WuJiangAttribute GetWuJiangAttributeInfo(const ZevWuJiang& wuJiang,
                                                                  const WuJiangBonusRecords& records,
                                                                  const List<Ref<ZevDestiny>>& destinies,
                                                                  const List<Ref<LegionTechInfo>>& legionTechs);
    /// The same with the destinies from ZevDestinyHelper and the facade's guild technologies.
    [[nodiscard]] static WuJiangAttribute GetWuJiangAttributeInfo(const ZevWuJiang& wuJiang,
                                                                  const WuJiangBonusRecords& records);
};
} // namespace zev
