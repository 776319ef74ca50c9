#pragma once

#include "battle/stage/battle_camera.h"

#include <optional>
#include <string>

namespace zev
{
/// The swipe rotation of each battle mode, from "cam_rotation": the row keyed by the mode's name,
/// cells 0 minX, 1 maxX, 2 minY, 3 maxY, 4 an exact tween name. A row with a cell that does not
/// parse counts as absent (logged). Read once, on the first use; kept until the Engine ends.
class BattleCamera::CamRotationInfo final
{
public:
    static constexpr const char* cam_rotation_tbl = "cam_rotation";
    static constexpr const char* cam_rotation_mode = "levelMode";
    static constexpr const char* cam_rotation_minX = "minX";
    static constexpr const char* cam_rotation_minY = "minY";
    static constexpr const char* cam_rotation_maxX = "maxX";
    static constexpr const char* cam_rotation_maxY = "maxY";
    static constexpr const char* cam_rotation_tweenType = "tweenType";

    [[nodiscard]] static bool IsRotatable(LevelMode mode) { return GetInfo(mode).has_value(); }
    [[nodiscard]] static std::optional<CamRotation> GetInfo(LevelMode mode);
};

/// The pinch zoom of each battle mode, from "cam_zoom" like the rotation: cells 0 minZoomDist,
/// 1 maxZoomDist, 2 speed, 3 tween name.
class BattleCamera::CamZoomInfo final
{
public:
    static constexpr const char* cam_zoom_tbl = "cam_zoom";
    static constexpr const char* cam_zoom_minZoomDist = "minZoomDist";
    static constexpr const char* cam_zoom_maxZoomDist = "maxZoomDist";
    static constexpr const char* cam_zoom_tweenType = "tweenType";

    [[nodiscard]] static bool IsZoomable(LevelMode mode) { return GetInfo(mode).has_value(); }
    [[nodiscard]] static std::optional<CamZoom> GetInfo(LevelMode mode);
};

/// The victory shots by camera theme, from "cam_spec_win" (key column "theme"); numbers that do
/// not parse take their defaults.
class BattleCamera::CamSpecWinDict final
{
public:
    [[nodiscard]] static std::optional<CamSpecWin> Get(const std::string& camTheme);
};
} // namespace zev
