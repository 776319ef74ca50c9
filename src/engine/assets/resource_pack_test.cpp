/*
 * Exercises packs end to end: a ResourcePackWriter or the raw libzip helper produces archive
 * bytes, ResourcePack opens them from memory or from a file in a temporary folder, and the loaded
 * assets or error codes and messages are compared. Well-formed packs mostly come from the writer,
 * while archives the writer would refuse are built by RawZip or by patching finished bytes.
 * Opening is expected to check names, limits, the index and the presence of payloads, whereas a
 * payload's content is checked when it is loaded, so many tests assert a successful open before a
 * failed load. The last test calls the payload decoder directly, without a pack.
 */
#include "engine/assets/asset_codec.h"
#include "engine/assets/manifest.h"
#include "engine/assets/pack_error.h"
#include "engine/assets/pack_index.h"
#include "engine/assets/resource_pack.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/platform/fs.h"
#include "testing/scoped_temp_dir.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <utility>
#include <vector>
#include <zip.h>

namespace zev
{
namespace
{
using Bytes = std::vector<uint8_t>;

// A string literal reaches this through string_view, which stops at the first NUL, so payloads
// holding zero bytes are written as Bytes{...} instead. A std::string argument keeps its full
// length, embedded zeros included, which the binary index relies on.
Bytes ToBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

// Errors carry their code as a plain integer, so the expected enumerator is converted before
// comparing.
int32_t Code(PackErrorCode code)
{
    return static_cast<int32_t>(code);
}

// A zip archive written directly with libzip, names unchecked, to play a hostile sender.
Bytes RawZip(const std::vector<std::pair<std::string, std::string>>& entries)
{
    // One error object serves both creating the buffer and opening the archive; it is released at
    // the end, once nothing uses it.
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    // The archive takes over the source and drops its reference on closing. This extra reference
    // keeps the buffer alive so the finished bytes can be read back from it afterwards.
    zip_source_keep(target);
    for (const auto& [name, data] : entries)
    {
        // The final 0 tells libzip not to free the data, and it isn't copied either: the strings
        // in `entries` must stay unchanged until zip_close, which is when they are read and
        // compressed.
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    }
    // Nothing is written to the target until here, so reading it back must come after this call.
    zip_close(archive);
    Bytes bytes;
    zip_source_open(target);
    // Seeking to the end and asking for the position gives the archive's size; the second seek
    // returns to the start before the read.
    zip_source_seek(target, 0, SEEK_END);
    bytes.resize(static_cast<size_t>(zip_source_tell(target)));
    zip_source_seek(target, 0, SEEK_SET);
    zip_source_read(target, bytes.data(), bytes.size());
    zip_source_close(target);
    // Gives up the reference taken by zip_source_keep, which is the last one now that the archive
    // is closed.
    zip_source_free(target);
    zip_error_fini(&error);
    return bytes;
}

// One entry of an archive, read with libzip alone; empty when it has none of that name.
std::string EntryText(const Bytes& bytes, const char* name)
{
    zip_error_t error;
    zip_error_init(&error);
    // The source borrows `bytes` without copying, so the vector must outlive the archive opened on
    // it.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    std::string data;
    if (archive == nullptr)
    {
        // A failed open leaves the source with the caller, so it is freed here; after a successful
        // open it belongs to the archive and must not be freed separately.
        zip_source_free(source);
        return data;
    }
    zip_stat_t stat;
    if (zip_stat(archive, name, 0, &stat) == 0)
        if (zip_file_t* file = zip_fopen(archive, name, 0); file != nullptr)
        {
            // The string is sized to the declared length for the read, then cut to what was really
            // read. zip_fread returns -1 on failure, which the max turns into 0, so a failed read
            // gives an empty string too.
            data.resize(static_cast<size_t>(stat.size));
            data.resize(static_cast<size_t>(std::max<zip_int64_t>(0, zip_fread(file, data.data(), data.size()))));
            zip_fclose(file);
        }
    // Closes the archive without trying to write anything back, and releases the source with it.
    zip_discard(archive);
    return data;
}

// Built from the iterator range, so zero bytes survive. RawZip takes its entries as strings, and
// an encoded binary index goes through here to become one.
std::string AsText(const Bytes& bytes)
{
    return {bytes.begin(), bytes.end()};
}

// A valid index with one dependency and one asset, for tests that spoil a single field at a time.
// Its asset path comes last in the encoded form, and the unknown-kind case counts back from the
// end by that path's length, so changing the path here means changing it there.
PackIndex SmallIndex()
{
    return {"hostile", {"sources/product/common"}, {{"x", AssetKind::Text, "assets/a"}}};
}

// The text is placed inside the array as it stands, without escaping: "" gives a pack with no
// assets, and several assets must be joined with commas by the caller.
std::string IndexJson(std::string_view assets)
{
    return R"({"format":1,"name":"hostile","dependencies":[],"assets":[)" + std::string(assets) + "]}";
}

// GoogleTest builds a fresh fixture for each test, so each gets its own temporary folder and no
// pack file carries over from one test to another.
class ResourcePackTest : public ::testing::Test
{
protected:
    // With an empty path, `dir / "pack"` would be relative to the working directory. A fatal
    // failure in SetUp keeps the test body from running and writing there.
    void SetUp() override { ASSERT_FALSE(dir.empty()); }

    // One asset of every kind, with dependencies.
    static ResourcePackWriter EveryKindWriter()
    {
        // EXPECT is used throughout because the ASSERT macros return without a value, which a
        // function returning a writer can't do.
        ResourcePackWriter writer("sources/product/ui");
        // Given in mixed case on purpose: the round-trip test expects this dependency back in
        // lower case, while asset names keep the case they were added with.
        EXPECT_TRUE(writer.AddDependency("Sources/Product/Common").ok());
        EXPECT_TRUE(writer.AddDependency("sources/product/fonts").ok());

        // The order of the AddAsset calls is part of the fixture: the listing test expects ten
        // names with this one first, login.pb.bytes at place 2 and PackManifest last. A new asset
        // means updating those numbers.
        EXPECT_TRUE(writer
                        .AddAsset("Sources/Product/Ui/ui_win_main.prefab", AssetKind::Template,
                                  ToBytes(R"({"name":"ui_win_main","children":[{"name":"title"}]})"))
                        .ok());
        // Starts with a UTF-8 byte order mark and ends in CRLF. The mark has to be left out of
        // text() yet kept in bytes, and the line ending must come through unchanged.
        EXPECT_TRUE(writer
                        .AddAsset("Sources/Product/GlobalConfig/asset_mapping.txt", AssetKind::Text,
                                  ToBytes("\xEF\xBB\xBFui_win_main,Sources/Product/Ui/ui_win_main.prefab\r\n"))
                        .ok());
        // Zero bytes, a lone newline and bytes that aren't valid UTF-8 show that a text payload is
        // stored as raw bytes, with no conversion on the way.
        EXPECT_TRUE(
            writer.AddAsset("Sources/Product/Pb/login.pb.bytes", AssetKind::Text, Bytes{0x00, 0xFF, 0x0A, 0x00, 0x80})
                .ok());
        Texture texture;
        texture.width = 512;
        texture.height = 256;
        EXPECT_TRUE(writer.AddAsset("Sources/Product/Tex/bg_main.png", texture).ok());
        Atlas atlas;
        atlas.sprites = {{"btn_ok", 120, 48}, {"icon_gold", 32, 32}};
        EXPECT_TRUE(writer.AddAsset("Sources/Product/Atlas/common.prefab", atlas).ok());
        EXPECT_TRUE(writer.AddAsset("Sources/Product/Font/fzy4jw.ttf", Font{}).ok());
        Material material;
        material.shader = "Unlit/Transparent Colored";
        material.renderQueue = 3000;
        material.keywords = {"FOG_ON"};
        // One third has no exact binary or short decimal form, so it comes back equal only if the
        // payload is written with enough digits to restore the same float.
        material.floats = {{"_Cutoff", 0.5f}, {"_Strength", 1.0f / 3.0f}};
        material.colors = {{"_Color", {1.0f, 0.25f, 0.1f, 0.75f}}};
        material.textures = {{"_MainTex", "bg_main"}};
        EXPECT_TRUE(writer.AddAsset("Sources/Product/Mat/ui_gray.mat", material).ok());
        AudioClip audio;
        audio.length = 2.345678f;
        EXPECT_TRUE(writer.AddAsset("Sources/Product/Audio/click.ogg", audio).ok());
        AnimationClip animation;
        animation.length = 1.0f / 30.0f;
        animation.wrapMode = WrapMode::ClampForever;
        animation.events = {{0.0f, "OnStart", ""}, {0.02f, "OnHit", "left"}};
        EXPECT_TRUE(writer.AddAsset("Sources/Product/Anim/attack.anim", animation).ok());
        // This manifest is an asset of its own, apart from the pack's dependency list: the pack
        // names common and fonts, the manifest gives ui just common. The different answers show
        // which of the two was read.
        auto manifest =
            Manifest::Create({{"sources/product/ui", {"sources/product/common"}}, {"sources/product/common", {}}});
        EXPECT_TRUE(manifest.ok());
        EXPECT_TRUE(writer.AddAsset("PackManifest", **manifest).ok());
        return writer;
    }

    // A failed open is reported here and comes back as null, so callers assert the pointer before
    // using it. The message is evaluated only when the check fails, as a successful result has no
    // error to read.
    static std::shared_ptr<ResourcePack> OpenBytes(const Bytes& bytes)
    {
        // FromBytes takes its vector by value, so this passes a copy and leaves the caller's bytes
        // as they were.
        auto pack = ResourcePack::FromBytes(bytes);
        EXPECT_TRUE(pack.ok()) << pack.error().message;
        return pack.ok() ? *pack : nullptr;
    }

    // Members are initialised in the order they are declared, so temp has to come before dir,
    // which is bound to its path.
    ScopedTempDir temp{"zev-pack-test"};
    const std::filesystem::path& dir = temp.path();
};

// Writes to a path whose parent folders don't exist in the fresh temporary folder, so WriteFile
// has to create them before the pack can be reopened. Each kind is then loaded by short name and
// its fields compared with what EveryKindWriter put in.
TEST_F(ResourcePackTest, RoundTripsEveryAssetKindThroughAFile)
{
    const auto file = dir / "sources/product/ui";
    ASSERT_TRUE(EveryKindWriter().WriteFile(file).ok());
    auto opened = ResourcePack::Open(file);
    ASSERT_TRUE(opened.ok()) << opened.error().message;
    auto& pack = **opened;

    EXPECT_EQ(pack.name(), "sources/product/ui");
    EXPECT_EQ(pack.dependencies(), (std::vector<std::string>{"sources/product/common", "sources/product/fonts"}));

    auto tpl = pack.Load<TemplateAsset>("ui_win_main");
    ASSERT_TRUE(tpl.ok()) << tpl.error().message;
    EXPECT_EQ((*tpl)->json, R"({"name":"ui_win_main","children":[{"name":"title"}]})");
    // The short name drops the folders and the extension; path keeps the listed name in full, with
    // its original case.
    EXPECT_EQ((*tpl)->name, "ui_win_main");
    EXPECT_EQ((*tpl)->path, "Sources/Product/Ui/ui_win_main.prefab");

    auto mapping = pack.Load<TextAsset>("asset_mapping");
    ASSERT_TRUE(mapping.ok());
    EXPECT_EQ((*mapping)->text(), "ui_win_main,Sources/Product/Ui/ui_win_main.prefab\r\n");
    EXPECT_EQ((*mapping)->bytes.size(), (*mapping)->text().size() + 3); // bytes keep the BOM

    // Only the last extension is dropped, so "login.pb.bytes" is found as "login.pb" and not as
    // "login".
    auto pb = pack.Load<TextAsset>("login.pb");
    ASSERT_TRUE(pb.ok());
    EXPECT_EQ((*pb)->bytes, (Bytes{0x00, 0xFF, 0x0A, 0x00, 0x80}));

    auto texture = pack.Load<Texture>("bg_main");
    ASSERT_TRUE(texture.ok());
    EXPECT_EQ((*texture)->width, 512);
    EXPECT_EQ((*texture)->height, 256);

    auto atlas = pack.Load<Atlas>("common");
    ASSERT_TRUE(atlas.ok());
    ASSERT_EQ((*atlas)->sprites.size(), 2u);
    ASSERT_NE((*atlas)->FindSprite("icon_gold"), nullptr);
    EXPECT_EQ((*atlas)->FindSprite("icon_gold")->width, 32);
    EXPECT_EQ((*atlas)->FindSprite("btn_ok")->height, 48);
    // Sprite names inside an atlas are matched exactly, unlike asset names, which ignore ASCII
    // case.
    EXPECT_EQ((*atlas)->FindSprite("BTN_OK"), nullptr);

    auto font = pack.Load<Font>("fzy4jw");
    ASSERT_TRUE(font.ok());
    EXPECT_EQ((*font)->name, "fzy4jw");

    auto material = pack.Load<Material>("ui_gray");
    ASSERT_TRUE(material.ok());
    EXPECT_EQ((*material)->shader, "Unlit/Transparent Colored");
    EXPECT_EQ((*material)->renderQueue, 3000);
    EXPECT_EQ((*material)->keywords, std::vector<std::string>{"FOG_ON"});
    EXPECT_EQ((*material)->floats.at("_Strength"), 1.0f / 3.0f); // exact float bits survive
    EXPECT_EQ((*material)->colors.at("_Color"), (std::array<float, 4>{1.0f, 0.25f, 0.1f, 0.75f}));
    EXPECT_EQ((*material)->textures.at("_MainTex"), "bg_main");

    auto audio = pack.Load<AudioClip>("click");
    ASSERT_TRUE(audio.ok());
    EXPECT_EQ((*audio)->length, 2.345678f);
    auto animation = pack.Load<AnimationClip>("attack");
    ASSERT_TRUE(animation.ok());
    // Exact comparison is intended for the floats: the fixture computes the same expression, so a
    // difference means that the payload lost precision.
    EXPECT_EQ((*animation)->length, 1.0f / 30.0f);
    EXPECT_EQ((*animation)->wrapMode, WrapMode::ClampForever);
    ASSERT_EQ((*animation)->events.size(), 2u);
    EXPECT_EQ((*animation)->events[1].time, 0.02f);
    EXPECT_EQ((*animation)->events[1].functionName, "OnHit");
    EXPECT_EQ((*animation)->events[1].param, "left");

    auto manifest = pack.Load<Manifest>("PackManifest");
    ASSERT_TRUE(manifest.ok());
    EXPECT_EQ((*manifest)->AllDependencies("sources/product/ui"), std::vector<std::string>{"sources/product/common"});
}

TEST_F(ResourcePackTest, OpensFromDownloadedBytesAndListsAssetsInManifestOrder)
{
    auto bytes = EveryKindWriter().ToBytes();
    ASSERT_TRUE(bytes.ok()) << bytes.error().message;
    auto pack = OpenBytes(*bytes);
    ASSERT_TRUE(pack);
    const auto names = pack->AssetNames();
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names.front(), "Sources/Product/Ui/ui_win_main.prefab");
    EXPECT_EQ(names[2], "Sources/Product/Pb/login.pb.bytes");
    EXPECT_EQ(names.back(), "PackManifest");

    auto all = pack->LoadAllAssets();
    ASSERT_TRUE(all.ok()) << all.error().message;
    ASSERT_EQ(all->size(), names.size());
    // LoadAllAssets has to line up with AssetNames place by place, because LoadListedAssets takes
    // positions in that same list.
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ((*all)[i]->path, names[i]);
    // Filtering by kind keeps the manifest order: asset_mapping is at place 1 and login.pb at
    // place 2 of the full list, so they come out as 0 and 1.
    auto texts = pack->LoadAllAssets(AssetKind::Text);
    ASSERT_TRUE(texts.ok());
    ASSERT_EQ(texts->size(), 2u);
    EXPECT_EQ((*texts)[1]->name, "login.pb");
}

// Once case is folded, all three assets have the short name ui_win_main, but each is of a
// different kind, so the requested type decides which one is returned.
TEST_F(ResourcePackTest, FindsAssetsWithoutRegardToAsciiCaseTheFirstOfTheKindWinning)
{
    ResourcePackWriter writer("case");
    ASSERT_TRUE(writer.AddAsset("Ui/UI_Win_Main.prefab", AssetKind::Template, ToBytes(R"({"n":1})")).ok());
    ASSERT_TRUE(writer.AddAsset("Tex/ui_win_main.png", Texture{}).ok());
    ASSERT_TRUE(writer.AddAsset("Other/UI_WIN_MAIN.json", AssetKind::Text, ToBytes("second")).ok());
    auto bytes = writer.ToBytes();
    ASSERT_TRUE(bytes.ok());
    auto pack = OpenBytes(*bytes);
    ASSERT_TRUE(pack);

    // The first three are spellings of the short name; the last is the listed name
    // \"Ui/UI_Win_Main.prefab\" in other case, which must be matched with its folder and
    // extension.
    for (const char* asked : {"ui_win_main", "UI_WIN_MAIN", "Ui_Win_Main", "ui/ui_win_main.PREFAB"})
    {
        SCOPED_TRACE(asked);
        auto tpl = pack->Load<TemplateAsset>(asked);
        ASSERT_TRUE(tpl.ok()) << tpl.error().message;
        EXPECT_EQ((*tpl)->json, R"({"n":1})");
    }
    auto text = pack->Load<TextAsset>("ui_win_main");
    ASSERT_TRUE(text.ok());
    EXPECT_EQ((*text)->text(), "second");
    EXPECT_TRUE(pack->Contains("UI_win_MAIN"));
    // A prefix of a name is no match: names are compared whole.
    EXPECT_FALSE(pack->Contains("ui_win"));

    // The name exists but not as an atlas, which still counts as NotFound. The message names the
    // template, the first listed of the three that share the name, to help tell a wrong kind from
    // a wrong name.
    auto wrongKind = pack->Load<Atlas>("ui_win_main");
    ASSERT_FALSE(wrongKind.ok());
    EXPECT_EQ(wrongKind.error().code, Code(PackErrorCode::NotFound));
    EXPECT_NE(wrongKind.error().message.find("no atlas asset \"ui_win_main\" (only a template)"), std::string::npos)
        << wrongKind.error().message;
}

// "bg.png" is the short name of the text asset and the listed name of the texture. A lookup that
// settled on the first name match and checked the kind afterwards would fail for the texture, so
// both name forms must be tried together with the kind.
TEST_F(ResourcePackTest, FindsAListedNameEvenWhenAnotherAssetHasItAsShortName)
{
    ResourcePackWriter writer("names");
    ASSERT_TRUE(writer.AddAsset("bg.png.bytes", AssetKind::Text, ToBytes("raw")).ok()); // short name "bg.png"
    Texture texture;
    texture.width = 8;
    ASSERT_TRUE(writer.AddAsset("bg.png", texture).ok()); // short name "bg"
    auto bytes = writer.ToBytes();
    ASSERT_TRUE(bytes.ok());
    auto pack = OpenBytes(*bytes);
    ASSERT_TRUE(pack);
    auto byListed = pack->Load<Texture>("BG.PNG");
    ASSERT_TRUE(byListed.ok()) << byListed.error().message;
    EXPECT_EQ((*byListed)->width, 8);
    auto byShort = pack->Load<TextAsset>("bg.png");
    ASSERT_TRUE(byShort.ok());
    EXPECT_EQ((*byShort)->text(), "raw");
}

TEST_F(ResourcePackTest, HandsOutTheSameAssetAndKeepsItAliveAfterUnloadWithoutAssets)
{
    auto bytes = EveryKindWriter().ToBytes();
    ASSERT_TRUE(bytes.ok());
    auto pack = OpenBytes(*bytes);
    ASSERT_TRUE(pack);
    auto first = pack->Load<Texture>("bg_main");
    auto second = pack->Load<Texture>("BG_MAIN");
    ASSERT_TRUE(first.ok() && second.ok());
    // The two requests differ in case yet give one object, so the cache goes by the asset found
    // and not by the spelling asked for.
    EXPECT_EQ(first->get(), second->get());

    pack->Unload(false);
    EXPECT_TRUE(pack->IsUnloaded());
    // Drops the test's reference to the pack, so the texture now lives through its own shared_ptr
    // alone and must not lean on anything the pack owned.
    pack.reset();
    EXPECT_EQ((*first)->width, 512);
    EXPECT_FALSE((*first)->IsUnloaded());
}

TEST_F(ResourcePackTest, UnloadWithAssetsMarksThemUnloadedAndRefusesFurtherLoads)
{
    auto bytes = EveryKindWriter().ToBytes();
    ASSERT_TRUE(bytes.ok());
    auto pack = OpenBytes(*bytes);
    ASSERT_TRUE(pack);
    auto texture = pack->Load<Texture>("bg_main");
    ASSERT_TRUE(texture.ok());

    pack->Unload(true);
    // The test still holds the texture, so it can't have been freed: unloading sets a mark that
    // holders can check, and the object itself goes when its last reference does.
    EXPECT_TRUE((*texture)->IsUnloaded());
    EXPECT_TRUE(pack->AssetNames().empty());
    EXPECT_FALSE(pack->Contains("bg_main"));
    // Reported as Unloaded and not as NotFound, so a caller can tell a closed pack from a wrong
    // name. Loading everything fails as well, although the name list now reads as empty.
    auto again = pack->Load<Texture>("bg_main");
    ASSERT_FALSE(again.ok());
    EXPECT_EQ(again.error().code, Code(PackErrorCode::Unloaded));
    EXPECT_FALSE(pack->LoadAllAssets().ok());
}

TEST_F(ResourcePackTest, RejectsZipSlipEntries)
{
    // The manifest lists no assets, so nothing refers to the bad entry. It must be refused all the
    // same, because names are checked over the whole archive and not just for the payloads in use.
    const std::string index = IndexJson("");
    // Covers climbing above the root, also from inside a folder, absolute paths, backslashes as
    // separators, a drive letter, an empty path segment and a name ending in a slash.
    for (const char* hostile : {"../evil.sh", "../../etc/cron.d/x", "assets/../../x", "/etc/passwd", "a\\..\\b",
                                "C:/Windows/x", "assets//x", "assets/"})
    {
        SCOPED_TRACE(hostile);
        const auto pack = ResourcePack::FromBytes(RawZip({{"manifest.json", index}, {hostile, "x"}}));
        ASSERT_FALSE(pack.ok());
        EXPECT_EQ(pack.error().code, Code(PackErrorCode::UnsafeName));
        // "zip entry" shows that the archive's own name check refused it, as the checks on asset
        // names and payload paths word their errors differently.
        EXPECT_NE(pack.error().message.find("zip entry"), std::string::npos) << pack.error().message;
    }
}

TEST_F(ResourcePackTest, RefusesHostileOrBrokenManifests)
{
    // Each row gives the archive to build, the expected code and a piece of the message. The piece
    // matters because several rows share the code Corrupt and could otherwise pass for the wrong
    // reason.
    struct Case
    {
        const char* label;
        std::vector<std::pair<std::string, std::string>> entries;
        PackErrorCode code;
        const char* want;
    };
    // The row with the absolute payload path has no such entry in its archive, yet expects
    // UnsafeName, so the path must be judged before it is looked up. A well-formed path without an
    // entry is Corrupt, and already at opening, not at the first load.
    const Case cases[] = {
        {"no manifest", {{"assets/0_a", "x"}}, PackErrorCode::Corrupt, "no manifest.json"},
        {"not JSON", {{"manifest.json", "{\"format\":1,"}}, PackErrorCode::Corrupt, "not a JSON object"},
        {"newer format",
         {{"manifest.json", R"({"format":9,"name":"a","assets":[]})"}},
         PackErrorCode::Corrupt,
         "format 9"},
        {"unsafe asset name",
         {{"manifest.json", IndexJson(R"({"name":"../../x","kind":"text","path":"assets/a"})")}, {"assets/a", "x"}},
         PackErrorCode::UnsafeName,
         "asset name"},
        {"unsafe payload path",
         {{"manifest.json", IndexJson(R"({"name":"x","kind":"text","path":"/etc/passwd"})")}},
         PackErrorCode::UnsafeName,
         "payload entry"},
        {"unsafe pack name",
         {{"manifest.json", R"({"format":1,"name":"a/../../b","assets":[]})"}},
         PackErrorCode::UnsafeName,
         "pack name"},
        {"missing payload",
         {{"manifest.json", IndexJson(R"({"name":"x","kind":"text","path":"assets/a"})")}},
         PackErrorCode::Corrupt,
         "is missing"},
        {"unknown kind",
         {{"manifest.json", IndexJson(R"({"name":"x","kind":"shader","path":"assets/a"})")}, {"assets/a", "x"}},
         PackErrorCode::Corrupt,
         "unknown kind"},
        {"asset without name",
         {{"manifest.json", IndexJson(R"({"kind":"text","path":"assets/a"})")}, {"assets/a", "x"}},
         PackErrorCode::Corrupt,
         "\"name\""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        const auto pack = ResourcePack::FromBytes(RawZip(c.entries));
        ASSERT_FALSE(pack.ok());
        EXPECT_EQ(pack.error().code, Code(c.code)) << pack.error().message;
        EXPECT_NE(pack.error().message.find(c.want), std::string::npos) << pack.error().message;
    }
}

TEST_F(ResourcePackTest, WritesTheBinaryIndexBesideTheJsonAndBothListTheSame)
{
    const auto bytes = EveryKindWriter().ToBytes();
    ASSERT_TRUE(bytes.ok()) << bytes.error().message;
    // Read through EntryText so that the two indexes are compared without ResourcePack choosing
    // one. An index missing from the archive would arrive here as empty text and fail to decode.
    const std::string json = EntryText(*bytes, "manifest.json");
    const std::string binary = EntryText(*bytes, "manifest.bin");
    const auto fromJson = DecodePackIndex(ToBytes(json));
    const auto fromBinary = DecodeBinaryPackIndex(ToBytes(binary));
    ASSERT_TRUE(fromJson.ok()) << fromJson.error().message;
    ASSERT_TRUE(fromBinary.ok()) << fromBinary.error().message;
    EXPECT_EQ(fromBinary->name, fromJson->name);
    EXPECT_EQ(fromBinary->dependencies, fromJson->dependencies);
    // Fatal on purpose: the loop below uses one index for both lists.
    ASSERT_EQ(fromBinary->entries.size(), fromJson->entries.size());
    for (size_t i = 0; i < fromJson->entries.size(); ++i)
    {
        EXPECT_EQ(fromBinary->entries[i].name, fromJson->entries[i].name);
        EXPECT_EQ(fromBinary->entries[i].kind, fromJson->entries[i].kind);
        EXPECT_EQ(fromBinary->entries[i].path, fromJson->entries[i].path);
    }
}

TEST_F(ResourcePackTest, ReadsTheBinaryIndexWhenThePackHasOneAndTheJsonWhenNot)
{
    // The two indexes disagree deliberately, each naming a different asset with its own payload
    // present, so the listed name tells which one was read. Their lists are not merged.
    const PackIndex binary{"hostile", {}, {{"from_binary", AssetKind::Text, "assets/b"}}};
    const std::string json = IndexJson(R"({"name":"from_json","kind":"text","path":"assets/a"})");
    const auto both = OpenBytes(RawZip({{"manifest.json", json},
                                        {"manifest.bin", AsText(EncodeBinaryPackIndex(binary))},
                                        {"assets/a", "a"},
                                        {"assets/b", "b"}}));
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->AssetNames(), std::vector<std::string>{"from_binary"});
    const auto jsonOnly = OpenBytes(RawZip({{"manifest.json", json}, {"assets/a", "a"}}));
    ASSERT_NE(jsonOnly, nullptr);
    EXPECT_EQ(jsonOnly->AssetNames(), std::vector<std::string>{"from_json"});
}

TEST_F(ResourcePackTest, RefusesHostileOrBrokenBinaryIndexes)
{
    // Takes the index by value, so it accepts both the prepared variables and a temporary written
    // in place.
    const auto encoded = [](PackIndex index) { return AsText(EncodeBinaryPackIndex(index)); };
    PackIndex unsafeAsset = SmallIndex();
    unsafeAsset.entries[0].name = "../../x";
    PackIndex unsafePath = SmallIndex();
    unsafePath.entries[0].path = "/etc/passwd";
    PackIndex unsafeDependency = SmallIndex();
    unsafeDependency.dependencies[0] = "a/../../b";
    std::string unknownKind = encoded(SmallIndex());
    // The path "assets/a" fills the last 8 bytes and the kind is the first of the 5 before it, so
    // the byte changed is 13 from the end. The message must report the value put there, 200.
    unknownKind[unknownKind.size() - std::string("assets/a").size() - 5] = static_cast<char>(200);
    std::string newer = encoded(SmallIndex());
    // Changes the format number and leaves the four bytes before it alone, so the data is still
    // recognised as a binary index and is refused for its format.
    newer[4] = 9;
    std::string hugeCount = encoded({"hostile", {}, {}});
    // With no assets, the encoding ends in the four-byte asset count. Low byte first, the new
    // value is 2147483647 assets with no bytes behind it, which must end in an error and not in an
    // attempt to read or allocate that many.
    hugeCount.replace(hugeCount.size() - 4, 4, "\xff\xff\xff\x7f");
    struct Case
    {
        const char* label;
        std::string index;
        PackErrorCode code;
        const char* want;
    };
    const Case cases[] = {
        {"unsafe asset name", encoded(unsafeAsset), PackErrorCode::UnsafeName, "asset name"},
        {"unsafe payload path", encoded(unsafePath), PackErrorCode::UnsafeName, "payload entry"},
        {"unsafe dependency", encoded(unsafeDependency), PackErrorCode::UnsafeName, "dependency name"},
        {"unknown kind", unknownKind, PackErrorCode::Corrupt, "unknown kind 200"},
        {"newer format", newer, PackErrorCode::Corrupt, "format 9"},
        {"not binary", "{\"format\":1}", PackErrorCode::Corrupt, "not a binary pack index"},
        {"bytes past the end", encoded(SmallIndex()) + "x", PackErrorCode::Corrupt, "1 bytes past the last asset"},
        {"more assets than bytes", hugeCount, PackErrorCode::Corrupt, "cut short in the assets"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // There is no manifest.json to fall back on and the payload is present, so the error can
        // come just from the binary index.
        const auto pack = ResourcePack::FromBytes(RawZip({{"manifest.bin", c.index}, {"assets/a", "x"}}));
        ASSERT_FALSE(pack.ok());
        EXPECT_EQ(pack.error().code, Code(c.code)) << pack.error().message;
        EXPECT_NE(pack.error().message.find(c.want), std::string::npos) << pack.error().message;
    }
    const Bytes whole = EncodeBinaryPackIndex(SmallIndex());
    ASSERT_TRUE(DecodeBinaryPackIndex(whole).ok());
    // Tries each proper prefix, from no bytes to one short of the whole. The uncut index is
    // asserted to decode first, so each failure is due to the cut; Corrupt is expected even where
    // the cut falls inside a name.
    for (size_t size = 0; size < whole.size(); ++size)
    {
        const auto cut = DecodeBinaryPackIndex(std::span(whole).first(size));
        ASSERT_FALSE(cut.ok()) << size;
        EXPECT_EQ(cut.error().code, Code(PackErrorCode::Corrupt)) << size << ": " << cut.error().message;
    }
}

TEST_F(ResourcePackTest, ReportsABrokenPayloadWhenItIsLoaded)
{
    // Rows hold a payload that doesn't fit its kind. They include a number that is valid JSON but
    // beyond the range of a float (1e300 against about 3.4e38), a colour with two components where
    // four are needed, and a bundle that depends on itself.
    struct Case
    {
        AssetKind kind;
        const char* payload;
        const char* want;
    };
    const Case cases[] = {
        {AssetKind::Template, "[1,2]", "not a JSON object"},
        {AssetKind::Template, "{\"a\":", "not valid JSON"},
        {AssetKind::Texture, R"({"width":-4,"height":2})", "\"width\" is out of range"},
        {AssetKind::Atlas, R"({"sprites":[{"name":"a","width":1}]})", "sprite 0: \"height\""},
        {AssetKind::Material, R"({"colors":{"_Color":[1,2]}})", "colour \"_Color\""},
        {AssetKind::Material, R"({"floats":{"_X":1e300}})", "float \"_X\""},
        {AssetKind::AudioClip, R"({"length":"long"})", "\"length\""},
        {AssetKind::Manifest, R"({"bundles":[{"name":"a","dependencies":["a"]}]})", "itself"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.payload);
        // Spliced into the index as the kind's written name: AssetKind::Template gives
        // "kind":"template".
        const std::string kind(AssetKindName(c.kind));
        auto opened = ResourcePack::FromBytes(
            RawZip({{"manifest.json", IndexJson(R"({"name":"x","kind":")" + kind + R"(","path":"assets/x"})")},
                    {"assets/x", c.payload}}));
        // The pack must open although its one payload is bad, since payloads aren't decoded until
        // they are asked for.
        ASSERT_TRUE(opened.ok()) << opened.error().message;
        auto asset = (*opened)->LoadAsset("x", c.kind);
        ASSERT_FALSE(asset.ok());
        EXPECT_EQ(asset.error().code, Code(PackErrorCode::Corrupt));
        EXPECT_NE(asset.error().message.find(c.want), std::string::npos) << asset.error().message;
        // The decoder's reason alone wouldn't tell which asset failed, so the error has to name
        // the asset as well.
        EXPECT_NE(asset.error().message.find("asset \"x\""), std::string::npos);
    }
}

TEST_F(ResourcePackTest, LoadsTheListedAssetsAskedForWithoutDecodingABrokenOneLeftOut)
{
    // Three assets with the undecodable one in the middle, at place 1: its text is valid JSON, but
    // a template has to be an object.
    auto opened = ResourcePack::FromBytes(
        RawZip({{"manifest.json",
                 IndexJson(R"({"name":"a","kind":"text","path":"assets/a"},{"name":"broken","kind":"template","path":)"
                           R"("assets/b"},{"name":"c","kind":"text","path":"assets/c"})")},
                {"assets/a", "first"},
                {"assets/b", "[1,2]"},
                {"assets/c", "third"}}));
    ASSERT_TRUE(opened.ok()) << opened.error().message;
    ResourcePack& pack = **opened;
    EXPECT_FALSE(pack.LoadAllAssets().ok());

    // Asked for out of manifest order, to show that results follow the request: place 2 gives "c"
    // first, then place 0 gives "a".
    const std::vector<size_t> asked{2, 0};
    auto some = pack.LoadListedAssets(asked);
    ASSERT_TRUE(some.ok()) << some.error().message;
    ASSERT_EQ(some->size(), 2u);
    EXPECT_EQ((*some)[0]->name, "c");
    EXPECT_EQ((*some)[1]->name, "a");
    // Compares pointers, not content: loading by place and loading by name must hand out one
    // shared object.
    EXPECT_EQ((*some)[1], *pack.LoadAsset("a", AssetKind::Text));

    // Place 0 can be loaded, but one failure fails the whole call, with no partial list returned.
    const std::vector<size_t> withBroken{0, 1};
    auto failed = pack.LoadListedAssets(withBroken);
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().code, Code(PackErrorCode::Corrupt));
    // Valid places are 0 to 2, so 3 is the first one past the end. It must give an error and not
    // read outside the list.
    const std::vector<size_t> beyond{3};
    auto missing = pack.LoadListedAssets(beyond);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().code, Code(PackErrorCode::NotFound));
}

TEST_F(ResourcePackTest, RefusesATemplateNestedTooDeeply)
{
    // The object around the 300 arrays makes 301 levels. The text is valid JSON, so depth alone is
    // the ground for refusal, and it is refused when added, before any pack is written.
    const std::string deep = "{\"a\":" + std::string(300, '[') + std::string(300, ']') + "}";
    ResourcePackWriter writer("deep");
    const auto added = writer.AddAsset("deep", AssetKind::Template, ToBytes(deep));
    ASSERT_FALSE(added.ok());
    EXPECT_NE(added.error().message.find("nested deeper"), std::string::npos) << added.error().message;
}

TEST_F(ResourcePackTest, RefusesTruncatedArchivesAtEveryLength)
{
    auto bytes = EveryKindWriter().ToBytes();
    ASSERT_TRUE(bytes.ok());
    // A zip reader starts from the record at the archive's end, so even a cut of one byte must be
    // noticed. Each length copies its prefix and opens it again, so the work grows with the square
    // of the pack's size; keep the fixture small.
    for (size_t length = 0; length < bytes->size(); ++length)
    {
        SCOPED_TRACE(length);
        const auto pack = ResourcePack::FromBytes(Bytes(bytes->begin(), bytes->begin() + length));
        ASSERT_FALSE(pack.ok());
        EXPECT_EQ(pack.error().code, Code(PackErrorCode::Corrupt)) << pack.error().message;
    }
}

TEST_F(ResourcePackTest, RefusesRandomGarbage)
{
    // A fixed seed, with a generator whose sequence the C++ standard defines, gives the same
    // garbage on each run and platform, so a failure can be repeated.
    std::mt19937 random(20261227);
    // From a single byte upwards; 22 is the length of a zip end record without a comment, the
    // smallest an archive can be.
    for (const size_t size : {1u, 22u, 100u, 4096u, 65536u})
    {
        Bytes garbage(size);
        for (auto& b : garbage)
            b = static_cast<uint8_t>(random());
        // The origin has to appear in the message, because bytes in memory have no file name to
        // report.
        const auto pack = ResourcePack::FromBytes(garbage, {}, "http://cdn.test/ui");
        ASSERT_FALSE(pack.ok()) << size;
        EXPECT_EQ(pack.error().code, Code(PackErrorCode::Corrupt)) << pack.error().message;
        EXPECT_NE(pack.error().message.find("http://cdn.test/ui"), std::string::npos) << pack.error().message;
    }
    // An end-of-archive record pointing into garbage must not be trusted either.
    Bytes forged(200, 0x41);
    const uint8_t end[] = {0x50, 0x4B, 0x05, 0x06, 0, 0,    0, 0, 0xFF, 0xFF, 0xFF,
                           0xFF, 0x10, 0,    0,    0, 0x20, 0, 0, 0,    0,    0};
    // Placed last because that is where zip readers look for the end record.
    forged.insert(forged.end(), std::begin(end), std::end(end));
    EXPECT_FALSE(ResourcePack::FromBytes(forged).ok());
}

TEST_F(ResourcePackTest, ReportsAFlippedPayloadByteAsCorruptOnLoad)
{
    ResourcePackWriter writer("flip");
    // A long run of one letter stays a large payload to unpack while its compressed form is short.
    ASSERT_TRUE(writer.AddAsset("big.txt", AssetKind::Text, Bytes(20000, 'q')).ok());
    auto bytes = writer.ToBytes();
    ASSERT_TRUE(bytes.ok());
    // The payload's compressed data follows its local header, named "assets/0_big".
    const std::string marker = "assets/0_big";
    // The name is repeated in the central directory, but that stands at the archive's end, so the
    // first match is the one in the local header. The byte changed next lies just beyond the name,
    // and XOR with a non-zero value is certain to alter it.
    auto at = std::search(bytes->begin(), bytes->end(), marker.begin(), marker.end());
    ASSERT_NE(at, bytes->end());
    *(at + static_cast<std::ptrdiff_t>(marker.size()) + 4) ^= 0x5A;

    // Opening still succeeds, as names and sizes are intact and the payload hasn't been read; the
    // damage shows when the asset is unpacked.
    auto pack = ResourcePack::FromBytes(*bytes);
    ASSERT_TRUE(pack.ok()) << pack.error().message;
    auto text = (*pack)->Load<TextAsset>("big");
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.error().code, Code(PackErrorCode::Corrupt));
}

TEST_F(ResourcePackTest, RefusesZipBombsByDeclaredSizeBeforeReading)
{
    ResourcePackWriter writer("bomb");
    ASSERT_TRUE(writer.AddAsset("zeros.bytes", AssetKind::Text, Bytes(8u << 20, 0)).ok());
    auto bytes = writer.ToBytes();
    ASSERT_TRUE(bytes.ok());
    ASSERT_LT(bytes->size(), 64u * 1024u); // eight MiB of zeros shrink to a few KiB

    PackLimits perEntry;
    // The entry declares 8388608 bytes against a limit of 1048576. The message quotes the declared
    // size, which is known without unpacking anything.
    perEntry.maxEntryBytes = 1u << 20;
    auto refused = ResourcePack::FromBytes(*bytes, perEntry);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().code, Code(PackErrorCode::TooLarge));
    EXPECT_NE(refused.error().message.find("unpacks to 8388608 bytes"), std::string::npos) << refused.error().message;

    PackLimits total;
    // Eight MiB is well within the default limit for a single entry, so here just the limit on the
    // sum can refuse it.
    total.maxTotalBytes = 4u << 20;
    refused = ResourcePack::FromBytes(*bytes, total);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().code, Code(PackErrorCode::TooLarge));

    PackLimits fewEntries;
    fewEntries.maxEntries = 1;
    refused = ResourcePack::FromBytes(*bytes, fewEntries);
    ASSERT_FALSE(refused.ok());
    // The two indexes and the payload.
    EXPECT_NE(refused.error().message.find("3 entries"), std::string::npos) << refused.error().message;

    // The same bytes open under the default limits, so the refusals above come from the limits and
    // not from a faulty archive.
    EXPECT_TRUE(ResourcePack::FromBytes(*bytes).ok());
}

TEST_F(ResourcePackTest, RefusesAnEntryThatHoldsMoreThanItDeclares)
{
    ResourcePackWriter writer("liar");
    ASSERT_TRUE(writer.AddAsset("zeros.bytes", AssetKind::Text, Bytes(1u << 20, 0)).ok());
    auto bytes = writer.ToBytes();
    ASSERT_TRUE(bytes.ok());
    // Rewrite the entry's declared size to 100 bytes in its local and central headers.
    const std::string marker = "assets/0_zeros";
    const uint32_t small = 100;
    // These are the zip signatures of a local file header and a central directory header. The size
    // is recorded in both, so both are changed to tell the same lie; patching one would leave the
    // two in disagreement, which is a different fault.
    for (const uint32_t signature : {0x04034b50u, 0x02014b50u})
    {
        // The uncompressed size lies 22 bytes into a local header and 24 into a central one; the
        // name follows the fixed part, at 30 and 46.
        const size_t sizeOffset = signature == 0x04034b50u ? 22 : 24;
        const size_t nameOffset = signature == 0x04034b50u ? 30 : 46;
        // The bound keeps the name comparison inside the buffer. It covers the four-byte write
        // too, since the size field ends before the name begins in both headers: 26 against 30,
        // and 28 against 46.
        for (size_t i = 0; i + nameOffset + marker.size() <= bytes->size(); ++i)
        {
            uint32_t found = 0;
            // Copied byte by byte into an integer because `i` can be any offset, and reading a
            // uint32_t directly from an unaligned address isn't allowed.
            std::memcpy(&found, bytes->data() + i, 4);
            if (found == signature && std::memcmp(bytes->data() + i + nameOffset, marker.data(), marker.size()) == 0)
                std::memcpy(bytes->data() + i + sizeOffset, &small, 4);
        }
    }
    // With 100 declared bytes the entry passes the limits, so opening can't detect the lie.
    // Loading must then fail, not hand out the first 100 bytes of the 1048576 as if they were the
    // asset.
    auto pack = ResourcePack::FromBytes(*bytes);
    ASSERT_TRUE(pack.ok()) << pack.error().message;
    auto text = (*pack)->Load<TextAsset>("zeros");
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.error().code, Code(PackErrorCode::Corrupt));
}

TEST_F(ResourcePackTest, WriterRefusesUnsafeDuplicateAndUnreadableAssets)
{
    ResourcePackWriter writer("w");
    ASSERT_TRUE(writer.AddAsset("a/x.txt", AssetKind::Text, ToBytes("1")).ok());
    EXPECT_EQ(writer.AddAsset("../x.txt", AssetKind::Text, ToBytes("1")).error().code, Code(PackErrorCode::UnsafeName));
    EXPECT_EQ(writer.AddDependency("C:/x").error().code, Code(PackErrorCode::UnsafeName));
    // The same listed name again, refused even though the content differs: the earlier asset isn't
    // replaced.
    EXPECT_NE(writer.AddAsset("a/x.txt", AssetKind::Text, ToBytes("2")).error().message.find("added twice"),
              std::string::npos);
    // "X" and "x" are one short name once case is ignored, and both assets are text. Lookups by
    // short name would always stop at the first, so the writer refuses the second instead of
    // packing it.
    EXPECT_NE(writer.AddAsset("b/X.bytes", AssetKind::Text, ToBytes("2")).error().message.find("never be loaded"),
              std::string::npos);
    EXPECT_TRUE(writer.AddAsset("b/X.png", Texture{}).ok()); // another kind may share the short name
    // Payloads handed over as raw bytes are checked on adding, so a texture without a width is
    // refused here and not by whoever loads the pack later.
    EXPECT_NE(writer.AddAsset("t", AssetKind::Texture, ToBytes("{}")).error().message.find("width"), std::string::npos);

    // The constructor has no result to return, so a bad pack name is reported when the pack is
    // built. WriteFile must fail before it creates anything at the target path.
    ResourcePackWriter badName("../up");
    EXPECT_EQ(badName.ToBytes().error().code, Code(PackErrorCode::UnsafeName));
    EXPECT_FALSE(badName.WriteFile(dir / "up").ok());
    EXPECT_FALSE(std::filesystem::exists(dir / "up"));
}

// Two writers filled separately must agree byte for byte, so nothing that varies between runs,
// such as the current time, may end up in the archive.
TEST_F(ResourcePackTest, WritesTheSameBytesForTheSameInput)
{
    auto first = EveryKindWriter().ToBytes();
    auto second = EveryKindWriter().ToBytes();
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_EQ(*first, *second);
}

TEST_F(ResourcePackTest, ReplacesAnEarlierFileWholeAndLeavesNoPartialFile)
{
    // The folders are missing at the first write and present at the second, so both situations are
    // covered.
    const auto file = dir / "nested/dir/pack";
    ResourcePackWriter first("pack");
    ASSERT_TRUE(first.AddAsset("v", AssetKind::Text, ToBytes("one")).ok());
    ASSERT_TRUE(first.WriteFile(file).ok());
    ResourcePackWriter second("pack");
    ASSERT_TRUE(second.AddAsset("v", AssetKind::Text, ToBytes("two")).ok());
    ASSERT_TRUE(second.WriteFile(file).ok());

    // The partial file sits beside the target under this suffix; after a successful write it must
    // be gone.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
    auto pack = ResourcePack::Open(file);
    ASSERT_TRUE(pack.ok());
    auto text = (*pack)->Load<TextAsset>("v");
    ASSERT_TRUE(text.ok());
    EXPECT_EQ((*text)->text(), "two");
}

TEST_F(ResourcePackTest, RefusesAnEmptyTruncatedOrGarbageFileAsCorruptNamingIt)
{
    auto whole = EveryKindWriter().ToBytes();
    ASSERT_TRUE(whole.ok());
    // The empty file exists, so it is Corrupt and not NotFound. The cuts leave out the directory
    // at the archive's end in whole or in part, and the one-byte cut is the least that must be
    // noticed.
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"a header only", Bytes(whole->begin(), whole->begin() + 30)},
        {"cut before its directory", Bytes(whole->begin(), whole->begin() + static_cast<long>(whole->size() / 2))},
        {"cut one byte short", Bytes(whole->begin(), whole->end() - 1)},
        {"garbage", Bytes(4096, 0x5A)},
    };
    for (const auto& [what, bytes] : cases)
    {
        SCOPED_TRACE(what);
        // All rows reuse this one name, which is also the word looked for in the message, so each
        // error has to identify the file it came from.
        const auto file = dir / "broken";
        ASSERT_TRUE(Fs::WriteAllBytesAtomic(file, bytes).ok());
        const auto pack = ResourcePack::Open(file);
        ASSERT_FALSE(pack.ok());
        EXPECT_EQ(pack.error().code, Code(PackErrorCode::Corrupt)) << pack.error().message;
        EXPECT_NE(pack.error().message.find("broken"), std::string::npos) << pack.error().message;
    }
}

TEST_F(ResourcePackTest, AnOpenPackReadsItsOwnBytesAfterItsFileIsReplaced)
{
    const auto file = dir / "pack";
    ResourcePackWriter first("pack");
    ASSERT_TRUE(first.AddAsset("v", AssetKind::Text, ToBytes("one")).ok());
    // This asset is absent from the replacement pack, so a pack that went back to the path for its
    // data would fail to find it, and would read "two" for the other.
    ASSERT_TRUE(first.AddAsset("w", AssetKind::Text, ToBytes("first's")).ok());
    ASSERT_TRUE(first.WriteFile(file).ok());
    auto pack = ResourcePack::Open(file);
    ASSERT_TRUE(pack.ok()) << pack.error().message;

    ResourcePackWriter second("pack");
    ASSERT_TRUE(second.AddAsset("v", AssetKind::Text, ToBytes("two")).ok());
    ASSERT_TRUE(second.WriteFile(file).ok()); // an update installs a pack by a rename over the old file
    // Neither asset was loaded before the replacement, so their text can't come from the cache: it
    // has to be read now from the archive that was opened earlier.
    for (const auto& [name, text] : {std::pair{"v", "one"}, std::pair{"w", "first's"}})
    {
        auto loaded = (*pack)->Load<TextAsset>(name);
        ASSERT_TRUE(loaded.ok()) << loaded.error().message;
        EXPECT_EQ((*loaded)->text(), text);
    }
    // Opening the path again gives a separate pack with the new content, while the earlier one is
    // still open.
    auto reopened = ResourcePack::Open(file);
    ASSERT_TRUE(reopened.ok());
    EXPECT_EQ((*(*reopened)->Load<TextAsset>("v"))->text(), "two");
}

TEST_F(ResourcePackTest, OpeningAMissingFileIsNotFound)
{
    const auto pack = ResourcePack::Open(dir / "absent");
    ASSERT_FALSE(pack.ok());
    EXPECT_EQ(pack.error().code, Code(PackErrorCode::NotFound));
    EXPECT_NE(pack.error().message.find("absent"), std::string::npos);
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
// Calls the decoder directly, as no archive is needed to judge a payload. The rows are an unknown
// wrap mode, events given as an object instead of a list, a negative time, an event without a
// function and a parameter that isn't a string.
TEST(AnimationClipPayloadTest, RefusesAWrongWrapModeOrEvent)
{
    const char* payloads[] = {
        R"({"length":1,"wrapMode":"sometimes"})",
        R"({"length":1,"events":{}})",
        R"({"length":1,"events":[{"time":-1,"function":"OnHit"}]})",
        R"({"length":1,"events":[{"time":0.5}]})",
        R"({"length":1,"events":[{"time":0.5,"function":"OnHit","param":3}]})",
    };
    for (const char* payload : payloads)
    {
        SCOPED_TRACE(payload);
        const std::string text = payload;
        EXPECT_FALSE(DecodeAsset(AssetKind::AnimationClip, std::vector<uint8_t>(text.begin(), text.end())).ok());
    }
    // The length alone is enough: a missing wrapMode gives the default and missing events are no
    // error, whereas the wrong values above are refused and not replaced by defaults.
    const std::string plain = R"({"length":1})";
    auto decoded = DecodeAsset(AssetKind::AnimationClip, std::vector<uint8_t>(plain.begin(), plain.end()));
    ASSERT_TRUE(decoded.ok());
    // The cast relies on the kind passed to DecodeAsset, which determines the type of the object
    // behind the base reference.
    EXPECT_EQ(static_cast<const AnimationClip&>(**decoded).wrapMode, WrapMode::Default);
}
} // namespace
} // namespace zev
