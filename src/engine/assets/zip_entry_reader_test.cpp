/*
 * Builds small archives with ZipWriter and reads them back through ZipEntryReader, from a file or
 * from bytes in memory. A good archive must stream its entries in order with normalised names and
 * whole data, while a hostile or broken one must come back as an error Result. The name rules are
 * also checked on their own through NormaliseZipEntryName, with no archive involved.
 */
#include "engine/assets/pack_error.h"
#include "engine/assets/zip_entry_reader.h"
#include "engine/assets/zip_writer.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "testing/bytes_of.h"
#include "testing/scoped_data_root.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
// Reads until Read gives 0, appending only the bytes it reported, as the last read may fill less
// than the buffer. On an error the expectation fails and the bytes so far are returned; EXPECT is
// needed because gtest's ASSERT macros can't be used in a function that returns a value.
std::string ReadWhole(ZipEntryReader& reader)
{
    std::string out;
    std::vector<uint8_t> buffer(7); // small, so an entry takes several reads
    while (true)
    {
        auto got = reader.Read(buffer);
        EXPECT_TRUE(got) << (got ? "" : got.error().message);
        if (!got || *got == 0)
            return out;
        out.append(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(*got));
    }
}

TEST(ZipEntryReaderTest, StreamsEntriesInArchiveOrderWithNormalisedNames)
{
    ScopedDataRoot root;
    ZipWriter writer;
    writer.Add("data/");
    // The data is 14 bytes, so ReadWhole's buffer of 7 gets it in at least two reads, followed by
    // the 0 that marks the end.
    writer.Add("data/./a.txt", BytesOf("hello, entries"));
    writer.Add("b.bin", BytesOf(std::string(10000, 'x')));
    const auto file = Paths::Temporary() / "one.zip";
    ASSERT_TRUE(writer.WriteFile(file));

    auto reader = ZipEntryReader::Open(file);
    ASSERT_TRUE(reader) << reader.error().message;
    EXPECT_EQ((*reader)->archiveSize(), *Fs::FileSize(file));
    ZipEntry entry;
    ASSERT_TRUE(*(*reader)->Next(entry));
    EXPECT_EQ(entry.name, "data");
    EXPECT_TRUE(entry.isDirectory);
    ASSERT_TRUE(*(*reader)->Next(entry));
    EXPECT_EQ(entry.name, "data/a.txt");
    EXPECT_EQ(ReadWhole(**reader), "hello, entries");
    ASSERT_TRUE(*(*reader)->Next(entry));
    EXPECT_EQ(entry.size, 10000u);
    EXPECT_EQ(ReadWhole(**reader), std::string(10000, 'x'));
    EXPECT_FALSE(*(*reader)->Next(entry));
}

// ZipWriter writes the names untouched, so each bad one really reaches the reader. Open itself
// must fail, with the expected code, even when an earlier entry such as "ok.txt" is harmless.
TEST(ZipEntryReaderTest, RefusesHostileNamesAndOversizedArchivesBeforeAnyEntry)
{
    ScopedDataRoot root;
    struct Case
    {
        std::vector<std::string> names;
        PackLimits limits;
        PackErrorCode code;
    };
    PackLimits fewEntries;
    fewEntries.maxEntries = 2;
    PackLimits smallEntries;
    // Each entry below holds the 4 bytes of "four", one more than this limit; likewise three names
    // exceed the limit of two entries.
    smallEntries.maxEntryBytes = 3;
    const Case cases[] = {
        {{"ok.txt", "../evil"}, {}, PackErrorCode::UnsafeName},
        {{"/abs"}, {}, PackErrorCode::UnsafeName},
        {{"a/../../b"}, {}, PackErrorCode::UnsafeName},
        {{"a\\..\\b"}, {}, PackErrorCode::UnsafeName},
        {{"C:x"}, {}, PackErrorCode::UnsafeName},
        {{"a", "b", "c"}, fewEntries, PackErrorCode::TooLarge},
        {{"long.txt"}, smallEntries, PackErrorCode::TooLarge},
        // One path as a file and as a folder, in either order.
        {{"ui/windows", "ui/windows/main"}, {}, PackErrorCode::UnsafeName},
        {{"x/y/z", "x/y"}, {}, PackErrorCode::UnsafeName},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.names.back());
        ZipWriter writer;
        for (const auto& name : c.names)
            writer.Add(name, BytesOf("four"));
        const auto file = Paths::Temporary() / "hostile.zip";
        ASSERT_TRUE(writer.WriteFile(file));
        auto reader = ZipEntryReader::Open(file, c.limits);
        ASSERT_FALSE(reader);
        EXPECT_EQ(reader.error().code, static_cast<int32_t>(c.code)) << reader.error().message;
    }
}

// Covers input that can't be opened and data that goes bad later; in both cases the failure must
// arrive as a Result, not as a crash or a short read that looks complete.
TEST(ZipEntryReaderTest, CorruptAndTruncatedArchivesFailAsValues)
{
    ScopedDataRoot root;
    ZipWriter writer;
    writer.Add("a.txt", BytesOf(std::string(5000, 'a')));
    const auto file = Paths::Temporary() / "good.zip";
    ASSERT_TRUE(writer.WriteFile(file));
    const auto good = *Fs::ReadAllBytes(file);

    auto junk = std::make_shared<const std::vector<uint8_t>>(BytesOf("not a zip archive at all"));
    EXPECT_FALSE(ZipEntryReader::FromBytes(junk, "junk"));
    // A zip's central directory stands at its end, so the first half alone has none.
    auto truncated = std::make_shared<const std::vector<uint8_t>>(good.begin(), good.begin() + good.size() / 2);
    EXPECT_FALSE(ZipEntryReader::FromBytes(truncated, "truncated"));
    EXPECT_FALSE(ZipEntryReader::Open(Paths::Temporary() / "missing.zip"));

    // Damaged data with an intact directory: the checksum catches it while reading.
    auto damaged = std::make_shared<std::vector<uint8_t>>(good);
    (*damaged)[40] ^= 0xFF;
    auto reader = ZipEntryReader::FromBytes(damaged, "damaged");
    // Refusing the archive at Open is accepted too. Once it opens, Next or Read must report the
    // damage: reaching a 0 read leaves failed false, and the expectation below then fails.
    if (reader)
    {
        ZipEntry entry;
        bool failed = false;
        auto next = (*reader)->Next(entry);
        std::vector<uint8_t> buffer(4096);
        while (next && *next && !failed)
        {
            auto got = (*reader)->Read(buffer);
            if (!got)
                failed = true;
            else if (*got == 0)
                break;
        }
        EXPECT_TRUE(failed || !next);
    }
}

TEST(ZipEntryReaderTest, NormalisesNamesAsTheUnpackerWritesThem)
{
    struct Case
    {
        std::string_view in;
        std::string_view out; // empty: refused
        // Tells a refusal from an empty result: "./" is accepted and gives the empty name.
        bool ok;
    };
    constexpr Case cases[] = {
        {"data/./x", "data/x", true}, {"./a//b/", "a/b", true}, {"./", "", true},
        {"../x", "", false},          {"/x", "", false},        {"a\\b", "", false},
        {"C:x", "", false},           {"a/\x01", "", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.in);
        auto name = NormaliseZipEntryName(c.in);
        // An ASSERT, so that a wrong outcome ends the test before an error Result is dereferenced
        // below.
        ASSERT_EQ(static_cast<bool>(name), c.ok);
        if (c.ok)
        {
            EXPECT_EQ(*name, c.out);
        }
    }
}
} // namespace
} // namespace zev
