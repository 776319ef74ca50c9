#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "generals/recruit/wise_skills_display_zev_ui_manager.h"
#include "modes/pvp/king/king_match.h"

#include <cstdint>
#include <vector>

namespace zev
{
class ZevWangZheOneOppScript;

/// The opponent window "ui_win_wangzheopp": three opponents from "SelectWangZheOpp", the picked one's board
/// against the player's, a new search, the opponent's detail and the challenge. Parameters: [the main window's
/// copy of the king state (used as is), whether its board changed the formations].
class wangzheoppZevUIManager final : public KingMatchOf<WiseSkillsDisplayZevUIManager>
{
public:
    std::vector<Handle<ZevWangZheOneOppScript>> opps;
    bool isChanged = false;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("WangZheOpp"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    void ZevDoLoadValue(Action onFinished);
    void OnSelectZevClick(int32_t index, const Ref<ZevWangZheOpp>& opp);
    void ZevLoadFormation();
    void OnResearchZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
