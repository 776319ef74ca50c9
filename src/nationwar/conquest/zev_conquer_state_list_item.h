#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class GameObject;
class OnClickWrapper;
class UI3DFX;
struct ZevCity;
struct ZevCityDso;
struct ZevConquerConfigInfo;
struct ZevConquerSummaryInfo;
struct ZevState;
struct ZevStateDso;
struct ZevStateUp;
namespace ui
{
class BoxCollider;
class Label;
class Sprite;
class TextureWidget;
} // namespace ui

/// Whether some barrier of the city is not passed (a city without barriers has none open).
[[nodiscard]] bool HasUnpassedBarrier(const Ref<ZevCityDso>& city);

/// One city of a state on the conquest map: its picture, its governor (or a status text) and the attention
/// effect while a barrier is open. Clickable only while its state is the selected one. Bound first to the
/// configuration, then to every status that arrives; the click goes back to the map window.
class ZevConquerCityListItem final : public Behaviour
{
public:
    using ClickAction = std::function<void(const Ref<ZevCity>&, const Ref<ZevCityDso>&)>;

    int32_t id = 0;
    Handle<OnClickWrapper> clickWrapper;
    Handle<UI3DFX> fx;
    Handle<ui::Label> cityName;
    Handle<ui::Label> managerName;
    Handle<ui::Sprite> cityIcon;
    Handle<ui::BoxCollider> hitArea;
    ClickAction clickAction;
    Ref<ZevCity> city;
    Ref<ZevCityDso> cityStatus;

    [[nodiscard]] int32_t ID() const { return id; }
    void SetID(int32_t value) { id = value; }

    void Awake() override;
    void ZevBindConfigValue(const Ref<ZevCity>& value, ClickAction clickEvent);
    void ZevBindStatusInfo(const Ref<ZevCityDso>& value, bool isSelect);
    void ZevDoCityClick(Handle<GameObject> sender);
    /// Stops the effect when it plays.
    void ZevOnDisable();

private:
    void PlayFx(bool play);
};

/// One state on the conquest map: its map picture tinted by lock, selection and fight, a hint for a due level-up
/// or award, and its four city markers, shown once the state's status is known. Until then the state is locked
/// and a click says so; afterwards the click goes back to the map window.
class ZevConquerStateListItem final : public Behaviour
{
public:
    using StateClickAction = std::function<void(const Ref<ZevState>&, const Ref<ZevStateDso>&)>;

    static constexpr float LockedTint = 60.0f / 255.0f;
    static constexpr float FightTint = 130.0f / 255.0f;
    static constexpr float OtherTint = 120.0f / 255.0f;

    int32_t id = 0;
    Handle<OnClickWrapper> clickWrapper;
    List<Ref<ZevCity>> cities = List<Ref<ZevCity>>::New();
    std::vector<Handle<ZevConquerCityListItem>> conquerCityList;
    Handle<ui::TextureWidget> countryMap;
    Handle<ui::Label> tips;
    Handle<GameObject> citiesObj;
    bool isUnLock = false;
    bool isSelect = false;
    bool isShowTip = true;
    StateClickAction clickStatAction;
    Ref<ZevState> state;
    Ref<ZevStateDso> stateStatus;

    [[nodiscard]] int32_t ID() const { return id; }
    void SetID(int32_t value) { id = value; }

    void Awake() override;
    void ZevBindConfigValue(const Ref<ZevConquerConfigInfo>& conquerConfigInfo, StateClickAction clickStateEvent,
                            ZevConquerCityListItem::ClickAction clickCityEvent, bool showTips);
    /// Leaves the marker as it is when the summary lists no entry for its state.
    void ZevBindStatusValue(const Ref<ZevConquerSummaryInfo>& conquerStatusInfo, bool isSelect, bool isFight);
    void ZevLoadAllCities(const List<Ref<ZevCity>>& configured, ZevConquerCityListItem::ClickAction clickCityEvent);
    void ZevLoadAllCitiesStatus(const List<Ref<ZevCityDso>>& statuses, bool isSelect);
    void ZevDoStateClick(Handle<GameObject> sender);

private:
    Ref<ZevStateUp> stateUp; // the marker's own copy of the level-up need
};
} // namespace zev
