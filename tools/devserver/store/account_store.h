#pragma once

#include "engine/base/result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zev::devserver
{
class Database;

/// A zone that the server offers.
struct ZoneRecord
{
    int32_t zoneId = 0;
    std::string name;   // the zone's database name, which the zone choice sends
    std::string chName; // its display name
    int32_t status = 0;
};

/// A zone as one account sees it: with the name of its role there, empty when it has none.
struct AccountZone
{
    ZoneRecord zone;
    std::string nickName;
    int64_t regTime = 0; // when the role was made, Unix seconds; 0 without one
};

struct AccountRecord
{
    int64_t id = 0;
    std::string name;
    std::string playerId; // the account's player identifier, the same in every zone
    std::string guid;
    std::string lastZone; // empty before the first zone login
};

struct AccountLogin
{
    AccountRecord account;
    bool isNew = false;
};

/// A password hash worked out before a request takes the server's lock, so that logins hash side by side
/// instead of one after another. `fresh`: the salt is new, for an account made or renamed by the request.
struct PreparedHash
{
    std::string digest;
    std::vector<uint8_t> salt;
    std::vector<uint8_t> hash;
    bool fresh = false;
};

/// The player id of an account, as its login and its main data name it.
/// `bytes` random bytes from the system's generator as lower-case hex (twice as many digits); an error without any.
[[nodiscard]] Result<std::string> RandomHex(std::size_t bytes);

[[nodiscard]] std::string PlayerIdOf(int64_t accountId);
/// The account of a player id that PlayerIdOf gave out; none for any other text.
[[nodiscard]] std::optional<int64_t> AccountOfPlayerId(std::string_view playerId);

/// Accounts, their roles in the zones and the zone list, kept in the server's database. Passwords
/// are kept only as salted PBKDF2 hashes of the digest text the client sends. Not thread-safe.
class AccountStore final
{
public:
    explicit AccountStore(Database& database) : database(database) {}

    /// Brings the database's tables to the server's version and fills the zone list when it is empty.
    [[nodiscard]] Result<void> Prepare(const std::vector<ZoneRecord>& defaultZones);

    /// The stored salt of the named account; empty for a name no account has.
    [[nodiscard]] Result<std::vector<uint8_t>> SaltOf(std::string_view name);
    /// Hashes the digest with the salt, or with a fresh one when the salt is empty. Touches no database.
    [[nodiscard]] static Result<PreparedHash> PrepareHash(std::string_view passwordDigest, std::vector<uint8_t> salt);

    /// Logs into the named account, creating it when the name is new. A known name with another
    /// password fails with error code 933. A prepared hash of the same digest and salt spares hashing.
    [[nodiscard]] Result<AccountLogin> LoginOrCreate(std::string_view name, std::string_view passwordDigest,
                                                     std::string_view udid, std::string_view channel,
                                                     const PreparedHash* prepared = nullptr);
    /// Creates the named account; a taken name fails with error code 931.
    [[nodiscard]] Result<AccountLogin> Register(std::string_view name, std::string_view passwordDigest,
                                                std::string_view udid, std::string_view channel,
                                                const PreparedHash* prepared = nullptr);
    /// Renames the account and gives it a new password; a name another account holds fails with code 931.
    [[nodiscard]] Result<void> Rename(int64_t accountId, std::string_view name, std::string_view passwordDigest,
                                      const PreparedHash* prepared = nullptr);
    [[nodiscard]] Result<AccountRecord> Find(int64_t accountId);
    /// The id of the named account; none for a name no account has.
    [[nodiscard]] Result<std::optional<int64_t>> IdOf(std::string_view name);
    [[nodiscard]] Result<std::vector<AccountZone>> ZonesFor(int64_t accountId);
    /// Remembers the zone the account entered last (the login reply's lastZone).
    [[nodiscard]] Result<void> SetLastZone(int64_t accountId, std::string_view zone);
    /// Whether an account other than accountId has a role of that name in the zone.
    [[nodiscard]] Result<bool> IsRoleNameTaken(std::string_view zone, std::string_view nickName, int64_t accountId);
    /// Gives the account a role in the zone made at `regTime` (Unix seconds), or renames the role it has there
    /// (its registration time stays).
    [[nodiscard]] Result<void> SetRole(int64_t accountId, std::string_view zone, std::string_view nickName,
                                       int64_t regTime = 0);

    /// Error code of a wrong password.
    static constexpr int32_t WrongPassword = 933;
    /// Error code of a name that is taken.
    static constexpr int32_t NameTaken = 931;

private:
    Database& database;
};
} // namespace zev::devserver
