/*
 * Fills one legion's row in the join window. Awake stores the widgets by position, among them the
 * check mark, which ZevDoBindValue does not touch; binding writes the legion's data and its
 * applied marker.
 */
#include "legion/zev_legion_item.h"

#include "engine/type_registry.h"
#include "legion/legion_common.h"
#include "protocol/messages/legion.h"

#include <string>

namespace zev
{
using legion::ClickAt;
using legion::LabelAt;
using legion::ObjectAt;
using legion::SetPlayerText;

void ZevLegionItem::Awake()
{
    const GameObject& root = gameObject();
    idLabel = LabelAt(root, 0);
    nameLabel = LabelAt(root, 1);
    levelLabel = LabelAt(root, 2);
    memberLabel = LabelAt(root, 3);
    chiefLabel = LabelAt(root, 4);
    onDetailZevClick = ClickAt(root, 0);
    appliedObj = ObjectAt(root, 0);
    checkObj = ObjectAt(root, 1);
}

void ZevLegionItem::ZevDoBindValue(const Ref<ZevLegion>& val)
{
    if (!val)
        return;
    SetText(idLabel, std::to_string(val->id));
    SetPlayerText(nameLabel, val->name.str());
    SetText(levelLabel, std::to_string(val->level));
    // Two colour runs, each closed by "[-]": 12 members of 30 give "[FFE17F]12[-][E5D4C7]/30[-]",
    // so the count stands out from the limit.
    SetText(memberLabel,
            "[FFE17F]" + std::to_string(val->member) + "[-][E5D4C7]/" + std::to_string(val->maxMember) + "[-]");
    SetPlayerText(chiefLabel, val->cheifName.str());
    SetActive(appliedObj, val->isApplied);
}

ZEV_REGISTER_TYPE(ZevLegionItem);
} // namespace zev
