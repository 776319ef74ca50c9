// Feeds bytes to the language file reader (lines of key = text, comments, escapes), then uses every
// text it read as the composite format it is shown through ("{0}", "{1:N0}"). Any bytes, valid
// UTF-8 or not, must give a dictionary and formatted texts or format errors, never a crash.
#include "core/format.h"
#include "fuzz_support.h"
#include "gamedata/tables/localization.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    using namespace zev;
    fuzz::SilenceLog();
    const auto dictionary = Localization::ParseLanguage(std::span<const uint8_t>(data, size));
    const FormatArg args[] = {FormatArg(12345), FormatArg("name"), FormatArg(2.5)};
    for (const auto& [key, text] : dictionary)
        (void)TryFormat(text, args);
    return 0;
}
