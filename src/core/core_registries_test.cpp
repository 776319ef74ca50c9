/*
 * Checks the life of the static hook registries: filling, replacing, clearing, and being emptied
 * along with an Engine. The hooks are shared by the whole process, so whatever one test leaves in
 * them could reach the next.
 */
#include "core/core_delegate.h"
#include "core/global_delegate.h"
#include "core/main_city_hooks.h"
#include "core/wise_skill_hooks.h"
#include "engine/engine.h"
#include "engine/ui/ui_self_tween.h"

#include <gtest/gtest.h>

namespace zev
{
TEST(CoreRegistriesTest, AHookHoldsNothingUntilFilledAndFillingAgainReplacesIt)
{
    // Drops anything an earlier test may have left, so the first expectation does not depend on
    // test order.
    WiseSkillHooks::Clear();
    EXPECT_FALSE(WiseSkillHooks::getWiseSkillType);
    WiseSkillHooks::getWiseSkillType = [](int32_t skillId) { return skillId + 1; };
    WiseSkillHooks::getWiseSkillType = [](int32_t skillId) { return skillId + 2; };
    // The second function answers 5 + 2; the replaced one would have given 6.
    EXPECT_EQ(WiseSkillHooks::getWiseSkillType(5), 7);
    WiseSkillHooks::Clear();
    EXPECT_FALSE(WiseSkillHooks::getWiseSkillType);
}

TEST(CoreRegistriesTest, ClearEmptiesTheBattleRegistriesToo)
{
    GlobalDelegate::getPixelScale = [] { return 2.0f; };
    CoreDelegate::playSceneSoldierAni = [](Handle<GameObject>, const List<Ref<SceneSoldierAniRec>>&) {};
    GlobalDelegate::Clear();
    CoreDelegate::Clear();
    EXPECT_FALSE(GlobalDelegate::getPixelScale);
    EXPECT_FALSE(CoreDelegate::playSceneSoldierAni);
}

TEST(CoreRegistriesTest, ASecondEngineSeesNoneOfTheHooksFilledUnderTheFirst)
{
    auto fill = []
    {
        WiseSkillHooks::getWiseSkillType = [](int32_t skillId) { return skillId; };
        MainCityHooks::setShowShadow = [] {};
        GlobalDelegate::getPixelScale = [] { return 2.0f; };
        CoreDelegate::playSceneSoldierAni = [](Handle<GameObject>, const List<Ref<SceneSoldierAniRec>>&) {};
        ui::UISelfTween::screenMetrics = [] { return ui::UISelfTween::ScreenMetrics{}; };
    };
    auto noneFilled = []
    {
        return !WiseSkillHooks::getWiseSkillType && !MainCityHooks::setShowShadow && !GlobalDelegate::getPixelScale &&
               !CoreDelegate::playSceneSoldierAni && !ui::UISelfTween::screenMetrics;
    };
    {
        // Must exist before fill runs, since hooks are tied to the Engine they were filled under.
        Engine first;
        fill();
    }
    // Checked before the second Engine exists, so the emptying is due to the first one's end and
    // not to the other's start.
    EXPECT_TRUE(noneFilled());
    Engine second;
    EXPECT_TRUE(noneFilled());
}
} // namespace zev
