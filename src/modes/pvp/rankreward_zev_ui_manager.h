#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"

namespace zev
{
class ZevRankRewardList;
struct ZevCheckRewardResp;
namespace ui
{
class Label;
} // namespace ui

/// The rank rewards window "ui_win_rankreward": the reward bands of a ranking, opened at the band that holds
/// the player's rank, which is marked. Shows what it is given and sends nothing.
/// Parameters: [0] the answer (a ZevCheckRewardResp, or a script result whose bytes encode one), [1] the
/// hint key, [2] the label key, both optional.
class rankrewardZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "RankReward";

    /// The window title; a caller may set it before opening, and closing sets the default back.
    inline static Text title = Text("");

    Handle<ZevRankRewardList> rewardList;
    Handle<ui::Label> titleLb;
    Ref<ZevCheckRewardResp> rewardResp;
    Text rankHint = Text("");
    Text rankLabel = Text("");

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoAfterEnable() override;
    void ZevDeActive() override;

    void ZevLoadValue(const Ref<ZevCheckRewardResp>& resp);
    void OnCloseBtnZevClick(const Variant& sender);

    /// The index of the first band holding the rank; 0 when none does.
    [[nodiscard]] static int32_t StartIndex(const ZevCheckRewardResp& resp);
    /// The answer a window parameter carries: the record itself, or a script result decoded; none otherwise.
    [[nodiscard]] static Ref<ZevCheckRewardResp> AnswerOf(const Variant& par);
};
} // namespace zev
