#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "protocol/messages/nation_war_map.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <vector>

namespace zev
{
class FormationTherionItem;
class FormationWiseSkillItem;
class Localization;
class WuJiangItem;
/// A war team: labels 0 number, 1 fight, 2 state; sprite 0 the button; objects 0 to 4 the generals, 5 to 7 the
/// strategist skills, 8 the beast; click 0 the button, 1 the row.
class CountryWarTeamFormationItem final : public ZevListItemBase<Ref<CountryWarFormation>>
{
public:
    Handle<ui::Label> m_FormationNum, m_FormationFight, m_FormationStatus;
    Handle<ui::Sprite> m_BtnSprite;
    std::vector<Handle<WuJiangItem>> m_WuJiangs;
    std::vector<Handle<FormationWiseSkillItem>> m_WiseSkills;
    Handle<FormationTherionItem> m_TherionItem;
    Ref<CountryWarFormation> m_FormationInfo;
    Localization* m_Loc = nullptr;

    void Awake() override;
    void ZevDoBindValue(const Ref<CountryWarFormation>& team) override;
    /// The revive countdown in total hours; nothing without one.
    void RefreshTime();
};
} // namespace zev
