/*
 * Checks how combat texts and speech bubbles look and move, from colour cells and flight offsets
 * up to texts shown in a running engine. The plain TEST cases call the calculations with cells and
 * times directly, while the CombatTextTest cases build the components with their labels. Ten packs
 * a combat text's input into a positional list. Tables have to be installed before a text that
 * reads them is shown.
 */
#include "battle/view/hud/hud_testing.h"
#include "battle/view/hud/zev_hud_decrease_blood_text.h"
#include "battle/view/hud/zev_say_dialoghud_text.h"
#include "engine/base/log.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "ui/hud/zev_hud_text.h"
#include "ui/template_containers.h"

#include <gtest/gtest.h>
#include <optional>

namespace zev
{
namespace
{
using K = FightHUDInfoType;

ui::Color Rgb(int r, int g, int b)
{
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
}

// The tolerance is far below one byte step, 1 / 255 or about 0.0039, so float rounding passes but
// a channel off by one still fails.
void ExpectColour(const ui::Color& got, const ui::Color& want)
{
    EXPECT_NEAR(got.r, want.r, 1e-5f);
    EXPECT_NEAR(got.g, want.g, 1e-5f);
    EXPECT_NEAR(got.b, want.b, 1e-5f);
    EXPECT_NEAR(got.a, want.a, 1e-5f);
}

// Slot 0 holds the kind, 1 the flight, 4 the value and 9 the direction flag. The others are
// fillers, but they must be present: the count is checked, and leaving one out would shift the
// slots behind it.
ZevHudTextItemBase::Pars Ten(K kind, FlyType fly, int32_t value, bool leftToRight)
{
    ZevHudTextItemBase::Pars pars = ZevHudTextItemBase::Pars::New();
    for (const Variant& v :
         {Variant(static_cast<int32_t>(kind)), Variant(static_cast<int32_t>(fly)), Variant(false), Variant(0),
          Variant(value), Variant(), Variant(), Variant(), Variant(0), Variant(leftToRight)})
        pars.Add(v);
    return pars;
}

class CombatTextTest : public testing::BattleHudTest
{
protected:
    ZevHudDecreaseBloodText& MakeText()
    {
        GameObject* object = cache->CreateObject("ui_item_decreasebloodtext", true, nullptr);
        EXPECT_NE(object, nullptr);
        return object->AddComponent<ZevHudDecreaseBloodText>();
    }

    // The columns run in parallel, so a row is read downwards. Row 7 is complete, with an outline
    // cell that overflows a byte, and row 8 has a colour cell of only four characters.
    void UseBuffRows()
    {
        UseTables({{"skill_buff_res",
                    {{"key", {"7", "8"}},
                     {"tip", {"Shield", "Slow"}},
                     {"color", {"FF8000", "FF80"}},
                     {"bcolor", {"ff8000", "000000"}},
                     {"outcolor", {"GG0000", "00ff00"}}}}});
    }
};
} // namespace

// A channel is sixteen times its first character plus its second: 0A and 0a both give 10 and 0Z
// gives 35, while a lower-case z or a sign counts as 0.
TEST(HudColourTest, CellsDecodeByPairsWithUpperCaseLettersPastFAndAreClampedToOne)
{
    struct Case
    {
        const char* cell;
        ui::Color want;
    };
    const Case cases[] = {
        {"FF8000", Rgb(255, 128, 0)},  {"ff8000", Rgb(255, 128, 0)},
        {"GG0000", {1, 0, 0, 1}},      // 16·16 + 16 = 272, clamped
        {"0A0a0Z", Rgb(10, 10, 35)},   // Z counts 35
        {"zz!!00", Rgb(0, 0, 0)},      // neither digits nor counted letters
        {"12345678", Rgb(18, 52, 86)}, // only the first six count
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cell);
        ExpectColour(DecodeHudColour(Text(c.cell)), c.want);
    }
    LogCapture log;
    ExpectColour(DecodeHudColour(Text("FF80")), ui::Color::White());
    ExpectColour(DecodeHudColour(Text()), ui::Color::White());
    EXPECT_TRUE(log.Contains(LogType::Warning, "\"FF80\" is shorter than six characters"));
}

// The time is passed as a fraction of the flight, so t of 0.5 means 0.3 s of 0.6 s. Both downward
// paths share their heights, 27.5 halfway and 10 at the end, and each covers 120 sideways, but the
// left one starts at -60 instead of 0.
TEST(CombatTextFlightTest, EachPathRisesAndFallsAlongItsCurve)
{
    struct Case
    {
        FlyType fly;
        float t;
        Vector3 want;
    };
    const Case cases[] = {
        {FlyType::flyUp, 0, {0, 0, 0}},
        {FlyType::flyUp, 0.5f, {0, 52.5f, 0}},
        {FlyType::flyUp, 1, {0, 60, 0}},
        {FlyType::flyDownRight, 0, {0, 0, 0}},
        {FlyType::flyDownRight, 0.5f, {60, 27.5f, 0}},
        {FlyType::flyDownRight, 1, {120, 10, 0}},
        {FlyType::flyDownLeft, 0, {-60, 0, 0}},
        {FlyType::flyDownLeft, 0.5f, {-120, 27.5f, 0}},
        {FlyType::flyDownLeft, 1, {-180, 10, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.fly) << " at " << c.t);
        const Vector3 at = ZevHudDecreaseBloodText::OffsetOf(c.fly, c.t * 0.6f, 0.6f);
        EXPECT_NEAR(at.x, c.want.x, 1e-3f);
        EXPECT_NEAR(at.y, c.want.y, 1e-3f);
        EXPECT_EQ(at.z, 0);
    }
    // The limit itself still shows: at 0.6 s of 0.6 s the text stays, and it hides only once the
    // time is past that.
    ZevHudDecreaseBloodText text;
    EXPECT_FALSE(text.ZevisShouldHide(0.6f, 0.6f));
    EXPECT_TRUE(text.ZevisShouldHide(0.61f, 0.6f));
}

// Covers both sources of a text: fixed colours with a number or a localized word, and a buff row,
// where the value 7 is the row's key and is not shown. HealHp and Miss both fly up with the flag
// true yet expect opposite pivots, so the flag alone does not decide the side.
TEST_F(CombatTextTest, EachKindShowsItsLabelTextColoursAndPivot)
{
    UseBuffRows();
    struct Case
    {
        K kind;
        FlyType fly;
        int32_t value;
        bool leftToRight;
        std::string text;
        ui::Pivot pivot;
        ui::Color top, bottom, outline;
    };
    const Case cases[] = {
        {K::Hit, FlyType::flyDownLeft, 123, false, "123", ui::Pivot::Right, Rgb(255, 130, 86), Rgb(254, 35, 35),
         Rgb(109, 44, 16)},
        {K::HealHp, FlyType::flyUp, 5, true, "5", ui::Pivot::Left, Rgb(104, 255, 127), Rgb(44, 213, 21),
         Rgb(20, 83, 33)},
        {K::BiteHp, FlyType::flyDownRight, 9, true, "9", ui::Pivot::Left, Rgb(104, 255, 127), Rgb(44, 213, 21),
         Rgb(20, 83, 33)},
        {K::Miss, FlyType::flyUp, 0, true, Localization::Localize(Text("battle_miss")).str(), ui::Pivot::Right,
         Rgb(247, 254, 255), Rgb(51, 166, 255), Rgb(17, 75, 134)},
        {K::Interupted, FlyType::flyDownLeft, 0, false, Localization::Localize(Text("battle_interrupt")).str(),
         ui::Pivot::Left, Rgb(255, 236, 180), Rgb(255, 209, 51), Rgb(134, 78, 17)},
        {K::Enbuff,
         FlyType::flyUp,
         7,
         false,
         "Shield",
         ui::Pivot::Left,
         Rgb(255, 128, 0),
         Rgb(255, 128, 0),
         {1, 0, 0, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.kind));
        ZevHudDecreaseBloodText& item = MakeText();
        item.ZevDoShow(Ten(c.kind, c.fly, c.value, c.leftToRight));
        ui::Label* tip = item.tip.Get();
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(tip->gameObject().activeSelf());
        EXPECT_FALSE(item.crit->gameObject().activeSelf());
        EXPECT_EQ(tip->text(), c.text);
        EXPECT_EQ(tip->pivot, c.pivot);
        EXPECT_EQ(tip->fontSize(), 32);
        ExpectColour(tip->gradientTop, c.top);
        ExpectColour(tip->gradientBottom, c.bottom);
        ExpectColour(tip->effectColor, c.outline);
        // Counts bytes at 16 pixels each, so "123" must be 48 wide and "Shield" 96, which holds
        // for texts of single-byte characters.
        EXPECT_EQ(tip->width(), static_cast<int32_t>(c.text.size()) * 16); // sized to its pixels at 32
        EXPECT_EQ(item.transform().localScale(), Vector3::one());
    }
}

TEST_F(CombatTextTest, ACriticalHitShowsOnlyItsOwnLabel)
{
    ZevHudDecreaseBloodText& item = MakeText();
    // A marker in the ordinary label shows whether the critical path writes there: the label must
    // be hidden with its old text kept.
    item.tip->SetText("old");
    item.ZevDoShow(Ten(K::CritHit, FlyType::flyDownLeft, 999, true));
    EXPECT_FALSE(item.tip->gameObject().activeSelf());
    ASSERT_TRUE(item.crit->gameObject().activeSelf());
    EXPECT_EQ(item.crit->text(), "999");
    EXPECT_EQ(item.crit->pivot, ui::Pivot::Right);
    EXPECT_EQ(item.crit->width(), 60); // three advances of 20 at the template's size 40
    EXPECT_EQ(item.tip->text(), "old");
}

// Bad data costs only the part it touches. Row 8 has a short top colour and still gives its text
// and outline, a missing row gives an empty text, and a list of the wrong length is logged as an
// error with its count.
TEST_F(CombatTextTest, BrokenBuffRowsGiveWhiteOrEmptyTextsWithALog)
{
    UseBuffRows();
    LogCapture log;
    ZevHudDecreaseBloodText& shortCell = MakeText();
    shortCell.ZevDoShow(Ten(K::Debuff, FlyType::flyUp, 8, false));
    EXPECT_EQ(shortCell.tip->text(), "Slow");
    ExpectColour(shortCell.tip->gradientTop, ui::Color::White());
    ExpectColour(shortCell.tip->effectColor, Rgb(0, 255, 0));

    ZevHudDecreaseBloodText& noRow = MakeText();
    noRow.ZevDoShow(Ten(K::Enbuff, FlyType::flyUp, 99, false));
    EXPECT_EQ(noRow.tip->text(), "");
    EXPECT_TRUE(log.Contains(LogType::Warning, "skill_buff_res has no row 99"));

    ZevHudDecreaseBloodText& tooFew = MakeText();
    ZevHudTextItemBase::Pars three = ZevHudTextItemBase::Pars::New();
    three.Add(Variant(1));
    tooFew.ZevDoShow(three);
    EXPECT_TRUE(log.Contains(LogType::Error, "a combat text needs ten values, got 1"));
}

TEST_F(CombatTextTest, AShownTextVanishesAfterItsTimeOrWhenItsUnitWalksTwoUnits)
{
    testing::HudInfoTable table;
    for (int32_t k = 0; k < 8; ++k)
        table.Row("r" + std::to_string(k), "0", k, 0, 0);
    UseTables({table.Def()});
    BindHudInfo();
    Soldier& general = Standing(CampType::Red, 100, 1, "guanyu");
    ZevHUDText* host = texts->ZevCreateHudText(mainCamera, &general.gameObject(), "ui_item_decreasebloodtext", 2, 16);
    ASSERT_NE(host, nullptr);

    hudInfo->ZevShowText(&general, true, K::Hit, 10);
    ASSERT_TRUE(engine.RunUntil([host] { return host->ZevactiveCnt() == 1; }, testing::DefaultFrameBound));
    const float shownAt = Time::time();
    ASSERT_TRUE(engine.RunUntil([host] { return host->ZevactiveCnt() == 0; }, testing::DefaultFrameBound));
    // Hiding needs a time past 0.6 s and is decided frame by frame, so with steps of 1/30 s the
    // text must go between 0.6 and about 0.667 s after it was first seen.
    EXPECT_GT(Time::time() - shownAt, 0.6f);
    EXPECT_LT(Time::time() - shownAt, 0.6f + 2 * Engine::DefaultStep);

    hudInfo->ZevShowText(&general, true, K::Hit, 10);
    ASSERT_TRUE(engine.RunUntil([host] { return host->ZevactiveCnt() == 1; }, testing::DefaultFrameBound));
    // Only one step of 1/30 s follows the move, far short of 0.6 s, so expiry cannot explain the
    // empty host.
    general.MoveTo(general.Pos() + Vector2{0, 2});
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(host->ZevactiveCnt(), 0);
}

// The scale is twice the time, with a floor of 0.02 and an end at exactly 1. So 0.25 s gives 0.5,
// 0.005 s would give 0.01 and is raised to 0.02, and 0.496 s, which doubles to 0.992, already
// shows full size.
TEST(SpeechBubbleTest, GrowsInOverHalfASecondAndIsGoneAtThree)
{
    struct Case
    {
        float time, scale;
    };
    for (const Case c : {Case{0, 0.02f}, Case{0.005f, 0.02f}, Case{0.25f, 0.5f}, Case{0.496f, 1}, Case{0.5f, 1}})
        EXPECT_FLOAT_EQ(ZevSayDialoghudText::ScaleAt(c.time), c.scale) << c.time;
    ZevSayDialoghudText bubble;
    // The bubble outlasts the 0.6 s passed in and is gone at exactly 3 s, whereas a combat text is
    // still shown at its own limit.
    EXPECT_FALSE(bubble.ZevisShouldHide(2.99f, 0.6f));
    EXPECT_TRUE(bubble.ZevisShouldHide(3, 0.6f));
    EXPECT_EQ(bubble.ZevDoCalcOffset(1, 0.6f), Vector3());
    // Still, at its fixed offset, from past its growth to just before its end.
    struct Still
    {
        float time;
        bool still;
    };
    // An empty optional means the bubble still needs its work each frame; 0.5 s itself counts as
    // moving, so an update at that time still happens.
    for (const Still c :
         {Still{0.25f, false}, Still{0.5f, false}, Still{0.51f, true}, Still{2.99f, true}, Still{3, false}})
        EXPECT_EQ(bubble.ZevStillOffset(c.time, 0.6f), c.still ? std::optional<Vector3>(Vector3()) : std::nullopt)
            << c.time;
}

TEST(SpeechBubbleTest, EndsItsGrowthAtFullScaleWhereverItsFramesFall)
{
    // Shown at a frame of 1/30 s steps and stepped on while it moves: its times are the holder's, a frame's float
    // time less the float time it was shown at. From some frames the last of them up to 0.5 s is 14/30 s.
    Engine engine;
    GameObject& object = engine.CreateObject("bubble");
    auto& bubble = object.AddComponent<ZevSayDialoghudText>();
    const auto h = static_cast<double>(Engine::DefaultStep);
    for (const int64_t shownAt : {2, 4, 9, 100, 70215})
    {
        SCOPED_TRACE(shownAt);
        // Rounding to float after the multiplication brings in the errors of a running clock.
        // Frame 70215 is 2340.5 s, where neighbouring floats lie about 0.00024 s apart, so the
        // differences below can miss the exact thirtieths.
        const auto start = static_cast<float>(static_cast<double>(shownAt) * h);
        for (int64_t k = 0; k <= 30; ++k)
        {
            const float time = static_cast<float>(static_cast<double>(shownAt + k) * h) - start;
            // Updates stop as soon as there is a still offset, so the last one before that fixes
            // the final scale. Were it short of 1, the bubble would stay slightly small.
            if (!bubble.ZevStillOffset(time, 0.6f))
                bubble.ZevDoUpdateOthers(time, 0.6f);
        }
        EXPECT_EQ(object.transform().localScale(), Vector3::one());
    }
}

// The containers are read by position: sprite 0 is the background, label 0 the name and label 1
// the speech. The name label starts with a text so that its clearing can be seen, and the first
// value passed appears in neither label.
TEST_F(CombatTextTest, ABubbleShowsOnlyTheTextOnABackgroundThirtyTaller)
{
    GameObject& object = engine.CreateObject("bubble");
    auto& back = engine.CreateObject("back").AddComponent<ui::Sprite>();
    auto& name = engine.CreateObject("name").AddComponent<ui::Label>();
    auto& said = engine.CreateObject("text").AddComponent<ui::Label>();
    said.SetOverflow(ui::Overflow::GrowHeight);
    said.SetWidth(100);
    object.AddComponent<UISpriteContainer>().sprites = {Handle<ui::Sprite>(back)};
    object.AddComponent<UILabelContainer>().labels = {Handle<ui::Label>(name), Handle<ui::Label>(said)};
    name.SetText("was here");
    auto& bubble = object.AddComponent<ZevSayDialoghudText>();
    ZevHudTextItemBase::Pars pars = ZevHudTextItemBase::Pars::New();
    pars.Add(Variant("Zhang Fei"));
    pars.Add(Variant("aaaa bbbb cccc dddd"));
    bubble.ZevDoShow(pars);
    EXPECT_EQ(name.text(), "");
    EXPECT_EQ(said.text(), "aaaa bbbb cccc dddd");
    EXPECT_EQ(said.height(), 40); // two lines of 20
    EXPECT_EQ(back.height(), 70);
    bubble.ZevDoUpdateOthers(0.25f, 0.6f);
    EXPECT_FLOAT_EQ(bubble.transform().localScale().x, 0.5f);
}
} // namespace zev
