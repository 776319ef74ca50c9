/*
 * Reads the idle scene's settings as text and turns them into numbers, putting a fallback and a
 * warning in place of an exception when a text does not parse.
 */
#include "modes/campaign/idle/guaji_settings.h"

#include "core/parse.h"
#include "core/settings.h"
#include "engine/base/log.h"

#include <array>

namespace zev::guaji
{
std::string loadValue(std::string_view tag, std::string_view def)
{
    return Settings::GetString(tag, def);
}

float ParseNumber(std::string_view text, std::string_view what, float fallback)
{
    float value = 0;
    if (TryParseFloat(Text(std::string(text)), value))
        return value;
    LogWarning("idle scene: " + std::string(what) + " \"" + std::string(text) + "\" is not a number");
    return fallback;
}

Vector3 ParseVector3(std::string_view text, std::string_view what)
{
    std::array<float, 3> v{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < v.size(); ++i)
    {
        // The start is tested first because substr throws when it begins beyond the end of the
        // text.
        const std::size_t comma = start <= text.size() ? text.find(',', start) : std::string_view::npos;
        const std::string_view part =
            start <= text.size() ? text.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                                      : comma - start)
                                 : std::string_view();
        v[i] = ParseNumber(part, std::string(what) + "[" + std::to_string(i) + "]", 0);
        // One past the end marks the text as used up. For "1,2" the third pass starts at 4 with
        // size 3, so it reads an empty part, logs index 2 and yields 0.
        start = comma == std::string_view::npos ? text.size() + 1 : comma + 1;
    }
    return Vector3{v[0], v[1], v[2]};
}
} // namespace zev::guaji
