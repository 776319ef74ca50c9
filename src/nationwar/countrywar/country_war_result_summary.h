#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "nationwar/countrywar/country_war_summary.h"

namespace zev
{
/// The final result of a finished war. Labels 5 the outcome title, 6 the cities-taken text.
class CountryWarResultSummary final : public CountryWarSummary
{
public:
    Handle<ui::Label> m_ResultTitle, m_OccupiedCityDesc;

    void Awake() override;
    void BindValue(const Ref<CountryWarReport>& val) override;
};
} // namespace zev
