#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

namespace zev
{
class ZevReceivedItemScrollList;
struct CountryWarAttackResp;
/// "ui_win_CountryWarStrikeResult": a strike's outcome over the enemy team window, opened with [the strike
/// reply]. Object 0 the reward rows; labels 0 the title, 1 own, 2 enemy force lost.
class CountryWarStrikeResultZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "CountryWarMemberTeam";

    Handle<ZevReceivedItemScrollList> m_RewardList;
    Handle<ui::Label> m_ResultTitle, m_SelfDamageInfo, m_EnemyDamageInfo;
    Ref<CountryWarAttackResp> m_StrikeResultResp;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void BindValue();
    void OnSureBtnZevClick(const Variant& sender);
};
} // namespace zev
