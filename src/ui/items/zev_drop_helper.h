#pragma once

#include "core/text.h"

#include <cstdint>

namespace zev
{
/// What a window shows of an item identifier: its quality colour number, title, description,
/// icon atlas and sprite, fragment hint, a skill book's level badge and a general's name. The
/// identifier's prefix names its table ("soul_", "jiangling_", "prison_", "wujiang_", "def_obj_",
/// "xiaobing_", "suipian_", "skill_", "horse_", "chip_", "book_", "gift_", "fabao_"; anything else
/// is an "item" row). Keeps no state: every call reads the tables and texts anew. Null and empty
/// identifiers give -1 and "". Main thread only.
class ZevDropHelper final
{
public:
    [[nodiscard]] static int32_t ZevDropColor(const Text& dropName);
    /// May carry colour markup; a localized key without text shows as the key.
    [[nodiscard]] static Text ZevDropTitle(const Text& dropName);
    [[nodiscard]] static Text ZevDropDescription(const Text& dropName);
    [[nodiscard]] static Text ZevDropAtlasName(const Text& dropName);
    [[nodiscard]] static Text ZevDropIconKey(const Text& dropName);
    /// The localization key of the kind of fragment ("jianghun_name", "suipian_name", "horsesoul"), or "".
    [[nodiscard]] static Text ZevDropHintKey(const Text& dropName);
    /// "ui_com_jinengshu" + the skill book's break level; "" for a null or empty name.
    [[nodiscard]] static Text ZevjinengshuIcon(const Text& skillMatName);
    /// The general's title; awake, inside the "breakcolorAwake_0" format.
    [[nodiscard]] static Text ZevGetWuJiangName(const Text& wujiangName, bool isAwake);
};
} // namespace zev
