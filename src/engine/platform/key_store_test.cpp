/*
 * Seals and opens data through real files. Each test runs in its own temporary data root, and
 * since the key file lives in that root's persistent folder, changing the root changes the key.
 * The tests seal a short secret, then damage the buffer, spoil the key file or switch
 * installation, and check what still opens and what the log says about the loss.
 */
#include "engine/base/log.h"
#include "engine/platform/key_store.h"
#include "engine/platform/paths.h"
#include "testing/scoped_data_root.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace zev
{
namespace
{
namespace stdfs = std::filesystem;

class KeyStoreTest : public ::testing::Test
{
protected:
    // Each data root is one installation with its own key.
    void NewInstallation()
    {
        // The old root must go first: its destructor resets the global paths, which would undo the
        // new root if that were built before it.
        data.reset();
        data = std::make_unique<ScopedDataRoot>("zev-keys");
    }
    std::unique_ptr<ScopedDataRoot> data = std::make_unique<ScopedDataRoot>("zev-keys");
};

// The zero byte and 0xFF show that the data is handled as raw bytes, not as text ending at a NUL.
const std::vector<uint8_t> Secret = {'p', 'a', 's', 's', 0, 0xFF};

TEST_F(KeyStoreTest, SealedDataOpensAndTheKeyFileIsPrivate)
{
    auto sealed = KeyStore::Seal(Secret);
    ASSERT_TRUE(sealed);
    EXPECT_NE(*sealed, Secret);
    auto opened = KeyStore::Open(*sealed);
    ASSERT_TRUE(opened);
    EXPECT_EQ(*opened, Secret);

    struct stat st
    {
    };
    ASSERT_EQ(::stat((Paths::Persistent() / KeyStore::KeyFileName).c_str(), &st), 0);
    // The mask drops the file-type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
}

TEST_F(KeyStoreTest, RefusesAFlippedByteAnotherKeyOrForeignData)
{
    auto sealed = KeyStore::Seal(Secret);
    ASSERT_TRUE(sealed);
    // By the documented layout the 6-byte secret seals to 1 + 12 + 6 + 16 = 35 bytes, so the loop
    // touches version, nonce, ciphertext and tag in turn.
    for (size_t i = 0; i < sealed->size(); ++i)
    {
        auto flipped = *sealed;
        flipped[i] ^= 0x01;
        EXPECT_FALSE(KeyStore::Open(flipped)) << "byte " << i;
    }
    EXPECT_FALSE(KeyStore::Open(std::vector<uint8_t>{'p', 'l', 'a', 'i', 'n'}));

    // The buffer is intact this time; only the key differs.
    NewInstallation();
    EXPECT_FALSE(KeyStore::Open(*sealed));
}

TEST_F(KeyStoreTest, ARefusedKeyFileIsMovedAsideForANewKeyAndTheLossIsLogged)
{
    const stdfs::path file = Paths::Persistent() / KeyStore::KeyFileName;
    struct Case
    {
        const char* what;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"readable by others", [&] { ::chmod(file.c_str(), 0644); }},
        {"too short", [&] { stdfs::resize_file(file, 16); }},
        {"a directory",
         [&]
         {
             stdfs::remove(file);
             stdfs::create_directory(file);
         }},
    };
    // The cases share one data root, so the expected suffix climbs with each: .refused-1,
    // .refused-2, .refused-3.
    int aside = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto sealed = KeyStore::Seal(Secret);
        ASSERT_TRUE(sealed);
        c.spoil();
        LogCapture log;
        auto again = KeyStore::Seal(Secret); // works under a new key
        ASSERT_TRUE(again);
        EXPECT_TRUE(log.Contains(LogType::Error, "credentials it sealed are lost"));
        EXPECT_TRUE(log.Contains(LogType::Error, file.string()));
        ++aside;
        stdfs::path moved = file;
        moved += ".refused-" + std::to_string(aside);
        EXPECT_TRUE(stdfs::exists(moved));
        EXPECT_TRUE(KeyStore::Open(*again));
        EXPECT_FALSE(KeyStore::Open(*sealed)); // sealed under the refused key: lost
        struct stat st
        {
        };
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
}

TEST_F(KeyStoreTest, ACredentialThatDoesNotOpenIsLoggedWithTheReasonAndTheKeyFile)
{
    auto sealed = KeyStore::Seal(Secret);
    ASSERT_TRUE(sealed);
    (*sealed)[sealed->size() - 1] ^= 0x80;
    LogCapture log;
    EXPECT_FALSE(KeyStore::Open(*sealed));
    EXPECT_TRUE(log.Contains(LogType::Error, "does not open under the key in " +
                                                 (Paths::Persistent() / KeyStore::KeyFileName).string()));
    // Five bytes are fewer than the 29 that version, nonce and tag take, so the log gives a
    // different reason here.
    EXPECT_FALSE(KeyStore::Open(std::vector<uint8_t>{'p', 'l', 'a', 'i', 'n'}));
    EXPECT_TRUE(log.Contains(LogType::Error, "not a sealed buffer"));
}
} // namespace
} // namespace zev
