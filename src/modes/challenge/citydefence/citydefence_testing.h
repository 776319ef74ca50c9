#pragma once

// Test-only: the challenge windows' fixture with the city defence and ba-gua templates, their row templates and
// the battle screen's, passed through under their own names; the launcher, the drop guide and the ba-zhen-tu
// window stand in as recording windows.

#include "modes/challenge/challenge_testing.h"

#include <set>
#include <string>

namespace zev::testing
{
class CityDefenceTest : public ChallengeTest
{
protected:
    static constexpr const char* GuideStandIn = "ui_win_b";

    CityDefenceTest()
    {
        for (const char* name : {"ui_win_shoucheng", "ui_item_shoucheng", "ui_item_shouchengwujiang",
                                 "ui_win_shouchengbattle", "ui_win_shouchengbattleend", "ui_win_baguayinyang"})
            extraMapping += std::string(name) + ",Sources/Product/UI/CityDefence/" + name + ".prefab\r\n";
        extraMapping += "ui_item_exp,Sources/Product/UI/WuJiangDetail/ui_item_exp.prefab\r\n"
                        "ui_item_battlewujiang,Sources/Product/UI/Windows/ui_item_battlewujiang.prefab\r\n"
                        "ui_item_decreasebloodtext,Sources/Product/UI/Hud/ui_item_decreasebloodtext.prefab\r\n"
                        "ui_item_hudblood,Sources/Product/UI/Hud/ui_item_hudblood.prefab\r\n";
    }

    void SetUp() override
    {
        ChallengeTest::SetUp();
        auto previous = UIController::checkWindowHook;
        UIController::checkWindowHook = [this, previous](const Text& name)
        {
            static const std::set<std::string> own{"ui_win_shoucheng",       "ui_item_shoucheng",
                                                   "ui_item_shouchengwujiang", "ui_win_shouchengbattle",
                                                   "ui_win_shouchengbattleend", "ui_win_baguayinyang",
                                                   "ui_item_exp",            "ui_item_battlewujiang",
                                                   "ui_item_decreasebloodtext", "ui_item_hudblood"};
            if (own.contains(name.str()))
                return name;
            if (name == "ui_win_dropguide" || name == "ui_win_bazhentu")
            {
                requested.push_back(name.str());
                return Text(GuideStandIn);
            }
            return previous(name);
        };
    }

    /// Shows the window and runs a few frames: its opening waits for the reply the test gives.
    template <class T> T* Show(const char* name, const UIManager::Pars& pars = {})
    {
        controller->ShowWindow(Current(), Text(name), pars, false, nullptr);
        // Until its opening finishes the window is not yet the manager's child of that name.
        auto found = [this, name]() -> T*
        {
            if (T* w = dynamic_cast<T*>(controller->changeWindow.Get()))
                return w;
            return Window<T>(name);
        };
        (void)engine.RunUntil([&found] { return found() != nullptr; }, DefaultFrameBound);
        StepFrames(2);
        return found();
    }
};
} // namespace zev::testing
