#pragma once

// Test-only: stand-ins for the automatic fight series' script windows (setup, matching, summary). Each keeps the
// parameters it was opened with, so that a test can play the script's part: set the series state and call the
// start action, or use the tip action. Registered under the windows' names by meleepvp_hosting_test.cpp. Also the
// series' driver that the cross-server and melee series tests add to their fixtures.

#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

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

/// A window fixture (with `engine`, `facade` and `controller`) with a series on the virtual clock: the state the
/// setup window leaves, frames of a tenth of a second, and each countdown step with the time it came at.
template <class Fixture> class SeriesTestOf : public Fixture
{
protected:
    /// Records the countdown's steps from now on; called in SetUp once the fixture's parts are up.
    void FollowCountdown()
    {
        if (auto* bus = MsgCenter::instance())
            bus->Subscribe(MsgDef::Notify_HostShowCountdown,
                           MsgAction::FromFunction(
                               [this](const Variant& info)
                               {
                                   const VariantList& list = info.AsList();
                                   countdown.emplace_back(list.empty() ? -1 : list[0].AsInt(-1), elapsed);
                               }));
    }

    /// A series as the setup window leaves it.
    void Run(int32_t fights, int32_t refreshes, bool oppCondition, int32_t started = 0)
    {
        testing::StartHosting(*this->facade, fights, started, refreshes, oppCondition);
    }

    /// The script's part once the setup window shows with `pars`: the series' state, back to the main window, then
    /// the setup's start action (its parameter 0).
    void PlaySetupScript(const UIManager::Pars& pars, int32_t fights, int32_t refreshes, bool oppCondition)
    {
        const auto start = pars[0].template AsShared<UIManager::Action>();
        ASSERT_TRUE(start && *start);
        Run(fights, refreshes, oppCondition);
        this->controller->ReturnBack(this->Current(), nullptr);
        this->Settle();
        (*start)();
    }

    /// Frames of a tenth of a second until `done`, at most `seconds` of virtual time.
    bool Advance(const std::function<bool()>& done, float seconds = 20)
    {
        for (float spent = 0; spent < seconds; spent += 0.1f)
        {
            if (done())
                return true;
            this->engine.Step(0.1f);
            elapsed += 0.1f;
        }
        return done();
    }

    /// The countdown went 3, 2, 1, 0 a second apart, and the fight started (at `started`) a second after 0.
    void ExpectCountdownBefore(float started) const
    {
        ASSERT_EQ(countdown.size(), 4u);
        for (size_t i = 0; i < 4; ++i)
        {
            EXPECT_EQ(countdown[i].first, 3 - static_cast<int32_t>(i));
            if (i > 0)
            {
                EXPECT_NEAR(countdown[i].second - countdown[i - 1].second, 1.0f, 0.15f);
            }
        }
        EXPECT_NEAR(started - countdown[3].second, 1.0f, 0.15f);
    }

    [[nodiscard]] std::string CurrentName() const
    {
        return this->controller->uiManager ? this->controller->uiManager->gameObject().name : "";
    }

    std::vector<std::pair<int32_t, float>> countdown;
    float elapsed = 0;
};
} // namespace zev::testing
