#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
class Routine;
class UI3DFX;
class ZevHttpWrapper;
struct ZevPackageItemInfo;
struct ZevPlayerInfo;
struct ZevRewardItem;
struct WuJiangBase;
/// The snowman, army and straw-boat donation windows: every held donatable item is handed in after a
/// confirmation, the common total fills a bar along four target boxes and a stage picture, the boxes are claimed,
/// the event counts down and the donors' ranking opens. `Traits` names the event's records, rows, keys and its
/// Donate and Claim sends (through the facade's operations); each event's window derives and shows its own stage
/// picture. Holds the record its opener passed and edits it from its own replies. Its members are defined in
/// donation_window_impl.h, instantiated by each event's window.
template <class Traits> class DonationWindow : public UIManager
{
public:
    using Info = typename Traits::Info;
    using RewardProp = typename Traits::RewardProp;
    using DonateProp = typename Traits::DonateProp;

    std::vector<Handle<RewardProp>> targetReward; // the four boxes
    Handle<GameObject> singleRewardObj;
    Handle<GameObject> BuildSonwmanBtn;
    std::vector<Handle<DonateProp>> donateRewardList;
    Handle<ui::Label> myBuild, allBuild, leaveTime, desLabel;
    Handle<ui::Sprite> progress;
    Handle<UI3DFX> snowFx;
    Ref<Info> info;
    List<Ref<ZevPackageItemInfo>> matList = List<Ref<ZevPackageItemInfo>>::New();
    static constexpr std::array<float, 5> progressVals{0.f, 0.25f, 0.5f, 0.75f, 1.f};
    Handle<GameObject> ruleObj;
    Handle<GameObject> viewObj;
    Handle<GameObject> cfwCam; // the effect camera, while the window is enabled

    [[nodiscard]] Text ZevgroupName() override { return Text(Traits::GroupName); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDoDisable() override;

    void LoadValue();
    /// The thresholds passed, 0 to 3: the stage picture shown.
    [[nodiscard]] size_t Stage() const;
    void ClickTargetReward(int32_t id);

    void OnBulidSonwmanZevClick(const Variant& sender);
    void OnShowRewardZevClick(const Variant& sender);
    void OnCloseDetailBtnZevClick(const Variant& sender);
    void OnRankBtnZevClick(const Variant& sender);
    void OnRuleBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

protected:
    /// The assets the first show caches into the window's group before it shows anything.
    [[nodiscard]] virtual std::vector<std::string> StageAssets() const = 0;
    /// Once they are cached: the event takes what it needs of them.
    virtual void TakeStageAssets() {}
    virtual void ShowStage(size_t stage) = 0;

private:
    void SendDonation();
    /// The reply's player, inventory and generals into the facade's caches, then the top bar and the view.
    void TakeCommon(const Ref<ZevPlayerInfo>& player, const List<Ref<ZevPackageItemInfo>>& items,
                    const List<Ref<WuJiangBase>>& generals);
    void ShowItems(const List<Ref<ZevRewardItem>>& items);
    static Routine showLeaveTime(Handle<DonationWindow> self);
};
} // namespace zev
