/*
 * Declares the row of the situation log list, a list item bound to one log entry and drawn in one
 * label.
 */
#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct CountryWarLog;
class CountryWarSituationLogItem final : public ZevListItemBase<Ref<CountryWarLog>>
{
public:
    Handle<ui::Label> m_LogInfoDesc;

    void Awake() override;
    void ZevDoBindValue(const Ref<CountryWarLog>& val) override;
};
} // namespace zev
