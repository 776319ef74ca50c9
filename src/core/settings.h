#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
/// Deployment settings (keys, salts, pass phrases, addresses, time-outs): the local configuration
/// JSON. Until the resource layer hands over the text it loaded from its pack (UseLoadedText), it is
/// read from the packaged folder on first use and again whenever that folder changes. A key that is
/// missing answers the caller's default; one of the wrong type is logged and answers the default; a
/// file that is missing or not a JSON object is logged once and every key answers its default. The
/// Require* readers are for keys without a default: a missing or mistyped key is an error naming it.
/// "LoginURL" ships empty: the program sets the server address at run time (its --server option or
/// the development server it starts). Main thread only.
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
    /// A whole number (a JSON number without fraction, or a text holding a decimal integer) from min
    /// to max: the default when the key is missing; an error naming the key when the value is of
    /// another kind or out of range (a number past the 64-bit range included).
    [[nodiscard]] static Result<int64_t> GetBoundedInt(std::string_view key, int64_t defaultValue, int64_t min,
                                                       int64_t max);
    [[nodiscard]] static Result<std::string> RequireString(std::string_view key);
    [[nodiscard]] static Result<int32_t> RequireInt(std::string_view key);
    [[nodiscard]] static Result<double> RequireDouble(std::string_view key);
    [[nodiscard]] static Result<bool> RequireBool(std::string_view key);

    /// From now on the settings are this JSON object (the configuration the resource layer loaded),
    /// whatever the packaged folder holds. Text that is not a JSON object is refused and the
    /// settings stay as they were.
    [[nodiscard]] static Result<void> UseLoadedText(std::string_view jsonText, std::string_view origin);
    /// Forgets the loaded file and any text handed over; the next read loads the packaged file again.
    static void Reload();

    /// Relative to the packaged folder; the source is res/config/localconfig.json.
    static constexpr const char* FileName = "config/localconfig.json";
};
} // namespace zev
