#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>

namespace zev
{
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One slot of the arena formation: head frame by break level, icon, talent, stars, name and level. With a
/// single label the cell has no name label and that label is the level.
class ZevPVPWuJiangItem final : public Behaviour
{
public:
    Handle<ui::Sprite> headFrame, logo, talent;
    Handle<GameObject> starRoot;
    Handle<ui::Label> wujiangName, wujiangLevel;

    void Awake() override;
    /// An empty name binds the empty slot (break level -1, no stars).
    void ZevBindValue(const Text& name, int32_t star, int32_t level, int32_t breakLevel);
};
} // namespace zev
