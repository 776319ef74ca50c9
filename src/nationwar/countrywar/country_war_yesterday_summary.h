#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "nationwar/countrywar/country_war_summary.h"

namespace zev
{
/// Yesterday's personal report with the choice not to show it again that day. Objects 1 the list of cities lost,
/// 2 the check mark; label 5 the alliance text; click 1 the choice's toggle. The choice is stored only when the
/// panel is folded with the mark ticked.
class CountryWarYesterdaySummary final : public CountryWarSummary
{
public:
    Handle<GameObject> m_ShowChooseObj;
    Handle<ui::Label> m_AlliedCountryDesc;
    Handle<OnClickWrapper> m_NoShowClick;
    Handle<CountryWarOccupyCityList> m_LostCityList;

    [[nodiscard]] bool NotShowYesterdaySummary() const { return notShowValue; }
    void SetNotShowYesterdaySummary(bool value) { notShowValue = value; }

    void Awake() override;
    void BindValue(const Ref<CountryWarReport>& val) override;
    void OnStretchClick(const Variant& sender) override;
    void OnNoShowClick(const Variant& sender);

private:
    bool notShowValue = false;
};
} // namespace zev
