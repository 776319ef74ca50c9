/*
 * Declares the traits and the window class that adapt the shared donation window to the army
 * event. The traits supply record types, constants and request functions at compile time, while
 * the virtual overrides change how a stage is drawn. Picture names and effect positions are
 * parallel lists indexed by the stage number.
 */
#pragma once

#include "engine/base/vector.h"
#include "events/donation/da_yan_san_jun_donate_reward_prop.h"
#include "events/donation/da_yan_san_jun_reward_prop.h"
#include "events/donation/donation_window.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zev
{
class ZevHttpWrapper;
// Forward declarations are enough here, since the traits use these types through aliases and Ref.
struct BuildDaYanSanJunResp;
struct DaYanSanJunInitResp;
struct DaYanSanJunTarfgerRewardResp;
struct DaYanSanJunTargertRewardReq;
namespace ui
{
class TextureWidget;
}

/// What the army event's window differs in.
struct DaYanSanJunTraits
{
    using Info = DaYanSanJunInitResp;
    using BuildResp = BuildDaYanSanJunResp;
    using ClaimReq = DaYanSanJunTargertRewardReq;
    using ClaimResp = DaYanSanJunTarfgerRewardResp;
    using RewardProp = DaYanSanJunRewardProp;
    using DonateProp = DaYanSanJunDonateRewardProp;
    // The leading space is part of the value.
    static constexpr const char* GroupName = " DaYanSanJun";
    static constexpr const char* TimeOutKey = "Snowman_Timesout";
    static constexpr int32_t RuleType = 33;
    static constexpr int32_t RankType = 14;
    static constexpr size_t FirstRowObject = 6;
    static void SetHint(ZevHttpWrapper& facade, Ref<Info> hint);
    static void Donate(ZevHttpWrapper& facade, std::function<void(const Ref<BuildResp>&)> onReply);
    static void Claim(ZevHttpWrapper& facade, Ref<ClaimReq> request,
                      std::function<void(const Ref<ClaimResp>&)> onReply);
};

/// The army donation event "ui_win_DaYanSanJun": its stage picture is a texture (texture 0) per stage, with the
/// stage effect moved beside it.
class DaYanSanJunZevUIManager final : public DonationWindow<DaYanSanJunTraits>
{
public:
    // Another name for the base's info, not a second record: assigning through either changes
    // both.
    Ref<DaYanSanJunInitResp>& daYanSanJunInfo = info;
    Handle<ui::TextureWidget> shipTexture;
    // Indexed by stage from 0, so the order matters and a new stage needs a name here.
    std::vector<std::string> foodTextureNames{"ui_dysj_yanxi01", "ui_dysj_yanxi02", "ui_dysj_yanxi03",
                                              "ui_dysj_yanxi04"};
    // Local positions for the same stage index; the first two stages share one.
    std::array<Vector3, 4> FxPositions{Vector3{-25, 15, 0}, Vector3{-25, 15, 0}, Vector3{23, 0, 0}, Vector3{21, 61, 0}};

    void ZevInitOther() override;
    /// The picture the army shows now.
    [[nodiscard]] std::string TextureName() const;

protected:
    [[nodiscard]] std::vector<std::string> StageAssets() const override;
    // Expects a stage counted from 0; one beyond the picture names is ignored.
    void ShowStage(size_t stage) override;
};
} // namespace zev
