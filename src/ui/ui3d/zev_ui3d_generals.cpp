// The general, weapon and star-effect half of ZevUI3DHelper.
#include "core/layer_manager.h"
#include "core/unit_delegate.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/quaternion.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "gamedata/tables/res_table_container.h"
#include "resources/mat_binder.h"
#include "resources/model_wrapper.h"
#include "resources/object_cache.h"
#include "resources/zev_asset_helper.h"
#include "ui/ui3d/zev_exclusive_weapon_rotate.h"
#include "ui/ui3d/zev_ui3d_helper.h"

#include <array>
#include <functional>
#include <utility>

namespace zev
{
namespace
{
using Utils = LocalUtils::Utils;

// The order is fixed by index: BoneTable points at cells 0 to 6, and ShowWuJiangFx reads cell 7,
// "foot", directly. A column that moves here must move there too.
constexpr std::array<const char*, 8> StarColumns{"head",  "chest",    "shoulderL", "shoulderR",
                                                 "waist", "forearmL", "forearmR",  "foot"};

struct BoneRule
{
    // The whole node name when exact is set, otherwise the ending to look for.
    std::string_view name;
    bool exact;
    std::size_t cell; // index into StarColumns
};

// Tried in this order; endings match, except the shoulders, which must be named exactly.
constexpr std::array<BoneRule, 7> BoneTable{{
    {"Head", false, 0},
    {"Spine1", false, 1},
    {"ShoulderL", true, 2},
    {"ShoulderR", true, 3},
    {"Spine", false, 4},
    {"L Forearm", false, 5},
    {"R Forearm", false, 6},
}};

// Endings let a prefix stand before the bone name: "Bip01 Head" matches "Head". The exact rules
// take no prefix, so "Bip01 ShoulderL" does not match "ShoulderL".
bool Matches(const BoneRule& rule, const std::string& name)
{
    if (rule.exact)
        return name == rule.name;
    // The length is tested first, because for a shorter name the unsigned subtraction would wrap
    // and compare would throw.
    return name.size() >= rule.name.size() &&
           name.compare(name.size() - rule.name.size(), rule.name.size(), rule.name) == 0;
}

/// The star-effect row of a general, eight cells in column order; null when the table has no row.
List<Text> StarRow(const Text& wuJiang, int32_t star)
{
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("wujiangfx"));
    // General and star make up the row key: general "abc" with star 3 is looked up as "abc_3".
    const Text key(wuJiang.str() + "_" + std::to_string(star));
    if (!table || !table->HasKey(key))
        return {};
    // The list is made only once the row is known to exist, so a null list means no row, while a
    // row of empty cells still gives eight entries.
    auto cells = List<Text>::New();
    for (const char* column : StarColumns)
        cells.Add(table->Get(key, Text(column)));
    return cells;
}

// Reads one cell of the weapon's "equip_mod" row. A missing table gives an empty text, which
// LoadWeaponFx takes as a weapon without an effect.
Text EquipCell(const Text& weapon, const char* column)
{
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("equip_mod"));
    return table ? table->Get(weapon, Text(column)) : Text();
}

/// The nodes of the tree, each before its children; the nodes below a collected one are left out.
void Collect(Transform& node, const std::function<bool(const Transform&)>& match, std::vector<Handle<GameObject>>& out)
{
    if (match(node))
    {
        out.emplace_back(node.gameObject());
        // Stopping here keeps nested matches out of the list: they go with the collected node when
        // it is freed and must not be freed a second time.
        return;
    }
    for (Transform* child : node.children())
        Collect(*child, match, out);
}

// A null object becomes an empty handle, so later callbacks need just the one test on Get() for
// objects that were never there and for objects destroyed meanwhile.
Handle<GameObject> HandleOf(GameObject* obj)
{
    return obj ? Handle<GameObject>(*obj) : Handle<GameObject>();
}

GameObject* ObjectOf(Component* component)
{
    return component ? &component->gameObject() : nullptr;
}
} // namespace

// Works as a chain: gather the asset names, cache them, create the model, equip it, then place and
// show it. onFinished gets the placed model, or null when the model could not be created. If the
// helper or the model is destroyed on the way, the chain ends without calling onFinished.
void ZevUI3DHelper::DoLoad3DModel(const Text& groupName, const Text& name, int32_t weaponHandType, const Text& weapon,
                                  const Text& assistWeapon, Vector3 pos, Vector3 rotate, Vector3 scale,
                                  bool ispermanent, List<Text> actionNames, AniAssetFunc aniAsset,
                                  ModelCallback onFinished, bool showShadow, bool bDelayShow)
{
    (void)groupName; // the layer's assets always go to its own group
    std::vector<std::string> assets;
    ModelWrapper::PrepareResOfModel(name, assets, false, true);
    // The asset function only adds names to the list to be cached. Without one the error is logged
    // and the model is still loaded, but its animations are not requested here.
    if (aniAsset)
        aniAsset(name, actionNames, assets);
    else
        LogError("ZevUI3DHelper: DoLoad3DModel of " + name.str() + " without an animation asset function");
    // The callbacks can run in a later frame, so they hold the helper by handle and look it up
    // again instead of capturing this.
    Handle<ZevUI3DHelper> self(*this);
    auto onCached = [self, name, weaponHandType, weapon, assistWeapon, pos, rotate, scale, ispermanent, onFinished,
                     showShadow, bDelayShow]
    {
        ZevUI3DHelper* helper = self.Get();
        if (!helper)
            return;
        GameObject* model = ModelWrapper::CreateModel3D(name, 0, true);
        if (!model)
        {
            if (onFinished)
                onFinished(nullptr);
            return;
        }
        // A delayed model is hidden and parked at endPos. InitObj is later told of the delay and
        // leaves position and parent alone, so the model stays there until DelayShow brings it to
        // the origin; pos is not applied on this path.
        if (bDelayShow)
        {
            model->SetActive(false);
            model->transform().SetPosition(helper->endPos);
        }
        Handle<GameObject> modelHandle(*model);
        // Runs once the weapons are attached. The weapon argument is ignored because it is null
        // for a general without a main weapon, who must be placed all the same.
        auto onWeapons = [self, modelHandle, pos, rotate, scale, onFinished, showShadow, bDelayShow](GameObject*)
        {
            ZevUI3DHelper* helper = self.Get();
            GameObject* live = modelHandle.Get();
            if (!helper || !live)
                return;
            if (showShadow)
                UnitDelegate::decoratePlaneShadow(*live, 0.03f);
            helper->InitObj(live, pos, rotate, scale, bDelayShow);
            if (onFinished)
                onFinished(live);
            // onFinished may have destroyed the model, so the handle is tested again before the
            // delay starts.
            if (bDelayShow && modelHandle)
                helper->StartRoutine(helper->DelayShow(modelHandle));
        };
        // onWeapons is called before the weapon effects are requested, so onFinished can see the
        // model without them.
        helper->EquipWeapon(model, Text(helper->UI3DGroup()), weaponHandType, weapon, assistWeapon, ispermanent, true,
                            onWeapons);
    };
    Cache(Text(UI3DGroup()), ispermanent, std::move(assets), onCached);
}

void ZevUI3DHelper::Load3DAniModel(const Text& name, int32_t weaponHandType, const Text& weapon,
                                   const Text& assistWeapon, const Text& aniName, Vector3 pos, Vector3 rotate,
                                   Vector3 scale, ModelCallback onFinished, bool ispermanent)
{
    Handle<ZevUI3DHelper> self(*this);
    // Wraps the caller's callback: the animation is bound and started while the model is still off
    // view, and only then is the model moved to pos. SetPosition also moves the plane shadow. A
    // failed load skips this, yet onFinished still runs with null.
    auto done = [self, name, aniName, pos, onFinished](GameObject* model)
    {
        ZevUI3DHelper* helper = self.Get();
        if (helper && model)
        {
            ModelWrapper::BindState(*model, 1, name, aniName, 0.1f);
            UnitDelegate::play(*model, 1, true, false);
            helper->SetPosition(model, pos);
        }
        if (onFinished)
            onFinished(model);
    };
    // Only x is replaced: for pos (2, 1, 5) the model is first placed at (-100, 1, 5), and the
    // callback above then moves it to (2, 1, 5).
    DoLoad3DModel(Text(UI3DGroup()), name, weaponHandType, weapon, assistWeapon, Vector3{-100, pos.y, pos.z}, rotate,
                  scale, ispermanent, List<Text>{aniName}, &ZevUI3DHelper::AniAsset, done, true, false);
}

// Turns state names into assets in two steps: the "actor" table gives the character's job, and job
// and state together give the action, effect and sound names. Without the table the job is an
// empty text.
void ZevUI3DHelper::AniAsset(const Text& characterName, const List<Text>& stateNames, std::vector<std::string>& assets)
{
    const Ref<IResTable> actor = ResTableContainer::GetTable(Text("actor"));
    const Text job = actor ? actor->Get(characterName, Text("job")) : Text();
    for (const Text& state : stateNames)
        AddAsset(ResTableFullNameWrapper::GetResFullNameFromStateTbl(job, state, ResType::Action),
                 ResTableFullNameWrapper::GetResFullNameFromStateTbl(job, state, ResType::Fx),
                 ResTableFullNameWrapper::GetResFullNameFromStateTbl(job, state, ResType::Sound), assets);
}

// Has the same signature as AniAsset, so either can be passed to DoLoad3DModel. The names here are
// actions and not states, so no job is looked up and no effects or sounds are added.
void ZevUI3DHelper::ActionAniAsset(const Text&, const List<Text>& actions, std::vector<std::string>& assets)
{
    for (const Text& action : actions)
        AddAsset(assets, ResTableFullNameWrapper::AjustActionFullName(action));
}

void ZevUI3DHelper::AddAsset(const Text& actionName, const Text& fxName, const Text& soundName,
                             std::vector<std::string>& assets)
{
    if (actionName.IsNullOrEmpty())
        return;
    AddAsset(assets, actionName);
    AddAsset(assets, fxName);
    AddAsset(assets, soundName);
}

void ZevUI3DHelper::AddAsset(std::vector<std::string>& assets, const Text& asset)
{
    ZevAssetHelper::ZevAddAsset(assets, asset);
}

// Clears the hands, caches the weapons' assets, attaches the weapons, reports to onLoadEnd and
// then starts the weapon effects. onLoadEnd gets the main weapon only, or null when there is none;
// the assist weapon is not reported. For a null or destroyed obj it is not called.
void ZevUI3DHelper::EquipWeapon(GameObject* obj, const Text& groupName, int32_t weaponHandType, const Text& weapon,
                                const Text& assistWeapon, bool ispermanent, bool clear, ModelCallback onLoadEnd)
{
    // Done before caching starts, so the hands can be empty until the new weapons have loaded.
    if (clear)
        ClearWeapon(weaponHandType, obj);
    std::vector<std::string> assets;
    if (!weapon.IsNullOrEmpty())
        ModelWrapper::PrepareResOfEquip(weapon, assets);
    if (!assistWeapon.IsNullOrEmpty())
        ModelWrapper::PrepareResOfEquip(assistWeapon, assets);
    Handle<ZevUI3DHelper> self(*this);
    Handle<GameObject> model = HandleOf(obj);
    auto onCached = [self, model, groupName, weaponHandType, weapon, assistWeapon, ispermanent, onLoadEnd]
    {
        ZevUI3DHelper* helper = self.Get();
        GameObject* live = model.Get();
        if (!helper || !live)
            return;
        // The last argument is true for hand types 0 and 2, whose main weapon goes to the right
        // hand, and false for type 1. The assist weapon below always passes false, for the left.
        GameObject* main =
            weapon.IsNullOrEmpty() ? nullptr : ObjectOf(ModelWrapper::EquipWeapon(*live, weapon, weaponHandType != 1));
        GameObject* assist =
            assistWeapon.IsNullOrEmpty() ? nullptr : ObjectOf(ModelWrapper::EquipWeapon(*live, assistWeapon, false));
        if (onLoadEnd)
            onLoadEnd(main);
        // A weapon that could not be attached is passed with an empty name, which makes the
        // routine skip its effect.
        helper->StartRoutine(helper->DoLoadWeaponFx(HandleOf(main), HandleOf(assist), groupName, main ? weapon : Text(),
                                                    assist ? assistWeapon : Text(), ispermanent));
    };
    Cache(groupName, ispermanent, std::move(assets), onCached);
}

void ZevUI3DHelper::EquipWeapon(GameObject* obj, int32_t weaponHandType, const Text& weapon, const Text& assistWeapon,
                                ModelCallback onLoadEnd, bool)
{
    EquipWeapon(obj, Text(UI3DGroup()), weaponHandType, weapon, assistWeapon, false, true, std::move(onLoadEnd));
}

void ZevUI3DHelper::ClearWeapon(int32_t weaponHandType, GameObject* obj)
{
    if (!obj || weaponHandType < 0 || weaponHandType > 2)
        return;
    // Type 0 clears "PropR", type 1 clears "PropL" and type 2 clears both, since neither
    // comparison then rules a hand out.
    const auto isHand = [weaponHandType](const std::string& name)
    { return (name == "PropR" && weaponHandType != 1) || (name == "PropL" && weaponHandType != 0); };
    // Weapons are gathered first and freed after the walk, so that the tree does not change while
    // it is being traversed.
    std::vector<Handle<GameObject>> doomed;
    Utils::Traverse(Handle<Transform>(obj->transform()),
                    [&](Transform& node)
                    {
                        // Only direct children of a hand node count, and "mod_" may stand anywhere
                        // in their names. Other things attached to the hand stay.
                        if (isHand(node.gameObject().name))
                            for (Transform* child : node.children())
                                if (child->gameObject().name.find("mod_") != std::string::npos)
                                    doomed.emplace_back(child->gameObject());
                    });
    for (const Handle<GameObject>& weapon : doomed)
        Utils::Free(weapon);
}

void ZevUI3DHelper::LoadWeaponFx(GameObject* obj, const Text& weaponName, const Text& groupName, bool)
{
    // A weapon whose "fxName" cell is empty has no effect, so nothing is cached for it.
    const Text effect = EquipCell(weaponName, "fxName");
    if (effect.IsNullOrEmpty())
        return;
    const Text group = groupName.IsNullOrEmpty() ? Text(UI3DGroup()) : groupName;
    Handle<ZevUI3DHelper> self(*this);
    Handle<GameObject> target = HandleOf(obj);
    // The effect name is captured rather than read again. If the weapon was destroyed while the
    // effect loaded, nothing is created.
    auto onCached = [self, target, effect]
    {
        ZevUI3DHelper* helper = self.Get();
        if (GameObject* live = target.Get(); helper && live)
            helper->PlayLocal(effect, live->transform());
    };
    Cache(group, false, {effect.str()}, onCached);
}

// Texts and handles are taken by value because the routine outlives the call that starts it, and
// references to the caller's arguments would dangle after the first wait.
Routine ZevUI3DHelper::DoLoadWeaponFx(Handle<GameObject> wb, Handle<GameObject> assistWeaponBinder, Text groupName,
                                      Text weapon, Text assistWeapon, bool ispermanent)
{
    co_await NextFrame();
    (void)ispermanent; // weapon effects are never kept
    // The handles are tested after the wait, as either weapon can have been destroyed in that
    // frame. Main and assist weapon are handled independently.
    if (!weapon.IsNullOrEmpty() && wb)
        LoadWeaponFx(wb.Get(), weapon, groupName, false);
    if (!assistWeapon.IsNullOrEmpty() && assistWeaponBinder)
        LoadWeaponFx(assistWeaponBinder.Get(), assistWeapon, groupName, false);
}

// Hangs the weapon on obj, with pos, rotate and scale local to obj. The holder itself is then
// placed under the UI 3D root at a fixed pose, so a caller's own placement of obj is overwritten.
void ZevUI3DHelper::Load3DWeapon(GameObject* obj, const Text& weaponName, Vector3 pos, Vector3 rotate, Vector3 scale,
                                 bool isRotation)
{
    std::vector<std::string> assets;
    ModelWrapper::PrepareResOfEquip(weaponName, assets);
    Handle<ZevUI3DHelper> self(*this);
    Handle<GameObject> holder = HandleOf(obj);
    auto onCached = [self, holder, weaponName, pos, rotate, scale, isRotation]
    {
        ZevUI3DHelper* helper = self.Get();
        GameObject* live = holder.Get();
        ObjectCache* cache = ObjectCache::instance();
        if (!helper || !live || !cache)
            return;
        // The model comes from the weapon's "equip_mod" row, as do the material and the effect
        // below. The call has no completion callback, so a failed creation just ends here.
        GameObject* instance = cache->CreateObject(EquipCell(weaponName, "modFullName").view(), true);
        if (!instance)
            return;
        Transform& t = instance->transform();
        // The weapon is parented before its local pose is set, so the three values that follow are
        // relative to the holder.
        t.SetParent(&live->transform(), false);
        t.SetLocalPosition(pos);
        t.SetLocalRotation(Quaternion::Euler(rotate));
        t.SetLocalScale(scale);
        Utils::SetLayer(holder, LayerManager::Weapon());
        MatBinder::Decorate(*instance, EquipCell(weaponName, "matFullName").view(), true);
        // Puts the holder at height 1.16 with no rotation and unit scale, and activates it. The
        // weapon keeps its local pose and moves along.
        helper->InitObj(live, Vector3{0, 1.16f, 0}, Vector3{0, 0, 0}, Vector3{1, 1, 1}, false);
        helper->LoadWeaponFx(instance, weaponName, Text(helper->UI3DGroup()), false);
        // One spinner, however often a weapon is shown on the holder.
        if (isRotation && !live->GetComponent<ZevExclusiveWeaponRotate>())
            live->AddComponent<ZevExclusiveWeaponRotate>();
    };
    Cache(Text(UI3DGroup()), false, std::move(assets), onCached);
}

void ZevUI3DHelper::Load3DEquip(const Text& weapon, Vector3 pos, Vector3 rotate, Vector3 scale, bool ispermanent)
{
    StartRoutine(DoLoad3DEquip(weapon, pos, rotate, scale, ispermanent, [](GameObject*) {}));
}

// Shows a weapon on its own: unlike Load3DWeapon there is no holder, the instance goes straight
// under the UI 3D root, and no weapon effect is loaded. onFinished is called only when the
// instance was created. The arguments are copies because the body goes on after a frame's wait.
Routine ZevUI3DHelper::DoLoad3DEquip(Text weapon, Vector3 pos, Vector3 rotate, Vector3 scale, bool ispermanent,
                                     ModelCallback onFinished)
{
    co_await NextFrame();
    std::vector<std::string> assets;
    ModelWrapper::PrepareResOfEquip(weapon, assets);
    Handle<ZevUI3DHelper> self(*this);
    auto onCached = [self, weapon, pos, rotate, scale, onFinished]
    {
        ZevUI3DHelper* helper = self.Get();
        ObjectCache* cache = ObjectCache::instance();
        if (!helper || !cache)
            return;
        GameObject* instance = cache->CreateObject(EquipCell(weapon, "modFullName").view(), true);
        if (!instance)
            return;
        instance->SetLayer(LayerManager::Weapon());
        MatBinder::Decorate(*instance, EquipCell(weapon, "matFullName").view(), true);
        helper->InitObj(instance, pos, rotate, scale, false);
        if (onFinished)
            onFinished(instance);
    };
    Cache(Text(UI3DGroup()), ispermanent, std::move(assets), onCached);
}

// Hands over the cells of all eight columns, "foot" included, so that the effects ShowWuJiangFx
// later creates have been requested for caching.
void ZevUI3DHelper::CheckWuJiangFxAssets(std::vector<std::string>& assets, const Text& wuJiang, int32_t star)
{
    for (const Text& cell : StarRow(wuJiang, star))
        AddAsset(assets, cell);
}

void ZevUI3DHelper::LoadWuJiangFx(GameObject* obj, const Text& name, int32_t star, const Text& groupName,
                                  std::function<void()> onFinished)
{
    std::vector<std::string> assets;
    CheckWuJiangFxAssets(assets, name, star);
    // With nothing to cache, onFinished runs before this call returns and ShowWuJiangFx is not
    // reached. Callers must be ready for a callback that comes at once.
    if (assets.empty())
    {
        if (onFinished)
            onFinished();
        return;
    }
    const Text group = groupName.IsNullOrEmpty() ? Text(UI3DGroup()) : groupName;
    Handle<ZevUI3DHelper> self(*this);
    Handle<GameObject> model = HandleOf(obj);
    auto onCached = [self, model, name, star, onFinished]
    {
        ZevUI3DHelper* helper = self.Get();
        // A model destroyed during loading is skipped, but onFinished still runs, so a caller
        // waiting on it is not left hanging. It must not take the call as proof that effects are
        // shown.
        if (GameObject* live = model.Get(); helper && live)
            helper->ShowWuJiangFx(live, name, star);
        if (onFinished)
            onFinished();
    };
    Cache(group, false, std::move(assets), onCached);
}

void ZevUI3DHelper::clearWuJiangFx(GameObject* obj)
{
    if (!obj)
        return;
    // Collect does not go below a match, so effects nested in another "fx_person_" node are freed
    // with it and not listed themselves.
    std::vector<Handle<GameObject>> doomed;
    Collect(
        obj->transform(), [](const Transform& node) { return node.gameObject().name.starts_with("fx_person_"); },
        doomed);
    for (const Handle<GameObject>& effect : doomed)
        Utils::Free(effect);
}

void ZevUI3DHelper::ShowWuJiangFx(GameObject* obj, const Text& wuJiang, int32_t star)
{
    // Comes before the row lookup, so a general or star without a row ends up with no star effects
    // instead of keeping the former ones.
    clearWuJiangFx(obj);
    if (!obj)
        return;
    const List<Text> cells = StarRow(wuJiang, star);
    if (cells.IsNull())
        return;
    // The bones are picked first, so that the effects attached below are not walked as bones.
    std::vector<std::pair<Handle<Transform>, Text>> attach;
    Utils::Traverse(Handle<Transform>(obj->transform()),
                    [&](Transform& node)
                    {
                        const std::string& name = node.gameObject().name;
                        // The first rule that matches and has a filled cell decides, and break
                        // limits a node to one effect. "Bip01 Spine1" takes cell 1, "chest", while
                        // "Bip01 Spine" takes cell 4, "waist". Several nodes that match the same
                        // rule each get the effect.
                        for (const BoneRule& rule : BoneTable)
                            if (Matches(rule, name) && !cells[rule.cell].IsNullOrEmpty())
                            {
                                attach.emplace_back(Handle<Transform>(node), cells[rule.cell]);
                                break;
                            }
                    });
    for (const auto& [node, effect] : attach)
        if (Transform* live = node.Get())
            PlayLocal(effect, *live);
    // The foot effect has no bone rule: it hangs on the model's own root node.
    if (const Text& foot = cells[7]; !foot.IsNullOrEmpty())
        PlayLocal(foot, obj->transform());
}

// Does not load anything itself, so the effect has to be cached beforehand, as LoadWeaponFx and
// LoadWuJiangFx do.
GameObject* ZevUI3DHelper::PlayLocal(const Text& fxFullName, Transform& parent)
{
    ObjectCache* cache = ObjectCache::instance();
    GameObject* effect = cache ? cache->CreateObject(fxFullName.view(), false) : nullptr;
    if (!effect)
        return nullptr;
    // Attached first and activated second, so the effect starts in its place at the parent.
    Utils::MakeDirectRelation(Handle<Transform>(effect->transform()), Handle<Transform>(parent));
    Utils::SetActive(Handle<GameObject>(*effect), true);
    return effect;
}
} // namespace zev
