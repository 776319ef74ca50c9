#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "nationwar/countrywar/country_war_zev_ui_manager.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
struct CountryWarPersonEvent;
struct CountryWarWorldEvent;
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
} // namespace zev
