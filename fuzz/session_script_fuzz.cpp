// Feeds text to the session script reader as zev reads a --session file: a script is refused with a reason or
// read into its steps, never a crash, whatever the nesting (arrays nested thousands deep), numbers or encoding.
// Each read step's text is checked to be printable: the reader escapes what it quotes.
#include "app/session_script.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    using namespace zev;
    fuzz::SilenceLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto script = ParseSessionScript(text);
    if (!script)
        return 0;
    for (const SessionStep& step : script->steps)
    {
        for (const char c : step.text)
            if ((static_cast<unsigned char>(c) < 0x20) || c == 0x7f)
                std::abort(); // a control byte would reach the terminal
        if (step.kind == SessionStep::Kind::Tap && !SplitPath(step.target))
            std::abort(); // a tap's path was checked when it was read
    }
    return 0;
}
