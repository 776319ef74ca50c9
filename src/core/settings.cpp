/*
 * Answers typed reads from one JSON object held in a process-wide Loaded state. A read goes
 * through Find, which calls Root to load the packaged file if needed, and then through an As*
 * converter that yields nullopt for an unsuitable value. Get turns that into the default and
 * Require into an error. UseLoadedText and Reload replace the whole state, and no lock guards it.
 */
#include "core/settings.h"

#include "engine/base/log.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace zev
{
namespace
{
using nlohmann::json;

// 4u << 20 is 4,194,304 bytes; a file of exactly that size is still read.
constexpr uint64_t MaxFileBytes = 4u << 20;

struct Loaded
{
    std::filesystem::path file;
    json root = json::object();
    bool loaded = false;
    bool handedOver = false; // the resource layer's text wins over the packaged file
};

Loaded& State()
{
    static Loaded state;
    return state;
}

const json& Root()
{
    auto& state = State();
    // Tested before the path, so a change of the packaged folder does not displace text that was
    // handed over.
    if (state.handedOver)
        return state.root;
    const auto file = Paths::Packaged() / Settings::FileName;
    if (state.loaded && state.file == file)
        return state.root;
    // Marked as loaded before the file is read, so each early return below leaves an empty object
    // that counts as loaded. Later reads then neither touch the file nor log again until the path
    // changes or the state is replaced.
    state = Loaded{file, json::object(), true};
    const auto size = Fs::FileSize(file);
    if (!size)
    {
        LogWarning("no local configuration at " + file.string() + "; every setting takes its default");
        return state.root;
    }
    if (*size > MaxFileBytes)
    {
        LogError("local configuration " + file.string() + " is too large; every setting takes its default");
        return state.root;
    }
    const auto text = Fs::ReadAllText(file);
    // The false argument makes the parser return a discarded value for bad syntax instead of
    // throwing.
    json parsed = json::parse(text.value_or(""), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
    {
        LogError("local configuration " + file.string() + " is not a JSON object; every setting takes its default");
        return state.root;
    }
    state.root = std::move(parsed);
    return state.root;
}

// The pointer leads into the state's root and dangles once Reload, UseLoadedText or a changed
// folder replaces it, so use it before the next such call. A key whose value is JSON null is
// found, not missing.
const json* Find(std::string_view key)
{
    const json& root = Root();
    const auto it = root.find(key);
    return it == root.end() ? nullptr : &*it;
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// from_chars: the same result under every process locale.
template <class T> std::optional<T> ParseText(std::string_view s)
{
    s = Trim(s);
    // from_chars takes a minus sign but no plus, so "+5" is cut to "5" first.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    T value{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end check refuses trailing text: "2,5" read as a double stops at the comma after 2 and
    // yields nullopt.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

std::optional<std::string> AsString(const json& v)
{
    return v.is_string() ? std::optional<std::string>(v.get<std::string>()) : std::nullopt;
}

std::optional<int32_t> AsInt(const json& v)
{
    // Comes first because is_number_integer is also true for unsigned values. Read as int64_t,
    // 18446744073709551615 would become -1 and pass the range check below; here it exceeds
    // 2147483647 and is refused.
    if (v.is_number_unsigned())
    {
        const auto u = v.get<uint64_t>();
        return u <= uint64_t{std::numeric_limits<int32_t>::max()} ? std::optional<int32_t>(static_cast<int32_t>(u))
                                                                  : std::nullopt;
    }
    if (v.is_number_integer())
    {
        const auto wide = v.get<int64_t>();
        if (wide >= std::numeric_limits<int32_t>::min() && wide <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(wide);
        return std::nullopt;
    }
    if (v.is_string())
        return ParseText<int32_t>(v.get_ref<const std::string&>());
    // Floating-point JSON numbers end here, even whole ones such as 2.0.
    return std::nullopt;
}

std::optional<double> AsDouble(const json& v)
{
    if (v.is_number())
        return v.get<double>();
    if (v.is_string())
        return ParseText<double>(v.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<bool> AsBool(const json& v)
{
    return v.is_boolean() ? std::optional<bool>(v.get<bool>()) : std::nullopt;
}

std::string Quoted(std::string_view key)
{
    return "\"" + std::string(key) + "\"";
}

/// The caller's default for a missing key; for a mistyped one too, but never silently.
template <class T, class Convert>
T Get(std::string_view key, T defaultValue, Convert convert, std::string_view typeName)
{
    const json* v = Find(key);
    if (!v)
        return defaultValue;
    auto value = convert(*v);
    if (!value)
    {
        LogWarning("setting " + Quoted(key) + " is not " + std::string(typeName) + "; it takes its default");
        return defaultValue;
    }
    return std::move(*value);
}

template <class T, class Convert> Result<T> Require(std::string_view key, Convert convert, std::string_view typeName)
{
    const json* v = Find(key);
    if (!v)
        return MakeError("the local configuration lacks the required setting " + Quoted(key));
    auto value = convert(*v);
    if (!value)
        return MakeError("setting " + Quoted(key) + " is not " + std::string(typeName));
    return std::move(*value);
}

std::optional<std::vector<std::string>> AsStringList(const json& v)
{
    if (!v.is_array())
        return std::nullopt;
    std::vector<std::string> list;
    for (const auto& item : v)
    {
        // One element of another type refuses the whole list; an empty array is a valid, empty
        // list.
        if (!item.is_string())
            return std::nullopt;
        list.push_back(item.get<std::string>());
    }
    return list;
}
} // namespace

bool Settings::Has(std::string_view key)
{
    return Find(key) != nullptr;
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue)
{
    // The string is built here so that T is deduced as std::string and the result owns its text.
    return Get(key, std::string(defaultValue), AsString, "a text");
}

int32_t Settings::GetInt(std::string_view key, int32_t defaultValue)
{
    return Get(key, defaultValue, AsInt, "a 32-bit integer");
}

double Settings::GetDouble(std::string_view key, double defaultValue)
{
    return Get(key, defaultValue, AsDouble, "a number");
}

bool Settings::GetBool(std::string_view key, bool defaultValue)
{
    return Get(key, defaultValue, AsBool, "a boolean");
}

std::vector<std::string> Settings::GetStringList(std::string_view key, std::vector<std::string> defaultValue)
{
    return Get(key, std::move(defaultValue), AsStringList, "a list of texts");
}

Result<std::string> Settings::RequireString(std::string_view key)
{
    return Require<std::string>(key, AsString, "a text");
}

Result<int32_t> Settings::RequireInt(std::string_view key)
{
    return Require<int32_t>(key, AsInt, "a 32-bit integer");
}

Result<double> Settings::RequireDouble(std::string_view key)
{
    return Require<double>(key, AsDouble, "a number");
}

Result<bool> Settings::RequireBool(std::string_view key)
{
    return Require<bool>(key, AsBool, "a boolean");
}

Result<void> Settings::UseLoadedText(std::string_view jsonText, std::string_view origin)
{
    json parsed = json::parse(jsonText, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return MakeError("local configuration " + std::string(origin) +
                         " is not a JSON object; the settings stay as they were");
    // The state is touched after the checks, so refused text leaves the current settings in force.
    auto& state = State();
    // origin fills the file field but is not opened: with handedOver set, Root returns before it
    // looks at the path.
    state = Loaded{std::filesystem::path(origin), std::move(parsed), true, true};
    return {};
}

void Settings::Reload()
{
    State() = Loaded{};
}
} // namespace zev
