#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <string>

namespace zev
{
/// A general's identifier and the text shown for it.
struct WuJiangName
{
    Text name;
    Text title;
};

class ZevWuJiangNameItem final : public ZevListItemBase<WuJiangName>
{
public:
    Handle<ui::Label> title;
    void Awake() override;
    void ZevDoBindValue(const WuJiangName& val) override;
};
} // namespace zev
