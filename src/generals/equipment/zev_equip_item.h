#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "ui/popups/desc_prop.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
/// The card of one equipment piece at one level; pressing it shows the equipment detail at its break
/// level. Template: sprites logo, frame; labels at 2 title, 3 level, 4 effect.
class ZevEquipItem final : public ZevItemBase
{
public:
    Handle<ui::Sprite> logo;
    Handle<ui::Sprite> frame;
    Handle<ui::Label> title;
    Handle<ui::Label> level;
    Handle<ui::Label> effice;
    int32_t breakLevel = 0;

    void Awake() override;
    /// The title is the level in the level format.
    void ZevBindLevelUp(const Text& equipId, int32_t breakLevel, int32_t level);
    /// The title is the piece's name; the star is not shown.
    void ZevBindBreakUp(const Text& equipId, int32_t breakLevel, int32_t star, int32_t level);
    void BindDesc(bool isDown) override;

private:
    void Bind(const Text& equipId, int32_t breakLevel, int32_t level);
};
} // namespace zev
