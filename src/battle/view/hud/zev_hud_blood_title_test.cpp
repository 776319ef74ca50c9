/*
 * Drives a life bar through the title manager with simulated engine steps and checks its fill,
 * sprite and visibility. Bind creates a unit and its title, Hit sends one damage value to that
 * unit, and Wait lets the hiding delay run. Bind has to come first, because it sets the unit and
 * holder that the other steps use.
 */
#include "battle/view/hud/hud_testing.h"
#include "battle/view/hud/zev_hud_blood_title.h"
#include "engine/game_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "ui/hud/hud_title.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
// The list is built fresh for each call; its order is a contract with the title: total life, camp
// and current life to create it, then only the damage to update it.
ZevHudTitleBase::Pars Values(std::vector<Variant> values)
{
    ZevHudTitleBase::Pars pars = ZevHudTitleBase::Pars::New();
    for (Variant& v : values)
        pars.Add(std::move(v));
    return pars;
}

class BloodTitleTest : public testing::BattleHudTest
{
protected:
    ZevHudBloodTitle* Bind(int64_t total, CampType camp, int64_t current)
    {
        unit = &Standing(camp, current, 1, "guanyu");
        holder = titles->CreateHudTitle(mainCamera, &unit->gameObject(), "ui_item_hudblood",
                                        Values({Variant(total), Variant(static_cast<int32_t>(camp)), Variant(current)}),
                                        2, "ZevHudBloodTitle");
        return holder ? dynamic_cast<ZevHudBloodTitle*>(holder->title.Get()) : nullptr;
    }
    void Hit(int32_t damage) { titles->UpdateValue(&unit->gameObject(), Values({Variant(damage)})); }
    void Wait(float seconds)
    {
        // The 1e-4 margin absorbs rounding in seconds, and a part step counts as a whole one: 0.5
        // s gives 32 steps, 0.1 s gives 7, about 0.109 s.
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 64)
            engine.Step(1.0f / 64);
    }

    Soldier* unit = nullptr;
    HudTitle* holder = nullptr;
};
} // namespace

TEST_F(BloodTitleTest, ShowsOnEachHitAndHidesEightTenthsOfASecondAfterTheLast)
{
    ZevHudBloodTitle* title = Bind(1000, CampType::Black, 600);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(title->blood.Get(), nullptr);
    EXPECT_FLOAT_EQ(title->blood->value(), 0.6f);
    EXPECT_EQ(title->bloodSprite->spriteName, "ui_zd_jindutiao02");
    EXPECT_FALSE(holder->gameObject().activeSelf());

    Hit(100);
    EXPECT_TRUE(holder->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(title->blood->value(), 0.5f);
    Wait(0.5f);
    Hit(100);
    Wait(0.5f);
    EXPECT_TRUE(holder->gameObject().activeSelf()); // 1 s since the first hit, 0.5 s since the last
    EXPECT_FLOAT_EQ(title->blood->value(), 0.4f);
    Wait(0.25f);
    // 0.75 s after the last hit the bar still stands; the next wait takes it to about 0.86 s.
    EXPECT_TRUE(holder->gameObject().activeSelf());
    Wait(0.1f);
    EXPECT_FALSE(holder->gameObject().activeSelf());

    // Damage beyond the life left ends at an empty bar.
    Hit(5000);
    EXPECT_FLOAT_EQ(title->blood->value(), 0);
    // Only the shown ratio stops at 0; the stored life goes on down, 400 - 5000 = -4600.
    EXPECT_EQ(title->currentBlood, -4600);
}

TEST_F(BloodTitleTest, ANoLifeUnitShowsAnEmptyBar)
{
    ZevHudBloodTitle* title = Bind(0, CampType::Red, 0);
    ASSERT_NE(title, nullptr);
    EXPECT_FLOAT_EQ(title->blood->value(), 0);
    Hit(0);
    EXPECT_FLOAT_EQ(title->blood->value(), 0);
    EXPECT_FLOAT_EQ(ZevHudBloodTitle::Ratio(5, 0), 0);
    EXPECT_FLOAT_EQ(ZevHudBloodTitle::Ratio(-5, 10), 0);
}
} // namespace zev
