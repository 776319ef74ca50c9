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
struct ZevWuJiang;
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
    /// A page's three piece tabs, weapon, cloth and accessory in that order, each bound as its own piece.
    static void BindTabs(const Handle<ZevEquipItemProp>* const (&tabs)[3], const Ref<ZevWuJiang>& wuJiang,
                         int32_t upgradeType, int32_t chosenType);
};
} // namespace zev
