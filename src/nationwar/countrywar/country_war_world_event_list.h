#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "nationwar/countrywar/country_war_world_event_item.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct CountryWarWorldEvent;

/// The map's world events, one row per event of the init reply.
class CountryWarWorldEventList final : public ListOf<Ref<CountryWarWorldEvent>, CountryWarWorldEventItem>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_CountryWarWorldEvent"); }
    void ShowTime();
};
} // namespace zev
