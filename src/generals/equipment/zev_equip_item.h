#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "ui/popups/desc_prop.h"

#include <cstdint>

namespace zev
{
struct ZevWuJiang;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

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

/// One of the three piece tabs: icon, frame, coloured name, level, the selected mark and the red dot when
/// the piece can grow. Template: sprites icon, frame; labels name, level; objects selected, hint.
class ZevEquipItemProp final : public Behaviour
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> frame;
    Handle<ui::Label> equipName;
    Handle<ui::Label> level;
    Handle<GameObject> selected;
    Handle<GameObject> hint;

    void Awake() override;
    /// The upgrade type is not read.
    void ZevBindValue(const Ref<ZevWuJiang>& wuJiang, int32_t upgradeType, int32_t ownType, int32_t chosenType);
};
} // namespace zev
