/*
 * Holds the shared state of the country war in statics, such as the teams, the cities, the army
 * tokens and the person event. Whole lists are set first; later updates are merged into the
 * matching stored entry, and only a match reaches the listeners. The other half controls windows:
 * ShowWindow refuses once the war status is 1 or more, and opening and closing switch the map-move
 * flag off and on. StartBattle leaves the current window under the loading screen and opens the
 * battle window.
 */
#include "nationwar/countrywar/country_war_helper.h"

#include "boot/zev_battle_loading.h"
#include "city/scene/zev_main_scene_loader.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/static_reset.h"
#include "engine/base/log.h"
#include "gamedata/tables/localization.h"
#include "nationwar/countrywar/country_war_city_table.h"
#include "nationwar/countrywar/country_war_statics.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/nation_war_map.h"
#include "ui/popups/zev_alert_view.h"
#include "ui/ui_manager.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace zev
{
namespace
{
// A snapshot in registration order: one removed meanwhile is skipped, one added meanwhile waits for the
// next merge, and a listener may merge again.
template <class D, class T> void Dispatch(const std::vector<D>& live, const T& value)
{
    const std::vector<D> snapshot = live;
    for (const D& listener : snapshot)
    {
        if (std::find(live.begin(), live.end(), listener) == live.end())
            continue;
        listener(value);
    }
}

template <class D> void RemoveLast(std::vector<D>& list, const D& listener)
{
    // Walks from the end, so the latest equal registration goes and the order of the rest is kept:
    // removing A from A, B, A leaves A, B. An unknown listener changes nothing.
    for (auto it = list.end(); it != list.begin();)
    {
        --it;
        if (*it == listener)
        {
            list.erase(it);
            return;
        }
    }
}

std::string ReplaceFirst(std::string text, std::string_view what, std::string_view with)
{
    if (const auto at = text.find(what); at != std::string::npos)
        text.replace(at, what.size(), with);
    return text;
}
} // namespace

void CountryWarHelper::ResetStatics()
{
    // Both lists become new empty ones, not null. The person event does become null, and
    // CountryWarPersonEvent() makes it again on demand.
    m_FormationUpdateEvent.clear();
    m_CityUpdateEvent.clear();
    m_FormationList = List<Ref<CountryWarFormation>>::New();
    m_CityList = List<Ref<CountryWarCity>>::New();
    m_CountryWarPersonEvent = nullptr;
    m_NextArmyTokenRecoverTime = 0;
    countryWarStatus = 0;
    neighborCityMoveTime = 0;
    halfNeighborCityMoveTime = 0;
    existEncounter = false;
    armyTokenMaxCount = 0;
    armyTokenRecoverTime = 0;
    armyTokenCount = 0;
}

void CountryWarHelper::Touch()
{
    // The reset object is built once, on the first call, and armed on every call. Setters call
    // this before they write, so ResetStatics is in place first.
    static StaticReset reset{&CountryWarHelper::ResetStatics};
    reset.Arm();
}

void CountryWarHelper::SetCountryWarStatus(int32_t value)
{
    Touch();
    countryWarStatus = value;
}

void CountryWarHelper::SetNeighborCityMoveTime(int64_t value)
{
    Touch();
    neighborCityMoveTime = value;
}

void CountryWarHelper::SetHalfNeighborCityMoveTime(int64_t value)
{
    Touch();
    halfNeighborCityMoveTime = value;
}

void CountryWarHelper::SetExistEncounter(bool value)
{
    Touch();
    existEncounter = value;
}

void CountryWarHelper::SetCountryWarArmyTokenMaxCount(int32_t value)
{
    Touch();
    armyTokenMaxCount = value;
}

void CountryWarHelper::SetArmyTokenRecoverTime(int64_t value)
{
    Touch();
    armyTokenRecoverTime = value;
}

void CountryWarHelper::SetCountryWarArmyTokenCount(int32_t value)
{
    Touch();
    armyTokenCount = value;
}

void CountryWarHelper::SetCountryWarNextArmyTokenRecoverTime(int64_t value)
{
    Touch();
    // Below the maximum, a time of 0 or less means that one token has recovered: with 2 of 5
    // tokens and a recovery time of 300, a value of 0 gives 3 tokens and a next time of 300, and
    // -10 gives 290. A positive value is stored as it is. At the maximum the stored time is left
    // alone, so the maximum, the count and the recovery time must be set before this call.
    if (armyTokenCount < armyTokenMaxCount)
    {
        if (value <= 0)
        {
            ++armyTokenCount;
            m_NextArmyTokenRecoverTime = value + armyTokenRecoverTime;
        }
        else
        {
            m_NextArmyTokenRecoverTime = value;
        }
    }
    // Worked out after the count has changed: going from 4 to 5 of 5 sends false, although the
    // next time was just set. Listeners thus also hear when counting ends.
    const bool counting = armyTokenCount < armyTokenMaxCount && m_NextArmyTokenRecoverTime > 0;
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(MsgDef::Notify_CountryWarArmyToken, Variant(counting));
}

void CountryWarHelper::SetCountryWarFormationList(const List<Ref<CountryWarFormation>>& list)
{
    Touch();
    m_FormationList = list;
    // The flag is rebuilt from the new list alone, so an encounter that is no longer in it is
    // forgotten. Null entries are skipped.
    existEncounter = false;
    for (const auto& team : m_FormationList)
        if (team && team->status == 4)
            existEncounter = true;
}

Ref<CountryWarCity> CountryWarHelper::StoredCity(int32_t cityId)
{
    for (const Ref<CountryWarCity>& city : m_CityList)
        if (city && city->cityId == cityId)
            return city;
    return nullptr;
}

void CountryWarHelper::SetCountryWarCityList(const List<Ref<CountryWarCity>>& list)
{
    Touch();
    m_CityList = list;
}

const Ref<CountryWarPersonEvent>& CountryWarHelper::CountryWarPersonEvent()
{
    if (!m_CountryWarPersonEvent)
    {
        Touch();
        // The method has the type's name, so inside the class the type must be written as
        // zev::CountryWarPersonEvent.
        m_CountryWarPersonEvent = MakeRef<zev::CountryWarPersonEvent>();
    }
    return m_CountryWarPersonEvent;
}

void CountryWarHelper::SetCountryWarPersonEvent(const Ref<zev::CountryWarPersonEvent>& event)
{
    const Ref<zev::CountryWarPersonEvent>& stored = CountryWarPersonEvent();
    // Copies into the stored object instead of swapping it, so references handed out before see
    // the new event.
    stored->CopyFrom(event);
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(MsgDef::Notify_CountryWarUpdatePersonEvent);
    if (stored->eventId < 1)
        return;
    std::string line =
        ReplaceFirst("事件发生在{0}与{1}之间", "{0}", CountryWarCityTableHelper::CityName(stored->city1).str());
    line = ReplaceFirst(line, "{1}", CountryWarCityTableHelper::CityName(stored->city2).str());
    LogInfo(line);
    for (const auto& team : m_FormationList)
        CheckFormationMoveTime(team);
}

void CountryWarHelper::AddUpdateFormation(const UpdateFormationDelegate& listener)
{
    Touch();
    m_FormationUpdateEvent.push_back(listener);
}

void CountryWarHelper::RemoveUpdateFormation(const UpdateFormationDelegate& listener)
{
    RemoveLast(m_FormationUpdateEvent, listener);
}

void CountryWarHelper::AddUpdateCity(const UpdateCityDelegate& listener)
{
    Touch();
    m_CityUpdateEvent.push_back(listener);
}

void CountryWarHelper::RemoveUpdateCity(const UpdateCityDelegate& listener)
{
    RemoveLast(m_CityUpdateEvent, listener);
}

void CountryWarHelper::UpdateFormation(const Ref<CountryWarFormation>& team)
{
    if (!team)
        return;
    Touch();
    // One team can only raise this flag, and does so even if it is not in the stored list;
    // lowering it takes a new list, a reset or SetExistEncounter(false).
    if (team->status == 4)
        existEncounter = true;
    const Text name = team->formation ? team->formation->name : Text();
    for (const auto& stored : m_FormationList)
    {
        // Teams are matched by formation name. A name not in the list is dropped, not added, and
        // no listener runs.
        if (!stored || !stored->formation || stored->formation->name != name)
            continue;
        stored->CopyFrom(team);
        // Comes after the copy and before the dispatch, so listeners see a time that a running
        // person event has already shortened.
        CheckFormationMoveTime(stored);
        Dispatch(m_FormationUpdateEvent, stored);
        return;
    }
}

void CountryWarHelper::UpdateFormations(const List<Ref<CountryWarFormation>>& teams)
{
    // A copy: a listener may replace the list being walked.
    const std::vector<Ref<CountryWarFormation>> each = teams.ToVector();
    for (const auto& team : each)
        UpdateFormation(team);
}

void CountryWarHelper::UpdateCity(const Ref<CountryWarCity>& city)
{
    if (!city)
        return;
    for (const auto& stored : m_CityList)
    {
        if (!stored || stored->cityId != city->cityId)
            continue;
        stored->CopyFrom(city);
        Dispatch(m_CityUpdateEvent, stored);
        return;
    }
}

void CountryWarHelper::UpdateCities(const List<Ref<CountryWarCity>>& cities)
{
    const std::vector<Ref<CountryWarCity>> each = cities.ToVector();
    for (const auto& city : each)
        UpdateCity(city);
}

void CountryWarHelper::UpdateAllFormation()
{
    const std::vector<Ref<CountryWarFormation>> each = m_FormationList.ToVector();
    for (const auto& team : each)
        Dispatch(m_FormationUpdateEvent, team);
}

void CountryWarHelper::CheckFormationMoveTime(const Ref<CountryWarFormation>& team)
{
    const Ref<zev::CountryWarPersonEvent>& event = m_CountryWarPersonEvent;
    if (!team || !event || event->leaveTime <= 0 || event->eventId < 1)
        return;
    if (!team->IsNearbyCities(event->city1, event->city2))
        return;
    // The strict comparison keeps the shortened time above 0: with a half time of 60, 100 becomes
    // 40 and is flagged, while 60 or less stays unchanged.
    if (team->nextCityTime > halfNeighborCityMoveTime)
    {
        team->nextCityTime -= halfNeighborCityMoveTime;
        team->BHalfMoveTime = true;
    }
}

void CountryWarHelper::ClearAll()
{
    Touch();
    // Empties the lists held now but keeps the listeners, the tokens and the person event, which
    // ResetStatics does clear. Status 0 lets windows open again.
    if (!m_CityList.IsNull())
        m_CityList->clear();
    if (!m_FormationList.IsNull())
        m_FormationList->clear();
    countryWarStatus = 0;
}

bool CountryWarHelper::CheckCountryWarStatus()
{
    // A status below 1 lets the caller go on. Otherwise a warning is raised whose action leaves
    // the window that is current when it runs, not the one current when the warning opened.
    if (countryWarStatus < 1)
        return true;
    const auto leave = []
    {
        if (UIController* windows = UIController::instance())
        {
            const UIManager* current = windows->uiManager.Get();
            windows->ReturnBack(current ? Handle<GameObject>(current->gameObject()) : Handle<GameObject>(), nullptr);
        }
    };
    const Text title = Localization::Localize(Text("tip"));
    const Text content = Localization::Localize(Text("countryWar_overTips"));
    const Text sure = Localization::Localize(Text("sure"));
    if (ZevAlertView* alert = ZevAlertView::instance())
        alert->ZevShowWarning(title, content, sure, leave, false);
    else
        AlertHooks::showWarning(title, content, sure, leave, false);
    return false;
}

void CountryWarHelper::ShowWindow(const Handle<GameObject>& sender, const Text& windowName,
                                  const UIController::Pars& pars, bool before3D, Action onFinished)
{
    // If refused, or without a controller, nothing opens and onFinished is not called.
    if (!CheckCountryWarStatus())
        return;
    UIController* windows = UIController::instance();
    if (!windows)
        return;
    windows->ShowWindow(sender, windowName, pars, before3D,
                        [onFinished = std::move(onFinished)]
                        {
                            // The flag is set before the caller's onFinished, which may rely on
                            // it. DoReturnBack is the counterpart, so a window opened here must be
                            // closed there to free the map.
                            CountryWarZevUIManager::Touch();
                            CountryWarZevUIManager::m_IsEnabelMapMove = false;
                            if (onFinished)
                                onFinished();
                        });
}

void CountryWarHelper::DoReturnBack(const Handle<GameObject>& sender, Action onFinished)
{
    UIController* windows = UIController::instance();
    if (!windows)
        return;
    windows->ReturnBack(sender,
                        [onFinished = std::move(onFinished)]
                        {
                            CountryWarZevUIManager::Touch();
                            CountryWarZevUIManager::m_IsEnabelMapMove = true;
                            if (onFinished)
                                onFinished();
                        });
}

void CountryWarHelper::StartBattle(UIManager& window, int32_t levels, Ref<LevelInfo> level,
                                   std::function<Opponent()> opponent, Variant request)
{
    const Handle<UIManager> self(window);
    auto onCover = [self, levels, level = std::move(level), opponent = std::move(opponent), request]
    {
        UIManager* w = self.Get();
        // The window was lost while the cover came up. No battle will follow, so the cover is
        // taken down here.
        if (!w)
        {
            if (ZevBattleLoading* loading = ZevBattleLoading::instance())
                loading->ZevHide();
            return;
        }
        w->ZevReturnBack(Handle<GameObject>(w->gameObject()), levels,
                         [level, opponent, request]
                         {
                             if (ZevMainSceneLoader* scene = ZevMainSceneLoader::instance())
                                 scene->ShowScene(false);
                             UIController* controller = UIController::instance();
                             // The starting window has been left by now, so the battle is opened
                             // from whichever window is current.
                             UIManager* top = controller ? controller->uiManager.Get() : nullptr;
                             if (!top)
                                 return;
                             // The opponent is asked for only now, after the return, and an empty
                             // function gives a default Opponent. The arguments go by position:
                             // level, id, nickname, head texture, request.
                             const Opponent against = opponent ? opponent() : Opponent{};
                             auto pars = UIManager::Pars::New();
                             pars.Add(Variant::Shared(level));
                             pars.Add(Variant(against.id));
                             pars.Add(Variant(against.nickName));
                             pars.Add(Variant(against.headTexture));
                             pars.Add(request);
                             top->ZevTransTo(Handle<GameObject>(top->gameObject()), Text("ui_win_BattleTemp"), pars,
                                             true, nullptr);
                         });
    };
    // Without a loading screen the same steps run at once; onCover is moved only in the branch
    // that does not call it.
    if (ZevBattleLoading* loading = ZevBattleLoading::instance())
        loading->ZevResetShow(std::move(onCover));
    else
        onCover();
}
} // namespace zev
