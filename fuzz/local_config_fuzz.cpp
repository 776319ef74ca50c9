// Feeds text to the local configuration reader as the file the resource layer hands over, then
// reads keys of every type from it, including keys the input itself names. A text that is not a
// JSON object is refused; nothing may crash, whatever the nesting, numbers or encoding.
#include "core/settings.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    using namespace zev;
    fuzz::SilenceLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!Settings::UseLoadedText(text, "fuzz"))
        return 0;
    // Keys the code reads, and every quoted run of the input, which may be a key of the object.
    std::vector<std::string> keys = {"timeout", "LoginURL", "MaxReplyBytes", "PbFilePassPhrase", ""};
    for (std::size_t start = text.find('"'); start != std::string_view::npos && keys.size() < 64;)
    {
        const std::size_t end = text.find('"', start + 1);
        if (end == std::string_view::npos)
            break;
        keys.emplace_back(text.substr(start + 1, end - start - 1));
        start = text.find('"', end + 1);
    }
    for (const auto& key : keys)
    {
        (void)Settings::Has(key);
        (void)Settings::GetString(key, "d");
        (void)Settings::GetInt(key, -1);
        (void)Settings::GetDouble(key, -1.0);
        (void)Settings::GetBool(key, false);
        (void)Settings::GetStringList(key, {});
        (void)Settings::RequireString(key);
        (void)Settings::RequireInt(key);
        (void)Settings::RequireDouble(key);
        (void)Settings::RequireBool(key);
    }
    return 0;
}
