#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"

#include <string>
#include <vector>

namespace zev
{
class ZevReceivedItemScrollList;
struct ZevRewardItem;

/// The held fight boxes "ui_win_CountryWarFightReward", over the shade, with [0] the fight-box item ids: one
/// row per held kind, and one request that opens them all. Slots: object 0 the list, 1 the open button.
class CountryWarFightRewardZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "CountryWarFightReward";

    Handle<GameObject> m_OpenBtn;
    Handle<GameObject> m_ViewObj; // the received-items popup, reused for later openings
    Handle<ZevReceivedItemScrollList> m_RewardList;
    List<Ref<ZevRewardItem>> m_RewardItems = List<Ref<ZevRewardItem>>::New();
    List<Text> m_FightBoxIds = List<Text>::New();

    CountryWarFightRewardZevUIManager() { ShowShadow = true; }

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void BindValue();
    void OnOpenBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
