/*
 * Checks reading and writing of record files on a real file system under a scoped data root. The
 * fixture writes a settings file with a known pass phrase, reloads the settings and binds the
 * asset source to the persistent directory, so a file that WritePbFile puts there is found by
 * ReadPb under its bare name. The tests cover round trips of raw records and messages, the size of
 * enciphered files, and the error log for input that is missing, damaged or read under another
 * key.
 */
#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "gamedata/tables/my_pb_file_helper.h"
#include "protocol/messages/shared_records.h"
#include "testing/bytes_of.h"
#include "testing/scoped_data_root.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
namespace stdfs = std::filesystem;

// A stand-in record parser: accepts any bytes that start with 0x0A (a field 1 string).
Result<std::vector<uint8_t>> ParseRecord(std::span<const uint8_t> bytes)
{
    // Empty input is accepted, because an empty file deciphers to an empty record and the test of
    // that case expects a value, not a failure.
    if (!bytes.empty() && bytes[0] != 0x0A)
        return MakeError("not a record");
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

class MyPBFileHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "config"));
        UsePassPhrase("RBNVTX81k49q%");
        // The directory is captured when the source is bound; later reads join the asset name to
        // that copy.
        MyPBFileHelper::SetAssetSource([dir = Paths::Persistent()](std::string_view name)
                                       { return Fs::ReadAllBytes(dir / std::string(name)); });
    }
    void TearDown() override
    {
        // An empty source makes assets missing again, so no later test reads through this test's
        // directory.
        MyPBFileHelper::SetAssetSource({});
        Settings::Reload();
    }
    void UsePassPhrase(std::string_view phrase)
    {
        // The phrase is pasted into the JSON text unescaped, so it must hold no quote or
        // backslash.
        ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / Settings::FileName,
                                     R"({"PbFilePassPhrase": ")" + std::string(phrase) + "\"}"));
        Settings::Reload();
    }
    // As a member it lives from before SetUp until after TearDown, so both run while it is in
    // force.
    ScopedDataRoot data{"zev-pb"};
};

TEST_F(MyPBFileHelperTest, AWrittenRecordReadsBackAndASecondWriteReplacesIt)
{
    const auto path = Paths::Persistent() / "resRoot";
    const auto first = BytesOf("\x0A\x05tower-and-more-bytes");
    ASSERT_TRUE(MyPBFileHelper::WritePbFile(first, path, true));
    EXPECT_EQ(MyPBFileHelper::ReadPb<std::vector<uint8_t>>("resRoot", true, ParseRecord), first);

    const auto second = BytesOf("\x0A\x01x");
    ASSERT_TRUE(MyPBFileHelper::WritePbFile(second, path, true));
    // Three bytes fill one 4-byte word and the length word adds 4, which makes 8. The first
    // record's 22 bytes took 24 + 4 = 28, so this size also shows that the longer file was cut.
    EXPECT_EQ(Fs::FileSize(path), 8u);
    EXPECT_EQ(MyPBFileHelper::ReadPb<std::vector<uint8_t>>("resRoot", true, ParseRecord), second);

    ASSERT_TRUE(MyPBFileHelper::WritePbFile(second, Paths::Persistent() / "lmInfo", false));
    // This overload takes no parser and returns the bytes as stored.
    EXPECT_EQ(MyPBFileHelper::ReadPb("lmInfo", false), second);
}

TEST_F(MyPBFileHelperTest, TheEncipheredFileIsTheWordsAndTheLengthWord)
{
    const auto path = Paths::Persistent() / "five";
    // The literal is split because a hex escape takes in the hex digits that follow it: joined up,
    // a, b and c would belong to the escape after the 0x0A.
    ASSERT_TRUE(MyPBFileHelper::WritePbFile(BytesOf("\x0A\x03"
                                                             "abc"),
                                            path, true));
    // Five bytes are padded to two words, 8 bytes, and the length word makes 12.
    EXPECT_EQ(Fs::FileSize(path), 12u);
    ASSERT_TRUE(MyPBFileHelper::WritePbFile({}, path, true));
    // An empty record gets no length word, and the empty file reads back as an empty record, not
    // as a failure.
    EXPECT_EQ(Fs::FileSize(path), 0u);
    const auto empty = MyPBFileHelper::ReadPb<std::vector<uint8_t>>("five", true, ParseRecord);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST_F(MyPBFileHelperTest, MissingRejectedOrUnparsableFilesGiveNoneAndAnError)
{
    ASSERT_TRUE(MyPBFileHelper::WritePbFile(BytesOf("\x0A\x02hi"), Paths::Persistent() / "allWarrior", true));
    // Three bytes are not a whole number of words, so Decipher refuses them before a parser sees
    // them.
    ASSERT_TRUE(Fs::WriteAllBytes(Paths::Persistent() / "short", std::vector<uint8_t>{0, 0, 1}));
    struct Case
    {
        const char* name;
        bool decode;
    };
    // One case for each step that can fail: the asset source finds nothing, Decipher refuses the
    // size, and the parser is handed bytes that are still enciphered.
    constexpr Case cases[] = {{"missing", true}, {"short", true}, {"allWarrior", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(MyPBFileHelper::ReadPb<std::vector<uint8_t>>(c.name, c.decode, ParseRecord));
        EXPECT_TRUE(log.Contains(LogType::Error, std::string("从") + c.name + "读取Pb失败"));
    }

    // A wrong key is noticed by the length word or, failing that, by the parser; the caller sees
    // the same result and log either way.
    UsePassPhrase("another phrase");
    LogCapture log;
    EXPECT_FALSE(MyPBFileHelper::ReadPb<std::vector<uint8_t>>("allWarrior", true, ParseRecord));
    EXPECT_TRUE(log.Contains(LogType::Error, "从allWarrior读取Pb失败"));
}

Ref<ZevFormation> SampleFormation()
{
    auto f = MakeRef<ZevFormation>();
    f->name = "vanguard";
    f->wuJiangs.Add("wujiang_guanyu");
    // An empty string between two others shows that the codec keeps it as an element and does not
    // shift its neighbours.
    f->wuJiangs.Add("");
    f->wuJiangs.Add("wujiang_zhangfei");
    f->wiseSkillIds.Add("skill_fire");
    f->bossID = "";
    return f;
}

TEST_F(MyPBFileHelperTest, AMessageRoundTripsThroughAnEncipheredFile)
{
    const auto formation = SampleFormation();
    ASSERT_TRUE(MyPBFileHelper::WritePbFile(*formation, Paths::Persistent() / "formation", true));
    // Enciphering has no random part, so equal records under one key give equal bytes and the file
    // can be compared whole.
    EXPECT_EQ(Fs::ReadAllBytes(Paths::Persistent() / "formation"),
              MyPBFileHelper::Encipher(MyPBFileHelper::DoWrite(*formation)));

    const Ref<ZevFormation> read = MyPBFileHelper::ReadPb<ZevFormation>("formation", true);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "vanguard");
    EXPECT_EQ(*read->wuJiangs, *formation->wuJiangs);
    EXPECT_EQ(*read->wiseSkillIds, *formation->wiseSkillIds);
    EXPECT_EQ(read->bossID, "");
    EXPECT_TRUE(read->wiseSkillDatas->empty());
    // Comparing the serialised bytes also covers the fields not checked one by one above.
    EXPECT_EQ(MyPBFileHelper::DoWrite(*read), MyPBFileHelper::DoWrite(*formation));

    ASSERT_TRUE(MyPBFileHelper::WritePbFile(*formation, Paths::Persistent() / "plain", false));
    const Ref<ZevFormation> plain = MyPBFileHelper::ReadPb<ZevFormation>("plain", false);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain->wuJiangs, *formation->wuJiangs);
}

TEST_F(MyPBFileHelperTest, AMessageUnderAWrongKeyOrFromATruncatedFileReadsAsNone)
{
    const auto formation = SampleFormation();
    const auto dir = Paths::Persistent();
    ASSERT_TRUE(MyPBFileHelper::WritePbFile(*formation, dir / "formation", true));
    ASSERT_TRUE(MyPBFileHelper::WritePbFile(*formation, dir / "plain", false));
    const auto whole = *Fs::ReadAllBytes(dir / "formation");
    const auto plain = *Fs::ReadAllBytes(dir / "plain");
    // cutWord keeps whole words but loses the last of them, cutByte is no longer a whole number of
    // words, and cutPlain tests the codec without the cipher.
    ASSERT_TRUE(Fs::WriteAllBytes(dir / "cutWord", std::span(whole).first(whole.size() - 4)));
    ASSERT_TRUE(Fs::WriteAllBytes(dir / "cutByte", std::span(whole).first(whole.size() - 1)));
    ASSERT_TRUE(Fs::WriteAllBytes(dir / "cutPlain", std::span(plain).first(plain.size() - 3)));
    struct Case
    {
        const char* name;
        bool decode;
    };
    constexpr Case cases[] = {{"cutWord", true}, {"cutByte", true}, {"cutPlain", false}, {"formation", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_EQ(MyPBFileHelper::ReadPb<ZevFormation>(c.name, c.decode), nullptr);
        EXPECT_TRUE(log.Contains(LogType::Error, std::string("从") + c.name + "读取Pb失败"));
    }

    UsePassPhrase("another phrase");
    LogCapture log;
    EXPECT_EQ(MyPBFileHelper::ReadPb<ZevFormation>("formation", true), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "从formation读取Pb失败"));
}

TEST_F(MyPBFileHelperTest, AFailedWriteReachesTheCaller)
{
    // The parent directories do not exist, so the write fails, and the error must come back in the
    // Result.
    EXPECT_FALSE(MyPBFileHelper::WritePbFile(BytesOf("x"), Paths::Persistent() / "no" / "dir" / "f", true));
}
} // namespace
} // namespace zev
