/*
 * Keeps the remembered login in LocalPlayerData: Save seals the digest on the way in, and Digest
 * opens it on the way out.
 */
#include "boot/start/login_credentials.h"

#include "core/util/my_str_helper.h"
#include "engine/base/log.h"
#include "gamedata/prefs/local_player_data.h"

#include <string>
#include <vector>

namespace zev
{
void LoginCredentials::Save(const Text& account, const Text& digest)
{
    LocalPlayerData::SetString(AccountKey, account.IsNull() ? Text("") : account);
    if (digest.IsNullOrEmpty())
    {
        // Overwriting with an empty value keeps the digest of an earlier account from staying
        // beside the new one.
        LocalPlayerData::SetString(PasswordKey, Text(""));
        return;
    }
    const std::string_view text = digest.view();
    std::vector<uint8_t> bytes(text.begin(), text.end());
    MyStrHelper::Encode(bytes); // empty when it cannot be sealed: nothing is kept in the clear
    LocalPlayerData::SetString(PasswordKey, Text(std::string(bytes.begin(), bytes.end())));
}

Text LoginCredentials::Account()
{
    return Text(LocalPlayerData::GetString(AccountKey, ""));
}

Text LoginCredentials::Digest()
{
    const std::string stored = LocalPlayerData::GetString(PasswordKey, "");
    // Having nothing stored is no failure, so it returns before the warning below.
    if (stored.empty())
        return Text("");
    std::vector<uint8_t> bytes(stored.begin(), stored.end());
    MyStrHelper::Decode(bytes);
    if (bytes.empty())
    {
        LogWarning("LoginCredentials: the remembered password does not open; it is forgotten");
        // With the key deleted, the next call takes the empty path and does not warn again.
        LocalPlayerData::DeleteKey(PasswordKey);
        return Text("");
    }
    return Text(std::string(bytes.begin(), bytes.end()));
}
} // namespace zev
