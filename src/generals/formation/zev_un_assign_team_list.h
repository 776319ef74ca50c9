/*
 * Ties legion-war teams to their row component and row template; the list behaviour itself comes
 * from ListOf.
 */
#pragma once

#include "generals/formation/formation_widgets.h"
#include "generals/formation/zev_formation_ex.h"
#include "generals/formation/zev_un_assignteam_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
class ZevUnAssignTeamList final : public ListOf<Ref<ZevUnAssignTeamFormation>, ZevUnAssignteamItem>
{
public:
    // Must match the name of the row template exactly, including its capitals.
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_wujiangTeamDetail"); }
};
} // namespace zev
