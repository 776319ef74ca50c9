/*
 * Builds a small model from a JSON template and checks what its skinned renderer received. One
 * test passes a good box, the other several malformed ones that must be refused without harming
 * the rest of the template.
 */
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/template.h"
#include "engine/transform.h"
#include "engine/world.h"

#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
// Inserts the bounds as raw JSON, so that a test can pass text of the wrong shape. A string value
// must bring its own quotes.
std::string ModelJson(const std::string& bounds)
{
    return R"({"name":"mod_job1_x","children":[
      {"name":"x_body","components":[{"type":"SkinnedMeshRenderer","rootBone":"@Bip/Spine","lightmapIndex":2,
        "localBounds":)" +
           bounds + R"(}]},
      {"name":"Bip","children":[{"name":"Spine"}]}]})";
}
} // namespace

TEST(SkinnedMeshRendererTest, TheTemplateNamesItsRootBoneAndTheBoxAroundTheMesh)
{
    Engine engine;
    auto tpl = Template::FromJson(ModelJson("[[0, 1, 0.5], [0.8, 2, 0.6]]"), "model.json");
    ASSERT_TRUE(tpl) << tpl.error().message;
    GameObject& model = engine.world().Instantiate(**tpl);

    auto* skinned = model.GetComponentInChildren<SkinnedMeshRenderer>(true);
    ASSERT_NE(skinned, nullptr);
    EXPECT_EQ(skinned->rootBone.Get(), model.transform().Find("Bip/Spine"));
    EXPECT_EQ(skinned->localBounds.center, Vector3(0, 1, 0.5f));
    EXPECT_EQ(skinned->localBounds.size(), Vector3(0.8f, 2, 0.6f));
    EXPECT_EQ(skinned->lightmapIndex, 2); // a renderer's own fields come along
    // Asking for the base type must find the derived renderer too.
    EXPECT_EQ(model.GetComponentInChildren<Renderer>(true), skinned);
}

TEST(SkinnedMeshRendererTest, MalformedBoundsAreRefusedAndTheEmptyBoxStays)
{
    Engine engine;
    // In turn: three items instead of two, a center without a size, a plain string, and a size
    // that is not a vector.
    for (const char* bounds : {"[1, 2, 3]", "[[0, 1, 0]]", "\"big\"", "[[0, 1, 0], \"x\"]"})
    {
        SCOPED_TRACE(bounds);
        auto tpl = Template::FromJson(ModelJson(bounds), "model.json");
        ASSERT_TRUE(tpl) << tpl.error().message;
        GameObject& model = engine.world().Instantiate(**tpl);
        auto* skinned = model.GetComponentInChildren<SkinnedMeshRenderer>(true);
        ASSERT_NE(skinned, nullptr);
        EXPECT_EQ(skinned->localBounds.size(), Vector3());
        // The refusal concerns one property; the root bone beside it is still set.
        EXPECT_NE(skinned->rootBone.Get(), nullptr);
    }
}
} // namespace zev
