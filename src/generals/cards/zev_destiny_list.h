/*
 * Declares the list that shows ZevDestiny records as ZevDestinyItem rows; all it adds to ListOf is
 * the name of the row template.
 */
#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "generals/cards/zev_destiny_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"
#include "ui/popups/desc_prop.h"
#include "ui/ui_manager.h"

#include <array>
#include <cstdint>

namespace zev
{
struct ZevDestiny;

class ZevDestinyList final : public ListOf<Ref<ZevDestiny>, ZevDestinyItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_destiny"); }
};
} // namespace zev
