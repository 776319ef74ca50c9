#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <array>
#include <cstdint>

namespace zev
{
class ZevRankRewardItemProp;
struct ZevCrossPvpRewardItem;
struct ZevCrossRank;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One row of the cross-server ranking: the medal below rank 4 or the number, the title, the zoned name and the
/// separator of even ranks.
class ZevCrossPvpRankItem final : public ZevListItemBase<Ref<ZevCrossRank>>
{
public:
    Handle<ui::Sprite> background;
    Handle<ui::Label> rank, playerName, valLabel;
    Handle<GameObject> fenge;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevCrossRank>& val) override;
};

class ZevCrossPvpRankList final : public ZevListBase<Ref<ZevCrossRank>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_crosspvprank"); }
    Component& EnsureItem(GameObject& row) override;
};

/// One reward tier: its title, its score or rank condition, four reward slots and the mark of the own tier.
class ZevCrossPvpRankRewardProp final : public ZevListItemBase<Ref<ZevCrossPvpRewardItem>>
{
public:
    static constexpr size_t SlotCount = 4;

    Handle<ui::Label> official, score;
    std::array<Handle<ZevRankRewardItemProp>, SlotCount> items;
    Handle<GameObject> myOfficialHint;
    Text myOfficial = Text("");

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevCrossPvpRewardItem>& val) override;
    [[nodiscard]] const Text& MyOfficial() const { return myOfficial; }
    void SetMyOfficial(const Text& value) { myOfficial = value; }
};

/// The tiers' list; the own title goes to every row before it binds.
class ZevCrossPvpRewardList final : public ZevListBase<Ref<ZevCrossPvpRewardItem>>
{
public:
    Text myOfficial = Text("");

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_crosspvprankreward"); }
    [[nodiscard]] const Text& MyOfficial() const { return myOfficial; }
    void SetMyOfficial(const Text& value) { myOfficial = value; }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevCrossPvpRewardItem>& val, GameObject& row) override;
};

/// The current season's ranking "ui_win_CrossPvpRank". Parameter: [the ranking rows]. Sends nothing.
class CrossPvpRankZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "CrossPvpRank";

    Handle<ZevCrossPvpRankList> rankList;
    List<Ref<ZevCrossRank>> players = List<Ref<ZevCrossRank>>::New();

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;
    void OnCloseBtnZevClick(const Variant& sender);
};

/// The reward tiers "ui_win_CrossPvpRankReward", the own one marked and shown first. Parameters: [the tiers, the
/// player's official title]. Sends nothing.
class CrossPvpRankRewardZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "CrossPvpRankReward";

    Handle<ZevCrossPvpRewardList> rewardList;
    List<Ref<ZevCrossPvpRewardItem>> ranks = List<Ref<ZevCrossPvpRewardItem>>::New();
    Text myOfficial = Text("");

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoAfterEnable() override;
    void LoadValue();
    /// The first tier of exactly that title, else 0.
    [[nodiscard]] static int32_t StartIndex(const List<Ref<ZevCrossPvpRewardItem>>& tiers, const Text& official);
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
