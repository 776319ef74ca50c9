/*
 * Drives the general card through direct calls, bus messages and engine frames, then checks its
 * bars, effects, releases and the time scale. The four skill hooks are replaced by lambdas over
 * one shared state, so a test decides when the skill is ready and reads each release back as a
 * count. A test makes a unit, binds a card to it and, where the readiness display matters, calls
 * ZevReset before running frames. Three messages are recorded during setup and counted afterwards.
 */
#include "battle/view/hud/hud_testing.h"
#include "battle/view/hud/zev_fight_wu_jiang.h"
#include "boot/gen_sdk_helper.h"
#include "boot/start/prologue_hooks.h"
#include "core/anim/frame_timing.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "ui/effects/ui3d_fx.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace zev
{
namespace
{
/// The main skill as the card reads it: charged to `rate`, ready when asked, emptied by a release.
struct SkillState
{
    bool ready = false;
    float rate = 0;
    bool canInterrupt = false;
    int32_t releases = 0;
};

class FightCardTest : public testing::BattleHudTest
{
protected:
    void SetUp() override
    {
        BattleHudTest::SetUp();
        // The columns run in parallel: zhaoyun has showfire 1 and guanyu 0, so the name a test
        // gives its unit decides whether the card has fire marks.
        UseTables({{"actor", {{"key", {"zhaoyun", "guanyu"}}, {"showfire", {"1", "0"}}}}});
        ZevFightWuJiangSkillReads::isReady = [this](const Soldier&) { return skill.ready; };
        ZevFightWuJiangSkillReads::readyRate = [this](const Soldier&) { return skill.rate; };
        ZevFightWuJiangSkillReads::canInterrupt = [this](const Soldier&) { return skill.canInterrupt; };
        // A release empties the state like a spent skill. If ready stayed true, an automatic card
        // would find something to fire again on the next frame and the counts would mean nothing.
        ZevFightWuJiangSkillReads::release = [this](Soldier&)
        {
            ++skill.releases;
            skill.ready = false;
            skill.rate = 0;
        };
        // The lambda takes the id by value, because the loop variable is gone by the time a
        // message arrives.
        for (int32_t id : {MsgDef::Notify_IfCanUseMainSkill, MsgDef::Notify_PrologueSkillReady,
                           MsgDef::Notify_PrologueSkillReleased})
            bus->Subscribe(id, MsgAction::Bind(token, &heard + id,
                                               [this, id](const Variant& v) {
                                                   heard.push_back({id, v});
                                               }));
    }

    // The prologue flag is set before the unit is bound. ZevReset is left to the caller, since
    // some tests look at a card that is bound but not yet reset.
    ZevFightWuJiang& Card(Soldier& unit, bool prologue = false)
    {
        GameObject* object = cache->CreateObject("ui_item_battlewujiang", true, nullptr);
        EXPECT_NE(object, nullptr);
        auto& card = object->AddComponent<ZevFightWuJiang>();
        card.SetZevIsPrologue(prologue);
        card.ZevInit(unit);
        return card;
    }

    void Frame(int32_t n = 1) { engine.RunFrames(n); }
    // The flag counts for Notify_IfCanUseMainSkill alone, whose value is a list with a bool at
    // index 1. For other ids the short circuit ignores the flag and never reads their value as a
    // list.
    int32_t Heard(int32_t id, bool flag) const
    {
        int32_t n = 0;
        for (const auto& [got, v] : heard)
            n += got == id && (id != MsgDef::Notify_IfCanUseMainSkill || v.AsList().at(1).AsBool() == flag);
        return n;
    }

    // One state serves all units: the hooks ignore the soldier they are given, so two cards in a
    // test read the same skill.
    SkillState skill;
    std::shared_ptr<int> token = std::make_shared<int>(0);
    std::vector<std::pair<int32_t, Variant>> heard;
};
} // namespace

TEST_F(FightCardTest, BindingShowsTheUnitsBloodAndChargeAndAFiringGeneralsMarksHolder)
{
    Soldier& zhaoyun = Standing(CampType::Red, 300, 1, "zhaoyun");
    // The total is raised after the unit is made with 300 life, so the blood bar must show 300 /
    // 1200 = 0.25.
    zhaoyun.fightData->totalLife = 1200;
    skill.rate = 0.25f;
    ZevFightWuJiang& card = Card(zhaoyun);
    EXPECT_EQ(card.ZevBindSoldier(), &zhaoyun);
    EXPECT_FLOAT_EQ(card.blood->value(), 0.25f);
    EXPECT_FLOAT_EQ(card.nuqi->value(), 0.25f);
    EXPECT_EQ(card.icon->color, ui::Color::White());
    EXPECT_TRUE(card.showFire);
    EXPECT_TRUE(card.fireObj->activeSelf());
    ASSERT_EQ(card.fires.size(), 2u);

    Soldier& guanyu = Standing(CampType::Red, 300, 1, "guanyu");
    EXPECT_FALSE(Card(guanyu).fireObj->activeSelf());
}

TEST_F(FightCardTest, AutomaticReleaseFiresTheFrameTheSkillIsReadyWithoutEffects)
{
    Soldier& unit = Standing(CampType::Red, 300, 1, "guanyu");
    ZevFightWuJiang& card = Card(unit);
    card.SetZevAutoRelease(true);
    card.ZevReset();
    skill.rate = 0.5f;
    Frame(2);
    EXPECT_FLOAT_EQ(card.nuqi->value(), 0.5f);
    skill.ready = true;
    skill.rate = 1;
    // One frame covers both the discovery and the release: the rage bar ends it at 0, not at the 1
    // just charged.
    Frame();
    EXPECT_EQ(skill.releases, 1);
    EXPECT_FLOAT_EQ(card.nuqi->value(), 0);
    Frame(3);
    EXPECT_EQ(skill.releases, 1);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(card.canPlaySkillFX); // the ready effect never took its turn
}

TEST_F(FightCardTest, AManualReadySkillWaitsForTheTapAndTheReadyEffectIsReArmedAFrameAfterEachRelease)
{
    Soldier& unit = Standing(CampType::Red, 300, 1, "guanyu");
    ZevFightWuJiang& card = Card(unit);
    card.ZevReset();
    Frame();
    skill.ready = true;
    skill.rate = 1;
    skill.canInterrupt = true;
    // Four ready frames must give a single message, which shows that the effect fires once per
    // readiness and not once per frame.
    Frame(4);
    EXPECT_EQ(Heard(MsgDef::Notify_IfCanUseMainSkill, true), 1);
    EXPECT_TRUE(card.ClickFXOn());
    EXPECT_TRUE(card.InterruptFXOn());
    EXPECT_FALSE(card.canPlaySkillFX); // played once, not again while ready
    EXPECT_FLOAT_EQ(card.nuqi->value(), 1);
    EXPECT_EQ(skill.releases, 0);

    card.ZevDoOnClick({});
    EXPECT_EQ(skill.releases, 1);
    EXPECT_EQ(Heard(MsgDef::Notify_IfCanUseMainSkill, false), 1);
    EXPECT_FALSE(card.ClickFXOn());
    EXPECT_FALSE(card.InterruptFXOn());
    // The release itself does not re-arm the effect; the flag turns true only after the next
    // frame.
    EXPECT_FALSE(card.canPlaySkillFX);
    Frame();
    EXPECT_TRUE(card.canPlaySkillFX);
    // The rate is still 0 from the release, so the second ready effect follows the ready flag and
    // not the charge.
    skill.ready = true;
    Frame();
    EXPECT_FALSE(card.canPlaySkillFX);
    EXPECT_EQ(Heard(MsgDef::Notify_IfCanUseMainSkill, true), 2);

    // A tap on the unit in the scene does the same; one on another unit nothing.
    Soldier& other = Standing(CampType::Red, 300, 1, "zhaoyun");
    // The skill is ready at this point and the hooks ignore the unit, so only the card's own
    // comparison of units can hold this tap back.
    bus->Broadcast(MsgDef::Notify_ClickWujiang, Variant(Handle<Soldier>(other)));
    EXPECT_EQ(skill.releases, 1);
    bus->Broadcast(MsgDef::Notify_ClickWujiang, Variant(Handle<Soldier>(unit)));
    EXPECT_EQ(skill.releases, 2);
}

TEST_F(FightCardTest, TapsAreIgnoredWhileAutomaticStoppedNotReadyOrDead)
{
    struct Case
    {
        const char* name;
        bool autoRelease, stop, ready, dead;
    };
    // Apart from the "not ready" row, the skill is ready in each row, so a single condition is
    // left to block the tap.
    const Case cases[] = {{"automatic", true, false, true, false},
                          {"stopped", false, true, true, false},
                          {"not ready", false, false, false, false},
                          {"dead", false, false, true, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        skill = {};
        Soldier& unit = Standing(CampType::Red, 300, 1, "guanyu");
        ZevFightWuJiang& card = Card(unit);
        card.SetZevAutoRelease(c.autoRelease);
        if (c.stop)
            card.ZevStop();
        skill.ready = c.ready;
        if (c.dead)
            unit.SetLife(0);
        // No frame is run before the check, so the count speaks for the tap alone.
        card.ZevDoOnClick({});
        EXPECT_EQ(skill.releases, 0);
    }
}

TEST_F(FightCardTest, BloodRunsDownToAStopAtOneTenThousandth)
{
    struct Case
    {
        int64_t total;
        int32_t damage;
        float bar;
        bool stopped;
    };
    // With 10000 life, 9999 damage leaves 1 / 10000 = 0.0001, which is at the stop ratio and stops
    // the card, while 9998 leaves 0.0002 and does not. Damage of -500 heals to a ratio of 1.05,
    // and a total of 0 counts as empty.
    const Case cases[] = {
        {10000, 9999, 0.0001f, true},
        {10000, 9998, 0.0002f, false},
        {10000, 20000, 0, true},
        {10000, -500, 1.05f, false},
        {0, 0, 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.total << " - " << c.damage);
        Soldier& unit = Standing(CampType::Red, c.total, 1, "guanyu");
        ZevFightWuJiang& card = Card(unit);
        card.ZevReset();
        EXPECT_FLOAT_EQ(card.blood->value(), c.total > 0 ? 1.0f : 0.0f);
        card.ZevDecreaseBlood(c.damage);
        EXPECT_EQ(card.stopped, c.stopped);
        // A stopped card shows 0 even when a ratio of 0.0001 was left; the tolerance is fine
        // enough to tell the two apart. Healing above the total shows as a full bar, hence the min
        // with 1.
        EXPECT_NEAR(card.blood->value(), c.stopped ? 0 : std::min(c.bar, 1.0f), 1e-6f);
        if (c.stopped)
        {
            EXPECT_FLOAT_EQ(card.nuqi->value(), 0);
            EXPECT_NE(card.icon->color, ui::Color::White());
        }
    }
}

TEST_F(FightCardTest, GradeMessagesLightAsManyFireMarksAsTheGradeOnEveryFiringCard)
{
    Soldier& zhaoyun = Standing(CampType::Red, 300, 1, "zhaoyun");
    Soldier& guanyu = Standing(CampType::Red, 300, 1, "guanyu");
    ZevFightWuJiang& firing = Card(zhaoyun);
    ZevFightWuJiang& plain = Card(guanyu);
    // Lit by hand, so that a grade message wrongly reaching this card would show as a change.
    plain.fires[0]->SetActive(true);
    struct Case
    {
        int32_t grade, lit;
    };
    // Grade 3 is held to the two marks there are, and -1 lights none, which also shows that a
    // lower grade puts marks out again.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{-1, 0}})
    {
        bus->Broadcast(MsgDef::Notify_GradeUp, Variant(c.grade));
        EXPECT_EQ(firing.fires[0]->activeSelf() + firing.fires[1]->activeSelf(), c.lit) << c.grade;
        // Marks light in order: the second is never on without the first.
        EXPECT_TRUE(firing.fires[0]->activeSelf() || !firing.fires[1]->activeSelf());
        EXPECT_TRUE(plain.fires[0]->activeSelf()); // a card without fire marks ignores grades
    }
    // The last case left both marks dark, so they are lit again to give the clear something to do.
    bus->Broadcast(MsgDef::Notify_GradeUp, Variant(2));
    bus->Broadcast(MsgDef::Notify_GradeClear);
    EXPECT_FALSE(firing.fires[0]->activeSelf());
    EXPECT_FALSE(firing.fires[1]->activeSelf());
}

TEST_F(FightCardTest, TheProloguePausesAtReadinessAndATapOrAStopGivesBackTheSavedScale)
{
    for (const char* end : {"tap", "stop", "destroy"})
    {
        SCOPED_TRACE(end);
        skill = {};
        heard.clear();
        // A scale other than 1 tells giving back the saved value apart from simply setting normal
        // speed.
        LocalUtils::ApplyTimeScale(0.5f);
        Soldier& unit = Standing(CampType::Red, 300, 1, "zhaoyun");
        ZevFightWuJiang& card = Card(unit, true);
        card.ZevReset();
        Frame();
        skill.ready = true;
        // Frames go on running while the scale is 0, yet readiness is announced once.
        Frame(3);
        EXPECT_EQ(Heard(MsgDef::Notify_PrologueSkillReady, false), 1);
        EXPECT_FLOAT_EQ(Time::timeScale(), 0);
        EXPECT_TRUE(card.HoldsProloguePause());
        if (std::string(end) == "tap")
        {
            card.ZevDoOnClick({});
            EXPECT_EQ(Heard(MsgDef::Notify_PrologueSkillReleased, false), 1);
        }
        else if (std::string(end) == "stop")
            card.ZevStop();
        else
            engine.world().DestroyImmediate(card.gameObject());
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
        // In the destroy round the card is already gone and its reference must not be touched.
        if (std::string(end) != "destroy")
            engine.world().DestroyImmediate(card.gameObject()); // no part in the next round
    }
}

TEST_F(FightCardTest, APrologueTapMovesTheProloguePastItsWaitAndAnOrdinaryCardsTapDoesNot)
{
    struct Case
    {
        bool prologue;
        bool ready;
        int32_t after;
    };
    // Only a prologue card with a ready skill moves the phase from 7 to 8. An ordinary ready card
    // still releases once but leaves the phase at 7.
    for (const Case c : {Case{true, true, 8}, Case{false, true, 7}, Case{true, false, 7}})
    {
        SCOPED_TRACE(::testing::Message() << "prologue " << c.prologue << " ready " << c.ready);
        level->specId = 5;
        level->updateSpecPhase(7);
        skill = {};
        skill.ready = c.ready;
        Soldier& unit = Standing(CampType::Red, 300, 1, "zhaoyun");
        ZevFightWuJiang& card = Card(unit, c.prologue);
        card.ZevReset();
        card.ZevDoOnClick({});
        EXPECT_EQ(level->SpecPhase(), c.after);
        EXPECT_EQ(skill.releases, c.ready ? 1 : 0);
        engine.world().DestroyImmediate(card.gameObject());
    }
}

TEST_F(FightCardTest, ThePrologueWindowsCardHooksReachTheCard)
{
    BindHudInfo();
    // Asserted, because the steps below call through these hooks.
    ASSERT_TRUE(PrologueHooks::bindCard && PrologueHooks::describeSoldier);
    Soldier& unit = Standing(CampType::Red, 300, 1, "zhaoyun");
    const auto facts = PrologueHooks::describeSoldier(Variant(Handle<Soldier>(unit)));
    ASSERT_TRUE(facts.has_value());
    EXPECT_TRUE(facts->red);
    EXPECT_TRUE(facts->boss);
    EXPECT_EQ(facts->name, Text("zhaoyun"));

    // Unlike the Card helper, this adds no card component itself; one must be on the object after
    // bindCard.
    GameObject* object = cache->CreateObject("ui_item_battlewujiang", true, nullptr);
    ASSERT_NE(object, nullptr);
    PrologueHooks::bindCard(*object, Variant(Handle<Soldier>(unit)), Text("zhaoyun"));
    auto* card = object->GetComponent<ZevFightWuJiang>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->ZevIsPrologue());
    EXPECT_EQ(card->wujiangId, "zhaoyun");
    EXPECT_EQ(card->ZevBindSoldier(), &unit);
    skill.ready = true;
    EXPECT_TRUE(PrologueHooks::isSkillReady(*object));
    // The card was bound with 300 life and never reset, so 150 damage leaves 150 / 300 = 0.5.
    PrologueHooks::decreaseBlood(*object, 150);
    EXPECT_FLOAT_EQ(card->blood->value(), 0.5f);
    PrologueHooks::stopCard(*object);
    EXPECT_TRUE(card->stopped);
}
TEST_F(FightCardTest, APlatformStoreBuildHidesTheInterruptEffectForGood)
{
    Soldier& unit = Standing(CampType::Red, 300, 1, "guanyu");
    // The first card is made before the helper exists and the second after its flag is set;
    // nothing else differs between them.
    EXPECT_TRUE(Card(unit).interruptFX->gameObject().activeSelf());
    auto& sdk = engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
    sdk.SetIsPlatformSubmit(true);
    EXPECT_FALSE(Card(unit).interruptFX->gameObject().activeSelf());
}
} // namespace zev
