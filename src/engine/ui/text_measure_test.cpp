#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/text_measure.h"

#include <gtest/gtest.h>
#include <string>

namespace zev::ui
{
TEST(TextMeasureTest, MeasuresByTheAdvanceRule)
{
    struct Case
    {
        const char* text;
        float f;
        float spacingX;
        float spacingY;
        bool markup;
        float w;
        float h;
    };
    const Case cases[] = {
        {"Hello", 20, 0, 0, true, 50, 20},
        {"你好", 20, 0, 0, true, 40, 20},
        {"한글", 10, 0, 0, true, 20, 10},
        {"ＡＢ", 20, 0, 0, true, 40, 20},             // full-width forms
        {"\xF0\x9F\x98\x80", 20, 0, 0, true, 20, 20}, // an emoji (U+1F600)
        {"[ff0000]Hi[-] 你好", 20, 0, 0, true, 70, 20},
        {"[ff0000]Hi[-]", 20, 0, 0, false, 130, 20}, // markup off: brackets count
        {"[b]x[/b][u]y[/u][url=a]z[/url]", 20, 0, 0, true, 30, 20},
        {"[ff00]x", 20, 0, 0, true, 70, 20},  // not a colour: literal
        {"[B]x[/B]", 20, 0, 0, true, 80, 20}, // exact syntax only
        {"abc", 20, 2, 0, true, 34, 20},      // spacing between characters only
        {"ab\nabcd", 20, 0, 4, true, 40, 44},
        {"", 20, 0, 0, true, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const Vector2 size = MeasureText(c.text, {c.f, c.spacingX, c.spacingY, c.markup});
        EXPECT_FLOAT_EQ(size.x, c.w);
        EXPECT_FLOAT_EQ(size.y, c.h);
    }
}

TEST(TextMeasureTest, WrapsGreedilyAtSpacesAndAnywhereBetweenWideCharacters)
{
    struct Case
    {
        const char* text;
        float width;
        const char* want;
    };
    const Case cases[] = {
        {"aaaa bbbb", 80, "aaaa\nbbbb"}, // the breaking space is dropped
        {"aa bb cc", 60, "aa bb\ncc"},
        {"aaaaaaaaaa", 40, "aaaa\naaaa\naa"}, // a run longer than a line is cut
        {"你好世界你好", 60, "你好世\n界你好"},
        {"你好abc def", 70, "你好abc\ndef"},
        {"你好abcdef", 60, "你好\nabcdef"}, // a narrow run breaks after the last wide character
        {"[ff0000]aaaa[-] bbbb", 80, "[ff0000]aaaa[-]\nbbbb"},
        {"ab\ncd", 200, "ab\ncd"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WrapText(c.text, {20, 0, 0, true}, c.width).text, c.want);
    }
}

TEST(TextMeasureTest, WrapsExactlyPastTheWidthAtTheFourHundredPixelEdge)
{
    const std::string forty(40, 'a'); // 400 px at f = 20
    EXPECT_FLOAT_EQ(MeasureText(forty, {20}).x, 400);
    EXPECT_EQ(WrapText(forty, {20}, 400).lines, 1);
    EXPECT_EQ(WrapText(forty, {20}, 399).lines, 2);
    EXPECT_EQ(WrapText(forty + "a", {20}, 400).lines, 2);
}

TEST(TextMeasureTest, CutsLinesPastTheHeightOrLineLimit)
{
    const WrapResult byHeight = WrapText("aaaa bbbb cccc", {20, 0, 5, true}, 80, 45);
    EXPECT_EQ(byHeight.text, "aaaa\nbbbb");
    EXPECT_FALSE(byHeight.fits);
    const WrapResult byLines = WrapText("aaaa bbbb cccc", {20}, 80, 0, 1);
    EXPECT_EQ(byLines.text, "aaaa");
    EXPECT_TRUE(WrapText("aaaa", {20}, 80, 20).fits);
}

TEST(TextMeasureTest, ColourRunsFollowTheColourStack)
{
    const auto runs = ColourRuns("a[ff0000]b[00ff0080]c[-]d[-]e", Color::White());
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0], (ColourRun{"a", Color::White()}));
    EXPECT_EQ(runs[1], (ColourRun{"b", Color{1, 0, 0, 1}}));
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_FLOAT_EQ(runs[2].color.a, 128.0f / 255.0f);
    EXPECT_EQ(runs[3], (ColourRun{"d", Color{1, 0, 0, 1}}));
    EXPECT_EQ(runs[4], (ColourRun{"e", Color::White()}));
}

class LabelTest : public ::testing::Test
{
protected:
    Engine engine;
    Label& label = engine.CreateObject("label").AddComponent<Label>();
};

TEST_F(LabelTest, SettingTheTextMeasuresAtOnce)
{
    label.SetOverflow(Overflow::Free);
    label.SetText("[ff0000]Hi[-] 你好");
    EXPECT_FLOAT_EQ(label.textSize().x, 70);
    EXPECT_FLOAT_EQ(label.textSize().y, 20);
    EXPECT_EQ(label.width(), 70);
    EXPECT_EQ(label.height(), 20);
    EXPECT_EQ(label.ColourRuns().front().color, (Color{1, 0, 0, 1}));
}

TEST_F(LabelTest, OverflowModesLayTheTextOut)
{
    label.SetSize(80, 40);
    label.SetOverflow(Overflow::GrowHeight);
    label.SetText("aaaa bbbb cccc");
    EXPECT_EQ(label.wrappedText(), "aaaa\nbbbb\ncccc");
    EXPECT_EQ(label.width(), 80);
    EXPECT_EQ(label.height(), 60);

    label.SetOverflow(Overflow::Clamp);
    label.SetHeight(40);
    EXPECT_EQ(label.wrappedText(), "aaaa\nbbbb");
    EXPECT_FALSE(label.fits());

    label.SetOverflow(Overflow::Shrink);
    EXPECT_EQ(label.finalFontSize(), 17); // "aaaa bbbb" is 76.5 px at 17 and 81 px at 18
    EXPECT_LE(label.textSize().y, 40);
    EXPECT_LE(label.textSize().x, 80);
}
TEST_F(LabelTest, PixelPerfectTakesTheUnwrappedTextSizeAtTheFontSize)
{
    label.SetSize(40, 20);
    label.SetOverflow(Overflow::Shrink);
    label.SetText("aaaa bbbb");
    ASSERT_LT(label.finalFontSize(), 20); // shrunk into the narrow rect
    label.MakePixelPerfect();
    EXPECT_EQ(label.width(), 90); // nine advances of 10 at size 20
    EXPECT_EQ(label.height(), 20);
    EXPECT_EQ(label.finalFontSize(), 20);
    EXPECT_TRUE(label.fits());

    // Nothing to measure still leaves the smallest rect.
    label.SetText("");
    label.MakePixelPerfect();
    EXPECT_GE(label.width(), 2);
    EXPECT_GE(label.height(), 2);
}
} // namespace zev::ui
