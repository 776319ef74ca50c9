#pragma once

#include "core/list.h"
#include "core/text.h"

#include <array>
#include <cstdint>
#include <string>

namespace zev
{
/// The fourteen fixed effects that unit code plays by index. Their full names come from table "spec_fx_res"
/// (column "fxFullName", rows "13" down to "0") on first use; a missing row or cell leaves the name empty, and
/// playing it then fails as a missing effect. The names live as long as the Engine they were read under.
class SpecialFX final
{
public:
    SpecialFX() = delete;

    static constexpr int32_t sf_teleport = 0;
    static constexpr int32_t sf_unfreeze = 1;
    static constexpr int32_t sf_magbite_chain = 2;
    static constexpr int32_t sf_purifing = 3;
    static constexpr int32_t sf_enbuffHalo = 4;
    static constexpr int32_t sf_debuffHalo = 5;
    static constexpr int32_t sf_hpShieldHitted = 6;
    static constexpr int32_t sf_magShieldHitted = 7;
    static constexpr int32_t sf_ctrlShieldHitted = 8;
    static constexpr int32_t sf_reflectHitted = 9;
    static constexpr int32_t sf_fullQi = 10;
    static constexpr int32_t sf_deadSoul = 11;
    static constexpr int32_t sf_phyShieldHitted = 12;
    static constexpr int32_t sf_autoRevive = 13;
    static constexpr int32_t sf_cnt = 14;
    /// The usual number of pooled instances per effect.
    static constexpr int32_t specialFxCnt = 5;

    /// The names by index (read on first use; the tables must be loaded by then).
    [[nodiscard]] static const std::array<std::string, sf_cnt>& sf_name();
    /// Tops the object cache's pools up: entry 0 one, 1 to 10 five each, 11 twenty, 12 and 13 five each.
    static void Warmup();
    /// Appends the names to an asset list, in index order.
    static void AddToList(List<Text>& nameList);
    /// The pool size Warmup asks for an entry.
    [[nodiscard]] static int32_t WarmupCount(int32_t index);
};
} // namespace zev
