/*
 * Compile-time offsets for the strategist tip, with a test for the zero vector that stands for no
 * tip. WiseskillDesView adds the offset it is given to the pressed object's world position, so a
 * positive y lifts the tip and a negative x moves it left.
 */
#pragma once

#include "engine/base/vector.h"

namespace zev
{
/// Where each window shows the strategist tip, relative to the pressed slot. `DontShow` (the zero
/// vector) means the window attaches no tip.
struct ZevWiseskillDesPanelOffset
{
    // Zero is reserved, so a tip lying exactly on its slot cannot be expressed.
    static constexpr Vector3 DontShow{0, 0, 0};
    static constexpr Vector3 Friend{0, -100, 0};
    static constexpr Vector3 Hengsao{0, 100, 0};
    static constexpr Vector3 HubaoItem{0, 100, 0};
    static constexpr Vector3 HubaoSearch{0, 100, 0};
    static constexpr Vector3 LegionWar{0, -100, 0};
    static constexpr Vector3 Liezhuan{0, 100, 0};
    static constexpr Vector3 MellePvpRank{0, 100, 0};
    static constexpr Vector3 Pvp{0, -100, 0};
    static constexpr Vector3 Qunxiong{0, 100, 0};
    static constexpr Vector3 Tongtian{0, 100, 0};
    static constexpr Vector3 Xianren{0, 100, 0};
    static constexpr Vector3 PveXiaoguan{0, 100, 0};
    static constexpr Vector3 CrossPvpFormation{0, -100, 0};
    static constexpr Vector3 CrossPvpOpp{0, -100, 0};
    static constexpr Vector3 WangzheOpp{0, -100, 0};
    static constexpr Vector3 WangzheUI{0, -100, 0};
    // Left and up: a slot at (300, 10) puts the tip at (180, 60).
    static constexpr Vector3 MeleePvp{-120, 50, 0};
    static constexpr Vector3 PlayerDetail{-120, 50, 0};
    static constexpr Vector3 PvpDetail{-120, 50, 0};
    static constexpr Vector3 LegionWarSetTeamItem{-70, 100, 0};
    static constexpr Vector3 LegionWarAssignTeamItem{0, -80, 0};
    static constexpr Vector3 BaZhenTu{0, 100, 0};

    [[nodiscard]] static constexpr bool IsDontShow(Vector3 offset)
    {
        // Exact comparison suits literal constants; a computed offset that is merely close to zero
        // counts as a real one.
        return offset.x == 0 && offset.y == 0 && offset.z == 0;
    }
};
} // namespace zev
