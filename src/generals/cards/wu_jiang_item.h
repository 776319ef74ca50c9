#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
class GameObject;
/// The general head icon many windows show: portrait, break-level frame, name, level, star row, talent mark
/// and an `add` mark for an empty slot. It takes its parts by position when it wakes (sprites: frame, logo,
/// talent; objects: star row, add mark; labels: name and level, or the level alone in a one-label
/// template); parts the template lacks stay absent and are skipped. It handles no touches itself.
class WuJiangItem : public Behaviour
{
public:
    Handle<ui::Sprite> headFrame;
    Handle<ui::Sprite> logo;
    Handle<ui::Sprite> talent;
    Handle<GameObject> starRoot;
    Handle<GameObject> add;
    Handle<ui::Label> wujiangName;
    Handle<ui::Label> wujiangLevel;

    void Awake() override;

    /// Shows the general, the empty slot (show with an empty name) or the blank frame (show false).
    void BindValue(const Text& name, int32_t star, int32_t level, int32_t breakLevel, bool isAwake, bool show,
                   int32_t starSpace, int32_t starSize);

    /// The level's text: empty below 1.
    [[nodiscard]] static std::string LevelText(int32_t level);

private:
    void Clear(const Text& name);
};
} // namespace zev
