#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/delegate.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_controller.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zev
{
class GameObject;
class UIManager;
struct CountryWarCity;
struct CountryWarFormation;
struct CountryWarPersonEvent;
struct LevelInfo;

/// The client's one copy of the live country war: the player's war teams and the map's cities (the init
/// reply's own lists), the personal event (one object, copied into), the army tokens and march times, the
/// war's status. Replies merge into the stored objects and every listener hears of each merged one; records
/// that are not stored are dropped. Also the nation-war window navigation. Main thread only; everything goes
/// back to its start value when an Engine ends.
class CountryWarHelper final
{
public:
    using UpdateFormationDelegate = Delegate<void(const Ref<CountryWarFormation>&)>;
    using UpdateCityDelegate = Delegate<void(const Ref<CountryWarCity>&)>;
    using Action = std::function<void()>;

    CountryWarHelper() = delete;

    [[nodiscard]] static int32_t CountryWarStatus() { return countryWarStatus; }
    static void SetCountryWarStatus(int32_t value);
    [[nodiscard]] static int64_t NeighborCityMoveTime() { return neighborCityMoveTime; }
    static void SetNeighborCityMoveTime(int64_t value);
    [[nodiscard]] static int64_t HalfNeighborCityMoveTime() { return halfNeighborCityMoveTime; }
    static void SetHalfNeighborCityMoveTime(int64_t value);
    [[nodiscard]] static bool ExistEncounter() { return existEncounter; }
    static void SetExistEncounter(bool value);
    [[nodiscard]] static int32_t CountryWarArmyTokenMaxCount() { return armyTokenMaxCount; }
    static void SetCountryWarArmyTokenMaxCount(int32_t value);
    [[nodiscard]] static int64_t ArmyTokenRecoverTime() { return armyTokenRecoverTime; }
    static void SetArmyTokenRecoverTime(int64_t value);
    [[nodiscard]] static int32_t CountryWarArmyTokenCount() { return armyTokenCount; }
    /// Announces nothing.
    static void SetCountryWarArmyTokenCount(int32_t value);
    [[nodiscard]] static bool ArmyTokenEnough() { return armyTokenCount > 0; }

    [[nodiscard]] static int64_t CountryWarNextArmyTokenRecoverTime() { return m_NextArmyTokenRecoverTime; }
    /// The regeneration step: below the maximum, a value at or below 0 adds one token and carries the
    /// overshoot into the next period, a positive one is stored; at the maximum nothing is stored. Then
    /// message 150 says whether a countdown runs.
    static void SetCountryWarNextArmyTokenRecoverTime(int64_t value);

    [[nodiscard]] static const List<Ref<CountryWarFormation>>& CountryWarFormationList() { return m_FormationList; }
    /// Stores the list object itself and recomputes ExistEncounter from it.
    static void SetCountryWarFormationList(const List<Ref<CountryWarFormation>>& list);
    [[nodiscard]] static const List<Ref<CountryWarCity>>& CountryWarCityList() { return m_CityList; }
    static void SetCountryWarCityList(const List<Ref<CountryWarCity>>& list);
    /// The stored city of that id, or null.
    [[nodiscard]] static Ref<CountryWarCity> StoredCity(int32_t cityId);

    /// The one stored event.
    [[nodiscard]] static const Ref<zev::CountryWarPersonEvent>& CountryWarPersonEvent();
    /// Copies into the stored event, announces 152 and, for an event, moves the teams on its road.
    static void SetCountryWarPersonEvent(const Ref<zev::CountryWarPersonEvent>& event);

    static void AddUpdateFormation(const UpdateFormationDelegate& listener);
    static void RemoveUpdateFormation(const UpdateFormationDelegate& listener);
    static void AddUpdateCity(const UpdateCityDelegate& listener);
    static void RemoveUpdateCity(const UpdateCityDelegate& listener);
    [[nodiscard]] static bool CheckFormationUpdate() { return !m_FormationUpdateEvent.empty(); }
    [[nodiscard]] static bool CheckCityUpdate() { return !m_CityUpdateEvent.empty(); }

    static void UpdateFormation(const Ref<CountryWarFormation>& team);
    static void UpdateFormations(const List<Ref<CountryWarFormation>>& teams);
    static void UpdateCity(const Ref<CountryWarCity>& city);
    static void UpdateCities(const List<Ref<CountryWarCity>>& cities);
    /// Every team listener once per stored team, in list order; no data changes.
    static void UpdateAllFormation();

    /// The half-road adjustment: a team on the personal event's road with more than half the march left
    /// now counts down to the midpoint.
    static void CheckFormationMoveTime(const Ref<CountryWarFormation>& team);

    /// Empties the team and city lists in place and sets the status to 0; tokens, times and the personal
    /// event stay.
    static void ClearAll();

    /// True while the war runs; otherwise shows the war-over warning, whose button leaves the current window.
    static bool CheckCountryWarStatus();
    /// Opens a nation-war window above the current one unless the war is over; once it has opened the map
    /// stops following touches.
    static void ShowWindow(const Handle<GameObject>& sender, const Text& windowName, const UIController::Pars& pars,
                           bool before3D, Action onFinished);
    /// One window level back; once back the map follows touches again.
    static void DoReturnBack(const Handle<GameObject>& sender, Action onFinished);

    /// Who a country-war battle is fought against, as the battle window lists them.
    struct Opponent
    {
        std::string id;
        std::string nickName;
        std::string headTexture;
    };
    /// Behind the battle cover: the window goes `levels` back, the city scene hides and the battle window
    /// ("ui_win_BattleTemp") opens with the level, the opponent (read once back) and the request. A window gone
    /// while the cover rose starts no battle and lowers the cover.
    static void StartBattle(UIManager& window, int32_t levels, Ref<LevelInfo> level, std::function<Opponent()> opponent,
                            Variant request);

private:
    static void Touch();
    static void ResetStatics();

    inline static std::vector<UpdateFormationDelegate> m_FormationUpdateEvent;
    inline static std::vector<UpdateCityDelegate> m_CityUpdateEvent;
    inline static List<Ref<CountryWarFormation>> m_FormationList = List<Ref<CountryWarFormation>>::New();
    inline static List<Ref<CountryWarCity>> m_CityList = List<Ref<CountryWarCity>>::New();
    inline static Ref<zev::CountryWarPersonEvent> m_CountryWarPersonEvent;
    inline static int64_t m_NextArmyTokenRecoverTime = 0;
    inline static int32_t countryWarStatus = 0;
    inline static int64_t neighborCityMoveTime = 0;
    inline static int64_t halfNeighborCityMoveTime = 0;
    inline static bool existEncounter = false;
    inline static int32_t armyTokenMaxCount = 0;
    inline static int64_t armyTokenRecoverTime = 0;
    inline static int32_t armyTokenCount = 0;
};
} // namespace zev
