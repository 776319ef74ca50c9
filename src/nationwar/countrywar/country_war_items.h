#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"

#include <cstdint>
#include <functional>

namespace zev
{
class GameObject;
class OnClickWrapper;
class UI3DFX;
struct CountryWarCity;
struct CountryWarPersonEvent;
struct CountryWarWorldEvent;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One city object of the war map: the table's name and icon, the owner's flag, the battle effect while the
/// city is in battle and the mark of the selected team's city; a tap reports the bound city.
class CountryWarCityItem final : public Behaviour
{
public:
    using ClickAction = std::function<void(const Ref<CountryWarCity>&)>;

    Handle<ui::Label> m_CityName;
    Handle<ui::Sprite> m_CityIcon;
    Handle<ui::Sprite> m_CityOwnerSprite;
    Handle<UI3DFX> m_CityStatusFx;
    Handle<UI3DFX> m_FormationLocationFx;
    Handle<OnClickWrapper> m_CityClick;
    Ref<CountryWarCity> m_CityInfo;
    ClickAction m_ClickAction;

    void Awake() override;
    /// Shows the city; an action replaces the tap's, none keeps the earlier one. The battle effect runs for
    /// status 2 only and is never restarted while it plays.
    void BindValue(const Ref<CountryWarCity>& cityInfo, ClickAction clickAction = {});
    void ShowFormationLocation(bool isShow);
    void OnCityClick(Handle<GameObject> sender);
};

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
