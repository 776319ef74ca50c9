#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "protocol/messages/nation_war_map.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <string>
#include <vector>

namespace zev
{
class ZevReceivedItemScrollList;
struct ZevRewardItem;
namespace ui
{
class Label;
} // namespace ui

/// A fight of the player's record ("ui_item_CountryWarFightRecord"): labels 0 result, 1 opponent, 2 level,
/// 3 description, 4 forces lost. The rows have no click actions.
class CountryWarFightRecordItem final : public ZevListItemBase<Ref<CountryWarFightRecord>>
{
public:
    Handle<ui::Label> m_BattleResult, m_OpponentName, m_OpponentLevel, m_FightDesc, m_BattleSituationDesc;
    std::vector<std::string> m_ResultBattle; // [0] the win text, [1] the loss text

    void Awake() override;
    void ZevDoBindValue(const Ref<CountryWarFightRecord>& val) override;
    /// "PVP_resultBattle" split at "_"; a text without "_" stands for both results.
    [[nodiscard]] static std::vector<std::string> ResultTexts(const std::string& text);
};

class CountryWarFightRecordList final : public ZevListBase<Ref<CountryWarFightRecord>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_CountryWarFightRecord"); }
    Component& EnsureItem(GameObject& row) override;
};

/// The player's recent fights "ui_win_CountryWarFightRecord", over the shade; shown only once
/// "CountryWarFightRecord" answered. Slot: object 0 the list.
class CountryWarFightRecordZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "CountryWarFightRecord";

    Handle<CountryWarFightRecordList> m_FightRecordList;

    CountryWarFightRecordZevUIManager() { ShowShadow = true; }

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void OnCloseBtnZevClick(const Variant& sender);
};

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
