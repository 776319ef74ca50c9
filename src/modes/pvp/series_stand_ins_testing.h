#pragma once

// Test-only: stand-ins for the automatic fight series' script windows (setup, matching, summary). Each keeps the
// parameters it was opened with, so that a test can play the script's part: set the series state and call the
// start action, or use the tip action. Registered under the windows' names by meleepvp_hosting_test.cpp.

#include "ui/ui_manager.h"

namespace zev::testing
{
template <int Kind> class SeriesStandIn final : public UIManager
{
public:
    Pars received;
    int opened = 0;

    void ZevDoInitShow(const Pars& pars, Action onFinished) override
    {
        received = pars;
        ++opened;
        if (onFinished)
            onFinished();
    }
};

using SeriesSetupStandIn = SeriesStandIn<0>;
using SeriesMatchingStandIn = SeriesStandIn<1>;
using SeriesSummaryStandIn = SeriesStandIn<2>;
using SeriesCrossSetupStandIn = SeriesStandIn<3>;
} // namespace zev::testing
