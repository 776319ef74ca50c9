/*
 * Fills the rows of three legion lists: log lines, applications and legions to join. A list calls
 * EnsureItem to get the item component of a row object, Awake collects the row's widgets by their
 * position in the template, and ZevDoBindValue writes one record into them. The positions must
 * match the templates, because nothing here looks a widget up by name.
 */
#include "legion/legion_rows.h"

#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "legion/legion_common.h"
#include "protocol/messages/legion.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"

#include <string>

namespace zev
{
using legion::ClickAt;
using legion::LabelAt;
using legion::ObjectAt;
using legion::SetActive;
using legion::SetPlayerText;
using legion::SetText;

void ZevLegionLogItem::Awake()
{
    // Objects and labels are numbered separately, so object 0 and label 0 are two different
    // entries.
    const GameObject& root = gameObject();
    dayObj = ObjectAt(root, 0);
    logObj = ObjectAt(root, 1);
    dayLabel = LabelAt(root, 0);
    timeLabel = LabelAt(root, 1);
    logLabel = LabelAt(root, 2);
}

void ZevLegionLogItem::ZevDoBindValue(const Ref<ZevLegionLogVal>& val)
{
    // A null record leaves the row as it was.
    if (!val)
        return;
    // A record without content stands for a day and shows its date in the header; otherwise the
    // same date field goes to timeLabel. Both halves are switched on each bind, so a row can
    // change from one kind to the other.
    const bool header = val->content.IsNullOrEmpty();
    SetActive(dayObj, header);
    SetActive(logObj, !header);
    if (header)
    {
        SetText(dayLabel, val->date.str());
        return;
    }
    SetText(timeLabel, val->date.str());
    SetText(logLabel, val->content.str());
}

Component& ZevLegionLogList::EnsureItem(GameObject& row)
{
    // Looks for an existing item first, so a row that is used again does not end up with two.
    if (auto* item = row.GetComponent<ZevLegionLogItem>())
        return *item;
    return row.AddComponent<ZevLegionLogItem>();
}

void ZevLegionApplyItem::Awake()
{
    const GameObject& root = gameObject();
    head = legion::SpriteAt(root, 0);
    nickName = LabelAt(root, 0);
    level = LabelAt(root, 1);
    onDetailZevClick = ClickAt(root, 0);
    onBtnZevClick = ClickAt(root, 1);
}

void ZevLegionApplyItem::ZevDoBindValue(const Ref<ZevApplyRecord>& val)
{
    if (!val)
        return;
    // Without a texture name the head sprite is left untouched.
    if (!val->headTexture.IsNullOrEmpty())
        ZevAtlasHelper::ZevBindDropSprite(head.Get(), val->headTexture, false);
    SetPlayerText(nickName, val->nickName.str());
    SetText(level, ZevStarHelper::ZevLevelFormat(val->level).str());
}

Component& ZevLegionApplyList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevLegionApplyItem>())
        return *item;
    return row.AddComponent<ZevLegionApplyItem>();
}

void ZevLegionItem::Awake()
{
    const GameObject& root = gameObject();
    idLabel = LabelAt(root, 0);
    nameLabel = LabelAt(root, 1);
    levelLabel = LabelAt(root, 2);
    memberLabel = LabelAt(root, 3);
    chiefLabel = LabelAt(root, 4);
    onDetailZevClick = ClickAt(root, 0);
    // checkObj and the click handler are inherited from the checked item base; only appliedObj is
    // this class's own.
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
    // The bracketed codes colour the two parts separately and [-] ends each colour. 12 of 30
    // members gives "[FFE17F]12[-][E5D4C7]/30[-]".
    SetText(memberLabel,
            "[FFE17F]" + std::to_string(val->member) + "[-][E5D4C7]/" + std::to_string(val->maxMember) + "[-]");
    SetPlayerText(chiefLabel, val->cheifName.str());
    SetActive(appliedObj, val->isApplied);
}

Component& ZevLegionList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<ZevLegionItem>())
        return *item;
    return row.AddComponent<ZevLegionItem>();
}

ZEV_REGISTER_TYPE(ZevLegionLogItem);
ZEV_REGISTER_TYPE(ZevLegionLogList);
ZEV_REGISTER_TYPE(ZevLegionApplyItem);
ZEV_REGISTER_TYPE(ZevLegionApplyList);
ZEV_REGISTER_TYPE(ZevLegionItem);
ZEV_REGISTER_TYPE(ZevLegionList);
} // namespace zev
