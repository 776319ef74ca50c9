#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct CountryWarLog;
namespace ui
{
class Label;
} // namespace ui

class CountryWarSituationLogItem final : public ZevListItemBase<Ref<CountryWarLog>>
{
public:
    Handle<ui::Label> m_LogInfoDesc;

    void Awake() override;
    void ZevDoBindValue(const Ref<CountryWarLog>& val) override;
};
} // namespace zev
