#pragma once

#include "core/text.h"
#include "engine/ui/color.h"

#include <array>
#include <cstdint>

namespace zev
{
namespace ui
{
class Sprite;
}

/// How item cells show a fight soul: its identifier "fightsoul_<type>_<star>[_<sub-type>]", its
/// icon (table "fightsoul", row "<type>_<star>_<sub-type>"), frame and name colour. No state.
class ZevFightSoulHelper final
{
public:
    /// Type, star and sub-type (0 without a fourth part); all 0 for another identifier.
    [[nodiscard]] static std::array<int32_t, 3> ZevGetFighSoulInfo(const Text& itemId);
    static void BindIconSprite(ui::Sprite* icon, int32_t type, int32_t star, int32_t subType, bool normalSize);
    /// "ui_com_yuankuang" + star for stars 2 to 5, the star-5 frame for 6, else "ui_com_yuankuang1".
    [[nodiscard]] static Text ZevfightSoulFrameSpriteName(int32_t star);
    /// The attribute badge of an element type: white, green, blue, purple for 1 to 4, orange otherwise.
    [[nodiscard]] static Text ZevfightSoulAttrSpriteName(int32_t type);
    /// White for experience souls and types of 0 or less, gold (255, 228, 0) for the others.
    [[nodiscard]] static ui::Color ZevTypeColor(int32_t type, bool black);
    /// One colour for every star.
    [[nodiscard]] static ui::Color ZevStarColor(int32_t star, bool black);
};
} // namespace zev
