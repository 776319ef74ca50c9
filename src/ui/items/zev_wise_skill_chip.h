#pragma once

#include "core/text.h"

namespace zev
{
class GameObject;
namespace ui
{
class Sprite;
}

/// The strategist-chip marker that reward and item cells put on their badge after binding an icon:
/// "wiseskillChip_" shows the badge as "ui_com_jsj04" at its natural size with the item frame of the
/// identifier's colour; "soul_" and "chip_" show it as "ui_com_jianghun1" ("soul_" also takes the
/// head frame of break level 8); other identifiers leave badge and frame as they are.
class ZevWiseSkillChip final
{
public:
    static void LoadWiseskillChip(GameObject* obj, const Text& itemId, ui::Sprite* frame, bool isFrameNormalize);
};
} // namespace zev
