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

/// The accumulators of a general's attribute breakdown: every bonus the other systems add to its base
/// attributes, percents in percent (12.5 is 12.5 %), the rest in points. Floats are summed in single
/// precision in source order, so the order of the sources is part of the result.
struct WuJiangDetailAddVal
{
    float lifeVal = 0; ///< percent of the base life
    float hurtVal = 0; ///< percent of the base attack
    int32_t extraLife = 0;
    int32_t extraHurt = 0;
    int32_t critVal = 0;
    int32_t deCritVal = 0; ///< crit resistance
    int32_t dodgeVal = 0;
    int32_t hitVal = 0;
    int32_t normalDefenseVal = 0;
    int32_t magicDefenseVal = 0;
    float normalHurtAddVal = 0;
    float skillHurtAddVal = 0;
    float PhyCritDamAddVal = 0;
    float MagCritDamAddVal = 0;
    float finalLifeVal = 0;
    float nuqiVal = 0; ///< rage, points
    float atkWeiVal = 0;
    float atkShuVal = 0;
    float atkWuVal = 0;
    float atkQunVal = 0;
    float defWeiVal = 0;
    float defShuVal = 0;
    float defWuVal = 0;
    float defQunVal = 0;

    /// The shown per-country percents: the accumulator with the conquest, ba-gua and mount country bonuses.
    double atkWei = 0;
    double defWei = 0;
    double atkShu = 0;
    double defShu = 0;
    double atkWu = 0;
    double defWu = 0;
    double atkQun = 0;
    double defQun = 0;
};

/// The attribute breakdown of the general detail window's attribute panel.
class WuJiangDetailBreakdown final
{
public:
    /// Sums every bonus source in its order. `wuJiang` gives the general's own parts (name, row, fight
    /// souls, book techniques, awakening, sworn properties); `shown` the window's current general (attack
    /// type, horse, country, mentor, magic weapons, faction skill), normally the same record. `destinies`
    /// are the general's collected destinies, `legionTechs` the player's guild technologies (null when not
    /// loaded). A record the sum expects but does not find adds nothing and is logged by name.
    [[nodiscard]] static WuJiangDetailAddVal Sum(const ZevWuJiang& wuJiang, const ZevWuJiang& shown,
                                                 const WuJiangBonusRecords& records,
                                                 const List<Ref<ZevDestiny>>& destinies,
                                                 const List<Ref<LegionTechInfo>>& legionTechs);
    /// The same with the general's collected destinies from ZevDestinyHelper and the facade's guild
    /// technologies.
    [[nodiscard]] static WuJiangDetailAddVal ZevLoadDetailAddVal(const ZevWuJiang& wuJiang, const ZevWuJiang& shown,
                                                                 const WuJiangBonusRecords& records);
};
} // namespace zev
