/*
 * Ties the generic donation window to the snowman event: the traits supply its message types, row
 * types, numbers and requests at compile time, while the window class overrides only the stage
 * picture. The overrides share fx, the player to draw on, and data, the skeletons indexed by
 * stage.
 */
#pragma once

#include "events/donation/donation_window.h"
#include "events/donation/snowman_donate_reward_prop.h"
#include "events/donation/snowman_reward_prop.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
class SkeletonData;
class SkeletonPlayer;
class ZevHttpWrapper;
struct BuildSnowManResp;
struct SnowManTarfgerRewardResp;
struct SnowManTargertRewardReq;
struct SnowmanInitResp;

/// What the snowman event's window differs in.
struct SnowmanTraits
{
    using Info = SnowmanInitResp;
    using BuildResp = BuildSnowManResp;
    using ClaimReq = SnowManTargertRewardReq;
    using ClaimResp = SnowManTarfgerRewardResp;
    using RewardProp = SnowmanRewardProp;
    using DonateProp = SnowmanDonateRewardProp;
    static constexpr const char* GroupName = " Snowman";
    static constexpr const char* TimeOutKey = "Snowman_TimeOut";
    static constexpr int32_t RuleType = 25;
    static constexpr int32_t RankType = 15;
    // Comes right after object 6, which holds the stage skeleton, so moving either in the template
    // means changing both indexes.
    static constexpr size_t FirstRowObject = 7;
    static void SetHint(ZevHttpWrapper& facade, Ref<Info> hint);
    static void Donate(ZevHttpWrapper& facade, std::function<void(const Ref<BuildResp>&)> onReply);
    static void Claim(ZevHttpWrapper& facade, Ref<ClaimReq> request,
                      std::function<void(const Ref<ClaimResp>&)> onReply);
};

/// The snowman donation event "ui_win_Snowman": its stage picture is a skeleton (object 6) whose data is swapped
/// for the stage's and rebuilt.
class SnowmanZevUIManager final : public DonationWindow<SnowmanTraits>
{
public:
    // The order is the stage number: stage 0 shows the first name and stage 3 the last, while
    // stage 4 is past the end and ShowStage ignores it.
    static constexpr const char* SkeletonAssets[] = {"fx_vorn_xueren_chuji", "fx_vorn_xueren_zhongji",
                                                     "fx_vorn_xueren_gaoji", "fx_vorn_xueren_shehua"};

    // Another name for the inherited info, not a second copy, so a change through either is seen
    // through both.
    Ref<SnowmanInitResp>& snowmanInfo = info;
    Handle<SkeletonPlayer> fx;
    std::vector<std::shared_ptr<const SkeletonData>> data; // by stage

    void ZevInitOther() override;

protected:
    [[nodiscard]] std::vector<std::string> StageAssets() const override;
    void TakeStageAssets() override;
    void ShowStage(size_t stage) override;
};
} // namespace zev
