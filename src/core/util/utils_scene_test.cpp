/*
 * Checks the scene helpers of Utils on small object trees in a live engine, from activation,
 * layers and parenting to batching, template loading and screen shots. Most tests build a tree
 * with the fixture's Make, call a helper and read the objects back. Where order matters, callbacks
 * append to a vector that is then compared as a whole. Logged errors are looked up in a LogCapture
 * that is put in place before the call.
 */
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/platform/paths.h"
#include "engine/render/camera.h"
#include "engine/render/lightmap_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"
#include "testing/scoped_data_root.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::LocalUtils
{
namespace
{
// Poses are the product of float arithmetic, so they are compared by distance with a small
// tolerance.
bool Near(Vector3 a, Vector3 b)
{
    return Vector3::Distance(a, b) < 1e-4f;
}

// Both callbacks use steps unchecked, so it has to be set right after AddComponent, before the
// object can be switched off or destroyed.
class Rec final : public Behaviour
{
public:
    std::vector<std::string>* steps = nullptr;
    void OnDisable() override { steps->push_back(name() + ".OnDisable"); }
    void OnDestroy() override { steps->push_back(name() + ".OnDestroy"); }
};

// Receives the fade object's "LoadScene" call.
class FadeStub final : public Behaviour
{
public:
    Variant received;
};
ZEV_REGISTER_TYPE(FadeStub).Handler("LoadScene",
                                    [](FadeStub& self, std::span<const Variant> args) -> Variant
                                    {
                                        // LoadScene passes its name and message as one list, so
                                        // the first argument holds everything.
                                        self.received = args.empty() ? Variant() : args[0];
                                        return {};
                                    });

class UtilsSceneTest : public ::testing::Test
{
protected:
    // The flag is the object's own: a child made active under a switched-off parent is still
    // inactive in the hierarchy. The parent is attached before the flag is set.
    GameObject& Make(const std::string& name, GameObject* parent = nullptr, bool active = true)
    {
        GameObject& o = engine.CreateObject(name);
        if (parent)
            o.transform().SetParent(&parent->transform());
        o.SetActive(active);
        return o;
    }
    static std::vector<std::string> Names(const std::vector<Transform*>& nodes)
    {
        std::vector<std::string> out;
        for (const Transform* t : nodes)
            out.push_back(t->name());
        return out;
    }

    // The fixture is built anew for each test, so no objects carry over from one to the next.
    Engine engine;
};
} // namespace

TEST_F(UtilsSceneTest, ActivationOpensSwitchedOffChainsDownToTheFirstSwitchedOnNode)
{
    // Two branches under a: b and c, switched off all the way down, and d, switched on with a
    // switched-off e below it.
    GameObject& a = Make("a", nullptr, false);
    GameObject& b = Make("b", &a, false);
    GameObject& c = Make("c", &b, false);
    GameObject& d = Make("d", &a, true);
    GameObject& e = Make("e", &d, false);

    // Opens a, b and c. The descent ends at d because d is already on, so e stays off.
    Utils::SetActive(a, true);
    EXPECT_TRUE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
    EXPECT_TRUE(c.activeInHierarchy());
    EXPECT_TRUE(d.activeSelf());
    EXPECT_FALSE(e.activeSelf());

    // Only a's own flag falls; b and c keep theirs and would show again together with a.
    Utils::SetActive(a, false);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
    EXPECT_TRUE(c.activeSelf());
    Utils::SetActive(Handle<GameObject>(), true); // nothing, no log
}

TEST_F(UtilsSceneTest, HierarchyActivationStartsBelowTheWarmUpHolder)
{
    // The chain is top, WarmUpRoot, pooled, part, all of it switched off.
    GameObject& top = Make("top", nullptr, false);
    GameObject& warm = Make("WarmUpRoot", &top, false);
    GameObject& pooled = Make("pooled", &warm, false);
    GameObject& part = Make("part", &pooled, false);

    // Climbs from part to pooled and opens downward from there. The holder stays off, so part has
    // its flag set without being active in the hierarchy.
    Utils::SetActiveHierarchy(part, true);
    EXPECT_TRUE(pooled.activeSelf());
    EXPECT_TRUE(part.activeSelf());
    EXPECT_FALSE(warm.activeSelf());
    EXPECT_FALSE(top.activeSelf());
    EXPECT_EQ(Utils::FindRoot(part.transform()), &pooled.transform());
    // The holder itself is no barrier when the search starts on it, since only the names of
    // parents are compared.
    EXPECT_EQ(Utils::FindRoot(warm.transform()), &top.transform());
    EXPECT_EQ(Utils::FindRoot(Handle<Transform>()), nullptr);
}

TEST_F(UtilsSceneTest, FindSearchesPreOrderWithTheRootFirst)
{
    GameObject& x = Make("x");
    GameObject& first = Make("first", &x);
    // Two nodes are called "deep": x/first/inner/deep and x/deep.
    Make("deep", &Make("inner", &first));
    GameObject& second = Make("deep", &x);
    Make("hidden", &second, false);

    EXPECT_EQ(Utils::Find(x.transform(), "x"), &x.transform());
    // The deeper one wins, because everything under "first" is searched before x's next child.
    EXPECT_EQ(&Utils::Find(x.transform(), "deep")->parent()->gameObject(),
              &x.transform().Find("first/inner")->gameObject());
    EXPECT_NE(Utils::Find(x.transform(), "hidden"), nullptr); // inactive nodes are searched too
    EXPECT_EQ(Utils::Find(x.transform(), "Deep"), nullptr);
    EXPECT_EQ(Utils::Find(x.transform(), [](const std::string& n) { return n.starts_with("in"); })->name(), "inner");
    EXPECT_EQ(Utils::Find(Handle<Transform>(), "x"), nullptr);
}

TEST_F(UtilsSceneTest, TraverseVisitsPreOrderAndStopsAtTheFirstTrueAnswer)
{
    GameObject& r = Make("r");
    GameObject& a = Make("a", &r);
    Make("a1", &a);
    Make("b", &r);

    std::vector<Transform*> all;
    // A callback that returns nothing cannot stop the walk, so it sees every node.
    Utils::Traverse(r.transform(), [&](Transform& t) { all.push_back(&t); });
    EXPECT_EQ(Names(all), (std::vector<std::string>{"r", "a", "a1", "b"}));

    std::vector<Transform*> seen;
    // True at a1 ends the walk, so b is not visited, and the call reports that it was stopped.
    EXPECT_TRUE(Utils::Traverse(r.transform(),
                                [&](Transform& t)
                                {
                                    seen.push_back(&t);
                                    return t.name() == "a1";
                                }));
    EXPECT_EQ(Names(seen), (std::vector<std::string>{"r", "a", "a1"}));

    seen.clear();
    EXPECT_TRUE(Utils::Traverse(r.transform(),
                                [&](Transform& t)
                                {
                                    seen.push_back(&t);
                                    return true;
                                }));
    EXPECT_EQ(Names(seen), (std::vector<std::string>{"r"}));
    EXPECT_FALSE(Utils::Traverse(r.transform(), [](Transform&) { return false; }));
    // With no root the callback is not asked at all, so its true answer cannot show in the result.
    EXPECT_FALSE(Utils::Traverse(Handle<Transform>(), [](Transform&) { return true; }));
}

TEST_F(UtilsSceneTest, TraverseSurvivesACallbackThatDestroysANodeItHasNotReachedYet)
{
    GameObject& r = Make("r");
    Make("a", &r);
    GameObject& b = Make("b", &r);
    std::vector<Transform*> seen;
    Utils::Traverse(r.transform(),
                    [&](Transform& t)
                    {
                        seen.push_back(&t);
                        // b is a later sibling, so it is due but not yet visited. DestroyImmediate
                        // is needed here: an ordinary Destroy would leave it alive until the end
                        // of the frame and the walk could still meet it. The nodes in seen stay
                        // alive, so their names can be read afterwards.
                        if (t.name() == "a")
                            engine.world().DestroyImmediate(b);
                    });
    EXPECT_EQ(Names(seen), (std::vector<std::string>{"r", "a"}));
}

TEST_F(UtilsSceneTest, MakeRelationGivesTheSonItsWorldPoseRelativeToTheParent)
{
    GameObject& parent = Make("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.SetLayer(5);

    GameObject& son = Make("son");
    son.transform().SetPosition({5, 0, 0});
    // The son's world x of 5 becomes its local x, which puts it at 10 + 5 = 15 in the world.
    Utils::MakeRelation(son.transform(), parent.transform(), false);
    EXPECT_EQ(son.transform().parent(), &parent.transform());
    EXPECT_TRUE(Near(son.transform().localPosition(), Vector3{5, 0, 0}));
    EXPECT_TRUE(Near(son.transform().position(), Vector3{15, 0, 0}));

    GameObject& other = Make("other");
    GameObject& grandchild = Make("grandchild", &other);
    other.transform().SetPosition({5, 0, 0});
    // With false in the last place the old position of 5 is dropped and the object lands on its
    // parent. The grandchild shows that the layer is handed down the whole subtree.
    Utils::MakeRelation(Handle<GameObject>(other), Handle<GameObject>(parent), false);
    EXPECT_TRUE(Near(other.transform().localPosition(), Vector3{0, 0, 0}));
    EXPECT_TRUE(Near(other.transform().position(), Vector3{10, 0, 0}));
    EXPECT_EQ(other.layer(), 5);
    EXPECT_EQ(grandchild.layer(), 5);
}

TEST_F(UtilsSceneTest, MakeRelationWithScaleTakesTheWorldScaleAsLocalScale)
{
    GameObject& parent = Make("parent");
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& son = Make("son");
    son.transform().SetLocalScale({3, 3, 3});
    // The son's world scale of 3 is written back as local scale, and the parent's 2 then doubles
    // it to 6.
    Utils::MakeRelation(son.transform(), parent.transform(), true);
    EXPECT_TRUE(Near(son.transform().localScale(), Vector3{3, 3, 3}));
    EXPECT_TRUE(Near(son.transform().lossyScale(), Vector3{6, 6, 6}));
}

TEST_F(UtilsSceneTest, CallerErrorsOnMissingObjectsLogAndChangeNothing)
{
    GameObject& o = Make("o");
    const Handle<GameObject> none;
    const Handle<Transform> noNode;
    struct Case
    {
        const char* name;
        std::function<void()> call;
    };
    // One object is live and the other missing in each of the parenting calls, so the checks on
    // son and parent are both exercised.
    const Case cases[] = {
        {"SetChildLayer", [&] { Utils::SetChildLayer(none, 3); }},
        {"SetChildrenActive", [&] { Utils::SetChildrenActive(none, false); }},
        {"Zero", [&] { Utils::Zero(noNode); }},
        {"MakeParent", [&] { Utils::MakeParent(o, none, true); }},
        {"MakeRelation", [&] { Utils::MakeRelation(o.transform(), noNode, true); }},
        {"MakeDirectRelation", [&] { Utils::MakeDirectRelation(noNode, o.transform()); }},
        {"MakeUnitRelation", [&] { Utils::MakeUnitRelation(o.transform(), noNode); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LogCapture log;
        c.call();
        // The entry has to carry the helper's own name; for MakeParent this shows that the check
        // is made there and not left to MakeRelation.
        EXPECT_TRUE(log.Contains(LogType::Error, c.name));
        EXPECT_EQ(o.transform().parent(), nullptr);
    }
    // These helpers take an empty handle as nothing to do. MakeRelation is among them only in its
    // overload for game objects; the one for transforms logs, as the table above shows.
    LogCapture quiet;
    Utils::SetActive(none, true);
    Utils::SetLayer(none, 3);
    Utils::MakeRelation(none, Handle<GameObject>(o), true);
    Utils::SetPosition(none, 1, 2, 3);
    Utils::Free(ObjectHandle());
    EXPECT_TRUE(quiet.entries.empty());
}

TEST_F(UtilsSceneTest, LayersChangeDownTheWholeSubtreeOrOnlyBelowTheObject)
{
    GameObject& r = Make("r");
    // Switched off on purpose: layers reach inactive objects too.
    GameObject& a = Make("a", &r, false);
    GameObject& a1 = Make("a1", &a);
    // r keeps its starting layer 0 and only the nodes below it change.
    Utils::SetChildLayer(r, 7);
    EXPECT_EQ(r.layer(), 0);
    EXPECT_EQ(a.layer(), 7);
    EXPECT_EQ(a1.layer(), 7);
    Utils::SetLayer(r, 9);
    EXPECT_EQ(r.layer(), 9);
    EXPECT_EQ(a1.layer(), 9);
}

TEST_F(UtilsSceneTest, FreeDeactivatesAtOnceAndDestroysAtTheEndOfTheFrame)
{
    std::vector<std::string> steps;
    GameObject& shown = Make("shown");
    shown.AddComponent<Rec>().steps = &steps;
    Handle<GameObject> handle(shown);

    // The handle is emptied at once, but the object lives on until the step below, which is why
    // shown can still be read.
    Utils::FreeAndNull(handle);
    EXPECT_EQ(handle, nullptr);
    EXPECT_FALSE(shown.activeSelf());
    EXPECT_TRUE(shown.IsPendingDestroy());
    EXPECT_EQ(steps, (std::vector<std::string>{"shown.OnDisable"}));
    // A fresh handle, since the first one no longer points at the object; it turns null when the
    // object is really gone.
    const Handle<GameObject> watch(shown);
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(watch, nullptr);
    // OnDisable is not run a second time by the destruction.
    EXPECT_EQ(steps, (std::vector<std::string>{"shown.OnDisable", "shown.OnDestroy"}));

    // Already switched off: only the destruction is asked for.
    GameObject& off = Make("off", nullptr, false);
    Utils::Free(off);
    EXPECT_TRUE(off.IsPendingDestroy());
    Handle<GameObject> dead(off);
    engine.Step(Engine::DefaultStep);
    Utils::FreeAndNull(dead); // a dead handle stays as it is
    EXPECT_EQ(dead, nullptr);
}

TEST_F(UtilsSceneTest, ComponentLookUpsFindAddAndListByActivity)
{
    GameObject& top = Make("top", nullptr, true);
    // mid is switched off, so leaf is inactive in the hierarchy although its own flag is on.
    GameObject& mid = Make("mid", &top, false);
    GameObject& leaf = Make("leaf", &mid);
    Renderer& topRenderer = top.AddComponent<Renderer>();
    // The search climbs through the inactive mid and reaches top.
    EXPECT_EQ(Utils::FindInParents<Renderer>(leaf), &topRenderer);
    EXPECT_EQ(Utils::FindInParents<Camera>(leaf), nullptr);

    Renderer* added = Utils::GetOrAddComponent<Renderer>(leaf);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(Utils::GetOrAddComponent<Renderer>(leaf), added);
    // The object the search starts from counts too, so leaf's new renderer now hides the one on
    // top.
    EXPECT_EQ(Utils::FindInParents<Renderer>(leaf), added);
    // leaf's renderer is left out because an ancestor is switched off.
    EXPECT_EQ(Utils::FindActive<Renderer>(), (std::vector<Renderer*>{&topRenderer}));
}

TEST_F(UtilsSceneTest, TheCameraForALayerIsTheFirstEnabledOneThatSeesIt)
{
    auto& ui = Make("ui").AddComponent<Camera>();
    ui.cullingMask = 1 << 5;
    // ui is created first and sees layer 5 as well, yet world is the answer below, so the order of
    // creation does not decide.
    ui.depth = 1;
    auto& world = Make("world").AddComponent<Camera>();
    world.cullingMask = (1 << 5) | 1;
    auto& off = Make("off").AddComponent<Camera>();
    // All mask bits are set and the depth is the lowest, so only being disabled keeps this camera
    // from being chosen.
    off.cullingMask = -1;
    off.depth = -1;
    off.SetEnabled(false);

    EXPECT_EQ(Utils::FindCameraForLayer(5), &world);
    EXPECT_EQ(Utils::FindCameraForLayer(37), &world); // bit 37 AND 31 = 5
    world.SetEnabled(false);
    EXPECT_EQ(Utils::FindCameraForLayer(37), &ui);
    // ui is the one camera still enabled, and its mask holds bit 5 alone.
    EXPECT_EQ(Utils::FindCameraForLayer(3), nullptr);
}

TEST_F(UtilsSceneTest, AniSceneNodesMapToTheirParents)
{
    GameObject& r = Make("r");
    r.tag = "AniScene";
    GameObject& a = Make("a", &r);
    GameObject& b = Make("b", &a);
    b.tag = "AniScene";
    // a carries no tag, so it appears only as the parent of b and the count is 2.
    const auto found = Utils::FindAllAniSceneOf(r.transform());
    ASSERT_EQ(found.Count(), 2u);
    // Find returns a pointer to the stored handle. The root has an entry, and the parent in it is
    // empty.
    EXPECT_EQ(*found.Find(r.transform()), nullptr);
    EXPECT_EQ(*found.Find(b.transform()), &a.transform());
}

TEST_F(UtilsSceneTest, CombineWithAniBatchesTheCombineNodeWhenLightmapsAreOff)
{
    GameObject& scene = Make("scene");
    // The node lies two levels below the scene, so looking at direct children alone would miss it.
    GameObject& combine = Make("combine", &Make("ground", &scene));
    Renderer& inside = Make("rock", &combine).AddComponent<Renderer>();
    Renderer& outside = Make("tree", &scene).AddComponent<Renderer>();
    // Set beforehand so that the clearing can be seen.
    LightmapSettings::SetLightmaps({{"day", ""}});

    Utils::CombineWithAni(scene);
    EXPECT_TRUE(inside.isStaticBatched());
    EXPECT_FALSE(outside.isStaticBatched());
    EXPECT_TRUE(LightmapSettings::lightmaps().empty());

    GameObject& plain = Make("plain");
    Renderer& any = Make("any", &plain).AddComponent<Renderer>();
    // With no "combine" node below it, the object itself is batched.
    Utils::CombineWithAni(plain);
    EXPECT_TRUE(any.isStaticBatched());
}

TEST_F(UtilsSceneTest, CombineWithAniOnlySetsUpLightmapsWhenTheyAreOn)
{
    GameObject& scene = Make("scene");
    // The node to batch is there, so a renderer left unbatched proves that the batching was passed
    // over and not that nothing was found.
    Renderer& r = Make("combine", &scene).AddComponent<Renderer>();
    LightmapSettings::SetLightmaps({{"day", ""}});
    GameObject* setUp = nullptr;
    auto& hooks = Utils::sceneSetupHooks();
    hooks.lightmapOn = [] { return true; };
    hooks.setupLightmap = [&](GameObject& s) { setUp = &s; };

    Utils::CombineWithAni(scene);
    EXPECT_EQ(setUp, &scene);
    EXPECT_FALSE(r.isStaticBatched());
    // The set from before the call is still in place: clearing belongs to the branch with
    // lightmaps off.
    EXPECT_EQ(LightmapSettings::lightmaps().size(), 1u);
}

// Stands outside the fixture because the engine has to end within the test; the fixture's own
// would still be running at the last check.
TEST(UtilsSceneHooksTest, BindingsMadeUnderAnEngineEndWithIt)
{
    {
        Engine engine;
        Utils::sceneSetupHooks().lightmapOn = [] { return true; };
        EXPECT_TRUE(Utils::sceneSetupHooks().lightmapOn);
    }
    EXPECT_FALSE(Utils::sceneSetupHooks().lightmapOn);
}

TEST_F(UtilsSceneTest, PrintTransformIndentsTwoSpacesPerLevel)
{
    GameObject& r = Make("root");
    Make("b", &Make("a", &r));
    Make("c", &r);
    LogCapture log;
    Utils::PrintTransform(r.transform());
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].first, LogType::Log);
    // b is two levels down and so gets four spaces. The last line ends in a newline too.
    EXPECT_EQ(log.entries[0].second, "root\n  a\n    b\n  c\n");
}

TEST_F(UtilsSceneTest, LoadSceneHandsNameAndMessageToTheFadeObjectAsOneList)
{
    LogCapture log;
    // Nothing carries the tag yet, so the call can only log.
    Utils::LoadScene("Game", "fromLogin");
    EXPECT_TRUE(log.Contains(LogType::Error, "FadeScene"));

    GameObject& fade = Make("fade");
    fade.tag = "FadeScene";
    auto& stub = fade.AddComponent<FadeStub>();
    // A null text, to check that the message arrives as a null entry and not as an empty string,
    // with the list still two long.
    Utils::LoadScene("Game", Text());
    ASSERT_EQ(stub.received.kind(), Variant::Kind::List);
    const auto& args = stub.received.AsList();
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0].AsString(), "Game");
    EXPECT_TRUE(args[1].IsNull());
}

TEST_F(UtilsSceneTest, DirectLoadInstantiatesAPackagedTemplate)
{
    ScopedDataRoot data("zev-directload");
    ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "Resources" / "ui"));
    ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / "Resources" / "ui" / "box.json",
                                 R"({"name":"box","children":[{"name":"lid"}]})"));

    GameObject* box = Utils::DirectLoad("ui/box");
    ASSERT_NE(box, nullptr);
    // The instance's name is the template's with "(Clone)" added.
    EXPECT_EQ(box->name, "box(Clone)");
    EXPECT_NE(box->transform().Find("lid"), nullptr);

    // A file that does not exist, a name that climbs out of the folder and an absolute path each
    // end in null with an error logged.
    for (const char* bad : {"ui/none", "../box", "/etc/passwd"})
    {
        SCOPED_TRACE(bad);
        LogCapture log;
        EXPECT_EQ(Utils::DirectLoad(bad), nullptr);
        EXPECT_TRUE(log.Contains(LogType::Error, "DirectLoad"));
    }
}

TEST_F(UtilsSceneTest, AScreenShotIsWrittenAtTheMipLevelOfThePowerCappedAtTwo)
{
    ScopedDataRoot data("zev-shot");
    struct Case
    {
        int32_t power;
        uint32_t width;
        uint32_t height;
    };
    // 640x360 is one halving and 320x180 is two; power 5 gives the same size as 2 would.
    for (const Case c : {Case{0, 1280, 720}, Case{1, 640, 360}, Case{5, 320, 180}})
    {
        SCOPED_TRACE(c.power);
        // The same file is used for each case, so every shot has to replace the one before it.
        const auto file = Paths::Temporary() / "shot.png";
        ASSERT_TRUE(Utils::ScreenShotToPNG(c.power, file));
        const auto png = Fs::ReadAllBytes(file);
        ASSERT_TRUE(png && png->size() > 24);
        // Reads four bytes, highest first, as PNG stores its numbers. The 8-byte signature and the
        // header chunk's length and type take up 16 bytes, so the width stands at 16 and the
        // height at 20; the size check above covers both.
        const auto be = [&](std::size_t at)
        { return (uint32_t{(*png)[at]} << 24) | ((*png)[at + 1] << 16) | ((*png)[at + 2] << 8) | (*png)[at + 3]; };
        EXPECT_EQ(be(16), c.width);
        EXPECT_EQ(be(20), c.height);
    }
    // The missing folders are not created on the way, and the failed write shows as a false
    // result.
    EXPECT_FALSE(Utils::ScreenShotToPNG(0, Paths::Temporary() / "no" / "such" / "dir" / "x.png"));
}
} // namespace zev::LocalUtils
