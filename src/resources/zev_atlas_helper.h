#pragma once

#include "core/text.h"

#include <cstdint>

namespace zev::ui
{
class Sprite;
}

namespace zev
{
/// Binds toolkit sprites to named sprites of named atlases, and knows in which table row the icon
/// of an item, equipment, skill, biography or strategist skill is found. Every binder returns at
/// once; the sprite changes when its atlas is there (inside the call when it is in memory), and
/// not at all when the sprite is gone by then. A null sprite is ignored. Main thread only.
class ZevAtlasHelper final
{
public:
    /// Sets the atlas (none when it cannot be had) and the sprite name, then with normalSize the
    /// sprite's natural size. An empty atlas name clears the atlas at once.
    static void ZevBindSprite(ui::Sprite* sprite, const Text& atlasName, const Text& spriteName, bool normalSize);
    /// The icon of an item identifier; an empty one leaves the sprite as it is.
    static void ZevBindDropSprite(ui::Sprite* sprite, const Text& itemName, bool normalSize);
    static void ZevBindEquipSprite(ui::Sprite* sprite, const Text& itemName, bool normalSize);
    static void ZevBindSkillSprite(ui::Sprite* sprite, const Text& itemName, bool normalSize);
    static void ZevBindLiezhuanSprite(ui::Sprite* sprite, const Text& itemName, bool normalSize);
    static void ZevBindWiseSkillIconSprite(int32_t skillId, ui::Sprite* sprite, bool normalSize);
    /// The same by the table's own text key ("junshi_" + the skill's name).
    static void ZevBindWiseSkillIconSprite(const Text& skillId, ui::Sprite* sprite, bool normalSize);
    /// The mark of the player's strategist skill type, from "atlas_wiseskill", never at natural size.
    static void ZevBindWiseSkillTypeSprite(int32_t skillId, ui::Sprite* sprite, bool normalSize);

    /// The atlas and sprite names ZevBindDropSprite binds for a non-empty identifier.
    struct IconSource
    {
        Text atlas;
        Text sprite;
    };
    [[nodiscard]] static IconSource DropIconSource(const Text& itemName);
};
} // namespace zev
