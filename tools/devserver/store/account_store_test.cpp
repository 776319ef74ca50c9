/*
 * Tests the account store against a real in-memory SQLite database, from password hashing and
 * prepared hashes to zones, roles and the migration of an older players table. The fixture gives
 * each test a fresh database with two zones, while the migration test builds its own, because the
 * old table has to exist before Prepare runs. Several tests read the tables directly to see what
 * was stored rather than what the store reports. The last test covers the session table and needs
 * no database.
 */
#include "devserver/server/session_table.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"

#include <gtest/gtest.h>
#include <string>

namespace zev::devserver
{
namespace
{
class AccountStoreTest : public ::testing::Test
{
protected:
    // The ASSERT macros end SetUp early, and GoogleTest then skips the test body, so no test runs
    // with a null store.
    void SetUp() override
    {
        auto opened = Database::OpenInMemory();
        ASSERT_TRUE(opened) << opened.error().message;
        database = std::move(*opened);
        store = std::make_unique<AccountStore>(*database);
        ASSERT_TRUE(store->Prepare(DefaultZones()));
    }
    // The second zone has a status other than 0, so a test can tell a status that was read from a
    // default one.
    static std::vector<ZoneRecord> DefaultZones() { return {{1, "s1", "Luoyang", 0}, {2, "s2", "Xuchang", 3}}; }

    std::unique_ptr<Database> database;
    // Declared after the database and so destroyed before it, as the store holds a reference to
    // it.
    std::unique_ptr<AccountStore> store;
    const std::string digest = "0123456789abcdef0123456789abcdef";
};

TEST_F(AccountStoreTest, KeepsPasswordsOnlyAsSaltedHashes)
{
    // Both accounts use the same digest, so a difference between their rows can come only from the
    // salts.
    ASSERT_TRUE(store->LoginOrCreate("caocao", digest, "udid", "ch"));
    ASSERT_TRUE(store->LoginOrCreate("sunquan", digest, "udid", "ch"));
    auto rows = database->Query("SELECT pwd_salt, pwd_hash FROM accounts ORDER BY id");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    const auto& a = rows->at(0);
    const auto& b = rows->at(1);
    // The same password under two accounts gives two different salts and hashes.
    EXPECT_NE(SqlBlob(a[0]), SqlBlob(b[0]));
    EXPECT_NE(SqlBlob(a[1]), SqlBlob(b[1]));
    // Looks for the digest text inside the stored bytes, which are cast to text because the
    // columns hold blobs.
    auto clear = database->Query("SELECT COUNT(*) FROM accounts WHERE instr(CAST(pwd_hash AS TEXT), ?) > 0 OR "
                                 "instr(CAST(pwd_salt AS TEXT), ?) > 0",
                                 {digest, digest});
    ASSERT_TRUE(clear);
    EXPECT_EQ(SqlInt(clear->at(0).at(0)), 0);
}

TEST_F(AccountStoreTest, ALoginFindsTheAccountAndChecksItsPassword)
{
    const auto created = store->LoginOrCreate("caocao", digest, "udid", "ch");
    ASSERT_TRUE(created);
    EXPECT_TRUE(created->isNew);
    // The other udid shows that the device plays no part in finding the account.
    const auto again = store->LoginOrCreate("caocao", digest, "other", "ch");
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->isNew);
    EXPECT_EQ(again->account.id, created->account.id);
    EXPECT_EQ(again->account.playerId, created->account.playerId);
    EXPECT_EQ(again->account.guid, created->account.guid);

    const auto wrong = store->LoginOrCreate("caocao", "ffffffffffffffffffffffffffffffff", "udid", "ch");
    ASSERT_FALSE(wrong);
    EXPECT_EQ(wrong.error().code, AccountStore::WrongPassword);
    // A name that looks like SQL is only ever a value.
    EXPECT_TRUE(store->LoginOrCreate("x'); DROP TABLE accounts; --", digest, "udid", "ch"));
    // This login still finds its account, which it could not if the name above had run as SQL.
    EXPECT_TRUE(store->LoginOrCreate("caocao", digest, "udid", "ch"));
}

TEST_F(AccountStoreTest, ANewAccountIsMadeAtTheTimeOfTheRequestThatMadeIt)
{
    // Half a second past a whole one: the division by 1000 drops the 500 milliseconds.
    database->SetRequestTime(1'700'000'000'500);
    ASSERT_TRUE(store->LoginOrCreate("caocao", digest, "udid", "ch"));
    auto rows = database->Query("SELECT created FROM accounts WHERE name = 'caocao'");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(SqlInt(rows->at(0).at(0)), 1'700'000'000); // in seconds
}

// A hash prepared outside the server's lock stands in for hashing only when it was made of the same digest and
// the salt that applies: a stale or foreign one is worked out again, never trusted.
TEST_F(AccountStoreTest, APreparedHashIsUsedOnlyForItsOwnDigestAndSalt)
{
    // The empty salt asks for a new one, which sets the fresh flag that a new account needs before
    // it takes the hash.
    const auto fresh = AccountStore::PrepareHash(digest, {});
    ASSERT_TRUE(fresh && fresh->fresh);
    ASSERT_TRUE(store->LoginOrCreate("caocao", digest, "udid", "ch", &*fresh));
    auto rows = database->Query("SELECT pwd_salt, pwd_hash FROM accounts WHERE name = 'caocao'");
    ASSERT_TRUE(rows && rows->size() == 1u);
    EXPECT_EQ(SqlBlob(rows->front()[0]), fresh->salt); // the new account took the prepared salt and hash
    EXPECT_EQ(SqlBlob(rows->front()[1]), fresh->hash);

    auto salt = store->SaltOf("caocao");
    ASSERT_TRUE(salt);
    EXPECT_EQ(*salt, fresh->salt);
    auto none = store->SaltOf("nobody");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());

    // Made with the account's own salt, so it is not fresh: it fits a login, but not a rename or a
    // new account.
    const auto stored = AccountStore::PrepareHash(digest, *salt);
    ASSERT_TRUE(stored && !stored->fresh);
    const auto otherDigest = AccountStore::PrepareHash("ffffffffffffffffffffffffffffffff", *salt);
    const auto otherSalt = AccountStore::PrepareHash(digest, {});
    ASSERT_TRUE(otherDigest && otherSalt);
    // The digest typed decides the outcome, whatever hash comes with it. In the fourth case the
    // prepared hash equals the stored one but belongs to another digest, so taking it unchecked
    // would let a wrong password in. In the fifth it fits what was typed and is used, yet differs
    // from the stored hash.
    const struct
    {
        const PreparedHash* prepared;
        const char* typed;
        bool logsIn;
    } cases[] = {
        {&*stored, digest.c_str(), true},
        {&*otherDigest, digest.c_str(), true}, // made of another password: hashed again
        {&*otherSalt, digest.c_str(), true},   // made of a fresh salt, not the account's: hashed again
        {&*stored, "ffffffffffffffffffffffffffffffff", false},
        {&*otherDigest, "ffffffffffffffffffffffffffffffff", false},
    };
    for (const auto& c : cases)
    {
        auto login = store->LoginOrCreate("caocao", c.typed, "udid", "ch", c.prepared);
        EXPECT_EQ(bool(login), c.logsIn) << c.typed;
    }

    // A rename takes a fresh prepared hash of its digest, and not one of another digest.
    const auto renamed = AccountStore::PrepareHash("eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee", {});
    ASSERT_TRUE(renamed);
    // Logs in to learn the id, which Rename takes in place of the old name.
    const auto id = store->LoginOrCreate("caocao", digest, "udid", "ch");
    ASSERT_TRUE(id);
    ASSERT_TRUE(store->Rename(id->account.id, "mengde", "eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee", &*renamed));
    EXPECT_EQ(store->SaltOf("mengde").value(), renamed->salt);
    // The prepared hash is fresh but made of the other digest, so Rename works out a new salt and
    // hash. The next two lines check both halves: the salt differs, and the digest given here logs
    // in.
    ASSERT_TRUE(store->Rename(id->account.id, "caocao", digest, &*renamed));
    EXPECT_NE(store->SaltOf("caocao").value(), renamed->salt);
    EXPECT_TRUE(store->LoginOrCreate("caocao", digest, "udid", "ch"));
}

TEST_F(AccountStoreTest, ZonesShowTheAccountsOwnRoles)
{
    const auto a = store->LoginOrCreate("caocao", digest, "", "");
    const auto b = store->LoginOrCreate("sunquan", digest, "", "");
    ASSERT_TRUE(a && b);
    // Two accounts have a role in the same zone, so a join that forgot the account would show
    // three rows or the wrong name.
    ASSERT_TRUE(store->SetRole(a->account.id, "s2", "Mengde", 1700000123));
    ASSERT_TRUE(store->SetRole(b->account.id, "s2", "Zhongmou", 1700000456));
    // Leaves out the time, so 0 is passed; the conflict clause updates the name alone and
    // 1700000123 stays.
    ASSERT_TRUE(store->SetRole(a->account.id, "s2", "Wei")); // a rename keeps the registration time
    const auto zones = store->ZonesFor(a->account.id);
    ASSERT_TRUE(zones);
    ASSERT_EQ(zones->size(), 2u);
    EXPECT_EQ(zones->at(0).zone.name, "s1");
    EXPECT_EQ(zones->at(0).nickName, "");
    EXPECT_EQ(zones->at(1).zone.chName, "Xuchang");
    EXPECT_EQ(zones->at(1).zone.status, 3);
    EXPECT_EQ(zones->at(1).nickName, "Wei");
    EXPECT_EQ(zones->at(0).regTime, 0);
    EXPECT_EQ(zones->at(1).regTime, 1700000123);
    // Preparing again keeps the zone list as it is.
    ASSERT_TRUE(store->Prepare({{9, "s9", "Ye", 0}}));
    // The table already has two zones, so the default "s9" is not added.
    EXPECT_EQ(store->ZonesFor(a->account.id)->size(), 2u);
}

TEST(AccountStoreMigrationTest, TheRolesOfAnEarlierServerGainARegistrationTimeOfZero)
{
    auto database = Database::OpenInMemory();
    ASSERT_TRUE(database);
    // A players table without the reg_time column, with one role in it.
    ASSERT_TRUE(
        (*database)->ExecuteScript("CREATE TABLE players (id INTEGER PRIMARY KEY, account_id INTEGER NOT NULL, "
                                   "zone TEXT NOT NULL, nick_name TEXT NOT NULL, UNIQUE (account_id, zone));"
                                   "INSERT INTO players (account_id, zone, nick_name) VALUES (1, 's1', 'Old');"));
    AccountStore store(**database);
    // Runs the migration, which has to add the column while keeping the row, and then fills the
    // empty zone list.
    ASSERT_TRUE(store.Prepare({{1, "s1", "Luoyang", 0}}));
    // No account 1 was ever made; ZonesFor reads just zones and players, so the role is enough.
    const auto zones = store.ZonesFor(1);
    ASSERT_TRUE(zones) << zones.error().message;
    ASSERT_EQ(zones->size(), 1u);
    EXPECT_EQ(zones->at(0).nickName, "Old");
    EXPECT_EQ(zones->at(0).regTime, 0);
}

TEST(SessionTableTest, DropsTheOldestSessionWhenFull)
{
    // Room for two sessions, so opening the third drops the first.
    SessionTable sessions(2);
    const Digest16 key{};
    // Copies the id, as the session itself is gone by the time it is looked up below.
    const std::string first = (*sessions.Open(key, key, "a"))->id;
    const std::string second = (*sessions.Open(key, key, "b"))->id;
    const std::string third = (*sessions.Open(key, key, "c"))->id;
    EXPECT_NE(first, second);
    EXPECT_EQ(sessions.Find(first), nullptr);
    ASSERT_NE(sessions.Find(second), nullptr);
    EXPECT_EQ(sessions.Find(third)->deviceId, "c");
    EXPECT_EQ(sessions.Find("null"), nullptr);
    sessions.Close(second);
    // Of the two sessions left, closing the second leaves the third.
    EXPECT_EQ(sessions.Count(), 1u);
}
} // namespace
} // namespace zev::devserver
