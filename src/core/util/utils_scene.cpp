// The scene-object helpers of Utils.
#include "core/static_reset.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/platform/paths.h"
#include "engine/render/camera.h"
#include "engine/render/lightmap_settings.h"
#include "engine/render/screen_capture.h"
#include "engine/render/static_batching.h"
#include "engine/template.h"

#include <algorithm>
#include <string>

namespace zev::LocalUtils
{
namespace
{
// Copies the child list into handles, so a caller can loop over it while callbacks move or destroy
// children; the live list could change under the loop.
std::vector<Handle<GameObject>> ChildObjects(const GameObject& object)
{
    std::vector<Handle<GameObject>> out;
    out.reserve(object.transform().children().size());
    for (Transform* child : object.transform().children())
        out.emplace_back(child->gameObject());
    return out;
}
} // namespace

// The helper's name leads the message, so the log tells which call got the empty handle. Helpers
// that take a missing object as nothing to do return without coming here.
void Utils::LogMissing(std::string_view operation)
{
    LogError(std::string(operation) + ": the object is missing or destroyed");
}

// Activation.

void Utils::SetActive(const Handle<GameObject>& gb, bool active)
{
    if (GameObject* object = gb.Get())
        DoSetActive(*object, active);
}

// Switching off touches gb alone, so its children keep their own flags. Switching on also opens
// each switched-off child and recurses into it, but does not look below a child that is already
// on: a switched-off node under such a child stays off.
void Utils::DoSetActive(GameObject& gb, bool active)
{
    // Tells the loop below whether gb still exists; the reference cannot show that once a callback
    // has destroyed the object.
    const Handle<GameObject> self(gb);
    gb.SetActive(active);
    if (!active)
        return;
    // Handles: an OnEnable that runs on the way may destroy or move children.
    for (const Handle<GameObject>& child : ChildObjects(gb))
    {
        if (!self)
            return;
        // A child destroyed since the copy was taken is passed over, as is one that has been
        // switched on meanwhile. One that was only moved to another parent is still switched on.
        GameObject* c = child.Get();
        if (c && !c->activeSelf())
            DoSetActive(*c, true);
    }
}

// Changes this object's own flag only: unlike SetActive it opens no chain below, and it makes no
// engine call when the flag already fits.
void Utils::SetActiveSelf(const Handle<GameObject>& gb, bool active)
{
    GameObject* object = gb.Get();
    if (object && object->activeSelf() != active)
        object->SetActive(active);
}

void Utils::SetActiveHierarchy(const Handle<GameObject>& gb, bool active)
{
    GameObject* object = gb.Get();
    if (!object)
        return;
    // FindRoot gives null only for an empty handle, so its result can be used unchecked for a live
    // object. With active false just that root is switched off.
    DoSetActive(FindRoot(object->transform())->gameObject(), active);
}

void Utils::SetChildrenActive(const Handle<GameObject>& root, bool active)
{
    GameObject* object = root.Get();
    if (!object)
    {
        LogMissing("SetChildrenActive");
        return;
    }
    // Each direct child goes through SetActive, so true also opens the switched-off chains under
    // it. The root's own flag is left as it was.
    for (const Handle<GameObject>& child : ChildObjects(*object))
        SetActive(child, active);
}

Transform* Utils::FindRoot(const Handle<Transform>& child)
{
    Transform* node = child.Get();
    if (!node)
        return nullptr;
    // Stops at the node whose parent is named "WarmUpRoot", or at the top. In
    // top/WarmUpRoot/pooled/part the answer for part is pooled. Only the parent's name is tested,
    // so starting from WarmUpRoot itself climbs on to top.
    while (node->parent() && node->parent()->name() != "WarmUpRoot")
        node = node->parent();
    return node;
}

// Layers.

void Utils::SetLayer(const Handle<GameObject>& go, int32_t layer)
{
    GameObject* object = go.Get();
    if (!object)
        return;
    // Checked after the handle, so an empty handle logs nothing even with a bad layer.
    if (layer < 0 || layer > 31)
    {
        LogError("SetLayer: layer " + std::to_string(layer) + " is outside 0..31");
        return;
    }
    // The visitor answers false throughout, which keeps the walk going until the whole subtree,
    // object included, has the layer.
    WalkPreOrder(object->transform(),
                 [layer](Transform& node)
                 {
                     node.gameObject().SetLayer(layer);
                     return false;
                 });
}

void Utils::SetChildLayer(const Handle<GameObject>& go, int32_t layer)
{
    GameObject* object = go.Get();
    if (!object)
    {
        LogMissing("SetChildLayer");
        return;
    }
    // The range check sits in SetLayer, so a bad layer is logged once per direct child, and not at
    // all for an object without children.
    for (const Handle<GameObject>& child : ChildObjects(*object))
        SetLayer(child, layer);
}

// Parenting.

namespace
{
// Attaches son, keeping its world pose; false (already logged) when the engine refused.
bool Attach(Transform& son, Transform& parent, bool worldPositionStays)
{
    son.SetParent(&parent, worldPositionStays);
    // A refusal is noticed by reading the parent back. Callers must stop on false, or they would
    // write the new local pose while the son still hangs under its old parent.
    return son.parent() == &parent;
}
} // namespace

// Takes the son's old world pose over as its local pose, so the son moves in the world unless the
// parent has no offset: from x = 5 under a parent at x = 10 it goes to local 5, world 15.
void Utils::MakeRelation(const Handle<Transform>& son, const Handle<Transform>& parent, bool withScale)
{
    Transform* s = son.Get();
    Transform* p = parent.Get();
    if (!s || !p)
    {
        LogMissing("MakeRelation");
        return;
    }
    // Read before the parent changes, so these are the world values the son had in its old place.
    const Vector3 position = s->position();
    const Quaternion rotation = s->rotation();
    const Vector3 scale = s->lossyScale();
    if (!Attach(*s, *p, true))
        return;
    s->SetLocalPosition(position);
    s->SetLocalRotation(rotation);
    // Without this the scale stays as the attach left it. With it, a son of world scale 3 under a
    // parent of scale 2 gets local scale 3 and so world scale 6.
    if (withScale)
        s->SetLocalScale(scale);
}

void Utils::MakeParent(const Handle<GameObject>& son, const Handle<GameObject>& parent, bool withScale)
{
    GameObject* s = son.Get();
    GameObject* p = parent.Get();
    // Checked here although MakeRelation checks too: transform() needs live objects, and the log
    // should name MakeParent.
    if (!s || !p)
    {
        LogMissing("MakeParent");
        return;
    }
    MakeRelation(s->transform(), p->transform(), withScale);
}

// Drops the son's own pose and puts it exactly on the parent, with local scale one, so it takes on
// the parent's size.
void Utils::MakeDirectRelation(const Handle<Transform>& son, const Handle<Transform>& parent)
{
    Transform* s = son.Get();
    Transform* p = parent.Get();
    if (!s || !p)
    {
        LogMissing("MakeDirectRelation");
        return;
    }
    if (!Attach(*s, *p, true))
        return;
    s->SetLocalPosition(Vector3::zero());
    s->SetLocalRotation(Quaternion::identity());
    s->SetLocalScale(Vector3::one());
}

// Ends in the same pose as MakeDirectRelation, since zero Euler angles are the identity rotation;
// the name in the log differs.
void Utils::MakeUnitRelation(const Handle<Transform>& son, const Handle<Transform>& parent)
{
    Transform* s = son.Get();
    Transform* p = parent.Get();
    if (!s || !p)
    {
        LogMissing("MakeUnitRelation");
        return;
    }
    if (!Attach(*s, *p, true))
        return;
    s->SetLocalPosition(Vector3::zero());
    s->SetLocalRotation(Quaternion::Euler(0, 0, 0));
    s->SetLocalScale(Vector3::one());
}

// The overload for game objects returns without a log when either is missing. It also copies the
// parent's layer to the son's whole subtree, and does so before attaching, so the layer is set
// even if the engine then refuses the parent.
void Utils::MakeRelation(const Handle<GameObject>& son, const Handle<GameObject>& parent, bool useTrans)
{
    GameObject* s = son.Get();
    GameObject* p = parent.Get();
    if (!s || !p)
        return;
    SetLayer(son, p->layer());
    if (useTrans)
        MakeRelation(s->transform(), p->transform(), true);
    else
        MakeUnitRelation(s->transform(), p->transform());
}

// Works in world space: below a parent that is moved or turned, the local pose ends up other than
// zero. The scale is not touched.
void Utils::Zero(const Handle<Transform>& trans)
{
    Transform* t = trans.Get();
    if (!t)
    {
        LogMissing("Zero");
        return;
    }
    t->SetPosition(Vector3::zero());
    t->SetRotation(Quaternion::identity());
}

void Utils::SetScale(const Handle<GameObject>& go, float x, float y, float z)
{
    if (GameObject* object = go.Get())
        object->transform().SetLocalScale({x, y, z});
}

void Utils::SetPosition(const Handle<GameObject>& go, float x, float y, float z)
{
    if (GameObject* object = go.Get())
        object->transform().SetPosition({x, y, z});
}

void Utils::SetLocalPosition(const Handle<GameObject>& go, float x, float y, float z)
{
    if (GameObject* object = go.Get())
        object->transform().SetLocalPosition({x, y, z});
}

// Searching and walking.

bool Utils::WalkPreOrder(const Handle<Transform>& root, const std::function<bool(Transform&)>& visit)
{
    // An explicit stack keeps deep trees off the call stack. It holds handles, so a node destroyed
    // while it waits is noticed when its turn comes.
    std::vector<Handle<Transform>> stack;
    if (root)
        stack.push_back(root);
    while (!stack.empty())
    {
        const Handle<Transform> node = std::move(stack.back());
        stack.pop_back();
        Transform* t = node.Get();
        if (!t)
            continue; // destroyed by an earlier visit
        if (visit(*t))
            return true;
        // The visit may have destroyed its own node, and t must not be read after that.
        if (!node)
            continue;
        // Read after the visit, so children the visitor added to this node are walked as well.
        const auto& children = t->children();
        // Pushed last to first, so the first child is on top and comes next: r with children a and
        // b, and a1 under a, gives r, a, a1, b.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.emplace_back(**it);
    }
    return false;
}

// Matches the exact name, root included. Depth comes first: a node deep under an early child is
// found before a direct child further along.
Transform* Utils::Find(const Handle<Transform>& root, std::string_view childName)
{
    Transform* found = nullptr;
    WalkPreOrder(root,
                 [&](Transform& node)
                 {
                     if (node.name() != childName)
                         return false;
                     found = &node;
                     return true;
                 });
    return found;
}

// An empty match would throw std::bad_function_call at the first live node.
Transform* Utils::Find(const Handle<Transform>& root, const std::function<bool(const std::string&)>& match)
{
    Transform* found = nullptr;
    WalkPreOrder(root,
                 [&](Transform& node)
                 {
                     if (!match(node.name()))
                         return false;
                     found = &node;
                     return true;
                 });
    return found;
}

Utils::TransformMap Utils::FindAllAniSceneOf(const Handle<Transform>& root)
{
    TransformMap found;
    WalkPreOrder(root,
                 [&](Transform& node)
                 {
                     // Maps the node to its immediate parent, tagged or not. A tagged node at the
                     // top gets an entry with an empty handle, and tagged nodes inside tagged ones
                     // get entries of their own.
                     if (node.tag() == "AniScene")
                         found.Set(Handle<Transform>(node), Handle<Transform>(node.parent()));
                     return false;
                 });
    return found;
}

// Components and objects.

Camera* Utils::FindCameraForLayer(int32_t layer)
{
    // When several cameras see the layer, the order of AllEnabled decides.
    for (Camera* camera : Camera::AllEnabled())
        if (camera->enabled() && camera->SeesLayer(layer))
            return camera;
    return nullptr;
}

void Utils::Free(const ObjectHandle& obj)
{
    Object* target = obj.Get();
    if (!target)
        return;
    World* world = nullptr;
    if (auto* object = dynamic_cast<GameObject*>(target))
    {
        // Switching off first makes the disable callbacks run now, while the destruction asked for
        // below comes later.
        if (object->activeSelf())
            SetActive(*object, false);
        // Those callbacks may have destroyed the object, and then the raw pointer must not be used
        // again.
        if (!obj)
            return; // its disable steps destroyed it
        world = &object->world();
    }
    else if (auto* component = dynamic_cast<Component*>(target))
        world = &component->gameObject().world();
    // World stays null for an object that is neither a GameObject nor a Component, and then
    // nothing is destroyed. For a component only the component goes, and its object is not
    // switched off.
    if (world)
        world->Destroy(*target);
}

GameObject* Utils::DirectLoad(std::string_view gbName)
{
    // "ui/box" becomes Resources/ui/box.json. A name that SafeJoin turns down ends here, before
    // any file is read.
    const auto file = Fs::SafeJoin(Paths::Packaged() / "Resources", std::string(gbName) + ".json");
    if (!file)
    {
        LogError("DirectLoad: \"" + std::string(gbName) + "\" is not a resource path");
        return nullptr;
    }
    const auto json = Fs::ReadAllText(*file);
    if (!json)
    {
        LogError("DirectLoad: no template at \"" + std::string(gbName) + "\"");
        return nullptr;
    }
    auto tpl = Template::FromJson(*json, std::string(gbName));
    if (!tpl)
    {
        LogError("DirectLoad: " + tpl.error().message);
        return nullptr;
    }
    // Asked for last, so a bad path, a missing file or a broken template is reported as such even
    // when there is no engine.
    Engine* engine = Engine::Current();
    if (!engine)
    {
        LogError("DirectLoad: no engine");
        return nullptr;
    }
    return &engine->world().Instantiate(*tpl.value());
}

void Utils::LoadScene(const Text& name, const Text& msg)
{
    Engine* engine = Engine::Current();
    // No engine and no tagged object end in the same error.
    GameObject* fade = engine ? engine->world().FindWithTag("FadeScene") : nullptr;
    if (!fade)
    {
        LogError("LoadScene: no object tagged \"FadeScene\"");
        return;
    }
    // Keeps a null text apart from an empty one, so the receiver can tell them from each other.
    const auto toVariant = [](const Text& t) { return t.IsNull() ? Variant() : Variant(t.str()); };
    // Both values travel as a single argument, a list in the order name, message.
    const Variant args(VariantList{toVariant(name), toVariant(msg)});
    const Handle<GameObject> target(*fade);
    // Handles first: a receiver may destroy the others.
    const std::vector<Component*> components = fade->Components();
    const std::vector<Handle<Component>> receivers(components.begin(), components.end());
    // The target is checked before each send, so the round ends once a receiver has destroyed the
    // fade object. Results of Send are ignored: components without such a handler are simply
    // passed by.
    for (const Handle<Component>& receiver : receivers)
        if (target)
            Send(receiver, "LoadScene", args);
}

// Scene set-up and debugging.

namespace
{
// A static inside a function is built on first use, so the hooks do not depend on the order in
// which statics of different files are initialised.
Utils::SceneSetupHooks& Hooks()
{
    static Utils::SceneSetupHooks hooks;
    return hooks;
}

// Assigning empty hooks also releases whatever the bound callbacks captured.
StaticReset hooksReset{[] { Hooks() = {}; }};
} // namespace

Utils::SceneSetupHooks& Utils::sceneSetupHooks()
{
    hooksReset.Arm(); // bound under an Engine, they go with it
    return Hooks();
}

void Utils::CombineWithAni(const Handle<GameObject>& scene)
{
    GameObject* object = scene.Get();
    if (!object)
    {
        LogMissing("CombineWithAni");
        return;
    }
    const SceneSetupHooks& hooks = sceneSetupHooks();
    // An unbound lightmapOn counts as off and leads to batching.
    if (hooks.lightmapOn && hooks.lightmapOn())
    {
        if (hooks.setupLightmap)
            hooks.setupLightmap(*object);
        else
            LogError("CombineWithAni: no lightmap set-up is bound");
        // Returns whether or not a set-up was bound: with lightmaps on, nothing is batched and the
        // lightmaps are not cleared here.
        return;
    }
    // A node named "combine" at any depth limits the batching to its subtree; without one the
    // whole scene is batched.
    Transform* combine = Find(object->transform(), std::string_view("combine"));
    StaticBatching::Combine(combine ? combine->gameObject() : *object);
    LightmapSettings::SetLightmaps({});
}

void Utils::Combine(const Handle<GameObject>& scene)
{
    GameObject* object = scene.Get();
    if (!object)
    {
        LogMissing("Combine");
        return;
    }
    StaticBatching::Combine(*object);
}

void Utils::PrintTransform(const Handle<Transform>& root)
{
    const Transform* t = root.Get();
    if (!t)
    {
        LogMissing("PrintTransform");
        return;
    }
    // The tree is gathered in one string so that it lands in the log as a single entry.
    std::string result;
    DoPrintTransform(*t, result, 0);
    LogInfo(result);
}

void Utils::DoPrintTransform(const Transform& root, std::string& result, int32_t spaceCnt)
{
    // A negative count must not reach the cast, where it would turn into a huge unsigned length.
    result.append(static_cast<std::size_t>(std::max(0, spaceCnt)), ' ');
    result += root.name();
    result += '\n';
    for (const Transform* child : root.children())
        DoPrintTransform(*child, result, spaceCnt + 2);
}

Result<void> Utils::ScreenShotToPNG(int32_t power, const std::filesystem::path& dir)
{
    // Each level halves both sides, so 1280x720 becomes 640x360 at 1 and 320x180 at 2. A power of
    // 5 counts as 2 and -1 as 0.
    const int32_t level = std::clamp(power, 0, 2);
    const RgbImage shot = ScreenCapture::CaptureScreen().MipLevel(level);
    // The path is used as the file itself, name included, and not as a folder. A failed write
    // comes back in the result.
    return Fs::WriteAllBytes(dir, EncodePng(shot));
}
} // namespace zev::LocalUtils
