/*
 * Checks that hooks can be refilled, and that both Clear and the end of an Engine empty them. The
 * hooks are static and shared by the whole process, so each test leaves those it filled empty
 * again.
 */
#include "core/core_delegate.h"
#include "core/global_delegate.h"
#include "core/sys_delegate.h"
#include "engine/engine.h"
#include "engine/ui/ui_self_tween.h"

#include <gtest/gtest.h>

namespace zev
{
TEST(SysDelegateTest, AHookHoldsNothingUntilFilledAndFillingAgainReplacesIt)
{
    // Starts from a known state, since a callback left by earlier code would fail the next check.
    SysDelegate::Clear();
    EXPECT_FALSE(SysDelegate::getLocalStr);
    SysDelegate::getLocalStr = [](const Text& key) { return Text("a:" + key.str()); };
    SysDelegate::getLocalStr = [](const Text& key) { return Text("b:" + key.str()); };
    EXPECT_EQ(SysDelegate::getLocalStr("sure"), "b:sure");
    SysDelegate::Clear();
    EXPECT_FALSE(SysDelegate::getLocalStr);
}

TEST(SysDelegateTest, ClearEmptiesTheBattleRegistriesToo)
{
    GlobalDelegate::getPixelScale = [] { return 2.0f; };
    CoreDelegate::playSceneSoldierAni = [](Handle<GameObject>, const List<Ref<SceneSoldierAniRec>>&) {};
    GlobalDelegate::Clear();
    CoreDelegate::Clear();
    EXPECT_FALSE(GlobalDelegate::getPixelScale);
    EXPECT_FALSE(CoreDelegate::playSceneSoldierAni);
}

TEST(SysDelegateTest, ASecondEngineSeesNoneOfTheHooksFilledUnderTheFirst)
{
    auto fill = []
    {
        SysDelegate::getLocalStr = [](const Text& key) { return key; };
        SysDelegate::HitHttpTag = [] {};
        GlobalDelegate::getPixelScale = [] { return 2.0f; };
        CoreDelegate::playSceneSoldierAni = [](Handle<GameObject>, const List<Ref<SceneSoldierAniRec>>&) {};
        ui::UISelfTween::screenMetrics = [] { return ui::UISelfTween::ScreenMetrics{}; };
    };
    auto noneFilled = []
    {
        // Samples four registries, so one that missed its engine-bound reset would show here.
        return !SysDelegate::getLocalStr && !SysDelegate::HitHttpTag && !GlobalDelegate::getPixelScale &&
               !CoreDelegate::playSceneSoldierAni && !ui::UISelfTween::screenMetrics;
    };
    {
        Engine first;
        fill();
    }
    // Asked before the second Engine exists, this shows that the end of the first emptied the
    // hooks; the repeat below shows that a new Engine does not bring them back.
    EXPECT_TRUE(noneFilled());
    Engine second;
    EXPECT_TRUE(noneFilled());
}
} // namespace zev
