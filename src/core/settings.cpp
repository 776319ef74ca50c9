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

constexpr uint64_t MaxFileBytes = 4u << 20;

struct Loaded
{
    std::filesystem::path file;
    json root = json::object();
    bool loaded = false;
};

Loaded& State()
{
    static Loaded state;
    return state;
}

const json& Root()
{
    auto& state = State();
    const auto file = Paths::Packaged() / Settings::FileName;
    if (state.loaded && state.file == file)
        return state.root;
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
    json parsed = json::parse(text.value_or(""), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
    {
        LogError("local configuration " + file.string() + " is not a JSON object; every setting takes its default");
        return state.root;
    }
    state.root = std::move(parsed);
    return state.root;
}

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
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    T value{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}
} // namespace

bool Settings::Has(std::string_view key)
{
    return Find(key) != nullptr;
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue)
{
    const json* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
}

int32_t Settings::GetInt(std::string_view key, int32_t defaultValue)
{
    const json* v = Find(key);
    if (!v)
        return defaultValue;
    if (v->is_number_integer())
    {
        if (v->is_number_unsigned())
        {
            const auto u = v->get<uint64_t>();
            return u <= uint64_t{std::numeric_limits<int32_t>::max()} ? static_cast<int32_t>(u) : defaultValue;
        }
        const auto wide = v->get<int64_t>();
        if (wide >= std::numeric_limits<int32_t>::min() && wide <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(wide);
        return defaultValue;
    }
    if (v->is_string())
        return ParseText<int32_t>(v->get_ref<const std::string&>()).value_or(defaultValue);
    return defaultValue;
}

double Settings::GetDouble(std::string_view key, double defaultValue)
{
    const json* v = Find(key);
    if (!v)
        return defaultValue;
    if (v->is_number())
        return v->get<double>();
    if (v->is_string())
        return ParseText<double>(v->get_ref<const std::string&>()).value_or(defaultValue);
    return defaultValue;
}

bool Settings::GetBool(std::string_view key, bool defaultValue)
{
    const json* v = Find(key);
    return v && v->is_boolean() ? v->get<bool>() : defaultValue;
}

std::vector<std::string> Settings::GetStringList(std::string_view key, std::vector<std::string> defaultValue)
{
    const json* v = Find(key);
    if (!v || !v->is_array())
        return defaultValue;
    std::vector<std::string> list;
    for (const auto& item : *v)
    {
        if (!item.is_string())
            return defaultValue;
        list.push_back(item.get<std::string>());
    }
    return list;
}

void Settings::Reload()
{
    State() = Loaded{};
}
} // namespace zev
