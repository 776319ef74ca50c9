#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class Camera;
class Routine;
class ZevHuBaoItemProp;
struct ZevHuBaoItem;
struct ZevHuBaoResp;
struct ZevHuBaoRewardResp;
struct ZevRewardItem;
/// The escort home "ui_win_hubao": robbing power with its regeneration countdown, the search and its silver
/// cost, four convoy slots, the rob records, the escort store and the rules. It reads the facade's one escort
/// state object and never copies it.
class hubaoZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "hubao";
    static constexpr const char* CameraName = "HuBaoCam";
    static constexpr const char* PowerRoutine = "ShowPowerTime";
    static constexpr int32_t SlotCount = 4;
    static constexpr int32_t CountdownWidth = 253;
    static constexpr int32_t FullPowerWidth = 116;
    /// The windows the search window goes back when its robbery battle starts.
    static constexpr int32_t SearchBackLevels = 2;

    std::vector<Handle<ZevHuBaoItemProp>> props;
    Handle<ui::Label> robPower;
    Handle<ui::Label> time;
    Handle<GameObject> timeObj;
    Handle<ui::Sprite> timeBack;
    Handle<ui::Label> searchMoney;
    Handle<ui::Button> searchBtn;
    Handle<GameObject> vipObj;
    Ref<ZevHuBaoResp> myResp;
    Handle<GameObject> cfwCam;
    Handle<Camera> main3DCamera;
    Handle<GameObject> viewObj;
    Handle<GameObject> ruleObj;

    void ZevInitOther() override;
    void ZevDoActive() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDeActive() override;
    void ZevDoEnable() override;
    void ZevdoUnhide() override;
    void ZevDoShow3D() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevAfterReloadValue() override;

    void ZevReloadValue();
    void ZevLoadValue();
    void ZevBindProps();
    static Routine ShowPowerTime(Handle<hubaoZevUIManager> self);
    void ZevShowTime();
    void OnItemZevClick(const Ref<ZevHuBaoItem>& item);
    /// The gold, then the goods in the currency of the convoy type.
    [[nodiscard]] static List<Ref<ZevRewardItem>> getRewardItems(int32_t itemType, const ZevHuBaoRewardResp& resp);
    /// No guide hint while the rule dialog is up.
    [[nodiscard]] bool ShowHint(const Variant& obj);

    void OnVipCloseZevClick(const Variant& sender);
    void OnVipStretchZevClick(const Variant& sender);
    void OnVipBtnZevClick(const Variant& sender);
    void OnRuleZevClick(const Variant& sender);
    void OnRuleCloseZevClick(const Variant& sender);
    void OnSearchZevClick(const Variant& sender);
    void OnRobRecordZevClick(const Variant& sender);
    void OnStoreZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    void CollectReward(const Ref<ZevHuBaoItem>& item);
    [[nodiscard]] Handle<GameObject> Self() { return Handle<GameObject>(gameObject()); }
};
} // namespace zev
