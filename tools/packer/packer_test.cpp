/*
 * Tests the packer from end to end: small source trees are written to a temporary folder, packed
 * with PackResources, and the results opened again with the engine's own ResourcePack and Manifest
 * readers. Refusals are checked by a fragment of the error message and by an output folder that
 * stays empty. The asset-check tests start from one complete window and break a single name per
 * case, so that each miss has one cause. A last test, outside the fixture, reads packs that the
 * build has already produced.
 */
#include "engine/assets/asset.h"
#include "engine/assets/manifest.h"
#include "engine/assets/pack_path.h"
#include "engine/assets/resource_pack.h"
#include "packer.h"
#include "testing/scoped_temp_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace zev
{
namespace
{
namespace fs = std::filesystem;
using Names = std::vector<std::string>;
using Files = std::map<std::string, std::string>; // path under the source → content

// Gives each test its own temporary root, with src and tables as inputs and out as the result.
// Pack rebuilds the inputs on each call but leaves out alone, so a test that packs more than once
// must clear it when it expects it empty.
class PackerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An empty root would turn "out" into a path relative to the working directory, and Pack's
        // remove_all calls would act there too.
        ASSERT_FALSE(root.empty());
        fs::create_directories(root / "out");
    }

    Result<PackerReport> Pack(const Files& files, bool checkAssets = false, const Files& tables = {})
    {
        // Removes what an earlier call wrote, so a pack.json from one case can't slip into the
        // next.
        fs::remove_all(root / "src");
        fs::remove_all(root / "tables");
        for (const auto& [path, content] : files)
        {
            // Source paths may be nested, such as common/notes/Readme.TXT, so the parent folders
            // are made first. Table names are flat and need no such step.
            fs::create_directories((root / "src" / path).parent_path());
            std::ofstream(root / "src" / path, std::ios::binary) << content;
        }
        fs::create_directories(root / "tables");
        for (const auto& [path, content] : tables)
            std::ofstream(root / "tables" / path, std::ios::binary) << content;
        // The initializer follows the order of PackerOptions' fields: source, output, manifest
        // name, check flag, tables. Without tables the path is empty, which skips reading tables
        // altogether.
        return PackResources(
            {root / "src", root / "out", "Linux", checkAssets, tables.empty() ? fs::path() : root / "tables"});
    }

    // Reports a failed open as a test failure and returns null, so callers stop with ASSERT_TRUE
    // before they use the pointer.
    std::shared_ptr<ResourcePack> OpenOut(const std::string& file)
    {
        auto pack = ResourcePack::Open(root / "out" / file);
        EXPECT_TRUE(pack.ok()) << file << ": " << pack.error().message;
        return pack.ok() ? *pack : nullptr;
    }

    ScopedTempDir temp{"zev-packer-test"};
    // Refers to the path inside temp, so temp must stay declared above it: members are initialized
    // in the order of their declaration.
    const fs::path& root = temp.path();
};

// Covers the ways to name a bundle and an asset: an explicit "bundle" or the folder name, an
// explicit "name" or the file's path, and payloads from a file or from inline data.
TEST_F(PackerTest, PacksEveryBundleAndAManifestWithTheirDependencies)
{
    const auto report = Pack({
        {"ui/pack.json", R"({"bundle":"Sources/Product/UI","dependencies":["Sources/Product/Common","shaders"],
            "assets":[{"name":"Sources/Product/UI/ui_win_main.prefab","kind":"template","file":"main.json"},
                      {"name":"Sources/Product/UI/bg.png","kind":"texture","data":{"width":64,"height":32}}]})"},
        {"ui/main.json", R"({"name":"ui_win_main"})"},
        {"common/pack.json", R"({"bundle":"Sources/Product/Common","dependencies":["shaders"],
            "assets":[{"kind":"text","file":"notes/Readme.TXT"},
                      {"name":"click.ogg","kind":"AudioClip","data":{"length":0.25}}]})"},
        {"common/notes/Readme.TXT", "hello"},
        {"Shaders/pack.json", R"({"assets":[{"name":"gray.mat","kind":"material","data":{"shader":"Unlit"}}]})"},
    });
    ASSERT_TRUE(report.ok()) << report.error().message;
    // Three bundles and the manifest pack.
    EXPECT_EQ(report->written.size(), 4u);
    EXPECT_EQ(report->written.back(), root / "out" / "Linux");

    auto manifestPack = OpenOut("Linux");
    ASSERT_TRUE(manifestPack);
    auto manifest = manifestPack->Load<Manifest>(ManifestAssetName);
    ASSERT_TRUE(manifest.ok()) << manifest.error().message;
    // UI and Common both list shaders, yet it appears once, ahead of the Common bundle that needs
    // it. The query uses mixed case although the manifest holds lower-cased names.
    EXPECT_EQ((*manifest)->AllDependencies("Sources/Product/UI"), (Names{"shaders", "sources/product/common"}));

    auto ui = OpenOut("sources/product/ui");
    ASSERT_TRUE(ui);
    // The bundle's own pack keeps the order in which pack.json lists the dependencies and doesn't
    // expand them, unlike AllDependencies.
    EXPECT_EQ(ui->dependencies(), (Names{"sources/product/common", "shaders"}));
    // The asset was listed with its folder and .prefab; its bare stem is enough to load it.
    auto tpl = ui->Load<TemplateAsset>("ui_win_main");
    ASSERT_TRUE(tpl.ok());
    EXPECT_EQ((*tpl)->json, R"({"name":"ui_win_main"})");
    auto texture = ui->Load<Texture>("bg");
    ASSERT_TRUE(texture.ok());
    EXPECT_EQ((*texture)->width, 64);

    auto common = OpenOut("sources/product/common");
    ASSERT_TRUE(common);
    // The text asset has no "name", so it goes by its "file" path, with the case kept.
    EXPECT_EQ(common->AssetNames(), (Names{"notes/Readme.TXT", "click.ogg"}));
    // Finds notes/Readme.TXT without its folder, its extension or its case.
    auto readme = common->Load<TextAsset>("readme");
    ASSERT_TRUE(readme.ok());
    EXPECT_EQ((*readme)->text(), "hello");

    auto shaders = OpenOut("shaders"); // the folder "Shaders" names it, lower-cased
    ASSERT_TRUE(shaders);
    EXPECT_TRUE(shaders->Contains("gray"));
}

// Each case breaks one rule, and the wanted fragment shows that this rule refused it and not
// another. Some cases fail while one pack.json is read, others only once all bundles are compared.
TEST_F(PackerTest, RefusesBadSourcesBeforeWritingAnything)
{
    struct Case
    {
        const char* label;
        Files files;
        const char* want;
    };
    const std::string ok = R"({"assets":[]})";
    // The file outside the folder really exists, so the refusal must come from the path check and
    // not from a failed read. The case with two spellings has folders a and A side by side, which
    // needs a case-sensitive file system.
    const Case cases[] = {
        {"unknown dependency", {{"a/pack.json", R"({"dependencies":["ghost"],"assets":[]})"}}, "not listed"},
        {"cycle",
         {{"a/pack.json", R"({"dependencies":["b"],"assets":[]})"},
          {"b/pack.json", R"({"dependencies":["a"],"assets":[]})"}},
         "cycle"},
        {"file outside the folder",
         {{"a/pack.json", R"({"assets":[{"kind":"text","file":"../b/secret.txt"}]})"}, {"b/secret.txt", "s"}},
         "source file"},
        {"missing file", {{"a/pack.json", R"({"assets":[{"kind":"text","file":"nope.txt"}]})"}}, "no such file"},
        {"bad payload",
         {{"a/pack.json", R"({"assets":[{"name":"t","kind":"texture","data":{"width":1}}]})"}},
         "\"height\""},
        {"bad template",
         {{"a/pack.json", R"({"assets":[{"kind":"template","file":"t.json"}]})"}, {"a/t.json", "[]"}},
         "not a JSON object"},
        {"unsafe bundle name", {{"a/pack.json", R"({"bundle":"../../etc","assets":[]})"}}, "bundle name"},
        {"file and data", {{"a/pack.json", R"({"assets":[{"kind":"font","file":"f","data":{}}]})"}}, "either"},
        {"text from data",
         {{"a/pack.json", R"({"assets":[{"name":"t","kind":"text","data":{}}]})"}},
         "needs a \"file\""},
        {"unknown kind", {{"a/pack.json", R"({"assets":[{"name":"t","kind":"mesh","data":{}}]})"}}, "\"mesh\""},
        {"same name in two cases", {{"a/pack.json", ok}, {"A/pack.json", ok}}, "twice"},
        {"manifest name", {{"linux/pack.json", ok}}, "manifest pack's name"},
        {"not JSON", {{"a/pack.json", "{"}}, "not a JSON object"},
        {"top-level pack without name", {{"pack.json", ok}}, "needs a \"bundle\""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        const auto report = Pack(c.files);
        ASSERT_FALSE(report.ok());
        EXPECT_NE(report.error().message.find(c.want), std::string::npos) << report.error().message;
        // No case here may write a file, so the folder stays empty through the loop without being
        // cleared.
        EXPECT_TRUE(fs::is_empty(root / "out"));
    }
}

// A window bundle whose template names one asset of each kind that templates name, and the
// bundles and mapping that hold them as the client finds them.
Files ShippedWindow(
    const std::string& mapping = "atlas_ui,Sources/Product/Atlas/atlas_ui.prefab\r\n"
                                 "fx_ok,Sources/Product/Fx/fx_ok.prefab\r\n",
    const std::string& sprite = R"({"type":"ui.Sprite","atlas":"atlas_ui","spriteName":"btn_ok"})",
    const std::string& player = R"({"type":"SkeletonPlayer","skeletonDataName":"joylog","animationName":"animation"})",
    const std::string& others = R"({"type":"UI3DFX","fxName":"fx_ok"},{"type":"ui.Texture","mainTexture":"bg"},
                                                   {"type":"ui.Label","font":"uifont"})")
{
    // The sprite text becomes a component of node a, while the player and the others share the
    // nested node fx, which messages call ui_win_x/b/fx. Each argument is raw JSON and must stay
    // valid once spliced in. The skeleton data sits in the window's own bundle and the font in the
    // atlas bundle, as their different lookup rules allow.
    return {
        {"cfg/pack.json", R"({"bundle":"Sources/Product/GlobalConfig",
            "assets":[{"name":"Sources/Product/GlobalConfig/asset_mapping.txt","kind":"text","file":"asset_mapping.txt"}]})"},
        {"cfg/asset_mapping.txt", mapping},
        {"atlas/pack.json", R"({"bundle":"Sources/Product/Atlas","assets":[
            {"name":"Sources/Product/Atlas/atlas_ui.prefab","kind":"atlas","data":{"sprites":[{"name":"btn_ok","width":8,"height":8}]}},
            {"name":"Sources/Product/Atlas/uifont.ttf","kind":"font","data":{}}]})"},
        {"fx/pack.json", R"({"bundle":"Sources/Product/Fx","assets":[
            {"name":"Sources/Product/Fx/fx_ok.prefab","kind":"template","data":{"name":"fx_ok"}}]})"},
        {"win/pack.json", R"({"bundle":"Sources/Product/UI/Win","assets":[
            {"name":"Sources/Product/UI/Win/ui_win_x.prefab","kind":"template","file":"ui_win_x.json"},
            {"name":"Sources/Product/UI/Win/joylog.skel","kind":"skeletondata","data":{"animations":[{"name":"animation","duration":1}],"atlases":[]}},
            {"name":"Sources/Product/UI/Win/bg.png","kind":"texture","data":{"width":4,"height":4}}]})"},
        {"win/ui_win_x.json", R"({"name":"ui_win_x","children":[{"name":"a","components":[)" + sprite +
                                  R"(]},{"name":"b","children":[{"name":"fx","components":[)" + player + "," + others +
                                  "]}]}]}"},
    };
}

TEST_F(PackerTest, AssetCheckPassesWhenEveryNamedAssetShips)
{
    const auto report = Pack(ShippedWindow(), true);
    ASSERT_TRUE(report.ok()) << report.error().message;
    // The bundles for the config, atlas, effect and window, plus the manifest pack.
    EXPECT_EQ(report->written.size(), 5u);
}

// Starts from the window that passes the check and changes one thing per case. The wanted text
// includes the names involved, since the message is what leads to the broken template.
TEST_F(PackerTest, AssetCheckNamesTheTemplateTheAssetAndTheBundle)
{
    struct Case
    {
        const char* label;
        Files files;
        const char* want;
    };
    // Moves joylog from the window's bundle to the effect bundle. The data is still packed, but
    // skeleton data is looked up in the template's own bundle alone, so this must count as a miss.
    Files dataElsewhere = ShippedWindow();
    dataElsewhere["win/pack.json"] = R"({"bundle":"Sources/Product/UI/Win","assets":[
        {"name":"Sources/Product/UI/Win/ui_win_x.prefab","kind":"template","file":"ui_win_x.json"},
        {"name":"Sources/Product/UI/Win/bg.png","kind":"texture","data":{"width":4,"height":4}}]})";
    dataElsewhere["fx/pack.json"] = R"({"bundle":"Sources/Product/Fx","assets":[
        {"name":"Sources/Product/Fx/fx_ok.prefab","kind":"template","data":{"name":"fx_ok"}},
        {"name":"Sources/Product/Fx/joylog.skel","kind":"skeletondata","data":{"animations":[{"name":"animation","duration":1}],"atlases":[]}}]})";
    // The same text as ShippedWindow's default mapping. C++ can't skip a leading default argument,
    // so cases that change a later one have to pass it.
    const std::string mapped =
        "atlas_ui,Sources/Product/Atlas/atlas_ui.prefab\r\nfx_ok,Sources/Product/Fx/fx_ok.prefab\r\n";
    // The mapping is split at CR LF pairs. With bare LF the whole text is one line: atlas_ui,
    // before the first comma, is still found, but fx_ok is not listed. An atlas or effect can also
    // fail in different ways, by being in no bundle, missing from the mapping or mapped to a
    // bundle without it, and each has its own message.
    const Case cases[] = {
        {"skeleton data in another bundle", dataElsewhere,
         "template ui_win_x names the skeleton data joylog, which bundle sources/product/ui/win does not hold"},
        {"animation the data lacks",
         ShippedWindow(mapped, R"({"type":"ui.Sprite","atlas":"atlas_ui","spriteName":"btn_ok"})",
                       R"({"type":"SkeletonPlayer","skeletonDataName":"joylog","animationName":"cheer"})"),
         "template ui_win_x (bundle sources/product/ui/win) plays the animation cheer, which skeleton data joylog "
         "does not hold"},
        {"player without data",
         ShippedWindow(mapped, R"({"type":"ui.Sprite","atlas":"atlas_ui","spriteName":"btn_ok"})",
                       R"({"type":"SkeletonPlayer","animationName":"animation"})"),
         "has a skeleton player ui_win_x/b/fx that plays the animation animation but names no skeleton data"},
        {"sprite the atlas lacks",
         ShippedWindow(mapped, R"({"type":"ui.Sprite","atlas":"atlas_ui","spriteName":"btn_gone"})"),
         "names the sprite btn_gone of atlas atlas_ui, which that atlas does not hold"},
        {"atlas nowhere", ShippedWindow(mapped, R"({"type":"ui.Sprite","atlas":"atlas_gone","spriteName":"btn_ok"})"),
         "names the atlas atlas_gone, which no shipped bundle holds"},
        {"atlas the mapping lacks", ShippedWindow("fx_ok,Sources/Product/Fx/fx_ok.prefab\r\n"),
         "names the atlas atlas_ui, which the asset mapping does not list"},
        {"mapping split at bare LF",
         ShippedWindow("atlas_ui,Sources/Product/Atlas/atlas_ui.prefab\nfx_ok,Sources/Product/Fx/fx_ok.prefab\n"),
         "names the effect fx_ok, which the asset mapping does not list"},
        {"effect mapped into a bundle that lacks it",
         ShippedWindow(
             "atlas_ui,Sources/Product/Atlas/atlas_ui.prefab\r\nfx_ok,Sources/Product/Atlas/fx_ok.prefab\r\n"),
         "names the effect fx_ok, which the asset mapping puts in Sources/Product/Atlas/fx_ok.prefab but bundle "
         "sources/product/atlas does not hold"},
        {"texture nowhere",
         ShippedWindow(mapped, R"({"type":"ui.Sprite","atlas":"atlas_ui","spriteName":"btn_ok"})",
                       R"({"type":"SkeletonPlayer","skeletonDataName":"joylog"})",
                       R"({"type":"UI3DFX","fxName":"fx_ok"},{"type":"ui.Texture","mainTexture":"bg_gone"})"),
         "names the texture bg_gone, which no shipped bundle holds"},
        {"font nowhere",
         ShippedWindow(mapped, R"({"type":"ui.Sprite","atlas":"atlas_ui","spriteName":"btn_ok"})",
                       R"({"type":"SkeletonPlayer","skeletonDataName":"joylog"})",
                       R"({"type":"UI3DFX","fxName":"fx_ok"},{"type":"ui.Label","font":"fzfont"})"),
         "names the font fzfont, which no shipped bundle holds"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // The last step of each round packs without the check and fills out, so it must be emptied
        // before the next round can expect it to be empty.
        fs::remove_all(root / "out");
        fs::create_directories(root / "out");
        const auto report = Pack(c.files, true);
        ASSERT_FALSE(report.ok());
        EXPECT_NE(report.error().message.find(c.want), std::string::npos) << report.error().message;
        EXPECT_TRUE(fs::is_empty(root / "out"));
        // Shows that the refusal came from the asset check alone: the same sources are otherwise
        // well formed. It has to follow the is_empty test because it writes packs.
        EXPECT_TRUE(Pack(c.files).ok()) << "without the check the same sources pack";
    }
}

// The window's sources with its texture mapped, so that tables may name it as the client caches it.
Files ShippedWindowWithMappedTexture()
{
    // The default mapping has no line for bg. A template finds a texture in any bundle without the
    // mapping, but a table's texture cell needs that line, so the table tests start from this
    // version.
    return ShippedWindow("atlas_ui,Sources/Product/Atlas/atlas_ui.prefab\r\nfx_ok,Sources/Product/Fx/fx_ok.prefab\r\n"
                         "bg,Sources/Product/UI/Win/bg.png\r\n");
}

TEST_F(PackerTest, AssetCheckPassesTablesWhoseAssetsShip)
{
    // An empty texture cell, as in the second battleloading row, names nothing and passes. The
    // quoted "one, two" holds a comma that must not split the cell. The third table names an
    // absent asset and still passes, because its name is not in the list of tables to check.
    const Files tables = {
        {"battleloading.csv", "id,texture\r\n1,bg\r\n2,\r\n"},
        {"item.csv", "itemId,atlasName,logo,name\r\nitem_a,atlas_ui,btn_ok,\"one, two\"\r\n"},
        {"notread.csv", "id,texture\r\n1,nothing_here\r\n"}, // no client code loads this table's cells
    };
    const auto report = Pack(ShippedWindowWithMappedTexture(), true, tables);
    ASSERT_TRUE(report.ok()) << report.error().message;
}

// Covers misses in table cells. The message must lead to the cell: it gives the table, the row
// with its key, the column and the asset.
TEST_F(PackerTest, AssetCheckNamesTheTableRowColumnAndAsset)
{
    struct Case
    {
        const char* label;
        Files tables;
        const char* want;
        // Placed last with a default, so a case gives its own sources only when it needs others;
        // the one with the unmapped texture does.
        Files sources = ShippedWindowWithMappedTexture();
    };
    // Rows are counted from 1 below the header, so loading_gone in the third line of battleloading
    // is row 2. The quoted actor cell holds a comma, doubled quotes and a line break, and the row
    // after the header is still row 1. Tables may end lines with CR LF or a bare LF, unlike the
    // mapping. In DailyTask the atlas name atlas_task is in no cell; the check supplies it for the
    // filled uiStr of row 2.
    const Case cases[] = {
        {"texture nowhere",
         {{"battleloading.csv", "id,texture\r\n1,bg\r\n2,loading_gone\r\n"}},
         "table battleloading row 2 (key 2) column texture names the texture loading_gone, which no shipped bundle "
         "holds"},
        {"texture the mapping lacks",
         {{"ConquerPve_State.csv", "id,altals,enableSprite,disablesprite,texture\n"
                                   "1,atlas_ui,btn_ok,btn_ok,bg\n"}},
         "table ConquerPve_State row 1 (key 1) column texture names the texture bg, which the asset mapping does not "
         "list",
         ShippedWindow()},
        {"sprite the atlas lacks",
         {{"item.csv", "itemId,atlasName,logo\r\nitem_a,atlas_ui,btn_ok\r\nitem_b,atlas_ui,btn_gone\r\n"}},
         "table item row 2 (key item_b) column logo names the sprite btn_gone of atlas atlas_ui, which that atlas does "
         "not hold"},
        {"atlas nowhere",
         {{"skill.csv", "skillName,atlasName,iconFullName\nguanyu0,atlas_gone,btn_ok\n"}},
         "table skill row 1 (key guanyu0) column iconFullName names the atlas atlas_gone, which no shipped bundle "
         "holds"},
        {"row without its atlas",
         {{"booktech.csv", "techType,atlas,smallicon,bigicon\nszbf,,book_s,\n"}},
         "table booktech row 1 (key szbf) column smallicon names the sprite book_s but the row names no atlas"},
        {"quoted cells before the asset",
         {{"actor.csv", "actorName,desp,atlasName,headFullName\nguanyu,\"a,\"\"b\"\"\nc\",atlas_ui,head_gone\n"}},
         "table actor row 1 (key guanyu) column headFullName names the sprite head_gone of atlas atlas_ui"},
        {"atlas the code names, nowhere",
         {{"DailyTask.csv", "id,icon,uiStr\ntask_a,,\ntask_b,ui_task_pve,\n"}},
         "table DailyTask row 2 (key task_b) column icon names the atlas atlas_task, which no shipped bundle holds"},
        {"column renamed",
         {{"battleloading.csv", "id,picture\r\n1,bg\r\n"}},
         "table battleloading has no column texture, which the client reads"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Starts each round with an empty folder, so a pack written by one case can't make a later
        // one fail.
        fs::remove_all(root / "out");
        fs::create_directories(root / "out");
        const auto report = Pack(c.sources, true, c.tables);
        ASSERT_FALSE(report.ok());
        EXPECT_NE(report.error().message.find(c.want), std::string::npos) << report.error().message;
        EXPECT_TRUE(fs::is_empty(root / "out"));
    }
}

// The build packs testdata/sample with zev_pack_resources; the files must carry exactly the
// names the loader forms, on a case-sensitive file system.
TEST(PackerSampleTest, BuildWritesPacksUnderTheNamesTheLoaderForms)
{
    // The path comes in as a macro, and the packs must exist before the test runs, as nothing here
    // creates them.
    const fs::path out = ZEV_PACKER_SAMPLE_PACKS;
    auto configFile = BundleFilePath(out, "Sources/Product/GlobalConfig");
    ASSERT_TRUE(configFile.ok());
    EXPECT_EQ(*configFile, out / "sources/product/globalconfig");
    EXPECT_TRUE(fs::is_regular_file(*configFile));
    // Together with the lower-case test above, this shows that the packer made no second folder in
    // the spelling of the source.
    EXPECT_FALSE(fs::exists(out / "Sources"));
    EXPECT_TRUE(fs::is_regular_file(out / "Linux"));

    auto manifestPack = ResourcePack::Open(out / "Linux");
    ASSERT_TRUE(manifestPack.ok()) << manifestPack.error().message;
    auto manifest = (*manifestPack)->Load<Manifest>(ManifestAssetName);
    ASSERT_TRUE(manifest.ok());
    // Follows the loader's path: ask the manifest what ui/main needs, then turn each name into a
    // file and open it.
    const auto dependencies = (*manifest)->AllDependencies("ui/main");
    EXPECT_EQ(dependencies, Names{"sources/product/common"});

    // The equality test above leaves one name to visit, so loading the atlas "common" in each
    // round is correct. Another dependency in the sample would need its own expectations.
    for (const auto& bundle : dependencies)
    {
        auto file = BundleFilePath(out, bundle);
        ASSERT_TRUE(file.ok());
        auto pack = ResourcePack::Open(*file);
        ASSERT_TRUE(pack.ok()) << pack.error().message;
        auto atlas = (*pack)->Load<Atlas>("common");
        ASSERT_TRUE(atlas.ok());
        EXPECT_NE((*atlas)->FindSprite("btn_ok"), nullptr);
    }

    auto config = ResourcePack::Open(*configFile);
    ASSERT_TRUE(config.ok());
    auto mapping = (*config)->Load<TextAsset>("asset_mapping");
    ASSERT_TRUE(mapping.ok());
    // The asset is loaded by its stem, but its path keeps the full listed name with its case.
    EXPECT_EQ((*mapping)->path, "Sources/Product/GlobalConfig/asset_mapping.txt");
    // "ui_win_main," is 12 characters long, so this compares the key of the first mapping line up
    // to and including its comma.
    EXPECT_EQ((*mapping)->text().substr(0, 12), "ui_win_main,");

    auto ui = ResourcePack::Open(out / "ui/main");
    ASSERT_TRUE(ui.ok());
    // The upper-case name must find the template too, since asset lookup ignores case.
    auto tpl = (*ui)->Load<TemplateAsset>("UI_WIN_MAIN");
    ASSERT_TRUE(tpl.ok());
    EXPECT_NE((*tpl)->json.find("\"title\""), std::string::npos);
}
} // namespace
} // namespace zev
