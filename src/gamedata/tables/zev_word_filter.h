#pragma once

#include "core/text.h"

#include <vector>

namespace zev
{
/// The forbidden words of table "dirtyWords" and the two checks on player-written text. The list
/// is read once, on first use. Lengths count characters as the game does (UTF-16 units), never
/// bytes. Main thread only.
class ZevWordFilter final
{
public:
    /// False when the text holds a listed word or a comma (names must not).
    [[nodiscard]] static bool IsValid(const Text& word);
    /// The text with every occurrence of each listed word masked by one "*" per character; words
    /// are taken from the last listed to the first, each on the text as masked so far.
    [[nodiscard]] static Text FilterInvalid(const Text& word);

    /// The list: the non-empty, localized cells of the index column "index".
    [[nodiscard]] static const std::vector<Text>& dirtyWords();
    /// Forgets the list; the next use reads the table again. Runs when the Engine ends.
    static void ResetStatics();

    static constexpr const char* tblName = "dirtyWords";
    static constexpr const char* colName = "index";
};
} // namespace zev
