/*
 * Checks scene lightmap binding, the restoring of renderer slots from "lmInfo", the path and text
 * form of one record, and the file's bytes. The tests run on the model fixture's pack, so assets
 * go through Cache before a scene is created or a texture bound. Binding tests read the
 * engine-wide lightmap list through Colours. Set-up tests instead write a record file with
 * UseInfoFile, run the set-up on a created scene and look at its renderers.
 */
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/render/lightmap_settings.h"
#include "engine/render/renderer.h"
#include "gamedata/prefs/local_prefs.h"
#include "protocol/codec.h"
#include "resources/lightmap_info.h"
#include "resources/lightmap_wrapper.h"
#include "resources/model_testing.h"
#include "resources/quality_manager.h"
#include "resources/resource_manager.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>

namespace zev
{
namespace
{
using testing::ModelTest;

// Extends the model fixture with a ResourceManager, a quality level that allows lightmaps, and
// helpers to make scenes, records and the record file.
class LightmapWrapperTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // In the fixture's graphicMatrix, rows 1 and 2 have hasLightmap 1 and row 0 has 0. Level 2
        // therefore lets Bind set lightmaps, and ReloadQualityVars(0) in the first test turns them
        // off.
        LocalPrefs::SetInt(QualityManager::QualityLevelKey, 2); // lightmaps on
        resources = &engine.CreateObject("ResourceManager").AddComponent<ResourceManager>();
    }

    // One entry per slot in slot order. A slot without a texture gives an empty string, so the
    // size is still the number of slots bound.
    std::vector<std::string> Colours()
    {
        std::vector<std::string> names;
        for (const LightmapData& data : LightmapSettings::lightmaps())
            names.push_back(data.lightmapColor);
        return names;
    }

    // The name must have been cached before, since the object is made from the cached template.
    GameObject& Scene(const char* name)
    {
        GameObject* scene = cache->CreateObject(name, true);
        EXPECT_NE(scene, nullptr);
        return *scene;
    }

    /// Makes "lmInfo" a cached text asset with these bytes.
    void UseInfoFile(const std::vector<uint8_t>& bytes)
    {
        ResourcePackWriter writer("Sources/Product/LocalResource/Config");
        ASSERT_TRUE(writer.AddAsset("Sources/Product/LocalResource/Config/lmInfo.bytes", AssetKind::Text, bytes).ok());
        ASSERT_TRUE(writer.WriteFile(Paths::Persistent() / "sources/product/localresource/config").ok());
        // The mapping line has to be loaded before Cache, which finds the asset by its short name.
        MapMore("lmInfo,Sources/Product/LocalResource/Config/lmInfo.bytes\r\n");
        ASSERT_TRUE(Cache({"lmInfo"}, "LocalConf"));
    }

    // The four scale-offset values are exact in binary, so the tests can compare floats with plain
    // equality.
    static Ref<LightmapInfo> Info(const char* path, int32_t index, float x)
    {
        auto info = MakeRef<LightmapInfo>();
        info->nameFromRoot = Text(path);
        info->index = index;
        info->scaleOffsetX = x;
        info->scaleOffsetY = 0.5f;
        info->scaleOffsetZ = 0.25f;
        info->scaleOffsetW = -1.0f;
        return info;
    }

    ResourceManager* resources = nullptr;
};

TEST_F(LightmapWrapperTest, ScenesBindOneOrSeveralLightmapsByTimeOfDay)
{
    ASSERT_TRUE(Cache({"scene_X", "scene_X_lm3", "lm_night_scene_X", "lm_night_scene_X_lm3_1", "lm_night_scene_X_lm3_2",
                       "lm_night_scene_X_lm3_3"}));
    // "lm3" in the scene name asks for three lightmaps, named with the time prefix, the scene name
    // and the suffixes _1 to _3.
    LightmapWrapper::Bind(Scene("scene_X_lm3"), LightmapTime::Night);
    EXPECT_EQ(Colours(),
              (std::vector<std::string>{"lm_night_scene_X_lm3_1", "lm_night_scene_X_lm3_2", "lm_night_scene_X_lm3_3"}));
    // Without "lm" and a digit the scene takes one lightmap and no suffix; the three slots from
    // before are replaced, not added to.
    LightmapWrapper::Bind(Scene("scene_X"), LightmapTime::Night);
    EXPECT_EQ(Colours(), std::vector<std::string>{"lm_night_scene_X"});
    // The digit 0 means zero lightmaps, so binding this scene empties the list instead of falling
    // back to one.
    GameObject& lm0 = engine.CreateObject("scene_Z_lm0");
    LightmapWrapper::Bind(lm0, LightmapTime::Day);
    EXPECT_TRUE(LightmapSettings::lightmaps().empty());
    // The slot count comes from the scene name alone: no texture is found for None, yet three
    // slots remain.
    LightmapWrapper::Bind(Scene("scene_X_lm3"), LightmapTime::None);
    EXPECT_EQ(Colours(), (std::vector<std::string>{"", "", ""}));
    // A texture that is not cached keeps its slot, so the entries after it would not shift and
    // renderer indices stay right.
    LightmapWrapper::Bind(List<Text>{Text("lm_night_scene_X"), Text("not_cached")});
    EXPECT_EQ(Colours(), (std::vector<std::string>{"lm_night_scene_X", ""}));

    QualityManager::ReloadQualityVars(0);
    // The two slots bound just above are gone as well, so with lightmaps off no earlier list stays
    // in force.
    LightmapWrapper::Bind(Scene("scene_X"), LightmapTime::Night);
    EXPECT_TRUE(LightmapSettings::lightmaps().empty());
    LightmapWrapper::Bind(List<Text>{Text("lm_night_scene_X")});
    EXPECT_TRUE(LightmapSettings::lightmaps().empty());
}

TEST_F(LightmapWrapperTest, SetupRestoresSlotsByPositionFromTheFile)
{
    LightmapInfos infos;
    // The order is the depth-first order of the renderers in the fixture's scene_X: ground, house,
    // roof, rock. "combine" has no renderer and so no record.
    infos.Set("scene_X", List<Ref<LightmapInfo>>{Info("ground", 2, 0.75f), Info("house", -1, 9.0f),
                                                 Info("house/roof", 0, 1.0f), Info("combine/rock", 1, 1.0f)});
    UseInfoFile(MyPBFileHelper::DoWrite(infos));
    ASSERT_TRUE(Cache({"scene_X"}));
    GameObject& scene = Scene("scene_X"); // named "scene_X" by the cache; the key drops "(Clone)" anyway
    scene.name = "scene_X(Clone)";
    LightmapWrapper::SetupLightmap(scene);
    const auto renderers = scene.GetComponentsInChildren<Renderer>();
    ASSERT_EQ(renderers.size(), 4u);
    EXPECT_EQ(renderers[0]->lightmapIndex, 2);
    EXPECT_EQ(renderers[0]->lightmapScaleOffset.x, 0.75f);
    EXPECT_EQ(renderers[0]->lightmapScaleOffset.w, -1.0f);
    EXPECT_EQ(renderers[1]->lightmapIndex, -1); // a negative index leaves the renderer as it was
    // The scale stays at its default 1 and does not become the record's 9, so a negative index
    // skips the whole record.
    EXPECT_EQ(renderers[1]->lightmapScaleOffset.x, 1.0f);
    // Zero is a real slot; only negative indices are skipped.
    EXPECT_EQ(renderers[2]->lightmapIndex, 0);

    // One renderer fewer than the list: logged, nothing changes.
    renderers[2]->gameObject().SetActive(false);
    // A marker value: had the set-up applied the list in spite of the mismatch, this would be back
    // at 2. The inactive roof is not counted, which gives 3 renderers against 4 records.
    renderers[0]->lightmapIndex = 7;
    LogCapture log;
    LightmapWrapper::SetupLightmap(scene);
    EXPECT_TRUE(log.Contains(LogType::Error, "light map length unmatched. list = 4, tmp = 3"));
    EXPECT_EQ(renderers[0]->lightmapIndex, 7);
}

TEST_F(LightmapWrapperTest, TheSceneSetUpHookRunsTheLightmapSetUp)
{
    // The test never calls BindSceneSetupHook, so the hook has to be filled by the time SetUp has
    // finished.
    ASSERT_TRUE(LocalUtils::Utils::sceneSetupHooks().setupLightmap);
    LightmapInfos infos;
    infos.Set("scene_X_lm3", List<Ref<LightmapInfo>>{Info("ground", 1, 0.5f)});
    UseInfoFile(MyPBFileHelper::DoWrite(infos));
    ASSERT_TRUE(Cache({"scene_X_lm3"}));
    GameObject& scene = Scene("scene_X_lm3");
    // Replaces the lightmap switch of the scene set-up, so that the result below does not hang on
    // any other setting.
    LocalUtils::Utils::sceneSetupHooks().lightmapOn = [] { return true; };
    LocalUtils::Utils::CombineWithAni(Handle<GameObject>(scene));
    EXPECT_EQ(scene.GetComponentInChildren<Renderer>()->lightmapIndex, 1);
}

TEST_F(LightmapWrapperTest, PathsRunFromBelowTheRootAndTheTextHasTwoBlanks)
{
    // A bare chain scene_X / a / b, built without the pack, because only names and parents matter
    // here.
    GameObject& root = engine.CreateObject("scene_X");
    GameObject& a = engine.CreateObject("a");
    GameObject& b = engine.CreateObject("b");
    a.transform().SetParent(&root.transform());
    b.transform().SetParent(&a.transform());
    auto& renderer = b.AddComponent<Renderer>();
    renderer.lightmapIndex = 3;
    renderer.lightmapScaleOffset = {0.5f, 1, 0, 0.25f};
    // The walk goes up from b and stops at the ancestor with the given name, which is left out of
    // the path.
    EXPECT_EQ(LightmapInfo::DoGetNameFromRoot("scene_X", b.transform()), "a/b");
    // The root has nothing below itself to name, so it gives its own name and not an empty path.
    EXPECT_EQ(LightmapInfo::DoGetNameFromRoot("scene_X", root.transform()), "scene_X");
    // With no ancestor called "other" the walk runs to the top, and the topmost name becomes part
    // of the path.
    EXPECT_EQ(LightmapInfo::DoGetNameFromRoot("other", b.transform()), "scene_X/a/b");
    EXPECT_EQ(LightmapInfo("scene_X", renderer).ToString(),
              "LightmapInfo:  nameFromRoot a/b index 3 scaleOffset (0.5, 1, 0, 0.25)");
    auto& own = root.AddComponent<Renderer>();
    EXPECT_EQ(LightmapInfo("scene_X", own).nameFromRoot, "scene_X");
}

TEST_F(LightmapWrapperTest, TheFileIsByteForByteWhatProtocolBuffersWrites)
{
    namespace pb = google::protobuf;
    // The reference schema is built at run time, so the expected bytes come from the protobuf
    // library and not from the code under test. With proto2 required fields, values of zero are
    // still written.
    pb::FileDescriptorProto file;
    ASSERT_TRUE(pb::TextFormat::ParseFromString(R"(
        name: "lm.proto" package: "lm" syntax: "proto2"
        message_type { name: "LightmapInfo"
          field { name: "nameFromRoot" number: 1 label: LABEL_REQUIRED type: TYPE_STRING }
          field { name: "index" number: 2 label: LABEL_REQUIRED type: TYPE_INT32 }
          field { name: "scaleOffsetX" number: 3 label: LABEL_REQUIRED type: TYPE_FLOAT }
          field { name: "scaleOffsetY" number: 4 label: LABEL_REQUIRED type: TYPE_FLOAT }
          field { name: "scaleOffsetZ" number: 5 label: LABEL_REQUIRED type: TYPE_FLOAT }
          field { name: "scaleOffsetW" number: 6 label: LABEL_REQUIRED type: TYPE_FLOAT } }
        message_type { name: "Entry"
          field { name: "key" number: 1 label: LABEL_REQUIRED type: TYPE_STRING }
          field { name: "value" number: 2 label: LABEL_REPEATED type: TYPE_MESSAGE type_name: ".lm.LightmapInfo" } }
        message_type { name: "LightmapInfos"
          field { name: "dict" number: 1 label: LABEL_REPEATED type: TYPE_MESSAGE type_name: ".lm.Entry" } })",
                                                &file));
    // Pool, factory and message are declared in this order because each needs the one before it;
    // destruction runs in reverse.
    pb::DescriptorPool pool;
    ASSERT_NE(pool.BuildFile(file), nullptr);
    pb::DynamicMessageFactory factory(&pool);
    std::unique_ptr<pb::Message> reference(factory.GetPrototype(pool.FindMessageTypeByName("lm.LightmapInfos"))->New());
    // Covers the less obvious encodings: index -1 as int32 takes a ten-byte varint, a record of
    // zeros still spends 2 bytes on index and 5 on each float, and "scene_Y" is an entry with a
    // key and no values.
    ASSERT_TRUE(pb::TextFormat::ParseFromString(R"(
        dict { key: "scene_X" value { nameFromRoot: "ground" index: -1 scaleOffsetX: 0.75 scaleOffsetY: 0.5
                                      scaleOffsetZ: 0.25 scaleOffsetW: -1 }
                              value { nameFromRoot: "" index: 0 scaleOffsetX: 0 scaleOffsetY: 0
                                      scaleOffsetZ: 0 scaleOffsetW: 0 } }
        dict { key: "scene_Y" })",
                                                reference.get()));
    std::string expected;
    ASSERT_TRUE(reference->SerializeToString(&expected));

    LightmapInfos ours;
    // A default-made record has to encode like the reference's second value, with every number
    // field present and zero.
    ours.Set("scene_X", List<Ref<LightmapInfo>>{Info("ground", -1, 0.75f), MakeRef<LightmapInfo>()});
    // An empty list still writes its key, which the reference expects for "scene_Y".
    ours.Set("scene_Y", List<Ref<LightmapInfo>>::New());
    const std::vector<uint8_t> bytes = MyPBFileHelper::DoWrite(ours);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);

    auto back = MyPBFileHelper::DoRead<LightmapInfos>(bytes);
    ASSERT_TRUE(back);
    const auto list = back.value()->Find("scene_X");
    ASSERT_EQ(list.Count(), 2u);
    EXPECT_EQ(list[0]->index, -1);
    EXPECT_EQ(list[0]->scaleOffsetY, 0.5f);
    // A key without records reads back as null or empty, while a key that was never written gives
    // null.
    EXPECT_TRUE(back.value()->Find("scene_Y").IsNullOrEmpty());
    EXPECT_TRUE(back.value()->Find("scene_Z").IsNull());
}

TEST_F(LightmapWrapperTest, SavingReplacesTheScenesListAndKeepsTheOthers)
{
    const auto file = Paths::Temporary() / "lm" / "lmInfo.bytes";
    ASSERT_TRUE(Fs::CreateDirs(file.parent_path()));
    // "gone" sits under the scene to be saved and has to vanish; "kept" belongs to another scene
    // and has to survive.
    LightmapInfos old;
    old.Set("scene_X", List<Ref<LightmapInfo>>{Info("gone", 1, 1)});
    old.Set("scene_Y", List<Ref<LightmapInfo>>{Info("kept", 1, 1)});
    ASSERT_TRUE(MyPBFileHelper::WritePbFile(old, file, false).ok());
    ASSERT_TRUE(Cache({"scene_X"}));
    GameObject& scene = Scene("scene_X");
    scene.GetComponentInChildren<Renderer>()->lightmapIndex = 4;
    ASSERT_TRUE(LightmapWrapper::SaveLightmapInfo(scene, file).ok());
    const auto saved = MyPBFileHelper::DoRead<LightmapInfos>(*Fs::ReadAllBytes(file));
    ASSERT_TRUE(saved);
    const auto list = saved.value()->Find("scene_X");
    // Four records, one per renderer of scene_X, and not five: the old list was replaced, not
    // extended.
    ASSERT_EQ(list.Count(), 4u);
    EXPECT_EQ(list[0]->nameFromRoot, "ground");
    EXPECT_EQ(list[0]->index, 4);
    EXPECT_EQ(list[2]->nameFromRoot, "house/roof");
    EXPECT_EQ(saved.value()->Find("scene_Y")[0]->nameFromRoot, "kept");

    // A corrupt file is not overwritten.
    ASSERT_TRUE(Fs::WriteAllText(file, "\xff\xff\xff"));
    // Each 0xff byte has its continuation bit set, so the first varint never ends and parsing
    // fails. The size of 3 shows that the failed save left the file alone.
    EXPECT_FALSE(LightmapWrapper::SaveLightmapInfo(scene, file).ok());
    EXPECT_EQ(Fs::FileSize(file), std::optional<uint64_t>(3));
}
} // namespace
} // namespace zev
