#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>

namespace zev
{
struct KuafuRank;
class ZevPayGiftItemRewardProp;
struct ZevRewardItem;
class donateRankList;
/// The ranking of a donation event, "ui_win_donaterank": the bands and places with their rewards, the player's
/// own place and rewards. Parameters: [0] the list of KuafuRank, [1] the own place (below 1: not ranked), [2] the
/// own place's rewards, or null.
class donaterankZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "donaterank";

    Handle<donateRankList> rankList;
    std::array<Handle<ZevPayGiftItemRewardProp>, 3> items;
    Handle<ui::Label> myRank;
    Handle<ui::Sprite> myHead;
    List<Ref<KuafuRank>> players;
    int32_t myRanking = 0;
    List<Ref<ZevRewardItem>> personalRankRewards; ///< null: no own rewards

    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    /// Binds the shade and lays the list out again from its start.
    void ZevDoAfterEnable() override;

    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
