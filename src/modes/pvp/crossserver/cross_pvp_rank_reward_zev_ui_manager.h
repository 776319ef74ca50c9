#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/pvp/crossserver/zev_cross_pvp_reward_list.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
struct ZevCrossPvpRewardItem;

/// The reward tiers "ui_win_CrossPvpRankReward", the own one marked and shown first. Parameters: [the tiers, the
/// player's official title]. Sends nothing.
class CrossPvpRankRewardZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "CrossPvpRankReward";

    Handle<ZevCrossPvpRewardList> rewardList;
    List<Ref<ZevCrossPvpRewardItem>> ranks = List<Ref<ZevCrossPvpRewardItem>>::New();
    Text myOfficial = Text("");

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoAfterEnable() override;
    void LoadValue();
    /// The first tier of exactly that title, else 0.
    [[nodiscard]] static int32_t StartIndex(const List<Ref<ZevCrossPvpRewardItem>>& tiers, const Text& official);
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
