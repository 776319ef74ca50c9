#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

#include <functional>

namespace zev
{
class GameObject;
class OnClickWrapper;
class UI3DFX;
struct CountryWarCity;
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
} // namespace zev
