#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
/// Deployment settings (keys, salts, pass phrases, addresses, time-outs): the local configuration
/// JSON, read from the packaged folder on first use and again whenever that folder changes. A key
/// that is missing or of the wrong type answers the caller's default; a file that is missing or not
/// a JSON object is logged once and every key answers its default. Main thread only.
class Settings final
{
public:
    [[nodiscard]] static bool Has(std::string_view key);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue);
    /// A JSON integer, or a text holding a decimal integer, within 32 bits.
    [[nodiscard]] static int32_t GetInt(std::string_view key, int32_t defaultValue);
    /// A JSON number, or a text holding a decimal number (never the process locale's form).
    [[nodiscard]] static double GetDouble(std::string_view key, double defaultValue);
    [[nodiscard]] static bool GetBool(std::string_view key, bool defaultValue);
    /// A JSON array of texts; any other element makes the whole value the default.
    [[nodiscard]] static std::vector<std::string> GetStringList(std::string_view key,
                                                                std::vector<std::string> defaultValue);
    /// Forgets the loaded file; the next read loads it again.
    static void Reload();

    /// Relative to the packaged folder; the source is res/config/localconfig.json.
    static constexpr const char* FileName = "config/localconfig.json";
};
} // namespace zev
