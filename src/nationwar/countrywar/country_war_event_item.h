#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
class OnClickWrapper;
struct CountryWarPersonEvent;
struct CountryWarWorldEvent;
/// The nation-war event card: title, icon and a countdown of a world or the personal event.
class CountryWarEventItem final : public Behaviour
{
public:
    using EventClickAction = std::function<void(const Ref<CountryWarPersonEvent>&)>;

    Handle<ui::Label> m_EventName;
    Handle<ui::Label> m_TimeLabel;
    Handle<ui::Sprite> m_EventIcon;
    Handle<OnClickWrapper> m_EventClickWrapper;

    void Awake() override;
    /// Hides the card and answers false for a time of 0 or less; otherwise shows the title and the time.
    bool BindUIInfo(int64_t time, const Text& titleName);
    void BindValue(const Ref<CountryWarWorldEvent>& event);
    /// A card that hides keeps its earlier click action.
    void BindValue(const Ref<CountryWarPersonEvent>& event, EventClickAction eventClickAction);
    /// Total hours, minutes and seconds of `time` ms in "condition_itemTime", two digits at least.
    void ShowTime(int64_t time);
};
} // namespace zev
