#pragma once

#include "core/text.h"

#include <cstdint>

namespace zev::ui
{
class Sprite;
}

namespace zev
{
/// The strategist sprites by the skill's text id (table "WiseSkill" is keyed by text, and ids such as
/// "junshi_huogong" are not numbers). Null sprites are ignored.
struct WiseSkillSprites
{
    /// The icon from the table's "atlasName" and "icon".
    static void BindIcon(const Text& skillId, ui::Sprite* sprite, bool normalSize);
    /// The type mark of the cached skill: 0 "ui_com_jsj01", 1 "ui_com_jsj03", 2 "ui_com_jsj02", in
    /// "atlas_wiseskill"; no name for an unknown or unset type (-1).
    static void BindType(const Text& skillId, ui::Sprite* sprite, bool normalSize);
    [[nodiscard]] static Text TypeSpriteName(int32_t type);
    /// The cached skill's type, -1 when there is no cached skill of that id.
    [[nodiscard]] static int32_t CachedType(const Text& skillId);
};
} // namespace zev
