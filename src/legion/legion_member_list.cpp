/*
 * Wires the packet button of the member rows and maps a click back to its record, searching from
 * the sender through its parents for the row item.
 */
#include "legion/legion_member_list.h"

#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "protocol/messages/legion.h"
#include "ui/ui_event.h"

namespace zev
{
void LegionMemberList::PrepareCell(const Ref<ZevLegionMember>& /*val*/, ZevLegionMemberItem& item)
{
    // Assigned rather than added, so preparing a row again leaves one handler.
    if (OnClickWrapper* packet = item.onPacketZevClick.Get())
        packet->onClick = Weak(*this, &LegionMemberList::OnPacketZevClickEvent);
}

void LegionMemberList::OnPacketZevClickEvent(const Handle<GameObject>& sender)
{
    if (auto* item = LocalUtils::Utils::FindInParents<ZevLegionMemberItem>(sender))
        DoOnPacketZevClick(*item);
}

void LegionMemberList::DoOnPacketZevClick(ZevLegionMemberItem& item)
{
    if (onPacketEvent)
        onPacketEvent(item.ZevValue());
}

ZEV_REGISTER_TYPE(LegionMemberList);
} // namespace zev
