#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct CountryWarFormation;
/// The panel of the selected war team on the map: force bar, fight, and the buffs of its city and country.
class CountryWarSelectTeamInfo final : public Behaviour
{
public:
    Handle<ui::Label> m_ForceNumber, m_Fight, m_FormationBuff;
    Handle<ui::Sprite> m_TeamLogo;
    Handle<ui::Slider> m_ForceSlider;
    Handle<GameObject> m_BuffWindow, m_BuffBtn;
    bool m_HasBuff = false;

    void Awake() override;
    void BindValue(const Ref<CountryWarFormation>& team);
    /// While pressed the buff window shows, when there is a buff.
    void OnPress(bool isDown);
};
} // namespace zev
