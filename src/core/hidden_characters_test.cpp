/*
 * Checks HasHiddenCharacter against a table of byte strings, with SCOPED_TRACE naming the row that
 * fails.
 */
#include "core/hidden_characters.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
TEST(HiddenCharactersTest, BidiControlsAndZeroWidthCharactersAreFoundAndLettersAreNot)
{
    struct Case
    {
        const char* what;
        const char* text;
        bool hidden;
    };
    // Some literals are split because a hex escape takes in every hex digit after it: \xAE
    // directly followed by exe would swallow the first e. The U+2030 row shares its first two
    // bytes, E2 80, with U+202E, so the last byte has to decide.
    const Case cases[] = {
        {"latin and han", "Liu\xE5\x88\x98\xE5\xA4\x87", false},
        {"right-to-left override U+202E", "gnp.\xE2\x80\xAE" "exe", true},
        {"zero-width space U+200B",
         "Liu\xE2\x80\x8B"
         "Bei",
         true},
        {"zero-width joiner U+200D", "a\xE2\x80\x8D", true},
        {"word joiner U+2060", "\xE2\x81\xA0x", true},
        {"right-to-left isolate U+2067", "\xE2\x81\xA7x", true},
        {"byte-order mark U+FEFF", "\xEF\xBB\xBFx", true},
        {"soft hyphen U+00AD",
         "a\xC2\xAD"
         "b",
         true},
        {"arabic letter mark U+061C", "\xD8\x9C", true},
        {"a neighbour of a control, U+2030", "\xE2\x80\xB0", false},
        {"a cut sequence", "a\xE2\x80", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HasHiddenCharacter(c.text), c.hidden);
    }
}
} // namespace
} // namespace zev
