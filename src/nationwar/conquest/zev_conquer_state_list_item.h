#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "nationwar/conquest/zev_conquer_city_list_item.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class GameObject;
class OnClickWrapper;
struct ZevCity;
struct ZevCityDso;
struct ZevConquerConfigInfo;
struct ZevConquerSummaryInfo;
struct ZevState;
struct ZevStateDso;
struct ZevStateUp;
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
