#pragma once

#include "core/text.h"

namespace zev
{
/// The account that the device remembers for the current user of LocalPlayerData: "Account" in plain text and
/// "Password", the password digest, sealed by the platform key store (MyStrHelper::Encode). The digest is never
/// stored, logged or shown in the clear. Main thread only.
class LoginCredentials final
{
public:
    static constexpr const char* AccountKey = "Account";
    static constexpr const char* PasswordKey = "Password";

    /// Stores both under the current user (and zone, while one is current); an empty digest is stored empty.
    static void Save(const Text& account, const Text& digest);
    [[nodiscard]] static Text Account();
    /// The remembered digest; empty when there is none or it does not open (another key, a changed byte,
    /// clear text), and a value that does not open is deleted.
    [[nodiscard]] static Text Digest();
};
} // namespace zev
