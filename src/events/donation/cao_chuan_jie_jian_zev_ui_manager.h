#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
class CaoChuanJieJianDonateRewardProp;
class CaoChuanJieJianRewardProp;
class Routine;
class UI3DFX;
struct BuildCaoChuanJieJianResp;
struct CaoChuanJieJianInitResp;
struct CaoChuanJieJianRewardItem;
struct ZevPackageItemInfo;
struct ZevPlayerInfo;
struct ZevRewardItem;
struct WuJiangBase;
namespace ui
{
class Label;
class Sprite;
class TextureWidget;
} // namespace ui

/// The straw-boat donation event "ui_win_CaoChuanJieJian": every held donatable item is handed in after a
/// confirmation; the common total fills a bar along four target boxes and a picture of the boat in four stages;
/// the boxes are claimed, the event counts down and the donors' ranking opens. Holds the record its opener
/// passed and edits it from its own replies; never asks for the whole state again.
class CaoChuanJieJianZevUIManager final : public UIManager
{
public:
    std::vector<Handle<CaoChuanJieJianRewardProp>> targetReward; // the four boxes
    Handle<GameObject> singleRewardObj;
    Handle<GameObject> BuildSonwmanBtn;
    std::vector<Handle<CaoChuanJieJianDonateRewardProp>> donateRewardList;
    Handle<ui::Label> myBuild, allBuild, leaveTime, desLabel;
    Handle<ui::Sprite> progress;
    Handle<ui::TextureWidget> shipTexture;
    Handle<UI3DFX> fx;
    Ref<CaoChuanJieJianInitResp> caoChuanJieJianInfo;
    List<Ref<ZevPackageItemInfo>> matList = List<Ref<ZevPackageItemInfo>>::New();
    static constexpr std::array<float, 5> progressVals{0.f, 0.25f, 0.5f, 0.75f, 1.f};
    std::vector<std::string> shipTextureNames;
    Handle<GameObject> ruleObj;
    Handle<GameObject> viewObj;
    Handle<GameObject> cfwCam; // the effect camera, while the window is enabled

    [[nodiscard]] Text ZevgroupName() override { return Text(" CaoChuanJieJian"); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDoDisable() override;

    void LoadValue();
    /// The picture the boat shows now.
    [[nodiscard]] std::string ShipTextureName() const;

    void OnBulidSonwmanZevClick(const Variant& sender);
    void ClickTargetReward(int32_t id);
    void OnShowRewardZevClick(const Variant& sender);
    void OnCloseDetailBtnZevClick(const Variant& sender);
    void OnRankBtnZevClick(const Variant& sender);
    void OnRuleBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    void OnBuildCaoChuanJieJianReply(const Ref<BuildCaoChuanJieJianResp>& reply);
    void SendDonation();
    /// The reply's player, inventory and generals into the facade's caches, then the top bar and the view.
    void TakeCommon(const Ref<ZevPlayerInfo>& player, const List<Ref<ZevPackageItemInfo>>& items,
                    const List<Ref<WuJiangBase>>& generals);
    void ShowItems(const List<Ref<ZevRewardItem>>& items);
    static Routine showLeaveTime(Handle<CaoChuanJieJianZevUIManager> self);
};
} // namespace zev
