#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "nationwar/countrywar/country_war_update_base.h"
#include "ui/lists/zev_list_base.h"

#include <vector>

namespace zev
{
class FormationTherionItem;
class FormationWiseSkillItem;
class Localization;
class WuJiangItem;
struct CountryWarFastReviveResp;
struct CountryWarFormation;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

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

class CountryWarTeamFormationList final : public ZevListBase<Ref<CountryWarFormation>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_CountryWarTeamFormation"); }
    Component& EnsureItem(GameObject& row) override;
    void RefreshReliveTime();
};

/// "ui_win_CountryWarTeamFormation": the player's war teams. A team in its start city is edited in the formation
/// window, a fallen one there revived for gold; all teams' generals can be optimised at once.
class CountryWarTeamFormationZevUIManager final : public CountryWarUpdateBaseUIManager
{
public:
    static constexpr const char* Group = "CountryWarTeamFormation";

    Handle<CountryWarTeamFormationList> m_FormationList;
    List<Ref<CountryWarFormation>> m_MyFormations = List<Ref<CountryWarFormation>>::New();
    Ref<CountryWarFormation> m_CurChangeFormation;

    CountryWarTeamFormationZevUIManager()
    {
        hideTopWindow = true;
        ShowShadow = true;
    }

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDeActive() override;
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void UpdateFormation(const Ref<CountryWarFormation>& formation) override;

    void BindValue();
    void RefreshReviveTime(const Variant& obj);
    void OnCloseBtnZevClick(const Variant& sender);
    void OnOptimizeBtnZevClick(const Variant& sender);
    void OnFormationDetailClick(const Ref<CountryWarFormation>& team);
    void OnFormationBtnClick(const Ref<CountryWarFormation>& team);
    void ChangeFormation(const Ref<CountryWarFormation>& team);
    void CheckFormation(const VariantList& values);

    /// Every name set or every name empty; a mix is refused with a toast.
    [[nodiscard]] static bool CompleteTeam(const List<Text>& names);

private:
    void SendFastRevive(const Ref<CountryWarFormation>& team);
};
} // namespace zev
