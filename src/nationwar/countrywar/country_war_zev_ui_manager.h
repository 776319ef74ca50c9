#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/base/vector.h"
#include "engine/component.h"
#include "nationwar/countrywar/country_war_reads.h"
#include "nationwar/countrywar/country_war_select_team_info.h"
#include "nationwar/countrywar/country_war_statics.h"
#include "nationwar/countrywar/country_war_update_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace zev
{
class Camera;
class CountryWarCityItem;
class CountryWarEventItem;
class CountryWarWorldEventList;
class UIPageTable;
struct CountryWarCity;
struct CountryWarFormation;
struct CountryWarPersonEvent;
struct CountryWarRefreshResp;
struct CountryWarRefreshWorldEventResp;
struct CountryWarWorldEvent;
struct InitCountryWarResp;
/// What the event detail window calls back with: move the camera to the city and, when asked, open it.
using CountryWarEventDetailAction = std::function<void(int32_t cityId, bool needOpenCity)>;

namespace countrywar
{
/// The live war map "ui_win_CountryWar": the cities with their owners, the selected war team standing or
/// marching, the events and the army tokens; its clock counts the war state's times down and asks the
/// server about what ran out. Its camera pans and pinches over the map. The class-wide values are those of
/// zev::CountryWarZevUIManager, which the other nation-war windows read.
class CountryWarZevUIManager final : public CountryWarUpdateBaseUIManager, public zev::CountryWarZevUIManager
{
public:
    static constexpr const char* Group = "CounrtyWar";

    Text m_CityTemplateName = Text("ui_item_CountryWarCity");
    Handle<GameObject> m_CityRootObj;
    std::map<int32_t, Handle<CountryWarCityItem>> m_CityItems;
    Handle<ui::Label> m_ArmyTokenInfoLabel, m_ArmyTokenRecoverTimeLabel;
    Handle<UIPageTable> m_TeamChangeTab;
    Handle<CountryWarSelectTeamInfo> m_CurSelectTeamInfo;
    Handle<GameObject> m_MapRoot, m_PersonEventEnemyRoot, m_EncounterHint;
    Handle<Camera> m_PlayerCamera;
    Handle<ui::UiCamera> m_UILayerCamera;
    Handle<GameObject> m_CfwCam;
    Handle<GameObject> taskHint, countryTaskHint, dailyTaskHint;
    Handle<CountryWarEventItem> m_PersonEvent;
    Handle<CountryWarWorldEventList> m_WorldEvetnList;
    Ref<InitCountryWarResp> m_InitCountryWarResp;
    Ref<CountryWarFormation> m_CurTeamFormation;
    Handle<ui::TweenPosition> m_SkeletonTween;
    Handle<GameObject> m_SkeletonObj;
    Handle<ui::BoxCollider> m_BgBounds;
    bool m_BEnCounter = false;
    bool m_InRefreshAll = false, m_InRefreshWorldEvent = false, m_InRefreshPersonEvent = false;
    int64_t m_CurRefreshWaitTime = 0;
    int32_t m_RefreshOffsetTime = 0;
    double m_RefreshStartTime = 0;
    int32_t m_LastLocationCityId = 0;
    uint32_t m_UILayerMask = 0;
    bool m_CanDragMap = false;

    // Camera and touch.
    float m_MoveSpeed = 2;
    float m_RightLimit = 700, m_LeftLimit = -700, m_Uplimit = 780, m_Downlimit = -780;
    float m_CameraHalfWidth = 0;
    float m_MinFiledValue = 300, m_MaxFiledValue = 550;
    float m_ZoomSpeed = 3;
    float m_Distance = 0;
    float m_FiledValue = 300;
    float m_XOffset = 0, m_YOffset = 0;
    Vector3 m_BoundsMin, m_BoundsMax;
    Vector2 m_OldPosition1, m_OldPosition2;
    Vector3 m_MapTargetPosition;
    Vector2 m_TouchMove;

    inline static Vector3 m_OriginPosition, m_DestinationPosition, m_CurPosition;

    // Window steps.
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevdoHide() override;
    void ZevdoUnhide() override;
    void ZevDeActive() override;
    void ZevAfterReloadValue() override {}
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void UpdateFormation(const Ref<CountryWarFormation>& team) override;
    void UpdateCity(const Ref<CountryWarCity>& city) override;

    /// Applies the "InitCountryWar" reply and completes the opening.
    void OnInitReply(const Ref<InitCountryWarResp>& reply, const Action& onFinished);

    // The clock and the refreshes.
    void RefreshTime();
    void SyncRefreshAll();
    void SyncRefreshFormation(const Ref<CountryWarFormation>& team);
    void SyncRefreshCity(const Ref<CountryWarCity>& city);
    void SyncRefreshWorldEvent();
    void SyncRefreshPersonEvent();

    // Events, tokens, cities.
    void CheckEncounter(bool bForce);
    void BindPersonEvent(const Variant& obj);
    void BindWorldEvent();
    void OnPersonEventClick(const Ref<CountryWarPersonEvent>& event);
    void OnWorldEventClick(const Ref<CountryWarWorldEvent>& event);
    void CheckEventDetail(int32_t cityId, bool needOpenCity);
    void BindArmyToken(const Variant& obj);
    void CreateCity();
    void OnCityClick(const Ref<CountryWarCity>& city);
    [[nodiscard]] static bool IsSelfCity(int32_t cityId);
    [[nodiscard]] static bool IsAllyCity(int32_t cityId);
    [[nodiscard]] static bool CountryDailyTaskHint();
    [[nodiscard]] static bool CountryTaskHint();
    void UpdateTaskHint();

    // Buttons.
    void OnFightRecordBtnZevClick(const Variant& sender);
    void OnFightRewardBtnZevClick(const Variant& sender);
    void OnChangeFormationBtnZevClick(const Variant& sender);
    void OnCountryDailyTaskZevClick(const Variant& sender);
    void OnCountryTaskZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

    // The camera, touches and the march.
    void ConstrainToBounds();
    [[nodiscard]] static int32_t TouchCount();
    [[nodiscard]] static bool IsPhoneTouch();
    void Update() override;
    void LateUpdate() override;
    [[nodiscard]] static int32_t IsEnlarge(Vector2 oP1, Vector2 oP2, Vector2 nP1, Vector2 nP2);
    void MoveMapCamera(Action onFinished);
    void OnTeamChange(int32_t index, const Handle<GameObject>& target);
    void CheckFormationRevive(const Ref<CountryWarFormation>& team);
    void BindFormationInfo();
    [[nodiscard]] static CountryWarTeamMoveInfo CalculatePosition(int32_t originCity, int32_t destinationCity,
                                                                  int64_t time, bool bHalf);
    [[nodiscard]] static Vector3 CalculateMidPosition(Vector3 originPos, Vector3 destinationPos);
    static void SetTweenInfo(ui::TweenPosition* twPosition, const CountryWarTeamMoveInfo& moveInfo, Action onFinished);

    /// Whether a camera move is running (input is blocked meanwhile).
    [[nodiscard]] bool CameraMoving() const { return cameraMoveActive; }

private:
    void Follow(bool on);
    [[nodiscard]] Handle<GameObject> Self() { return Handle<GameObject>(gameObject()); }
    void StepCameraMove();
    void OnRefreshed(const Ref<CountryWarRefreshResp>& reply);
    void OnWorldEventRefreshed(const Ref<CountryWarRefreshWorldEventResp>& reply);

    bool following = false;
    bool initReplied = false;
    // The running camera move, stepped from the frame step on real time.
    bool cameraMoveActive = false;
    double cameraMoveStart = 0;
    Vector3 cameraMoveFrom, cameraMoveTo;
    Action cameraMoveDone;
};
} // namespace countrywar
} // namespace zev
