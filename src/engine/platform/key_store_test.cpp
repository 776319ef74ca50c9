#include "engine/platform/key_store.h"
#include "engine/platform/paths.h"
#include "testing/scoped_data_root.h"

#include <cstdlib>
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
        data.reset();
        data = std::make_unique<ScopedDataRoot>("zev-keys");
    }
    std::unique_ptr<ScopedDataRoot> data = std::make_unique<ScopedDataRoot>("zev-keys");
};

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
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
}

TEST_F(KeyStoreTest, RefusesAFlippedByteAnotherKeyOrForeignData)
{
    auto sealed = KeyStore::Seal(Secret);
    ASSERT_TRUE(sealed);
    for (size_t i = 0; i < sealed->size(); ++i)
    {
        auto flipped = *sealed;
        flipped[i] ^= 0x01;
        EXPECT_FALSE(KeyStore::Open(flipped)) << "byte " << i;
    }
    EXPECT_FALSE(KeyStore::Open(std::vector<uint8_t>{'p', 'l', 'a', 'i', 'n'}));

    NewInstallation();
    EXPECT_FALSE(KeyStore::Open(*sealed));
}

TEST_F(KeyStoreTest, RefusesAKeyFileOthersCanRead)
{
    ASSERT_TRUE(KeyStore::Seal(Secret));
    ::chmod((Paths::Persistent() / KeyStore::KeyFileName).c_str(), 0644);
    EXPECT_FALSE(KeyStore::Seal(Secret));
}
} // namespace
} // namespace zev
