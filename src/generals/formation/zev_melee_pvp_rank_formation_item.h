/*
 * Declares a cell whose widget handles are filled by Awake and read by ZevDoBindValue, so Awake
 * has to come first.
 */
#pragma once

#include "generals/formation/formation_widgets.h"
#include "generals/formation/zev_formation_ex.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
/// One general of a ranked player's melee line-up.
class ZevMeleePvpRankFormationItem final : public Behaviour
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> headFrame;
    Handle<ui::Label> wuJiangName;
    Handle<ui::Label> level;
    Handle<GameObject> starRoot;
    Handle<ui::Sprite> talent;

    void Awake() override;
    // Takes the general directly, without the lock and selection state that candidate rows carry.
    void ZevDoBindValue(const Ref<WuJiangBase>& val);
};
} // namespace zev
