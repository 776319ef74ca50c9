#include "resources/update/pref_helper.h"

#include "engine/base/ascii.h"
#include "engine/base/log.h"
#include "engine/prefs/prefs_store.h"

namespace zev
{
namespace
{
void Flush()
{
    if (auto saved = Prefs::Save(); !saved)
        LogError("PrefHelper: the preferences could not be saved: " + saved.error().message);
}
} // namespace

void PrefHelper::saveString(std::string_view key, std::string_view value)
{
    Prefs::SetString(key, value);
    Flush();
}

void PrefHelper::saveInt(std::string_view key, int32_t value)
{
    Prefs::SetInt(key, value);
    Flush();
}

void PrefHelper::saveBool(std::string_view key, bool value)
{
    saveString(key, value ? "True" : "False");
}

std::string PrefHelper::checkString(std::string_view key) const
{
    return Prefs::GetString(key);
}

int32_t PrefHelper::checkInt(std::string_view key) const
{
    return Prefs::GetInt(key);
}

bool PrefHelper::checkBool(std::string_view key) const
{
    if (!Prefs::HasKey(key))
        return false;
    const std::string value = Prefs::GetString(key);
    if (AsciiEqualsIgnoreCase(value, "true"))
        return true;
    if (!AsciiEqualsIgnoreCase(value, "false"))
        LogError("PrefHelper: \"" + std::string(key) + "\" holds \"" + value + "\", not a boolean; read as false");
    return false;
}
} // namespace zev
