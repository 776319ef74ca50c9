#pragma once

// Test-only: the challenge windows' fixture with the city defence and ba-gua templates, their row templates and
// the battle screen's, passed through under their own names; the launcher, the drop guide and the ba-zhen-tu
// window stand in as recording windows.

#include "modes/challenge/challenge_testing.h"

#include <set>
#include <string>
#include <vector>

namespace zev::testing
{
/// The city defence templates passed through beside the challenge part's: built before it starts, Start after it.
struct CityDefencePart
{
    static constexpr const char* GuideStandIn = "ui_win_b";

    explicit CityDefencePart(ChallengePart& c) : challenge(c)
    {
        for (const char* name : {"ui_win_shoucheng", "ui_item_shoucheng", "ui_item_shouchengwujiang",
                                 "ui_win_shouchengbattle", "ui_win_shouchengbattleend", "ui_win_baguayinyang"})
            challenge.extraMapping += std::string(name) + ",Sources/Product/UI/CityDefence/" + name + ".prefab\r\n";
        challenge.extraMapping +=
            "tex_fx_ui_dljm1,Sources/Product/UI/CityDefence/tex_fx_ui_dljm1.png\r\n"
            "ui_item_exp,Sources/Product/UI/WuJiangDetail/ui_item_exp.prefab\r\n"
            "ui_item_battlewujiang,Sources/Product/UI/Windows/ui_item_battlewujiang.prefab\r\n"
            "ui_item_decreasebloodtext,Sources/Product/UI/Hud/ui_item_decreasebloodtext.prefab\r\n"
            "ui_item_hudblood,Sources/Product/UI/Hud/ui_item_hudblood.prefab\r\n";
    }

    void Start()
    {
        auto previous = UIController::checkWindowHook;
        UIController::checkWindowHook = [this, previous](const Text& name)
        {
            static const std::set<std::string> own{"ui_win_shoucheng",
                                                   "ui_item_shoucheng",
                                                   "ui_item_shouchengwujiang",
                                                   "ui_win_shouchengbattle",
                                                   "ui_win_shouchengbattleend",
                                                   "ui_win_baguayinyang",
                                                   "ui_item_exp",
                                                   "ui_item_battlewujiang",
                                                   "ui_item_decreasebloodtext",
                                                   "ui_item_hudblood"};
            if (own.contains(name.str()))
                return name;
            if (name == "ui_win_dropguide" || name == "ui_win_bazhentu")
            {
                challenge.requested.push_back(name.str());
                return Text(GuideStandIn);
            }
            return previous(name);
        };
    }

    /// Shows the window and runs a few frames: its opening waits for the reply the test gives.
    template <class T> T* Show(const char* name, const UIManager::Pars& pars = {})
    {
        WindowsPart& windows = challenge.windows;
        windows.controller->ShowWindow(windows.Current(), Text(name), pars, false, nullptr);
        // Until its opening finishes the window is not yet the manager's child of that name.
        auto found = [&windows, name]() -> T*
        {
            if (T* w = dynamic_cast<T*>(windows.controller->changeWindow.Get()))
                return w;
            return windows.Window<T>(name);
        };
        (void)windows.engine.RunUntil([&found] { return found() != nullptr; }, DefaultFrameBound);
        windows.engine.RunFrames(2);
        return found();
    }

    ChallengePart& challenge;
};

/// The challenge and city defence parts on the city fixture, under the names the city defence tests use.
class CityDefenceTest : public CityTest
{
protected:
    static constexpr const char* LauncherStandIn = ChallengePart::LauncherStandIn;
    static constexpr const char* GuideStandIn = CityDefencePart::GuideStandIn;

    void SetUp() override
    {
        CityTest::SetUp();
        challenge.Start();
        RecordBuyCountAlerts();
        cityDefence.Start();
    }
    void TearDown() override
    {
        challenge.Stop();
        CityTest::TearDown();
    }

    ZevBattleLoading& Cover() { return challenge.Cover(); }
    template <class T> T* Show(const char* name, const UIManager::Pars& pars = {})
    {
        return cityDefence.Show<T>(name, pars);
    }

    ChallengePart challenge{windows, api, requested};
    CityDefencePart cityDefence{challenge};
};
} // namespace zev::testing
