#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct CountryWarWorldEvent;

/// The map's world events, one row per event of the init reply.
class CountryWarWorldEventList final : public ZevListBase<Ref<CountryWarWorldEvent>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_CountryWarWorldEvent"); }
    Component& EnsureItem(GameObject& row) override;
    void ShowTime();
};
} // namespace zev
