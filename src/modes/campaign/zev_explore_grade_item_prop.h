/*
 * Declares the component that shows one exploration grade. Awake has to fill the widget handles
 * before ZevBindValue draws the row, and the grade and callback stored there are what
 * ZevOnClickEvent uses later.
 */
#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "generals/formation/formation_base_zev_ui_manager.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/formation/zev_ba_zhen_tu_formation_wu_jiang.h"
#include "generals/formation/zev_explore_formation_wu_jiang.h"
#include "generals/formation/zev_formation_wu_jiang.h"
#include "generals/formation/zev_formation_wu_jiang_item.h"
#include "generals/formation/zev_formation_wu_jiang_list.h"
#include "generals/formation/zev_melee_pvp_formation_wu_jiang.h"
#include "generals/formation/zev_melee_pvp_formation_wu_jiang_item.h"
#include "generals/formation/zev_melee_pvp_rank_formation_item.h"
#include "generals/formation/zev_un_assign_team_list.h"
#include "modes/campaign/explore_zev_ui_manager.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>

namespace zev
{
class OnClickWrapper;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One of the three grades: its length, icon and name, or its unlock level while the player is below it.
class ZevExploreGradeItemProp final : public Behaviour
{
public:
    Handle<ui::Label> title;
    Handle<ui::Label> desp;
    Handle<ui::Sprite> icon;
    Handle<OnClickWrapper> onClick;
    // Active while the player was below the unlock level at the last bind.
    Handle<GameObject> lockedObj;
    // Key of the grade table and the value handed to the callback; 0 until the first bind.
    int32_t grade = 0;
    // May be empty, in which case a click does nothing.
    std::function<void(int32_t)> onGradeZevClick;

    void Awake() override;
    // Can be called again on the same row: the grade, the callback and the click handler are all
    // replaced.
    void ZevBindValue(int32_t value, std::function<void(int32_t)> clickEvent);
    void ZevOnClickEvent();
};
} // namespace zev
