#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "nationwar/countrywar/country_war_update_base.h"
#include "ui/widgets_fwd.h"

#include <vector>

namespace zev
{
class CountryWarTeamFormationList;
struct CountryWarFastReviveResp;
struct CountryWarFormation;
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
