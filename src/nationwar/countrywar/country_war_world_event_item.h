#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
class CountryWarEventItem;
struct CountryWarWorldEvent;

/// A row of the world event list: the event card on container object 0, whose click is the row's detail click.
class CountryWarWorldEventItem final : public ZevListItemBase<Ref<CountryWarWorldEvent>>
{
public:
    Handle<CountryWarEventItem> m_EventItem;

    void Awake() override;
    void ZevDoBindValue(const Ref<CountryWarWorldEvent>& event) override;
    /// The card shows the time the map's clock has just counted down in the bound event.
    void ShowTime();
};
} // namespace zev
