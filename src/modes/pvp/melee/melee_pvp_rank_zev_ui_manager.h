#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "generals/skills/wise_skill_display_zev_ui_manager.h"
#include "modes/pvp/melee/zev_melee_pvp_rank_list.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <array>
#include <cstdint>
#include <functional>

namespace zev
{
class UIPageTable;
class ZevMeleePvpRankFormationItem;
struct ZevMeleeLastSeasonInfo;
struct ZevMeleePvpInfo;
struct ZevMeleeRank;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// "ui_win_MeleePvpRank": this season's and last season's melee ranking with the player's own standing; a ranked
/// player's team opens above it. Parameters: [this season's ranking, the player's melee state, last season's
/// result (or null), last season's ranking, the action run when the window is shown again]. Sends nothing.
class MeleePvpRankZevUIManager final : public WiseSkillDisplayZevUIManager
{
public:
    static constexpr const char* Group = "MeleePvpRank";
    static constexpr size_t FormationSlots = 5;

    List<Ref<ZevMeleeRank>> nowRecordPlayers = List<Ref<ZevMeleeRank>>::New();
    List<Ref<ZevMeleeRank>> lastRankList = List<Ref<ZevMeleeRank>>::New();
    Ref<ZevMeleePvpInfo> nowPlayerInfo;
    Ref<ZevMeleeLastSeasonInfo> lastSeasonInfo;
    std::function<void()> ShowSceneAction;

    Handle<ui::Label> playerName, score, rank, range, winCount;
    Handle<ui::Sprite> meleeIcon, headSprite;
    Handle<ZevMeleePvpRankList> rankList;
    std::array<Handle<ZevMeleePvpRankFormationItem>, FormationSlots> rankItems;
    Handle<GameObject> wuJiangs, lastSeasonObj;
    Handle<UIPageTable> pageTable;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;
    void ZevdoUnhide() override;

    void ZevBindValue(const Ref<ZevMeleePvpInfo>& playerInfo);
    void ZevBindLastSeasonValue();
    void ZevDoOnPageShow(int32_t index, const Handle<GameObject>& sender);
    void ZevClickDetail(const Ref<ZevMeleeRank>& ranked);
    void OnstretchZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    void ShowList(const List<Ref<ZevMeleeRank>>& rows);
    void BindOwnName();
};
} // namespace zev
