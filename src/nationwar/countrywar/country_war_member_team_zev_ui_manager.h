#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "nationwar/countrywar/country_war_member_team_list.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
struct CountryWarCity;
struct CountryWarPlayerFormationResp;
/// "ui_win_CountryWarMemberTeam": the defenders of a city, opened by the city detail with [city, reply]. Object 0
/// carries the list; labels 0 the city's name, 1 the number of teams. Its rows only inform.
class CountryWarMemberTeamZevUIManager : public UIManager
{
public:
    static constexpr const char* Group = "CountryWarMemberTeam";

    Handle<CountryWarMemberTeamList> m_MemberList;
    Text m_TeamItemTemplateName = Text("ui_item_CountryWarMemberTeam");
    Handle<GameObject> m_MemberListObj;
    Handle<ui::Label> m_CityTitle, m_TeamCount;
    Ref<CountryWarCity> m_CityInfo;
    Ref<CountryWarPlayerFormationResp> m_MemberTeamResp;
    int32_t m_MemberType = 0;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    virtual void InitOtherUIInfo();

    void BindValue();
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
