/*
 * Fills one row of the legion log, which serves as either a day header or a log line; each bind
 * switches both blocks, so a row can change from one kind to the other.
 */
#include "legion/zev_legion_log_item.h"

#include "engine/type_registry.h"
#include "legion/legion_common.h"
#include "protocol/messages/legion.h"

namespace zev
{
using legion::LabelAt;
using legion::ObjectAt;

void ZevLegionLogItem::Awake()
{
    const GameObject& root = gameObject();
    dayObj = ObjectAt(root, 0);
    logObj = ObjectAt(root, 1);
    dayLabel = LabelAt(root, 0);
    timeLabel = LabelAt(root, 1);
    logLabel = LabelAt(root, 2);
}

void ZevLegionLogItem::ZevDoBindValue(const Ref<ZevLegionLogVal>& val)
{
    if (!val)
        return;
    // The date field holds the header's day or the line's time, depending on this.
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

ZEV_REGISTER_TYPE(ZevLegionLogItem);
} // namespace zev
