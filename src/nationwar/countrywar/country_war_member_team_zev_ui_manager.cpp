/*
 * Shows the teams that defend a city. ZevInitOther finds the widgets and lets the virtual
 * InitOtherUIInfo attach the list; ZevDoInitShow stores city and reply, preloads the row template
 * and then calls BindValue. The shade behind the window and the close button end in the same
 * handler. m_MemberTeamResp is not null once ZevDoInitShow has stored it, and BindValue relies on
 * that.
 */
#include "nationwar/countrywar/country_war_member_team_zev_ui_manager.h"

#include "city/kit/window_kit.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "nationwar/countrywar/country_war_city_table.h"
#include "nationwar/countrywar/member_team_common.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/nation_war_map.h"

#include <string>

namespace zev
{
using namespace situation;
using memberteam::BindShadeTo;
using memberteam::CacheThen;
using memberteam::Param;

void CountryWarMemberTeamZevUIManager::ZevInitOther()
{
    ShowShadow = true;
    const GameObject& root = gameObject();
    m_MemberListObj = ObjectAt(root, 0);
    m_CityTitle = LabelAt(root, 0);
    m_TeamCount = LabelAt(root, 1);
    // Comes last: the list is attached to m_MemberListObj, and subclasses may override the step.
    InitOtherUIInfo();
}

void CountryWarMemberTeamZevUIManager::InitOtherUIInfo()
{
    m_MemberList = Ensure<CountryWarMemberTeamList>(m_MemberListObj);
}

void CountryWarMemberTeamZevUIManager::ZevDoAfterEnable()
{
    BindShadeTo(*this, [](UIManager& w, const Variant& sender)
                { static_cast<CountryWarMemberTeamZevUIManager&>(w).OnCloseBtnZevClick(sender); });
}

void CountryWarMemberTeamZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    m_CityInfo = Param<CountryWarCity>(pars, 0);
    m_MemberTeamResp = Param<CountryWarPlayerFormationResp>(pars, 1);
    if (!m_MemberTeamResp)
        m_MemberTeamResp = MakeRef<CountryWarPlayerFormationResp>();
    // WhileAliveOr picks one of the two callbacks: fill and report while the window exists, report
    // alone once it is gone. Only the first touches this, and onFinished is copied because both
    // need it.
    CacheThen(ZevgroupName().str(), m_TeamItemTemplateName,
              WhileAliveOr(
                  *this,
                  [this, onFinished]
                  {
                      BindValue();
                      if (onFinished)
                          onFinished();
                  },
                  [onFinished]
                  {
                      if (onFinished)
                          onFinished();
                  }));
}

void CountryWarMemberTeamZevUIManager::BindValue()
{
    SetText(m_CityTitle, m_CityInfo ? CountryWarCityTableHelper::CityName(m_CityInfo->cityId) : Text(""));
    // Type 0 selects the key countryWar_memberTeamCount0; the number comes from formationCount,
    // not from the rows.
    SetText(m_TeamCount, kit::LocFormat("countryWar_memberTeamCount" + std::to_string(m_MemberType),
                                        {FormatArg(m_MemberTeamResp->formationCount)}));
    if (CountryWarMemberTeamList* list = m_MemberList.Get())
    {
        // A null list is replaced by an empty one.
        list->UpdateList(m_MemberTeamResp->formations ? m_MemberTeamResp->formations
                                                      : List<Ref<CountryWarPlayerFormation>>::New(),
                         0, false);
        list->Reposition();
    }
}

void CountryWarMemberTeamZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(CountryWarMemberTeamZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &CountryWarMemberTeamZevUIManager::OnCloseBtnZevClick);
} // namespace zev
