#pragma once

#include "events/donation/cao_chuan_jie_jian_donate_reward_prop.h"
#include "events/donation/cao_chuan_jie_jian_reward_prop.h"
#include "events/donation/donation_window.h"

#include <functional>
#include <string>
#include <vector>

namespace zev
{
class ZevHttpWrapper;
struct BuildCaoChuanJieJianResp;
struct CaoChuanJieJianInitResp;
struct CaoChuanJieJianTarfgerRewardResp;
struct CaoChuanJieJianTargertRewardReq;
namespace ui
{
class TextureWidget;
}

/// What the straw-boat event's window differs in: it sends through the event's own requests.
struct CaoChuanJieJianTraits
{
    using Info = CaoChuanJieJianInitResp;
    using BuildResp = BuildCaoChuanJieJianResp;
    using ClaimReq = CaoChuanJieJianTargertRewardReq;
    using ClaimResp = CaoChuanJieJianTarfgerRewardResp;
    using RewardProp = CaoChuanJieJianRewardProp;
    using DonateProp = CaoChuanJieJianDonateRewardProp;
    static constexpr const char* GroupName = " CaoChuanJieJian";
    static constexpr const char* TimeOutKey = "Snowman_Timesout";
    static constexpr int32_t RuleType = 32;
    static constexpr int32_t RankType = 13;
    static constexpr size_t FirstRowObject = 6;
    static void SetHint(ZevHttpWrapper& facade, Ref<Info> hint);
    static void Donate(ZevHttpWrapper& facade, std::function<void(const Ref<BuildResp>&)> onReply);
    static void Claim(ZevHttpWrapper& facade, Ref<ClaimReq> request,
                      std::function<void(const Ref<ClaimResp>&)> onReply);
};

/// The straw-boat donation event "ui_win_CaoChuanJieJian": its stage picture is a texture (texture 0) of the boat
/// per stage. It shows at once, caching nothing, and keeps the record it holds when opened without one.
class CaoChuanJieJianZevUIManager final : public DonationWindow<CaoChuanJieJianTraits>
{
public:
    Ref<CaoChuanJieJianInitResp>& caoChuanJieJianInfo = info;
    Handle<UI3DFX>& fx = snowFx;
    Handle<ui::TextureWidget> shipTexture;
    std::vector<std::string> shipTextureNames;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    /// The picture the boat shows now.
    [[nodiscard]] std::string ShipTextureName() const;

protected:
    [[nodiscard]] std::vector<std::string> StageAssets() const override;
    void ShowStage(size_t stage) override;
};
} // namespace zev
