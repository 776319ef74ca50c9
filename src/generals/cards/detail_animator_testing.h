#pragma once

// Test-only: a general's model that records what the idle and show routines ask of it, and the draws those
// routines take, for the detail, summon and limited-general tests.

#include "core/anim/time_source.h"
#include "core/list.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/cards/wujiang_detail_ani.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace zev::testing
{
/// Records the model's animation calls; a play-once ends when the test calls pendingFinish.
class RecordingModel final : public DetailAnimator
{
public:
    bool shown = true;
    bool playing = false; ///< the current clip is in its first pass
    std::vector<std::string> calls;
    std::function<void()> pendingFinish;

    [[nodiscard]] bool Shown() const override { return shown; }
    void Bind(int32_t id, const Text& name) override
    {
        calls.push_back("bind" + std::to_string(id) + ":" + name.str());
    }
    void Play(int32_t id, bool randomStart, bool fade) override
    {
        calls.push_back("play" + std::to_string(id) + (randomStart ? "r" : "") + (fade ? "f" : ""));
    }
    void PlayOnce(int32_t id, std::function<void()> onFinish) override
    {
        calls.push_back("once" + std::to_string(id));
        pendingFinish = std::move(onFinish);
    }
    [[nodiscard]] bool FirstPass() const override { return playing; }
    /// The calls but the binds, in order.
    [[nodiscard]] std::vector<std::string> Plays() const
    {
        std::vector<std::string> plays;
        for (const auto& call : calls)
            if (call.rfind("bind", 0) != 0)
                plays.push_back(call);
        return plays;
    }
};

/// Answers the listed draws in order (each above the range's minimum), then `whenEmpty` above it.
class ListedRandom final : public GeneralRandom
{
public:
    std::deque<int32_t> draws;
    int32_t whenEmpty = 1;

    int32_t Range(int32_t min, int32_t) override
    {
        const int32_t d = draws.empty() ? whenEmpty : draws.front();
        if (!draws.empty())
            draws.pop_front();
        return min + d;
    }
    float Range(float min, float) override { return min; }
};

/// The behaviour the model routines run on.
class RoutineHost final : public Behaviour
{
};

/// An engine with the routines' host object; the draws and tables are put back after each test.
class ModelRoutineTest : public ::testing::Test
{
protected:
    explicit ModelRoutineTest(const char* hostName)
        : host(engine.CreateObject(hostName).AddComponent<RoutineHost>())
    {
    }
    void TearDown() override
    {
        SetGeneralRandom(nullptr);
        DropTables();
    }
    /// Steps frames; a pending play-once finishes at the end of the frame it was asked in.
    void Frames(RecordingModel& model, int32_t n)
    {
        for (int32_t i = 0; i < n; ++i)
        {
            engine.Step(Engine::DefaultStep);
            if (model.pendingFinish)
                std::exchange(model.pendingFinish, nullptr)();
        }
    }
    /// The action names "act0" to "act<n-1>".
    static List<Text> Names(int32_t n)
    {
        List<Text> names = List<Text>::New();
        for (int32_t i = 0; i < n; ++i)
            names.Add(Text("act" + std::to_string(i)));
        return names;
    }

    Engine engine;
    RoutineHost& host;
};
} // namespace zev::testing
