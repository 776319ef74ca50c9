#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "nationwar/countrywar/country_war_map_window.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class OnClickWrapper;
class WuJiangItem;
class ZevReceivedItemScrollList;
class Localization;
struct CountryWarFormation;
struct CountryWarPersonEvent;
struct CountryWarStartPersonEventReq;
struct CountryWarStartPersonEventResp;
struct CountryWarWorldEvent;
namespace ui
{
class Label;
} // namespace ui

/// "ui_win_CountryWarEncounter": the personal event holding a war team, opened by the map with [event, held
/// team]. Object 0 the reward rows, objects 1 to 5 the opponent's generals. Fighting starts the event's battle;
/// every way to close asks whether to give the event up.
class CountryWarEncounterZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "CountryWarEncounter";

    Handle<ZevReceivedItemScrollList> m_DropRewardList;
    std::vector<Handle<WuJiangItem>> m_EnemyFormation;
    Ref<CountryWarFormation> m_FormationInfo;
    Ref<CountryWarPersonEvent> m_EventInfo;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void BindValue();
    void OnFightBtnZevClick(const Variant& sender);
    void OnGiveUpBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    void OnFight(const Ref<CountryWarStartPersonEventResp>& reply, const Ref<CountryWarStartPersonEventReq>& req);
    [[nodiscard]] Text HeldTeamName() const;
};

/// "ui_win_CountryWarEventDetail": a world or the personal event with its countdown, opened with [event, the
/// map's go-to action]. Labels 0 title, 1 description, 2 time left, 3 hint.
class CountryWarEventDetailZevUIManager final : public UIManager
{
public:
    Handle<ui::Label> m_EventTitle, m_EventDesc, m_EventDuration, m_EventTips;
    Ref<CountryWarWorldEvent> m_WorldEvent;
    Ref<CountryWarPersonEvent> m_PersonalEvent;
    CountryWarEventDetailAction m_CheckAction;
    int32_t m_TargetCityId = 0;
    bool m_NeedOpenCity = false;
    int64_t m_LeaveTime = 0;

    void ZevInitOther() override;
    void ZevDeActive() override;
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void BindValue();
    void UpdateTime(const Variant& obj);
    void OnCheckBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
};

/// A simpler personal event row that nothing creates yet: labels 0 the name, 1 the time; click 0.
class CountryWarPersonalEventItem final : public Behaviour
{
public:
    Handle<ui::Label> m_EventName, m_TimeLabel;
    Handle<OnClickWrapper> m_EventClick;
    std::function<void(const Ref<CountryWarPersonEvent>&)> m_ClickAction;
    Ref<CountryWarPersonEvent> m_MyVal;
    Localization* m_Loc = nullptr;

    void Awake() override;
    void BindValue(const Ref<CountryWarPersonEvent>& event,
                   std::function<void(const Ref<CountryWarPersonEvent>&)> onClick);
    void OnEventClick(const Variant& sender);
    void ShowTime();
};
} // namespace zev
