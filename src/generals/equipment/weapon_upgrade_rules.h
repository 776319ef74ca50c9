#pragma once

#include "core/ref.h"

#include <cstdint>
#include <string>

namespace zev
{
struct ZevSkill;
struct ZevWuJiang;

/// The break-up and level-up rules of the weapon page for the shown piece or, with isAll, for all three
/// (each condition on its own: they need not hold for the same piece). Read from the facade's player,
/// rules, stage and inventory.
class WeaponUpgradeRules final
{
public:
    WeaponUpgradeRules(const ZevWuJiang& wuJiang, int32_t equipType) : wuJiang(wuJiang), equipType(equipType) {}

    /// The localized toast of the first refusal of a break-up, or "" when it may be sent. Materials are
    /// left to the server.
    [[nodiscard]] std::string BreakupRefusal(bool isAll) const;
    /// The localized toast of the first refusal of a level-up, or "".
    [[nodiscard]] std::string LevelupRefusal(bool isAll) const;

    [[nodiscard]] bool CanUpgrade() const;    ///< the shown piece can break up, materials included
    [[nodiscard]] bool CanAllUpgrade() const; ///< some piece can break up
    [[nodiscard]] bool CanEquipUp() const;    ///< the shown piece can level up
    [[nodiscard]] bool CanAllEquipUp() const; ///< some piece can level up
    [[nodiscard]] bool AllMatEnough() const;  ///< some piece holds both its materials

private:
    const ZevWuJiang& wuJiang;
    int32_t equipType;
};

/// A break-up reply succeeded: 0, or 3 when the general's own break level rose too.
[[nodiscard]] constexpr bool IsBreakupSuccess(int32_t status)
{
    return status == 0 || status == 3;
}
/// The effect of the general's break-up show at its new break level; "" at 0.
[[nodiscard]] const char* BreakUpFxName(int32_t breakLevel);
/// The skill that the general's new break level unlocks, or null.
[[nodiscard]] Ref<ZevSkill> UnlockedSkill(const ZevWuJiang& wuJiang, int32_t breakLevel);
} // namespace zev
