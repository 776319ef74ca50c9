/*
 * Shows one world or personal event with its remaining time, and can send the player to its city.
 * ZevDoInitShow sorts out which kind it was given, BindValue copies its texts and target, and a
 * bus message then drives UpdateTime until ZevDeActive unsubscribes. The window does not count
 * down itself: it reads leaveTime from the event again on each message, so the display moves only
 * when that value is changed elsewhere. The check button closes the window first and then runs the
 * action handed in by the opener.
 */
#include "nationwar/countrywar/country_war_event_detail_zev_ui_manager.h"

#include "city/kit/window_kit.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "nationwar/countrywar/country_war_event_widgets.h"
#include "nationwar/countrywar/country_war_helper.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/nation_war_map.h"
#include "ui/ui_controller.h"

#include <algorithm>
#include <string>

namespace zev
{
using namespace situation;

namespace
{
using event_widgets::BindShade;
using event_widgets::TwoDigits;
} // namespace

void CountryWarEventDetailZevUIManager::ZevInitOther()
{
    ShowShadow = true;
    const GameObject& root = gameObject();
    m_EventTitle = LabelAt(root, 0);
    m_EventDesc = LabelAt(root, 1);
    m_EventDuration = LabelAt(root, 2);
    m_EventTips = LabelAt(root, 3);
}

void CountryWarEventDetailZevUIManager::ZevDeActive()
{
    // Has to name the same message, object and method as the Subscribe in ZevDoInitShow, or that
    // subscription would stay.
    if (auto* bus = MsgCenter::instance())
        bus->Unsubscribe(MsgDef::Notify_CountryWarUpdateForSeconds,
                         MsgAction(*this, &CountryWarEventDetailZevUIManager::UpdateTime));
}

void CountryWarEventDetailZevUIManager::ZevDoAfterEnable()
{
    BindShade(Weak(*this, &CountryWarEventDetailZevUIManager::OnCloseBtnZevClick));
}

void CountryWarEventDetailZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars ? pars.Count() : 0;
    m_WorldEvent = count > 0 ? pars[0].AsShared<CountryWarWorldEvent>() : nullptr;
    const auto action = count > 1 ? pars[1].AsShared<CountryWarEventDetailAction>() : nullptr;
    m_CheckAction = action ? *action : CountryWarEventDetailAction();
    // The first parameter is tried as a world event, and as a personal event only if that gave
    // null, so at most one of the two members is set.
    m_PersonalEvent = !m_WorldEvent && count > 0 ? pars[0].AsShared<CountryWarPersonEvent>() : nullptr;
    BindValue();
    if (auto* bus = MsgCenter::instance())
        bus->Subscribe(MsgDef::Notify_CountryWarUpdateForSeconds,
                       MsgAction(*this, &CountryWarEventDetailZevUIManager::UpdateTime));
    if (onFinished)
        onFinished();
}

void CountryWarEventDetailZevUIManager::BindValue()
{
    if (m_WorldEvent)
    {
        SetText(m_EventTitle, m_WorldEvent->eventTitle);
        SetText(m_EventDesc, m_WorldEvent->eventDesc);
        m_TargetCityId = m_WorldEvent->cityId;
        SetText(m_EventTips, kit::Loc("countryWar_worldEventTips" + std::to_string(m_WorldEvent->eventType)));
        m_NeedOpenCity = true;
    }
    else if (m_PersonalEvent)
    {
        SetText(m_EventTitle, m_PersonalEvent->eventTitle);
        SetText(m_EventDesc, m_PersonalEvent->eventDesc);
        m_TargetCityId = m_PersonalEvent->city1;
        SetText(m_EventTips, kit::Loc("countryWar_personalEventTips"));
        m_NeedOpenCity = false;
    }
    // Fills in the time at once instead of leaving the label until the next message.
    UpdateTime(Variant());
}

void CountryWarEventDetailZevUIManager::UpdateTime(const Variant&)
{
    // A hidden window is not refreshed, and m_LeaveTime keeps its last value.
    if (!enabled() || !gameObject().activeInHierarchy())
        return;
    m_LeaveTime = m_WorldEvent ? m_WorldEvent->leaveTime : m_PersonalEvent ? m_PersonalEvent->leaveTime : 0;
    // leaveTime is in milliseconds: 3,725,000 gives 3725 seconds, shown as 01, 02 and 05. A
    // negative rest counts as 0.
    const int64_t seconds = std::max<int64_t>(0, m_LeaveTime / 1000);
    SetText(m_EventDuration, kit::LocFormat("countryWar_eventDurationTime", {FormatArg(TwoDigits(seconds / 3600 % 24)),
                                                                             FormatArg(TwoDigits(seconds / 60 % 60)),
                                                                             FormatArg(TwoDigits(seconds % 60))}));
}

void CountryWarEventDetailZevUIManager::OnCheckBtnZevClick(const Variant&)
{
    // Copied because the callback runs once the window has closed and so must not touch its
    // members.
    const int64_t left = m_LeaveTime;
    const CountryWarEventDetailAction action = m_CheckAction;
    const int32_t city = m_TargetCityId;
    const bool open = m_NeedOpenCity;
    CountryWarHelper::DoReturnBack(Handle<GameObject>(gameObject()),
                                   [left, action, city, open]
                                   {
                                       // Tests the raw milliseconds: with 400 left the label reads
                                       // zero, yet the event still counts as running and the
                                       // action is called.
                                       if (left <= 0)
                                       {
                                           // This window is closed by now, so the warning is shown
                                           // through the controller's current manager.
                                           UIController* controller = UIController::instance();
                                           if (UIManager* top = controller ? controller->uiManager.Get() : nullptr)
                                               top->ZevShowWarning(kit::Loc("tip"),
                                                                   kit::Loc("countryWar_eventOutOfDateTips"),
                                                                   kit::Loc("sure"), nullptr, false);
                                           return;
                                       }
                                       if (action)
                                           action(city, open);
                                   });
}

void CountryWarEventDetailZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    CountryWarHelper::DoReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(CountryWarEventDetailZevUIManager)
    .Base<UIManager>()
    .Handler("OnCheckBtnZevClick", &CountryWarEventDetailZevUIManager::OnCheckBtnZevClick)
    .Handler("OnCloseBtnZevClick", &CountryWarEventDetailZevUIManager::OnCloseBtnZevClick);
} // namespace zev
