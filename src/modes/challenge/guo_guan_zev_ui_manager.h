#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "modes/challenge/zev_guo_guan_guan_qia.h"
#include "modes/challenge/zev_guo_guan_reward_item.h"
#include "ui/ui_manager.h"

#include <array>
#include <cstdint>
#include <optional>

namespace zev
{
class UI3DFX;
class ZevHttpWrapper;
struct ZevGuoGuanGuanQiaInfo;
struct ZevGuoGuanInfo;
struct ZevGuoGuanInitInfo;
struct ZevPveChapterRewardResp;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// The gate-pass ladder "ui_win_GuoGuan": five stage nodes of the normal or hard track, the current stage's
/// record holders, the hard handicap, the daily chest and the chapter reward button. It holds the facade's
/// cached records, so battle ends and resets show at the next binding.
class GuoGuanZevUIManager final : public UIManager
{
public:
    static constexpr int32_t NodeCount = 5;
    static constexpr int32_t RewardCount = 4;
    static constexpr int32_t RankNormal = 17;
    static constexpr int32_t RankHard = 16;
    static constexpr int32_t RankCount = 10;
    static constexpr int32_t HardOpensAbove = 99;

    using Group = List<Ref<ZevPveChapterRewardResp>>;

    Ref<ZevGuoGuanInitInfo> info;
    Ref<ZevGuoGuanInfo> currentInfo;
    std::array<Handle<ZevGuoGuanGuanQia>, NodeCount> guanQias;
    std::array<Handle<ZevGuoGuanRewardItem>, RewardCount> rewards;
    Handle<ui::Label> fastestTime, lowestFight, limittip, conditionDesc, btnDesc1, btnDesc2;
    Handle<ui::Sprite> gift, reward, normalChosed, hardChosed, chapterRewardBtnSprite;
    Handle<GameObject> normalModelObj, hardModelObj, limitObj, giftRewardObj, giftObj, passRewardBtn, rewardPanel;
    Handle<UI3DFX> chapterRewardBtnFx;
    Handle<GameObject> ruleObj, rewardObj;

    void ZevInitOther() override;
    void ZevDoEnable() override;
    void ZevdoUnhide() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevAfterReloadValue() override;

    void ZevLoadValue();
    void ZevLoadGuanQias();

    /// The chapter reward entries of one track, in list order.
    [[nodiscard]] static Group EntriesOf(const Group& all, bool normal);
    /// The first group of three holding a claimable entry or one not yet reached; none for a count that does not
    /// split into threes.
    [[nodiscard]] static std::optional<Group> GetGuoGuanChapterReward(const Group& entries, int32_t currentId);
    /// The fill of the chapter reward window's bar; a zero divisor makes its quotient 0.
    [[nodiscard]] static float ChapterProgress(int32_t current, int32_t d0, int32_t d2);
    void ZevPlayChapterRewardBtnFx(const Group& group);

    void OnGuoQuanZevClick(const Ref<ZevGuoGuanGuanQiaInfo>& stage);
    void OnTiaoZhanZevClick(const Variant& sender);
    void OnnormalModelZevClick(const Variant& sender);
    void OnhardModelZevClick(const Variant& sender);
    void OnGiftZevClick(const Variant& sender);
    void OnDituZevClick(const Variant& sender);
    void OnRewardZevClick(const Variant& sender);
    void OnResetZevClick(const Variant& sender);
    void OnRankBtnZevClick(const Variant& sender);
    void OnGiftRewardZevClick(const Variant& sender);
    void OnPassRewardBtnZevClick(const Variant& sender);
    void OnRuleZevClick(const Variant& sender);
    void OnshoppingBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
    bool ShowHint(const Variant& sender);

    void DoClickGuanQia(const Ref<ZevGuoGuanGuanQiaInfo>& stage);
    /// pars: [line-up, back level, strategist skill ids].
    void ZevDoFormationFight(const VariantList& pars);
    void ZevDoFight(const List<Text>& wuJiangs, const List<Text>& wiseSkillIds);

private:
    /// Asks the facade's state again and shows it on the track shown now.
    void ReloadStateOnTrack(ZevHttpWrapper& facade);
    [[nodiscard]] std::optional<Group> ShownGroup() const;
    Text playingFx;
};
} // namespace zev
