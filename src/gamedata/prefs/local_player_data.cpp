/*
 * Stores preferences per player by prefixing each key with the current user and zone and passing
 * it to LocalPrefs. The user, and the zone if there is one, should be set before values are read
 * or written, because changing either points the same key at another entry.
 */
#include "gamedata/prefs/local_player_data.h"

#include "gamedata/prefs/local_prefs.h"

namespace zev
{
namespace
{
struct State
{
    std::string currentUserName;
    Text currentZoneName{""};
};

// Built on first use and shared by the whole class, so it is ready even if called during static
// initialisation.
State& TheState()
{
    static State state;
    return state;
}
} // namespace

const std::string& LocalPlayerData::CurrentUserName()
{
    return TheState().currentUserName;
}

const Text& LocalPlayerData::CurrentZoneName()
{
    return TheState().currentZoneName;
}

// The zone is kept in memory only; LoadCurrentUser does not bring it back.
void LocalPlayerData::SetCurrentZoneName(Text zone)
{
    TheState().currentZoneName = std::move(zone);
}

// The name is saved under the bare currentUserKey, without a prefix, because LoadCurrentUser has
// to find it before a user is known.
void LocalPlayerData::SetCurrentUser(std::string_view userName)
{
    TheState().currentUserName = std::string(userName);
    LocalPrefs::SetString(currentUserKey, Text(userName));
}

// Returns false if no name, or an empty one, was saved; the current name is then empty.
bool LocalPlayerData::LoadCurrentUser()
{
    TheState().currentUserName = LocalPrefs::GetString(currentUserKey, "");
    return !TheState().currentUserName.empty();
}

// User "u1", zone "s2" and key "volume" give "u1_s2_volume". Without a zone the part is left out,
// giving "u1_volume".
std::string LocalPlayerData::GetKey(std::string_view key)
{
    const auto& state = TheState();
    std::string full = state.currentUserName + "_";
    if (!state.currentZoneName.IsNullOrEmpty())
        full += state.currentZoneName.str() + "_";
    full += key;
    return full;
}

void LocalPlayerData::SetInt(std::string_view key, int32_t value)
{
    LocalPrefs::SetInt(GetKey(key), value);
}

void LocalPlayerData::SetFloat(std::string_view key, float value)
{
    LocalPrefs::SetFloat(GetKey(key), value);
}

void LocalPlayerData::SetBool(std::string_view key, bool value)
{
    LocalPrefs::SetBool(GetKey(key), value);
}

void LocalPlayerData::SetString(std::string_view key, const Text& value)
{
    LocalPrefs::SetString(GetKey(key), value);
}

void LocalPlayerData::SetObj(std::string_view key, const nlohmann::json& val)
{
    LocalPrefs::SetObj(GetKey(key), val);
}

int32_t LocalPlayerData::GetInt(std::string_view key)
{
    return LocalPrefs::GetInt(GetKey(key));
}

float LocalPlayerData::GetFloat(std::string_view key)
{
    return LocalPrefs::GetFloat(GetKey(key));
}

bool LocalPlayerData::GetBool(std::string_view key)
{
    return LocalPrefs::GetBool(GetKey(key));
}

std::string LocalPlayerData::GetString(std::string_view key)
{
    return LocalPrefs::GetString(GetKey(key));
}

// HasKey is asked first so that a stored 0 is returned as 0 and defVal only replaces a missing
// entry. The other overloads with a default work the same way.
int32_t LocalPlayerData::GetInt(std::string_view key, int32_t defVal)
{
    return HasKey(key) ? GetInt(key) : defVal;
}

float LocalPlayerData::GetFloat(std::string_view key, float defVal)
{
    return HasKey(key) ? GetFloat(key) : defVal;
}

bool LocalPlayerData::GetBool(std::string_view key, bool defVal)
{
    return HasKey(key) ? GetBool(key) : defVal;
}

std::string LocalPlayerData::GetString(std::string_view key, std::string_view defVal)
{
    return HasKey(key) ? GetString(key) : std::string(defVal);
}

bool LocalPlayerData::GetObj(std::string_view key, nlohmann::json& val)
{
    return LocalPrefs::GetObj(GetKey(key), val);
}

bool LocalPlayerData::HasKey(std::string_view key)
{
    return LocalPrefs::HasKey(GetKey(key));
}

void LocalPlayerData::DeleteKey(std::string_view key)
{
    LocalPrefs::DeleteKey(GetKey(key));
}

void LocalPlayerData::SaveToDisk()
{
    LocalPrefs::SaveToDisk();
}
} // namespace zev
