/*
 * Keeps accounts, their password hashes and their roles per zone in SQL tables reached through one
 * Database. A login can be split in two: SaltOf and PrepareHash do the slow hashing ahead of time,
 * then LoginOrCreate, Register or Rename takes the prepared hash if it still fits and hashes anew
 * if not. Prepare has to run before the other queries, since it brings the tables up to date.
 * Player ids are not stored but worked out from the account id, and AccountOfPlayerId turns them
 * back. Failures travel as Result errors, with codes of their own for a wrong password and a taken
 * name.
 */
#include "devserver/store/account_store.h"

#include "devserver/store/database.h"
#include "devserver/store/store.h"

#include <charconv>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace zev::devserver
{
namespace
{
// The rows store the salt and the hash but not this count, so a change here makes the passwords
// already stored fail to match.
constexpr int HashIterations = 10000;
constexpr std::size_t SaltSize = 16;
// The output size of SHA-256. LoginOrCreate compares sizes first, so hashes stored with another
// size would no longer match.
constexpr std::size_t HashSize = 32;
// Player identifiers start high enough that every one has the same number of digits for a while.
constexpr int64_t FirstPlayerNumber = 100000;

// Gives the same hash for the same digest and salt, which is what lets a login be checked by
// hashing again. OpenSSL reports success as 1, so any other answer is an error.
Result<std::vector<uint8_t>> HashPassword(std::string_view digest, const std::vector<uint8_t>& salt)
{
    std::vector<uint8_t> hash(HashSize);
    if (PKCS5_PBKDF2_HMAC(digest.data(), static_cast<int>(digest.size()), salt.data(), static_cast<int>(salt.size()),
                          HashIterations, EVP_sha256(), static_cast<int>(hash.size()), hash.data()) != 1)
        return MakeError("cannot hash a password");
    return hash;
}

Result<std::vector<uint8_t>> NewSalt()
{
    std::vector<uint8_t> salt(SaltSize);
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1)
        return MakeError("no random bytes for a password salt");
    return salt;
}

// The prepared hash when it was made of this digest and salt, else the hash worked out now.
Result<std::vector<uint8_t>> HashFor(std::string_view digest, const std::vector<uint8_t>& salt,
                                     const PreparedHash* prepared)
{
    // Both parts must match. If the account is renamed between SaltOf and the login, its salt has
    // changed and the prepared hash no longer applies; the cost is then a second hashing, not a
    // failed login.
    if (prepared && prepared->digest == digest && prepared->salt == salt)
        return prepared->hash;
    return HashPassword(digest, salt);
}

// A fresh salt with its hash: the prepared one when it was made fresh for this digest.
Result<PreparedHash> FreshHash(std::string_view digest, const PreparedHash* prepared)
{
    // The fresh flag keeps an account's present salt from being used again: a hash prepared with
    // the salt from SaltOf has the flag unset, so a rename with the same password still gets a new
    // salt.
    if (prepared && prepared->fresh && prepared->digest == digest)
        return *prepared;
    return AccountStore::PrepareHash(digest, {});
}


// Reads columns by position: id, name, guid and last_zone must come first in that order, as
// LoginOrCreate and Find select them. Further columns are ignored, and a NULL last_zone becomes
// empty text.
AccountRecord ToAccount(const SqlRow& row)
{
    AccountRecord account;
    account.id = SqlInt(row[0]);
    account.name = SqlText(row[1]);
    account.guid = SqlText(row[2]);
    account.lastZone = SqlText(row[3]);
    account.playerId = PlayerIdOf(account.id);
    return account;
}
} // namespace

Result<std::string> RandomHex(std::size_t bytes)
{
    std::vector<uint8_t> raw(bytes);
    if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1)
        return MakeError("no random bytes");
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (const uint8_t b : raw)
    {
        // The high half comes first: the byte 0xA7 gives 10 and 7, so "a7". The 16 bytes of a new
        // guid make 32 digits.
        hex.push_back(Digits[b >> 4]);
        hex.push_back(Digits[b & 15]);
    }
    return hex;
}

std::string PlayerIdOf(int64_t accountId)
{
    // Account 1 becomes "100001". As nothing stores this text with the account, another first
    // number would change the ids of existing accounts.
    return std::to_string(FirstPlayerNumber + accountId);
}

std::optional<int64_t> AccountOfPlayerId(std::string_view playerId)
{
    int64_t number = 0;
    const auto [end, ec] = std::from_chars(playerId.data(), playerId.data() + playerId.size(), number);
    // The whole text has to be one number: "100001x" stops early, empty text does not parse, and a
    // number too large for int64_t sets ec. "100000" is refused because it would mean account 0.
    if (ec != std::errc() || end != playerId.data() + playerId.size() || number <= FirstPlayerNumber)
        return std::nullopt;
    const int64_t account = number - FirstPlayerNumber;
    // Turning the number back into text refuses other spellings: "0100001" parses to account 1,
    // whose id is "100001". Whether such an account exists is not looked up.
    if (PlayerIdOf(account) != playerId)
        return std::nullopt;
    return account;
}

Result<void> AccountStore::Prepare(const std::vector<ZoneRecord>& defaultZones)
{
    // The migration comes first because the queries below need the zones table.
    if (auto migrated = MigrateSchema(database); !migrated)
        return migrated.error();
    auto count = database.Query("SELECT COUNT(*) FROM zones");
    if (!count)
        return count.error();
    // Default zones go into an empty table only, so a later change of the defaults does not reach
    // a database that already has zones.
    if (SqlInt(count->at(0).at(0)) > 0)
        return {};
    for (const auto& zone : defaultZones)
        if (auto added = database.Execute("INSERT INTO zones (zone_id, name, ch_name, status) VALUES (?, ?, ?, ?)",
                                          {int64_t(zone.zoneId), zone.name, zone.chName, int64_t(zone.status)});
            !added)
            return added.error();
    return {};
}

Result<std::optional<int64_t>> AccountStore::IdOf(std::string_view name)
{
    auto rows = database.Query("SELECT id FROM accounts WHERE name = ?", {std::string(name)});
    if (!rows)
        return rows.error();
    return rows->empty() ? std::nullopt : std::optional<int64_t>(SqlInt(rows->front()[0]));
}

// An unknown name is no error but an empty salt, which PrepareHash takes as the request for a
// fresh one. The answer can thus be passed on without asking whether the account exists.
Result<std::vector<uint8_t>> AccountStore::SaltOf(std::string_view name)
{
    auto rows = database.Query("SELECT pwd_salt FROM accounts WHERE name = ?", {std::string(name)});
    if (!rows)
        return rows.error();
    return rows->empty() ? std::vector<uint8_t>{} : SqlBlob(rows->front()[0]);
}

Result<PreparedHash> AccountStore::PrepareHash(std::string_view passwordDigest, std::vector<uint8_t> salt)
{
    // Copies the digest, so the prepared hash can outlive the caller's text and be compared with
    // the digest of a later call.
    PreparedHash prepared{std::string(passwordDigest), std::move(salt), {}, false};
    if (prepared.salt.empty())
    {
        auto salt = NewSalt();
        if (!salt)
            return salt.error();
        prepared.salt = std::move(*salt);
        prepared.fresh = true;
    }
    auto hash = HashPassword(passwordDigest, prepared.salt);
    if (!hash)
        return hash.error();
    prepared.hash = std::move(*hash);
    return prepared;
}

Result<AccountLogin> AccountStore::LoginOrCreate(std::string_view name, std::string_view passwordDigest,
                                                 std::string_view udid, std::string_view channel,
                                                 const PreparedHash* prepared)
{
    auto rows = database.Query("SELECT id, name, guid, last_zone, pwd_salt, pwd_hash FROM accounts WHERE name = ?",
                               {std::string(name)});
    if (!rows)
        return rows.error();
    if (!rows->empty())
    {
        const SqlRow& row = rows->front();
        const auto salt = SqlBlob(row[4]);
        const auto stored = SqlBlob(row[5]);
        auto hash = HashFor(passwordDigest, salt, prepared);
        if (!hash)
            return hash.error();
        // The sizes are compared first because CRYPTO_memcmp reads stored.size() bytes from both
        // sides. Its running time does not depend on where the bytes differ.
        if (hash->size() != stored.size() || CRYPTO_memcmp(hash->data(), stored.data(), stored.size()) != 0)
            return MakeError("wrong password for account \"" + std::string(name) + "\"", WrongPassword);
        // For a known account the udid and channel are left as they were stored when it was made.
        return AccountLogin{ToAccount(row), false};
    }

    auto fresh = FreshHash(passwordDigest, prepared);
    if (!fresh)
        return fresh.error();
    auto guid = RandomHex(16);
    if (!guid)
        return guid.error();
    const int64_t now = database.RequestTime() / 1000; // seconds of the server's clock
    if (auto added =
            database.Execute("INSERT INTO accounts (name, pwd_salt, pwd_hash, guid, udid, channel, created) VALUES (?, "
                             "?, ?, ?, ?, ?, ?)",
                             {std::string(name), fresh->salt, fresh->hash, *guid, std::string(udid),
                              std::string(channel), now});
        !added)
        return added.error();
    AccountRecord account;
    // Has to be read before another insert on this connection replaces it. The player id can be
    // worked out only once this id is known.
    account.id = database.LastInsertId();
    account.name = std::string(name);
    account.guid = *guid;
    account.playerId = PlayerIdOf(account.id);
    return AccountLogin{std::move(account), true};
}

Result<AccountLogin> AccountStore::Register(std::string_view name, std::string_view passwordDigest,
                                            std::string_view udid, std::string_view channel,
                                            const PreparedHash* prepared)
{
    auto rows = database.Query("SELECT id FROM accounts WHERE name = ?", {std::string(name)});
    if (!rows)
        return rows.error();
    // Without this test LoginOrCreate would answer a taken name with a login whenever the password
    // matched.
    if (!rows->empty())
        return MakeError("the account \"" + std::string(name) + "\" exists", NameTaken);
    return LoginOrCreate(name, passwordDigest, udid, channel, prepared);
}

Result<void> AccountStore::Rename(int64_t accountId, std::string_view name, std::string_view passwordDigest,
                                  const PreparedHash* prepared)
{
    // Leaving out the account's own row lets it keep its name and change just the password. The id
    // stays, and with it the player id.
    auto rows = database.Query("SELECT id FROM accounts WHERE name = ? AND id <> ?", {std::string(name), accountId});
    if (!rows)
        return rows.error();
    if (!rows->empty())
        return MakeError("the account \"" + std::string(name) + "\" exists", NameTaken);
    auto fresh = FreshHash(passwordDigest, prepared);
    if (!fresh)
        return fresh.error();
    return database.Execute("UPDATE accounts SET name = ?, pwd_salt = ?, pwd_hash = ? WHERE id = ?",
                            {std::string(name), fresh->salt, fresh->hash, accountId});
}

Result<AccountRecord> AccountStore::Find(int64_t accountId)
{
    auto rows = database.Query("SELECT id, name, guid, last_zone FROM accounts WHERE id = ?", {accountId});
    if (!rows)
        return rows.error();
    // A missing account is an error here, unlike in IdOf, which answers with none.
    if (rows->empty())
        return MakeError("no account " + std::to_string(accountId));
    return ToAccount(rows->front());
}

Result<std::vector<AccountZone>> AccountStore::ZonesFor(int64_t accountId)
{
    // The account test stands in the ON clause: in a WHERE clause it would drop the zones where
    // the account has no role. For those COALESCE turns the NULLs of the join into an empty name
    // and time 0.
    auto rows = database.Query("SELECT z.zone_id, z.name, z.ch_name, z.status, COALESCE(p.nick_name, ''), "
                               "COALESCE(p.reg_time, 0) FROM zones z "
                               "LEFT JOIN players p ON p.zone = z.name AND p.account_id = ? ORDER BY z.zone_id",
                               {accountId});
    if (!rows)
        return rows.error();
    std::vector<AccountZone> zones;
    for (const auto& row : *rows)
    {
        AccountZone zone;
        zone.zone.zoneId = static_cast<int32_t>(SqlInt(row[0]));
        zone.zone.name = SqlText(row[1]);
        zone.zone.chName = SqlText(row[2]);
        zone.zone.status = static_cast<int32_t>(SqlInt(row[3]));
        zone.nickName = SqlText(row[4]);
        zone.regTime = SqlInt(row[5]);
        zones.push_back(std::move(zone));
    }
    return zones;
}

Result<void> AccountStore::SetRole(int64_t accountId, std::string_view zone, std::string_view nickName, int64_t regTime)
{
    // One row for each account and zone. On a conflict just the name changes and the given regTime
    // is ignored, so a rename may leave that argument out.
    return database.Execute("INSERT INTO players (account_id, zone, nick_name, reg_time) VALUES (?, ?, ?, ?) "
                            "ON CONFLICT (account_id, zone) DO UPDATE SET nick_name = excluded.nick_name",
                            {accountId, std::string(zone), std::string(nickName), regTime});
}

Result<bool> AccountStore::IsRoleNameTaken(std::string_view zone, std::string_view nickName, int64_t accountId)
{
    // The account's own role does not count, so giving a role its present name again is allowed.
    // SetRole's statement makes no such test; ask here first.
    auto rows = database.Query("SELECT COUNT(*) FROM players WHERE zone = ? AND nick_name = ? AND account_id <> ?",
                               {std::string(zone), std::string(nickName), accountId});
    if (!rows)
        return rows.error();
    return !rows->empty() && SqlInt((*rows)[0][0]) > 0;
}

Result<void> AccountStore::SetLastZone(int64_t accountId, std::string_view zone)
{
    return database.Execute("UPDATE accounts SET last_zone = ? WHERE id = ?", {std::string(zone), accountId});
}
} // namespace zev::devserver
