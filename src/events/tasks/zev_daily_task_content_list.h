/*
 * Lists daily tasks by pairing each ZevTaskContent with a ZevDailyTaskContentProp row made from
 * the template named here; ListOf supplies the rest.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "events/tasks/zev_daily_task_content_prop.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct ZevTaskContent;

class ZevDailyTaskContentList final : public ListOf<Ref<ZevTaskContent>, ZevDailyTaskContentProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_win_dailyTask_content"); }
};
} // namespace zev
