#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

#include <functional>

namespace zev
{
class Localization;
class OnClickWrapper;
struct CountryWarPersonEvent;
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
