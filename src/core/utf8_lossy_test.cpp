/*
 * Runs a table of byte sequences through Utf8Lossy and compares the exact output, then uses the
 * same rows to check that FirstIllFormedUtf8 agrees on which inputs are well-formed.
 */
#include "core/utf8_lossy.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
TEST(Utf8LossyTest, KeepsWellFormedSequencesAndReplacesEachMaximalSubpartWithOneReplacement)
{
    const std::string bad = "\xEF\xBF\xBD";
    struct Case
    {
        const char* what;
        std::vector<uint8_t> in;
        std::string want;
    };
    // The number of replacements shows where each subpart ends. E0 needs A0 to BF next, so E0 80
    // AF breaks after the first byte and gives three; F0 9F 98 is a valid start cut short and
    // gives just one.
    const Case cases[] = {
        {"ASCII with a zero byte", {'a', 0, 'b'}, std::string("a\0b", 3)},
        {"two, three and four bytes",
         {0xC3, 0xA9, 0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x98, 0x80},
         "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"a lone continuation byte", {'a', 0x80, 'b'}, "a" + bad + "b"},
        {"an overlong form", {0xC0, 0xAF}, bad + bad},
        {"an overlong three-byte form", {0xE0, 0x80, 0xAF}, bad + bad + bad},
        {"a surrogate", {0xED, 0xA0, 0x80}, bad + bad + bad},
        {"past U+10FFFF", {0xF4, 0x90, 0x80, 0x80}, bad + bad + bad + bad},
        {"a sequence cut by the end", {'x', 0xE2, 0x82}, "x" + bad},
        {"a sequence cut by ASCII", {0xE2, 'a'}, bad + "a"},
        {"a four-byte start cut by ASCII", {0xF0, 0x9F, 0x98, 'a'}, bad + "a"},
        {"a start cut by another lead", {0xE2, 0x82, 0xC3, 0xA9}, bad + "\xC3\xA9"},
        // The standard's own example of maximal subparts.
        {"the standard's example",
         {0x61, 0xF1, 0x80, 0x80, 0xE1, 0x80, 0xC2, 0x62, 0x80, 0x63, 0x80, 0xBF, 0x64},
         "a" + bad + bad + bad + "b" + bad + "c" + bad + bad + "d"},
        {"bytes F5 to FF", {0xF5, 0xFF}, bad + bad},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Utf8Lossy(c.in), c.want);
        // Unchanged output is a sound test for well-formed input: the output is always
        // well-formed, so an ill-formed input cannot equal it.
        const bool wellFormed = Utf8Lossy(c.in) == std::string(c.in.begin(), c.in.end());
        EXPECT_EQ(FirstIllFormedUtf8(c.in) == c.in.size(), wellFormed);
    }
    const std::vector<uint8_t> cut = {'o', 'k', 0xC3, 0xA9, 0xE2, 0x82};
    // "ok" takes offsets 0 and 1 and C3 A9 takes 2 and 3, so the cut sequence starts at 4.
    EXPECT_EQ(FirstIllFormedUtf8(cut), 4u);
}
} // namespace
} // namespace zev
