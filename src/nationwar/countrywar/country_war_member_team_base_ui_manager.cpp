/*
 * Runs a small member window: ZevInitOther finds the list object and count label in the template
 * and attaches the list, then ZevDoInitShow preloads the row template before reporting that the
 * window is ready.
 */
#include "nationwar/countrywar/country_war_member_team_base_ui_manager.h"

#include "engine/game_object.h"
#include "nationwar/countrywar/member_team_common.h"
#include "nationwar/countrywar/situation_widgets.h"

namespace zev
{
using namespace situation;
using memberteam::CacheThen;

void CountryWarMemberTeamBaseUIManager::ZevInitOther()
{
    const GameObject& root = gameObject();
    m_MemberListObj = ObjectAt(root, 0);
    m_TeamCount = LabelAt(root, 0);
    // Needs m_MemberListObj, so it comes after the lookup above.
    AddMemberListComponent();
}

void CountryWarMemberTeamBaseUIManager::AddMemberListComponent()
{
    m_MemberList = Ensure<CountryWarMemberTeamList>(m_MemberListObj);
}

void CountryWarMemberTeamBaseUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    CacheThen(ZevgroupName().str(), m_TeamItemTemplateName, std::move(onFinished));
}

void CountryWarMemberTeamBaseUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}
} // namespace zev
