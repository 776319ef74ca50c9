/*
 * Declares a display window that keeps its parameters as members, so the rows can still be loaded
 * once ZevDoInitShow has returned.
 */
#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "generals/skills/wise_skill_display_zev_ui_manager.h"
#include "modes/pvp/melee/zev_melee_pvp_reward_list.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
struct ZevMeleePvpRewardItem;

/// "ui_win_MeleePvpRankReward": the melee season reward table. Parameters: [the rows, the player's grade, the
/// highest grade]. Sends nothing.
class MeleePvpRankRewardZevUIManager final : public UIManager
{
public:
    // Serves as both the window's group name and the group its row template is cached under.
    static constexpr const char* Group = "MeleePvpRankReward";

    List<Ref<ZevMeleePvpRewardItem>> ranks = List<Ref<ZevMeleePvpRewardItem>>::New();
    int32_t grade = 0;
    int32_t maxGrade = 0;
    Handle<ZevMeleePvpRewardList> rewardList;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoAfterEnable() override;
    // Copies the fields into the list, so they must be set first; does nothing when the list
    // handle is empty.
    void ZevLoadValue();
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
