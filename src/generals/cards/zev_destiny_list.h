#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/lists/zev_list_base.h"
#include "ui/popups/desc_prop.h"
#include "ui/ui_manager.h"

#include <array>
#include <cstdint>

namespace zev
{
struct ZevDestiny;

class ZevDestinyList final : public ZevListBase<Ref<ZevDestiny>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_destiny"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
