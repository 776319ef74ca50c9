#pragma once

#include <cstdint>

namespace zev
{
/// What a climbing stage's action button offers (the tower, the always-attack); the order of the checks is the
/// order here.
enum class StageFightAction : int32_t
{
    ChongFeng,
    SaoDang,
    TiaoZhan,
    Passed,
    None,
};

/// The first of charge, sweep and fight that the stage allows (each asked only when the ones before say no),
/// else passed or nothing.
template <class Charge, class Sweep, class Fight>
[[nodiscard]] StageFightAction StageFightActionOf(Charge canCharge, Sweep canSweep, Fight canFight, bool passed)
{
    if (canCharge())
        return StageFightAction::ChongFeng;
    if (canSweep())
        return StageFightAction::SaoDang;
    if (canFight())
        return StageFightAction::TiaoZhan;
    return passed ? StageFightAction::Passed : StageFightAction::None;
}

/// The button's caption key: "chongfeng", "saodang", "passed", else "tiaozhan".
[[nodiscard]] const char* StageFightCaption(StageFightAction action);
} // namespace zev
