/*
 * Declares a window that holds a team list and a count label, with the list attachment left open
 * to subclasses.
 */
#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "nationwar/countrywar/country_war_member_team_list.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

namespace zev
{
/// An older, smaller member window that nothing opens.
class CountryWarMemberTeamBaseUIManager : public UIManager
{
public:
    Handle<CountryWarMemberTeamList> m_MemberList;
    // Preloaded by ZevDoInitShow; it is the same name that CountryWarMemberTeamList::TemplateName
    // returns, so change both together.
    Text m_TeamItemTemplateName = Text("ui_item_CountryWarMemberTeam");
    Handle<GameObject> m_MemberListObj;
    Handle<ui::Label> m_TeamCount;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    virtual void AddMemberListComponent();
    void BindValue() {}
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
