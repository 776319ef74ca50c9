#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "generals/recruit/wise_skill_display_zev_ui_manager.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <array>
#include <cstdint>
#include <functional>

namespace zev
{
class UIPageTable;
class ZevMeleePvpRankFormationItem;
class ZevRankRewardItemProp;
struct ZevMeleeLastSeasonInfo;
struct ZevMeleePVPPlayerInfo;
struct ZevMeleePvpInfo;
struct ZevMeleePvpRewardItem;
struct ZevMeleeRank;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One ranked melee player: rank, zoned name, score, wins, head and grade icon.
class ZevMeleePvpRankItem final : public ZevListItemBase<Ref<ZevMeleeRank>>
{
public:
    Handle<ui::Sprite> icon, head;
    Handle<ui::Label> rank, playerName, score, winCount;
    Handle<GameObject> fenge;
    /// The shown player.
    Ref<ZevMeleePVPPlayerInfo> shown;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevMeleeRank>& value) override;
};

class ZevMeleePvpRankList final : public ZevListBase<Ref<ZevMeleeRank>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_meleePvpRank"); }
    Component& EnsureItem(GameObject& row) override;
};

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

/// One row of the season reward table: the grade icon, the rank or band condition at the highest grade, and
/// four reward slots.
class ZevMeleePvpRankRewardProp final : public ZevListItemBase<Ref<ZevMeleePvpRewardItem>>
{
public:
    static constexpr size_t SlotCount = 4;

    Handle<ui::Sprite> grade;
    Handle<ui::Label> score;
    std::array<Handle<ZevRankRewardItemProp>, SlotCount> items;
    Handle<GameObject> myOfficialHint;
    int32_t ZevMyGrade = 0;
    int32_t ZevMaxGrade = 0;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevMeleePvpRewardItem>& val) override;
    /// The condition text of a row; rows above the highest grade or fitting no form show the empty text.
    [[nodiscard]] static std::string ConditionText(const ZevMeleePvpRewardItem& row, int32_t maxGrade);
};

class ZevMeleePvpRewardList final : public ZevListBase<Ref<ZevMeleePvpRewardItem>>
{
public:
    int32_t ZevGrade = 0;
    int32_t ZevMaxGrade = 0;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_meleepvprankreward"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevMeleePvpRewardItem>& val, GameObject& row) override;
};

/// "ui_win_MeleePvpRankReward": the melee season reward table. Parameters: [the rows, the player's grade, the
/// highest grade]. Sends nothing.
class MeleePvpRankRewardZevUIManager final : public UIManager
{
public:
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
    void ZevLoadValue();
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
