#include "engine/base/log.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/prefs/prefs_store.h"
#include "testing/scoped_data_root.h"

#include <bit>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace zev
{
namespace
{
namespace stdfs = std::filesystem;

class PrefsStoreTest : public ::testing::Test
{
protected:
    ScopedDataRoot data{"zev-prefs"};
    const stdfs::path root = data.Root();
    const stdfs::path file = root / "prefs.sqlite";
    std::unique_ptr<PrefsStore> OpenStore()
    {
        auto store = PrefsStore::Open(file);
        EXPECT_TRUE(store) << (store ? "" : store.error().message);
        return store ? std::move(store.value()) : nullptr;
    }
};

TEST_F(PrefsStoreTest, KeepsEachKeysTypeAndAnswersTheDefaultForAnother)
{
    auto store = OpenStore();
    store->SetInt("n", 5);
    store->SetFloat("f", 1.5f);
    store->SetString("s", "text");
    EXPECT_EQ(store->GetInt("n", 7), 5);
    EXPECT_EQ(store->GetString("n", "d"), "d");
    EXPECT_EQ(store->GetFloat("n", 2.f), 2.f);
    EXPECT_EQ(store->GetInt("f", 7), 7);
    EXPECT_EQ(store->GetInt("s", 7), 7);
    EXPECT_EQ(store->GetInt("missing", 7), 7);
    store->SetString("n", "now text");
    EXPECT_EQ(store->GetInt("n", 7), 7);
    EXPECT_EQ(store->GetString("n"), "now text");
}

TEST_F(PrefsStoreTest, SavedValuesComeBackBitForBit)
{
    const float nanWithPayload = std::bit_cast<float>(0x7FC01234u);
    {
        auto store = OpenStore();
        store->SetInt("min", std::numeric_limits<int32_t>::min());
        store->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store->SetFloat("nan", nanWithPayload);
        store->SetFloat("negzero", -0.0f);
        store->SetString("utf8", "\xE4\xB8\x89\xE5\x9B\xBD");
        store->SetString("gone", "x");
        ASSERT_TRUE(store->Save());
        store->DeleteKey("gone");
        ASSERT_TRUE(store->Save());
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat("tiny")), 1u);
    EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat("nan")), 0x7FC01234u);
    EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat("negzero")), 0x80000000u);
    EXPECT_EQ(store->GetString("utf8"), "\xE4\xB8\x89\xE5\x9B\xBD");
    EXPECT_FALSE(store->HasKey("gone"));
}

TEST_F(PrefsStoreTest, UnsavedChangesAndDeleteAllAreOnlyDurableAfterSave)
{
    {
        auto store = OpenStore();
        store->SetInt("a", 1);
        ASSERT_TRUE(store->Save());
        store->SetInt("b", 2);
    }
    {
        auto store = OpenStore();
        EXPECT_TRUE(store->HasKey("a"));
        EXPECT_FALSE(store->HasKey("b"));
        store->DeleteAll();
        store->SetInt("c", 3);
        ASSERT_TRUE(store->Save());
    }
    auto store = OpenStore();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("c"), 3);
}

TEST_F(PrefsStoreTest, MovesACorruptFileAsideAndStartsEmpty)
{
    ASSERT_TRUE(Fs::WriteAllText(file, std::string(4096, 'x')));
    LogCapture log;
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "moved aside"));
    EXPECT_FALSE(store->HasKey("x"));
    EXPECT_EQ(Fs::ReadAllText(root / "prefs.sqlite.corrupt-1"), std::string(4096, 'x'));
    store->SetInt("a", 1);
    EXPECT_TRUE(store->Save());
}

// The child saves counters a and b together, tells the parent after the first save and goes on
// writing; the parent kills it wherever it is. The file must open with a matching pair.
TEST_F(PrefsStoreTest, AKilledWriterLeavesTheLastSavedValuesReadable)
{
    int ready[2];
    int hold[2]; // never written: the child's read blocks until it is killed
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(hold), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        ::close(ready[0]);
        auto opened = PrefsStore::Open(file);
        if (!opened)
            ::_exit(2);
        auto& store = *opened.value();
        for (int32_t i = 1;; ++i)
        {
            store.SetInt("a", i);
            store.SetString("b", std::to_string(i));
            if (!store.Save())
                ::_exit(3);
            if (i == 1)
            {
                const char byte = 1;
                if (::write(ready[1], &byte, 1) != 1)
                    ::_exit(4);
            }
            if (i == 50)
            {
                store.SetInt("a", -1); // changed but never saved: must not survive
                char block;
                [[maybe_unused]] auto n = ::read(hold[0], &block, 1); // waits for the kill
                ::_exit(5);
            }
        }
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(ready[0]);
    ::close(hold[0]);
    ::close(hold[1]);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    const int32_t a = store->GetInt("a", 0);
    EXPECT_GE(a, 1);
    EXPECT_LE(a, 50);
    EXPECT_EQ(store->GetString("b"), std::to_string(a));
}

TEST_F(PrefsStoreTest, TheApplicationStoreLivesInThePersistentFolder)
{
    Paths::UseDataRoot(root / "one");
    Prefs::SetInt("k", 1);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_TRUE(Fs::Exists(Paths::Persistent() / Prefs::FileName));
    Paths::UseDataRoot(root / "two");
    EXPECT_FALSE(Prefs::HasKey("k"));
    Paths::UseDataRoot(root / "one");
    EXPECT_EQ(Prefs::GetInt("k"), 1);
}
} // namespace
} // namespace zev
