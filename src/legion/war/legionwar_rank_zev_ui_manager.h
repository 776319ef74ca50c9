#pragma once

// The guild war's ranking of legions and the situation of the current war's fighters.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
class GameObject;
struct LegionWarRankItem;
struct ZevInitLegionWarResp;
struct ZevLegionInfo;
struct ZevLegionWarRankResp;
struct ZevLegionWarRewardItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A ranked legion: objects 0 the top-three badge block, 1 the number block, 2 the own-legion mark; sprites 0
/// badge, 1 flag; labels 0 rank, 1 name, 2 wins.
class ZevlegionWarRankItem final : public ZevListItemBase<Ref<LegionWarRankItem>>
{
public:
    Handle<GameObject> firstRankObj, rankObj, selectObj;
    Handle<ui::Sprite> rankPic, legionPic;
    Handle<ui::Label> rankLbl, legionName, legionWinCount;
    Text myLegionID = Text("");

    void Awake() override;
    void ZevDoBindValue(const Ref<LegionWarRankItem>& item) override;
};

class ZevLegionWarRankList final : public ZevListBase<Ref<LegionWarRankItem>>
{
public:
    /// The player's legion as zone + "#" + id.
    Text myLegionID = Text("");

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionWarRank"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<LegionWarRankItem>& val, GameObject& row) override;
};

/// "ui_win_LegionWarRank". Pars: [0] the "LegionWarRank" answer, [1] ZevLegionInfo, [2] the war state. Object 0
/// the list; label 0 the own win count.
class LegionWarRankZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "LegionWarRank";

    Ref<ZevLegionWarRankResp> myResp;
    Ref<ZevLegionInfo> myLegionInfo;
    Ref<ZevInitLegionWarResp> myLegionInitData;
    Handle<ZevLegionWarRankList> rankList;
    Handle<ui::Label> myRankLbl;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevLoadValue(const Ref<ZevLegionWarRankResp>& reply);
    void OnCloseBtnZevClick(const Variant& sender);
};

/// A fighter of the war: object 0 the enemy mark; sprite 0 head; labels 0 name, 1 kills, 2 survivors, 3 the
/// expected reward.
class ZevlegionwarSituationItem final : public ZevListItemBase<Ref<ZevLegionWarRewardItem>>
{
public:
    Handle<GameObject> isEnemyObj;
    Handle<ui::Sprite> icon;
    Handle<ui::Label> nameLbl, killCountLbl, AliveCountLbl, rewardCountLbl;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLegionWarRewardItem>& item) override;
};

class ZevlegionwarSituationList final : public ZevListBase<Ref<ZevLegionWarRewardItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionwarSituation"); }
    Component& EnsureItem(GameObject& row) override;
};

/// "ui_win_legionWarSituation": fetches both legions' fighters itself. Pars: [0] ZevLegionInfo. Object 0 the
/// list.
class legionWarSituationZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "legionWarSituation";

    Ref<ZevLegionInfo> legionInfo;
    List<Ref<ZevLegionWarRewardItem>> rewards = List<Ref<ZevLegionWarRewardItem>>::New();
    Handle<ZevlegionwarSituationList> situationList;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoAfterEnable() override;
    /// Opens once "LegionWarReward" answered; a failed request opens it with an empty list.
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevLoadValue();
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
