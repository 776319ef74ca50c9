/*
 * Checks the gate and flight rules as plain functions, then the table reading and the path from
 * the global hook to a unit's text queue. The fixture gives each style row its own top red
 * channel, so a colour found in the queue tells which row it came from. A test sets the tables
 * first and binds second, because binding reads them; units also need a text host before anything
 * can be queued.
 */
#include "battle/view/hud/fight_hud_info.h"
#include "battle/view/hud/hud_testing.h"
#include "core/global_delegate.h"
#include "engine/base/log.h"
#include "ui/hud/zev_hud_text.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using K = FightHUDInfoType;

class FightHudInfoTest : public testing::BattleHudTest
{
protected:
    /// Red: every kind, Hit on a Parabola. Black: kinds 0-6 all Up, a second Hit row and an Interupted row
    /// with a broken cell, both to be skipped.
    void UseStyles()
    {
        testing::HudInfoTable table;
        // Red rows carry 10 + k and Black rows 100 + k in the top red channel: Hit, kind 1, is 11
        // for Red and 101 for Black.
        for (int32_t k = 0; k < 8; ++k)
            table.Row("r" + std::to_string(k), "0", k, k == 1 ? 1 : 0, 10 + k);
        for (int32_t k = 0; k < 7; ++k)
            table.Row("b" + std::to_string(k), "1", k, 0, 100 + k);
        // Same camp and kind as b1; a value of 250 in the result would mean that the later row had
        // won.
        table.Row("b1again", "1", 1, 1, 250);
        // Only the font size is wrong here, so this one cell must cost the whole row. Black is
        // left without a style for kind 7, which the test of dropped texts uses.
        table.Row("b7", "1", 7, 0, 107, {{"fontSize", "big"}});
        UseTables({table.Def()});
    }

    /// The values queued on the unit's host by its latest text.
    const FightHUDInfo::Pars& Queued(Soldier& unit)
    {
        ZevHUDText* host = texts->HolderOf(&unit.gameObject());
        // Static, because the function returns a reference and a local list would be gone by then.
        static const FightHUDInfo::Pars none;
        return host && !host->waitQueue.empty() ? host->waitQueue.back().pars : none;
    }
};
} // namespace

TEST(FightHudGateTest, BossesAndTheSkillShowAlwaysPassAndBuffsNeverPassOnOrdinarySoldiers)
{
    struct Case
    {
        bool boss, showSkill, hudText;
        K kind;
        bool shown;
    };
    // The first four cases keep hudText false to show that a boss or the skill show does not need
    // it. The buff cases set it to true to show that it does not help an ordinary soldier.
    const Case cases[] = {
        {true, false, false, K::Hit, true},     {true, false, false, K::Enbuff, true},
        {false, true, false, K::Hit, true},     {false, true, false, K::Debuff, true},
        {false, false, true, K::Hit, true},     {false, false, false, K::Hit, false},
        {false, false, true, K::Enbuff, false}, {false, false, true, K::Debuff, false},
        {false, false, false, K::Miss, false},  {false, false, true, K::Interupted, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FightHUDInfo::PassesGate(c.boss, c.showSkill, c.hudText, c.kind), c.shown)
            << c.boss << c.showSkill << c.hudText << static_cast<int>(c.kind);
}

TEST(FightHudGateTest, AParabolaFliesAwayFromTheAttackerAndUpAlwaysUp)
{
    EXPECT_EQ(FightHUDInfo::FlyOf(FightHUDTrackType::Parabola, true), FlyType::flyDownLeft);
    EXPECT_EQ(FightHUDInfo::FlyOf(FightHUDTrackType::Parabola, false), FlyType::flyDownRight);
    EXPECT_EQ(FightHUDInfo::FlyOf(FightHUDTrackType::Up, true), FlyType::flyUp);
    EXPECT_EQ(FightHUDInfo::FlyOf(FightHUDTrackType::Up, false), FlyType::flyUp);
}

TEST_F(FightHudInfoTest, StylesAreReadPerCampInTableOrderAndBrokenRowsAreLoggedAndSkipped)
{
    UseStyles();
    // The capture must exist before binding, since the skipped rows are logged while the binder
    // reads the table.
    LogCapture log;
    FightHUDInfo& info = BindHudInfo();
    // Asserted, not just expected, because the loop below indexes into these vectors.
    ASSERT_EQ(info.redInfo.size(), 8u);
    ASSERT_EQ(info.blackInfo.size(), 7u);
    for (int32_t k = 0; k < 8; ++k)
    {
        SCOPED_TRACE(k);
        ASSERT_TRUE(info.redIndex.contains(static_cast<K>(k)));
        // Goes through the index map, so the test also proves that the stored positions match the
        // vector.
        const auto& rec = info.redInfo[static_cast<size_t>(info.redIndex.at(static_cast<K>(k)))];
        EXPECT_EQ(rec.type, static_cast<K>(k));
        EXPECT_FLOAT_EQ(rec.topColor->r, static_cast<float>(10 + k) / 255);
        EXPECT_FLOAT_EQ(rec.topColor->g, 1);
        EXPECT_TRUE(rec.zoomEffect);
        EXPECT_EQ(rec.fontName, "fontr" + std::to_string(k));
        EXPECT_EQ(rec.fontSize, 30);
        EXPECT_EQ(rec.effect, HudTextEffect::Outline);
    }
    // The first Black row of Hit holds; the second and the broken Interupted row are gone.
    EXPECT_FLOAT_EQ(info.blackInfo[static_cast<size_t>(info.blackIndex.at(K::Hit))].topColor->r, 101.0f / 255);
    EXPECT_FALSE(info.blackIndex.contains(K::Interupted));
    EXPECT_TRUE(log.Contains(LogType::Error, "b1again"));
    EXPECT_TRUE(log.Contains(LogType::Error, "fontSize"));

    // No red row is skipped, so position 1 is row r1, whose top red channel of 11 / 255 prints as
    // 0.043.
    EXPECT_EQ(info.redInfo[1].ToString(),
              "type 1\ntrack 1\ntextTemp tempr1\nzoom True\nfontName fontr1\neffect 1\n"
              "bottomColor RGBA(1.000, 1.000, 1.000, 1.000)\ntopColor RGBA(0.043, 1.000, 1.000, 1.000)\n"
              "shadowColor RGBA(1.000, 1.000, 1.000, 1.000)\n");
}

TEST_F(FightHudInfoTest, TheHookQueuesTheTenValuesOfTheTargetCampsStyleOnItsHost)
{
    UseStyles();
    BindHudInfo();
    Soldier& general = Standing(CampType::Red, 100, 1, "guanyu");
    Soldier& enemy = Standing(CampType::Black, 100, 1, "lvbu");
    // The host is made per unit; without one the hook would have nowhere to queue a text.
    for (Soldier* unit : {&general, &enemy})
        ASSERT_NE(texts->ZevCreateHudText(mainCamera, &unit->gameObject(), "ui_item_decreasebloodtext", 2, 16),
                  nullptr);
    ASSERT_TRUE(GlobalDelegate::showFightHUDText);

    // Calls the hook and not the method, so the binding and the handles are tested as well.
    GlobalDelegate::showFightHUDText(Handle<Soldier>(general), true, K::Hit, 42);
    // This refers to an entry inside the queue, so all its values are checked before the next text
    // is raised.
    const auto& red = Queued(general);
    ASSERT_EQ(red.Count(), 10u);
    EXPECT_EQ(red[0].AsInt(), static_cast<int>(K::Hit));
    EXPECT_EQ(red[1].AsInt(), static_cast<int>(FlyType::flyDownLeft));
    EXPECT_TRUE(red[2].AsBool());
    EXPECT_EQ(red[3].AsInt(), static_cast<int>(HudTextEffect::Outline));
    EXPECT_EQ(red[4].AsInt(), 42);
    EXPECT_FLOAT_EQ(red[6].AsShared<ui::Color>()->r, 11.0f / 255);
    EXPECT_EQ(red[8].AsInt(), 0);
    EXPECT_TRUE(red[9].AsBool());
    GlobalDelegate::showFightHUDText(Handle<Soldier>(general), false, K::Hit, 42);
    // The second text is a new last entry and has to be fetched again. Only the direction changed,
    // which turns flyDownLeft into flyDownRight.
    EXPECT_EQ(Queued(general)[1].AsInt(), static_cast<int>(FlyType::flyDownRight));

    // Camp 1 takes the Black style: Hit flies up there.
    GlobalDelegate::showFightHUDText(Handle<Soldier>(enemy), true, K::Hit, 7);
    const auto& black = Queued(enemy);
    ASSERT_EQ(black.Count(), 10u);
    EXPECT_EQ(black[1].AsInt(), static_cast<int>(FlyType::flyUp));
    EXPECT_FLOAT_EQ(black[6].AsShared<ui::Color>()->r, 101.0f / 255);
    EXPECT_EQ(black[8].AsInt(), 1);
}

TEST_F(FightHudInfoTest, TextsWithoutAStyleOrAHostOrPastTheGateAreDropped)
{
    UseStyles();
    BindHudInfo();
    Soldier& enemy = Standing(CampType::Black, 100, 1, "lvbu");
    Soldier& soldier = Standing(CampType::Black, 100, 0, "bing");
    for (Soldier* unit : {&enemy, &soldier})
        ASSERT_NE(texts->ZevCreateHudText(mainCamera, &unit->gameObject(), "ui_item_decreasebloodtext", 2, 16),
                  nullptr);
    LogCapture log;
    // The Black row for kind 7 was skipped on reading, so the text gets past the gate and then
    // finds no style.
    hudInfo->ZevShowText(&enemy, true, K::Interupted, 0);
    EXPECT_EQ(texts->HolderOf(&enemy.gameObject())->waitQueue.size(), 0u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "no style of kind 7 for camp 1"));
    // Comparing with a stored count shows that the repeat adds no warning, however many were
    // logged before.
    const int warned = log.Count(LogType::Warning);
    hudInfo->ZevShowText(&enemy, true, K::Interupted, 0);
    EXPECT_EQ(log.Count(LogType::Warning), warned); // once per kind and camp

    // Flag 0 gives an ordinary soldier, for whom the gate drops buffs. The same call passes below
    // once the level is in the skill show mode, so the mode alone makes the difference.
    hudInfo->ZevShowText(&soldier, true, K::Enbuff, 3);
    EXPECT_EQ(texts->HolderOf(&soldier.gameObject())->waitQueue.size(), 0u);
    level->mode = LevelBehaviour::Mode::PVE_SHOWSKILL;
    hudInfo->ZevShowText(&soldier, true, K::Enbuff, 3);
    EXPECT_EQ(texts->HolderOf(&soldier.gameObject())->waitQueue.size(), 1u);

    // Black has a style for Hit, so the missing host is what stops this text; the call must not
    // create one.
    Soldier& loose = Standing(CampType::Black, 100, 1, "nohost");
    hudInfo->ZevShowText(&loose, true, K::Hit, 1);
    EXPECT_EQ(texts->HolderOf(&loose.gameObject()), nullptr);
    // A null target has to return before its boss flag or camp is read.
    hudInfo->ZevShowText(nullptr, true, K::Hit, 1);
}
} // namespace zev
