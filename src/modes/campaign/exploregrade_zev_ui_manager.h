/*
 * Declares the window in which the grade of an exploration is chosen. It keeps the ids and the
 * follow-up action from its opening parameters until a cell is clicked, and hands them over only
 * through the start request and its successful reply.
 */
#pragma once

#include "core/list.h"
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
#include "modes/campaign/zev_explore_grade_item_prop.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class exploregradeZevUIManager final : public UIManager
{
public:
    // Handles rather than pointers, so each cell is checked before use; filled once in
    // ZevInitOther and bound anew at each opening.
    std::vector<Handle<ZevExploreGradeItemProp>> props;
    // Replaced at every opening and sent unchanged with the start request.
    List<Text> wuJiangs = List<Text>::New();
    // May be empty, so it is tested before the call. Running it closes this window, which is why
    // it is called through a local copy.
    std::function<void()> updateValue;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("ExploreGrade"); }
    /// [the general ids (a list of strings), the action run after a successful start].
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;
    // The grade counts from 1, as bound to the cells.
    void ZevOnItemZevClick(int32_t grade);
    void ZevOnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
