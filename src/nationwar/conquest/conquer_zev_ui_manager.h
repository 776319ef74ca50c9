#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/static_reset.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class Camera;
class GameObject;
class SkeletonPlayer;
class ZevConquerCityListItem;
class ZevConquerCityWujiangItem;
class ZevConquerStateListItem;
struct ZevBarrierInfoResp;
struct ZevCity;
struct ZevCityDso;
struct ZevConquerConfigInfo;
struct ZevConquerSummaryInfo;
struct ZevState;
struct ZevStateDso;
struct ZevStateFull;
struct ZevStateUp;
/// The conquest map "ui_win_conquer": thirteen state markers of four cities each on a map of its own camera
/// that pans, pinches and flies to a state. It loads the configuration and the player's status, picks the state
/// to fight, and opens a city's barriers and the conquest's other windows. Takes no parameters.
///
/// Map movement (`isEnabelMapMove`) is off while a sub-window, the rules or a fly-to covers the map; the
/// after-enable step, the end of every fly-to, the state-award window and the rule view's hide turn it on.
class ConquerZevUIManager final : public UIManager
{
public:
    using RefreshAction = std::function<void(int32_t stateSid)>;

    static constexpr const char* Group = "Conquer";
    static constexpr int32_t StateCount = 13;
    static constexpr const char* ConquerTbl = "ConquerPve";
    static constexpr const char* StateTbl = "ConquerPve_State";
    static constexpr const char* CityID = "CityID";
    static constexpr const char* CityName = "CityName";
    static constexpr const char* CityAltlas = "Altlas";
    static constexpr const char* CityIcon = "Icon";
    static constexpr const char* CityDisableIcon = "disableIcon";

    // The camera's starting bounds, before the screen scales them.
    static constexpr float BaseRightLimit = 650;
    static constexpr float BaseLeftLimit = -700;
    static constexpr float BaseUplimit = 780;
    static constexpr float BaseDownlimit = -660;
    static constexpr float MaxRightLimit = 720;
    static constexpr float MinLeftLimit = -715;
    static constexpr float BaseMinFiledValue = 300;
    static constexpr float BaseMaxFiledValue = 510;
    static constexpr float BaseZoomSpeed = 3;
    static constexpr float FlyTime = 0.5f;

    /// The map follows touches. Class-wide: the conquest's other windows and the rule view set it.
    inline static bool isEnabelMapMove = true;
    /// Sets the flag through the program's hook (the rule view's and the other windows' way in).
    static void SetEnabelMapMove(bool value);

    Ref<ZevConquerConfigInfo> conquerConfigInfo;
    Ref<ZevConquerSummaryInfo> conquerSummaryInfo;
    Ref<ZevStateDso> currentStateDso;
    int32_t currentStateID = 0;
    int32_t currentDifficulty = 1;
    Ref<ZevStateDso> currentFightState;
    Ref<ZevStateFull> oldValue;
    bool isFirst = true;
    std::vector<Handle<ZevConquerStateListItem>> conquerStateList;

    // Widgets, by their roles in the template.
    std::vector<Handle<ui::Label>> labels;
    Handle<ui::Slider> boomSlider;
    Handle<GameObject> mapPanel;
    Handle<GameObject> stateDetailInfoObj;
    Handle<GameObject> stateAwardBtn;
    Handle<GameObject> windows;
    Handle<GameObject> ruleView;

    // The map camera.
    Handle<GameObject> cfwCam;
    Handle<Camera> PlayerCamera;
    Handle<GameObject> target;
    Vector2 touchMove;
    float MoveSpeed = 2;
    float RightLimit = BaseRightLimit;
    float LeftLimit = BaseLeftLimit;
    float Uplimit = BaseUplimit;
    float Downlimit = BaseDownlimit;
    float minFiledValue = BaseMinFiledValue;
    float maxFiledValue = BaseMaxFiledValue;
    float zoomSpeed = BaseZoomSpeed;
    float FiledValue = BaseMinFiledValue;
    float distance = 0;
    float xOffset = 0;
    float yOffset = 0;
    float xscal = 0;
    float yscal = 0;
    Vector2 oldPosition1;
    Vector2 oldPosition2;

    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDoAfterEnable() override;
    void ZevdoHide() override;
    void ZevDeActive() override;
    void Update() override;
    void LateUpdate() override;

    void ZevLoadConquerAllInfo();
    void ZevLoadStatusInfo(bool defaultState, int32_t stateID);
    void ZevBindStatusInfo();
    /// The first listed state holding an unpassed barrier, else the first listed state; null without states.
    [[nodiscard]] Ref<ZevStateDso> ZevGetCurrentCanFightStateAndCity() const;
    void ZevLoadStateDetailInfo(const Ref<ZevState>& state, const Ref<ZevStateDso>& status);

    void OnStateZevClick(const Ref<ZevState>& state, const Ref<ZevStateDso>& status);
    void OnCityZevClick(const Ref<ZevCity>& city, const Ref<ZevCityDso>& cityStatus);
    /// Opens the first open city of the fight state, whatever the argument.
    void ZevClickCity(int32_t cityId);
    void ZevrefreshAppointInfo(int32_t stateSid);
    void ZevUpdateConquerSummaryInfo(int32_t stateSid);
    void ZevBindConfigValue();

    void OnZhengZhanZevClick(const Variant& sender);
    void OnVisitBtnZevClick(const Variant& sender);
    void OnRankBtnZevClick(const Variant& sender);
    void OnexchangeBtnZevClick(const Variant& sender);
    void OnRuleBtnZevClick(const Variant& sender);
    void OnManagerCenterZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

    // The conquered state's detail panel (its own source file).
    Ref<ZevStateUp> currentStateUp;
    std::vector<Handle<ZevConquerCityWujiangItem>> generalSlots;
    void OnStateLevelUpZevClick(const Variant& sender);
    void OnCloseStateUpZevClick(const Variant& sender);
    void OnGetRewardZevClick(const Variant& sender);
    void OnGetAllRewardZevClick(const Variant& sender);
    void OnStateRewardBtnZevClick(const Variant& sender);
    void OnSureshowBtnZevClick(const Variant& sender);
    void OnshadowshowZevClick(const Variant& sender);
    void OnQuickAppointTipBtnZevClick(const Variant& sender);
    void OnCloseStateDetailBtnZevClick(const Variant& sender);
    void OnStatedetailTipBtnZevPress(const Variant& sender);
    void OnStatedetailTipBtnZevRelease(const Variant& sender);
    void getReward(bool isAll);
    void ShowStateLevelUPSuccess(const Ref<ZevStateFull>& oldVal, const Ref<ZevStateFull>& newVal);
    void ZevOnCityManager(int32_t cityID, bool isExitWujiang);
    /// The detail panel's widgets by their places in the template; the map's own binding calls it.
    void ZevBindStateDetailWidgets();

    // The map camera (its own source file).
    void ZevCreateMapCamera();
    /// Scales the bounds and sizes to the screen, always from the base values: showing again cannot compound them.
    void ZevSetMapLayer();
    void ZevRecycle3DObj();
    void ZevHandleInput();
    void ZevMoveCamera();
    /// 2 when the fingers spread by more than 50 squared units, 1 when they close by more, else 0.
    [[nodiscard]] static int32_t isEnlarge(Vector2 oP1, Vector2 oP2, Vector2 nP1, Vector2 nP2);
    /// Starts the fly-to; a new one replaces one still under way.
    void StartStatePos(int32_t stateID);
    static Routine SetStatePos(Handle<ConquerZevUIManager> self, int32_t stateID);
    [[nodiscard]] static int32_t TouchCount();
    [[nodiscard]] static bool IsPhoneTouch() { return TouchCount() > 0; }

    /// The refresh action that this window hands to its sub-windows, as a window parameter, and back.
    [[nodiscard]] static Variant RefreshPar(RefreshAction action);
    [[nodiscard]] static RefreshAction ParRefresh(const Variant& par);

private:
    [[nodiscard]] Handle<GameObject> Self();
    [[nodiscard]] Ref<ZevState> ConfigState(int32_t id) const;
    [[nodiscard]] Ref<ZevCity> ConfigCity(int32_t id) const;
    [[nodiscard]] RefreshAction Refresh();
    void SetLabelText(std::size_t index, const Text& text);

    static void ResetStatics() { isEnabelMapMove = true; }
    inline static StaticReset statics{&ConquerZevUIManager::ResetStatics};
};

/// Whether the window manager's current window is the conquest map or one of its sub-windows.
[[nodiscard]] bool IsConquestWindowCurrent();
} // namespace zev
