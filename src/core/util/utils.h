#pragma once

#include "core/list.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/ordered_map.h"
#include "engine/base/result.h"
#include "engine/base/variant.h"
#include "engine/base/vector.h"
#include "engine/engine.h"
#include "engine/platform/fs.h"
#include "engine/routine.h"
#include "engine/type_registry.h"
#include "engine/world.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zev
{
class Camera;
} // namespace zev

namespace zev::LocalUtils
{
/// The shared scene-object, data, text, digest and timing helpers. Parsing never depends on the
/// process locale. The scene-object helpers run on the main thread; a null or destroyed object
/// counts as missing.
class Utils final
{
public:
    static constexpr float EPS = 0.001f;

    [[nodiscard]] static bool Equals(float a, float b, float eps);
    /// Every component differs by less than eps.
    [[nodiscard]] static bool Equals(Vector2 a, Vector2 b, float eps);
    [[nodiscard]] static bool Equals(const Vector3& a, const Vector3& b, float eps);
    /// True for the same array (two missing ones included); false when one is missing or the
    /// lengths differ; otherwise byte by byte.
    [[nodiscard]] static bool Equals(const std::vector<uint8_t>* a, const std::vector<uint8_t>* b);
    [[nodiscard]] static bool IsZero(float a, float eps);
    /// Missing and empty are equal; otherwise an exact, case-sensitive comparison.
    [[nodiscard]] static bool IsStrEqual(const Text& str1, const Text& str2);

    /// A decimal 32-bit integer with optional sign and surrounding white space, else defaultVal.
    [[nodiscard]] static int32_t TryParse(const Text& s, int32_t defaultVal);
    /// A decimal number (sign, point, exponent, thousands commas in the whole part), else defaultVal.
    [[nodiscard]] static float TryParse(const Text& s, float defaultVal);

    /// The enumerator whose name equals value exactly, or the one whose number value spells.
    template <class T>
    [[nodiscard]] static Result<T> ParseEnum(const Text& value, std::span<const std::pair<std::string_view, T>> names);

    template <class Dict, class K, class V> [[nodiscard]] static V TryGet(const Dict& dict, const K& key, V def);

    [[nodiscard]] static std::vector<uint8_t> Concat(std::span<const uint8_t> a, std::span<const uint8_t> b);
    template <class T> static void Swap(T& my, T& other);
    /// Null for a null list; otherwise a new list of func applied to each element in order.
    template <class OutT, class InT, class F> [[nodiscard]] static List<OutT> Map(const List<InT>& inList, F&& func);

    [[nodiscard]] static Vector2 ToVec2(const Vector3& vec3) { return {vec3.x, vec3.z}; }
    [[nodiscard]] static Vector3 ToVec3(Vector2 vec2) { return {vec2.x, 0, vec2.y}; }
    static const Vector3 Infinity;
    /// v keeps its length and takes newDir's direction (newDir of unit length).
    static void ChangeDir(Vector3& v, const Vector3& newDir);

    [[nodiscard]] static std::string ToJson(const nlohmann::json& obj);
    [[nodiscard]] static Result<nlohmann::json> FromJson(std::string_view json);
    /// Creates the file or replaces its whole content (UTF-8, no byte-order mark).
    [[nodiscard]] static Result<void> SaveText(const Text& text, const std::filesystem::path& fileName);
    /// Null when the file does not exist; a byte-order mark is dropped.
    [[nodiscard]] static Text LoadText(const std::filesystem::path& fileName);
    /// Writes nothing when the JSON text is empty.
    [[nodiscard]] static Result<void> WriteJson(const nlohmann::json& jsonObj, const std::filesystem::path& fileName);
    /// A missing file is a failure, as is text that is not JSON.
    [[nodiscard]] static Result<nlohmann::json> LoadJson(const std::filesystem::path& fileName);
    /// Each file directly in the folder, from the last of the sorted listing to the first.
    static void ForeachFile(const std::filesystem::path& fileDir,
                            const std::function<void(const Fs::Entry&)>& eachFile);

    /// The MD5 digest of the UTF-8 bytes as 32 lower-case hexadecimal digits.
    [[nodiscard]] static std::string Md5(const Text& strToEncrypt);

    /// A value mask that exchanges two bytes of the little-endian form; it undoes itself.
    [[nodiscard]] static int32_t Encode(int32_t x);
    [[nodiscard]] static float Encode(float x);
    [[nodiscard]] static Vector3 Encode(const Vector3& x);
    [[nodiscard]] static int32_t Decode(int32_t x) { return Encode(x); }
    [[nodiscard]] static float Decode(float x) { return Encode(x); }
    [[nodiscard]] static Vector3 Decode(const Vector3& x) { return Encode(x); }

    /// Logs "assert failed " + msg (or "assert failed.") when condition is false.
    static void Assert(bool condition, const Text& msg);
    /// Calls the registered handler named messageName of obj's type (its bases included) with sender
    /// as its one argument; false when obj is missing or its type has no such handler.
    static bool Send(const Handle<Component>& obj, std::string_view messageName, const Variant& sender,
                     Case flag = Case::Exact);
    /// Hands memory that the allocator holds but nothing uses back to the system.
    static void RequireGC();
    /// This platform runs no processes: always null.
    [[nodiscard]] static Text RunProcessSync(const Text& cmd, const Text& arguments);
    [[nodiscard]] static Text RunProcessSyncWithResult(const Text& cmd, const Text& arguments);

    /// This frame's game-time length × damp, clamped to 0..1: a per-frame smoothing fraction.
    [[nodiscard]] static float AlphaBydeltaTime(float damp);
    /// winAction when possibility ≥ a uniform draw in 0..1 of the general (unseeded) generator,
    /// else loseAction.
    static void DoWith(float possibility, const std::function<void()>& winAction,
                       const std::function<void()>& loseAction);

    // Routines: the caller starts them on one of its behaviours; they stop with it.
    /// handler(i / nCnt) for i = 0..nCnt, one call per frame from the starting frame on; a count
    /// below 1 gives the single call handler(1).
    static Routine NLerp01(int32_t nCnt, std::function<void(float)> handler);
    /// handler(elapsed / duringSec) once per frame, from 0 in the starting frame, elapsed being the sum of the
    /// frames' unscaled steps (userRealTime) or of their game-time steps; once past 1 it ends with handler(1) when
    /// force01 is set, then onFinish. A duration of 0 or below ends at the first step in the same way.
    static Routine TimeLerp01(float duringSec, bool userRealTime, std::function<void(float)> handler, bool force01,
                              std::function<void()> onFinish = {});
    /// Waits sec seconds of game time (scaled), then calls onTime once.
    static Routine DoWaitFor(float sec, std::function<void()> onTime);
    /// Starts DoWaitFor on mb; a done handle and an error for a missing mb.
    static RoutineHandle WaitFor(const Handle<Behaviour>& mb, float sec, std::function<void()> onTime);

    // Activation.
    /// Nothing for a missing object; otherwise DoSetActive.
    static void SetActive(const Handle<GameObject>& gb, bool active);
    /// Off: only gb's own flag. On: gb's flag, then each switched-off direct child, recursively;
    /// the walk stops at a child that is already on, so switched-off objects below it stay off.
    static void DoSetActive(GameObject& gb, bool active);
    /// Sets the own flag alone, when it differs.
    static void SetActiveSelf(const Handle<GameObject>& gb, bool active);
    /// DoSetActive on the root of gb's tree (FindRoot) instead of gb.
    static void SetActiveHierarchy(const Handle<GameObject>& gb, bool active);
    /// SetActive on each direct child in child order; root keeps its flag.
    static void SetChildrenActive(const Handle<GameObject>& root, bool active);
    /// The top of child's tree, or the node just below one named "WarmUpRoot" (the object cache's
    /// holder of pre-created objects); null for a missing child.
    [[nodiscard]] static Transform* FindRoot(const Handle<Transform>& child);

    // Layers.
    /// go's layer and, recursively, every descendant's (pre-order).
    static void SetLayer(const Handle<GameObject>& go, int32_t layer);
    /// SetLayer on each direct child; go keeps its own layer.
    static void SetChildLayer(const Handle<GameObject>& go, int32_t layer);

    // Parenting.
    /// Attaches son to parent, then gives it, relative to the parent, the pose it had relative to
    /// the world (and its world scale as local scale with withScale).
    static void MakeRelation(const Handle<Transform>& son, const Handle<Transform>& parent, bool withScale);
    static void MakeParent(const Handle<GameObject>& son, const Handle<GameObject>& parent, bool withScale);
    /// Attaches son to parent with a zero local position, identity rotation and unit scale.
    static void MakeDirectRelation(const Handle<Transform>& son, const Handle<Transform>& parent);
    static void MakeUnitRelation(const Handle<Transform>& son, const Handle<Transform>& parent);
    /// Nothing when either is missing; otherwise son takes parent's layer, then the transform
    /// MakeRelation (useTrans) or MakeUnitRelation.
    static void MakeRelation(const Handle<GameObject>& son, const Handle<GameObject>& parent, bool useTrans);
    /// World position zero and identity world rotation.
    static void Zero(const Handle<Transform>& trans);
    /// Local scale, world position, local position; nothing for a missing object.
    static void SetScale(const Handle<GameObject>& go, float x, float y, float z);
    static void SetPosition(const Handle<GameObject>& go, float x, float y, float z);
    static void SetLocalPosition(const Handle<GameObject>& go, float x, float y, float z);

    // Searching and walking (pre-order: a node, then each child subtree in child order).
    /// The first node named exactly childName, root included; null when none or root is missing.
    [[nodiscard]] static Transform* Find(const Handle<Transform>& root, std::string_view childName);
    [[nodiscard]] static Transform* Find(const Handle<Transform>& root,
                                         const std::function<bool(const std::string&)>& match);
    /// With a callback returning bool: stops at the first node for which it is true and answers
    /// whether it stopped (false for a missing root). With any other callback: visits every node.
    /// The callback may change the tree: each node's children are read after its own visit.
    template <class F> static auto Traverse(const Handle<Transform>& root, F&& onTraverse);
    /// Every node tagged "AniScene" (root included), mapped to its parent.
    using TransformMap = OrderedMap<Handle<Transform>, Handle<Transform>, HandleHash<Transform>>;
    [[nodiscard]] static TransformMap FindAllAniSceneOf(const Handle<Transform>& root);

    // Components and objects.
    /// The T on go or on its nearest ancestor that has one, active or not.
    template <class T> [[nodiscard]] static T* FindInParents(const Handle<GameObject>& go);
    /// gb's T, added when it has none; null (and an error) for a missing object.
    template <class T> [[nodiscard]] static T* GetOrAddComponent(const Handle<GameObject>& gb);
    /// Every T on an active object of the current Engine, by object id.
    template <class T> [[nodiscard]] static std::vector<T*> FindActive();
    /// The first enabled camera (by depth, then id) whose culling mask has bit (layer AND 31).
    [[nodiscard]] static Camera* FindCameraForLayer(int32_t layer);
    /// A switched-on scene object is switched off first, so it vanishes and runs its disable steps
    /// at once; then the object or component is destroyed at the end of the frame.
    static void Free(const ObjectHandle& obj);
    /// Free, then null the caller's handle; a dead or null handle is left as it is.
    template <class T> static void FreeAndNull(Handle<T>& obj);
    /// A new instance of the template stored as JSON at <packaged>/Resources/<gbName>.json (not in
    /// a pack); null and an error for a missing or bad template or a path that leaves the folder.
    static GameObject* DirectLoad(std::string_view gbName);
    /// Runs the "LoadScene" handler of the object tagged "FadeScene" with [name, msg] as one
    /// argument; an error when there is no such object.
    static void LoadScene(const Text& name, const Text& msg);

    // Scene set-up and debugging.
    /// Start-up binds these to the boot object's lightmap switch and the resource layer's lightmap
    /// set-up; unbound, lightmaps count as off. Bindings made under an Engine end with it.
    struct SceneSetupHooks
    {
        std::function<bool()> lightmapOn;
        std::function<void(GameObject&)> setupLightmap;
    };
    [[nodiscard]] static SceneSetupHooks& sceneSetupHooks();
    /// Lightmaps on: the scene's lightmap set-up, and no more. Off: static batching of the node
    /// named "combine" (or of the whole scene without one), then the global lightmap list empties.
    static void CombineWithAni(const Handle<GameObject>& scene);
    /// Static batching of the scene's subtree.
    static void Combine(const Handle<GameObject>& scene);
    /// Logs the tree below root, one line per node: its name after two spaces per depth level.
    static void PrintTransform(const Handle<Transform>& root);
    static void DoPrintTransform(const Transform& root, std::string& result, int32_t spaceCnt);
    /// Captures the screen, takes mip level min(power, 2) (at least 0) and writes it as a PNG file
    /// at the path dir.
    [[nodiscard]] static Result<void> ScreenShotToPNG(int32_t power, const std::filesystem::path& dir);

private:
    static bool WalkPreOrder(const Handle<Transform>& root, const std::function<bool(Transform&)>& visit);
    static void LogMissing(std::string_view operation);
};

template <class F> auto Utils::Traverse(const Handle<Transform>& root, F&& onTraverse)
{
    if constexpr (std::is_same_v<std::invoke_result_t<F&, Transform&>, bool>)
        return WalkPreOrder(root, std::function<bool(Transform&)>(std::forward<F>(onTraverse)));
    else
        WalkPreOrder(root,
                     [&onTraverse](Transform& node)
                     {
                         onTraverse(node);
                         return false;
                     });
}

template <class T> T* Utils::FindInParents(const Handle<GameObject>& go)
{
    GameObject* object = go.Get();
    return object ? object->GetComponentInParent<T>(true) : nullptr;
}

template <class T> T* Utils::GetOrAddComponent(const Handle<GameObject>& gb)
{
    GameObject* object = gb.Get();
    if (!object)
    {
        LogMissing("GetOrAddComponent");
        return nullptr;
    }
    if (T* found = object->GetComponent<T>())
        return found;
    return &object->AddComponent<T>();
}

template <class T> std::vector<T*> Utils::FindActive()
{
    Engine* engine = Engine::Current();
    return engine ? engine->world().FindAllOfType<T>(false) : std::vector<T*>{};
}

template <class T> void Utils::FreeAndNull(Handle<T>& obj)
{
    if (!obj)
        return;
    Free(obj);
    obj = nullptr;
}

template <class T> Result<T> Utils::ParseEnum(const Text& value, std::span<const std::pair<std::string_view, T>> names)
{
    for (const auto& [name, enumerator] : names)
        if (value == name)
            return enumerator;
    const int32_t number = TryParse(value, INT32_MIN);
    if (number != INT32_MIN || TryParse(value, 0) == INT32_MIN)
        return static_cast<T>(number);
    return MakeError("\"" + value.str() + "\" names no enumerator");
}

template <class Dict, class K, class V> V Utils::TryGet(const Dict& dict, const K& key, V def)
{
    const auto it = dict.find(key);
    return it == dict.end() ? def : V(it->second);
}

template <class T> void Utils::Swap(T& my, T& other)
{
    using std::swap;
    swap(my, other);
}

template <class OutT, class InT, class F> List<OutT> Utils::Map(const List<InT>& inList, F&& func)
{
    if (inList.IsNull())
        return {};
    auto out = List<OutT>::New();
    out->reserve(inList.Count());
    for (const auto& item : inList)
        out.Add(func(item));
    return out;
}
} // namespace zev::LocalUtils
