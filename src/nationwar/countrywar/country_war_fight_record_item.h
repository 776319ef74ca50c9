#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "protocol/messages/nation_war_map.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <string>
#include <vector>

namespace zev
{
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
} // namespace zev
