/*
 * Stands the formation's generals as 3D models in the city and lets them be tapped, greet and
 * talk. Loading reads the names from resp, caches the assets and then places one model per slot.
 * Models outlive a single showing in a static kept list: ZevRecycle fills it from the scene,
 * ZevClearUnbattledWuJiang thins it out, and ZevLoadWuJiang takes models back by name. Speech goes
 * through showWuJiangs, which maps a name to its standing model, so a general must be placed
 * before it can talk. Zhang Fei's scene uses the same building steps with its own clips and tap
 * handler.
 */
#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/stage/plane_shadow.h"
#include "battle/units/animation_behaviour.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/main/main_zev_ui_manager.h"
#include "city/scene/zev_main_dialog_manager.h"
#include "core/anim/time_source.h"
#include "core/layer_manager.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/shared_records.h"
#include "resources/audio_manager.h"
#include "resources/memory_hooks.h"
#include "resources/model_wrapper.h"
#include "resources/object_cache.h"
#include "ui/dialog/zev_ui_dialog.h"
#include "ui/hud/hud_text_manager.h"
#include "ui/picking/zev_object_picker.h"
#include "ui/popups/zev_alert_view.h"
#include "ui/ui3d/ui3d_manager.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <string_view>

namespace zev
{
namespace
{
using Placement = mainZevUIManager::Placement;

// Each entry gives position, turn around the y axis in degrees, scale and isLeft. In the table for
// two, the second general stands at x = 1, is turned by -5 degrees and uses the left-hand dialogue
// item.
constexpr Placement One[] = {{{0, 0, 0}, 0, 1, false}};
constexpr Placement Two[] = {{{-1, 0, 0}, 5, 1, false}, {{1, 0, 0}, -5, 1, true}};
constexpr Placement Three[] = {{{-2, 0, 0}, 15, 1, false}, {{0, 0, 0}, 0, 1, false}, {{2, 0, 0}, -15, 1, true}};
// Entries follow the order of the formation, not the order across the screen: here the first two
// stand at x = -2 and 2, the last two between them at z = -1.85. Those are farther from the camera
// and are scaled to 1.1.
constexpr Placement Four[] = {{{-2, 0, 0}, 15, 1, false},
                              {{2, 0, 0}, -15, 1, true},
                              {{-0.8f, 0, -1.85f}, 5, 1.1f, false},
                              {{0.8f, 0, -1.85f}, -5, 1.1f, true}};
constexpr Placement Five[] = {{{-2, 0, 0}, 20, 1, false},
                              {{-1.4f, 0, -2.5f}, 10, 1, true},
                              {{0, 0, -1}, 0, 1, false},
                              {{1.2f, 0, -2.5f}, -10, 1, true},
                              {{2, 0, 0}, -20, 1, true}};

constexpr const char* SayItemKind = "ZevSayDialoghudText";
// The x position at which a model waits while its clips are bound; it moves to its real place
// afterwards.
constexpr float OffView = -100;

Transform* UI3DRoot()
{
    UI3DManager* manager = UI3DManager::instance();
    return manager ? &manager->gameObject().transform() : nullptr;
}

// The formation's generals by slot, empty places left out.
std::vector<Text> FormationNames(const Ref<ZevMainPBResponse>& resp)
{
    std::vector<Text> names;
    // Leaving out empty places closes the gaps: slots "a", "", "b" give two names, so the table
    // for two is used. A missing reply or formation gives no names.
    if (resp && resp->formation)
        for (const Text& name : resp->formation->wuJiangs)
            if (!name.IsNullOrEmpty())
                names.push_back(name);
    return names;
}

Text Title(const Text& name)
{
    return ResTableFullNameWrapper::GetItem(Text("actor"), name, Text("title"));
}

void Destroy(GameObject& obj)
{
    LocalUtils::Utils::Free(ObjectHandle(obj));
}

bool EndsWith(std::string_view name, std::string_view tail)
{
    // The length is compared first, because the subtraction is unsigned and would wrap for a name
    // shorter than the tail.
    return name.size() >= tail.size() && name.substr(name.size() - tail.size()) == tail;
}
} // namespace

std::span<const Placement> mainZevUIManager::PlacementsFor(std::size_t count)
{
    // A count of 0 or above 5 gives an empty span, and then no general is placed. For 1 to 5 the
    // span is as long as the count, so the caller can use one index for both places and names.
    switch (count)
    {
    case 1:
        return One;
    case 2:
        return Two;
    case 3:
        return Three;
    case 4:
        return Four;
    case 5:
        return Five;
    default:
        return {};
    }
}

// Camera and picker.

void mainZevUIManager::ZevCreateCamera()
{
    GameObject& object = gameObject().world().CreateObject("cfwMainCam");
    Camera& camera = object.AddComponent<Camera>();
    // Clearing depth alone leaves the picture of cameras drawn earlier visible behind the
    // generals.
    camera.clearFlags = CameraClearFlags::Depth;
    camera.depth = 0;
    // Layers are given as bits; objects on a layer other than these three do not appear in this
    // camera.
    camera.cullingMask = (1 << LayerManager::Body()) | (1 << LayerManager::Weapon()) | (1 << LayerManager::Default());
    camera.fieldOfView = 32;
    camera.nearClipPlane = 0.01f;
    camera.farClipPlane = 500;
    camera.orthographic = false;
    camera.rect = ViewportRect{0, 0, 1, 1};
    // The camera stands at z = 6.9 and is turned by 180 degrees, so it looks back towards the
    // slots around the origin, tilted by 7.5 degrees.
    object.transform().SetLocalPosition({0, 2.2f, 6.9f});
    object.transform().SetLocalRotation(Quaternion::Euler({7.5f, 180, 0}));
    cfwCam = Handle<GameObject>(object);
    main3DCamera = Handle<Camera>(camera);
}

void mainZevUIManager::CreatePicker()
{
    // Callers may ask for the picker before every model; one that exists is kept. The camera has
    // to come first because the picker is created on its object.
    if (objPicker)
        return;
    if (!cfwCam)
        ZevCreateCamera();
    objPicker = Handle<ZevObjectPicker>(ZevObjectPicker::ZevCreate(*cfwCam, main3DCamera.Get()));
}

// Placement.

void mainZevUIManager::ZevShowWuJiangs()
{
    ZevClearUnbattledWuJiang();
    ZevDoLoadWuJiangs();
}

void mainZevUIManager::ZevDoLoadWuJiangs()
{
    // The map is emptied at once, while the models arrive in a later callback, so in between no
    // general can speak.
    showWuJiangs.clear();
    const ZevHttpWrapper* facade = kit::Facade();
    const std::vector<Text> names = FormationNames(resp);
    std::vector<std::string> assets;
    for (const Text& name : names)
    {
        const Ref<WuJiangBase> general = facade ? ZevGetWuJiang(*facade, name) : nullptr;
        // Nothing is prepared for a general the player does not hold, nor for one whose finished
        // model is in the kept list.
        if (!general || ZevFindWuJiangObjFromCache(name.view()))
            continue;
        ModelWrapper::PrepareResOfModel(name, assets, false, true);
        ZevAniAsset(name, assets);
        ModelWrapper::PrepareResOfEquip(general->weapon, assets);
        // Hand type 2 carries a second weapon, which needs its own assets.
        if (general->weaponHandType == 2)
            ModelWrapper::PrepareResOfEquip(general->assistWeapon, assets);
    }
    const auto cached =
        WhileAlive(*this,
                   [this, names]
                   {
                       const std::span<const Placement> places = PlacementsFor(names.size());
                       const int32_t speaker = CurrentGeneralRandom().Range(0, static_cast<int32_t>(names.size()));
                       ZevMainDialogManager* dialogs = ZevMainDialogManager::instance();
                       // Whether to greet is read once before the loop and recorded after it, so
                       // the whole group greets in the same round. With three generals and speaker
                       // 1, all three are asked to play the visit clip, but only slot 1 shows the
                       // greeting text.
                       const bool greet = dialogs && !dialogs->HasSayHello();
                       for (std::size_t slot = 0; slot < places.size(); ++slot)
                       {
                           const Placement& at = places[slot];
                           ZevLoadWuJiang(names[slot], at.pos, {0, at.rotateY, 0}, Vector3::one() * at.scale, at.isLeft,
                                          greet, static_cast<int32_t>(slot) == speaker);
                       }
                       if (greet)
                           dialogs->SayHello();
                       EndPlacement();
                   });
    ObjectCache* cache = ObjectCache::instance();
    // With no assets to fetch, for instance when every model was kept, placing happens at once
    // instead of in a later callback.
    if (!cache || assets.empty())
    {
        cached();
        return;
    }
    cache->CacheAssets(false, statics().WuJiangGroup, nullptr, cached, std::move(assets));
}

void mainZevUIManager::EndPlacement()
{
    if (zhangfeiBtn)
        zhangfeiBtn->SetActive(false);
    // When no cover is shown there is nothing to take away.
    if (!statics().showShadow)
        return;
    // The cover's tween calls ShowShadowFinished when it ends; without one the cover goes at once.
    if (auto* tween = dynamic_cast<Behaviour*>(shadow.Get()))
        tween->SetEnabled(true);
    else
        ShowShadowFinished();
}

// Stands one general: takes the kept model or builds and equips a new one, then places it, makes
// it tappable and gives it a name item. Weapons, clips and effects are added to new models only,
// since a kept one still has them.
void mainZevUIManager::ZevLoadWuJiang(const Text& wuj, Vector3 pos, Vector3 rotate, Vector3 scale, bool isLeft,
                                      bool sayHello, bool ShowHelloDialog)
{
    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<WuJiangBase> general = facade ? ZevGetWuJiang(*facade, wuj) : nullptr;
    if (!general)
    {
        LogWarning("mainZevUIManager: the formation names " + wuj.str() + ", whom the player does not hold");
        return;
    }
    CreatePicker();
    Statics& s = statics();
    GameObject* model = ZevFindWuJiangObjFromCache(wuj.view());
    const bool kept = model != nullptr;
    // A model taken back leaves the kept list, so that clearing or refreshing the list cannot
    // destroy it while it stands in the city.
    if (kept)
        std::erase(s.wuJiangObjs, Handle<GameObject>(*model));
    else
    {
        model = ModelWrapper::CreateModel3D(wuj, 0, true);
        if (!model)
        {
            LogWarning("mainZevUIManager: no model for " + wuj.str());
            return;
        }
        // The name is the key by which the kept list is searched, and it is also what a tap passes
        // to the detail window.
        model->name = wuj.str();
        // Weapon effects are loaded only if equipping gave a component to attach them to. The last
        // argument of EquipWeapon is false for hand type 1 and true for the other types.
        if (!general->weapon.IsNullOrEmpty())
            if (Component* weapon = ModelWrapper::EquipWeapon(*model, general->weapon, general->weaponHandType != 1))
                if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
                    helper->LoadWeaponFx(&weapon->gameObject(), general->weapon, Text(s.WuJiangGroup), true);
        if (general->weaponHandType == 2 && !general->assistWeapon.IsNullOrEmpty())
            if (Component* assist = ModelWrapper::EquipWeapon(*model, general->assistWeapon, false))
                if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
                    helper->LoadWeaponFx(&assist->gameObject(), general->assistWeapon, Text(s.WuJiangGroup), true);
        PlaneShadow::Decorate(*model, PlaneShadow::DEF_HEIGHT);
    }
    // The model is activated here out of view, so it is not seen before its stand clip is bound
    // and the final position is set below.
    ZevInitObj(*model, {OffView, pos.y, pos.z}, rotate, scale);
    AnimationBehaviour& animation = AnimationBehaviour::Decorate(*model);
    if (!kept)
    {
        // Entries 0 and 2 are the stand and visit actions, 1 and 3 their sounds. Only the actions
        // are bound, and a missing one leaves its index unbound, which is why playing asks Has or
        // HasAni first.
        const std::array<Text, 4> clips = ZevLoadAni(wuj);
        if (clips[0].IsNullOrEmpty() && clips[2].IsNullOrEmpty())
            LogWarning("mainZevUIManager: " + wuj.str() + " has no \"mainAni\" clips and stands still");
        if (!clips[0].IsNullOrEmpty())
            animation.BindAni(Stand, clips[0].view(), 0.1f);
        if (!clips[2].IsNullOrEmpty())
            animation.BindAni(Visit, clips[2].view(), 0.1f);
    }
    model->transform().SetLocalPosition(pos);
    if (animation.Has(Stand))
        animation.PlayWithFx(Stand, true, false, 1.0f);
    ZevAddCollider(*model);
    if (objPicker)
    {
        // The listener is bound weakly, because the model can outlive this window in the kept
        // list.
        objPicker->ZevListen(*model, Weak(*this, &mainZevUIManager::ZevListen));
    }
    showWuJiangs[wuj.str()] = Handle<GameObject>(*model);
    ZevShowWuJiangName(*model, wuj, isLeft, sayHello, general->height, ShowHelloDialog);
    if (!kept)
        if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
            helper->LoadWuJiangFx(model, wuj, general->star, Text(s.WuJiangGroup), {});
}

void mainZevUIManager::ZevInitObj(GameObject& obj, Vector3 pos, Vector3 rotate, Vector3 scale)
{
    Transform& t = obj.transform();
    // Hanging the model under the UI root is also what lets ZevRecycle find it later. The parent
    // is set before position, rotation and scale, which then apply under that parent.
    if (Transform* root = UI3DRoot())
        t.SetParent(root, true);
    t.SetPosition(pos);
    t.SetLocalRotation(Quaternion::Euler(rotate));
    t.SetLocalScale(scale);
    obj.SetActive(true);
}

void mainZevUIManager::ZevAddCollider(GameObject& obj)
{
    // Boxes on equipment are switched off so that a weapon does not catch the tap meant for its
    // bearer.
    for (BoxCollider* box : obj.GetComponentsInChildren<BoxCollider>(false))
        if (box->gameObject().name.find("equip") != std::string::npos)
            box->SetEnabled(false);
    SkinnedMeshRenderer* mesh = nullptr;
    // The first mesh whose object name ends in "_body" or "_all" gives the size of the tap area. A
    // model without one gets no box from this method.
    for (SkinnedMeshRenderer* each : obj.GetComponentsInChildren<SkinnedMeshRenderer>(true))
        if (EndsWith(each->gameObject().name, "_body") || EndsWith(each->gameObject().name, "_all"))
        {
            mesh = each;
            break;
        }
    if (!mesh)
        return;
    // The box sits on the mesh's root bone, so it moves with the animation; a mesh without a root
    // bone carries it itself.
    Transform* bone = mesh->rootBone ? mesh->rootBone.Get() : &mesh->transform();
    BoxCollider* box = bone->gameObject().GetComponent<BoxCollider>();
    // An existing box is reused, so calling this again for a kept model does not pile up
    // colliders.
    if (!box)
        box = &bone->gameObject().AddComponent<BoxCollider>();
    // As a trigger the box can be hit by the picker's ray but does not push other bodies.
    box->isTrigger = true;
    box->center = mesh->localBounds.center;
    box->size = mesh->localBounds.size();
}

GameObject* mainZevUIManager::ZevFindWuJiangObjFromCache(std::string_view name)
{
    const std::vector<Handle<GameObject>>& kept = statics().wuJiangObjs;
    // The search runs from the back, so of two models with the same name the one added last is
    // found. Handles whose object is gone are passed over.
    for (auto it = kept.rbegin(); it != kept.rend(); ++it)
        if (GameObject* model = it->Get(); model && model->name == name)
            return model;
    return nullptr;
}

// Keeping models.

void mainZevUIManager::ZevRecycle()
{
    Statics& s = statics();
    // This drops the handles only; the objects themselves are not destroyed here.
    s.wuJiangObjs.clear();
    Transform* root = UI3DRoot();
    if (!root)
        return;
    const bool saveMem = MemoryHooks::NeedSaveMem();
    // Detaching a child changes the root's own list, so the loop walks a copy.
    const std::vector<Transform*> children = root->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
    {
        GameObject& child = (*it)->gameObject();
        child.transform().SetParent(nullptr);
        child.SetActive(false);
        // When memory is short the models are destroyed instead of kept, and the next load builds
        // them again.
        if (saveMem)
            Destroy(child);
        else
            s.wuJiangObjs.emplace_back(child);
    }
}

void mainZevUIManager::ZevClearUnbattledWuJiang()
{
    // Without main data the formation is unknown, and clearing would destroy every kept model.
    if (!resp)
        return;
    std::vector<Handle<GameObject>>& kept = statics().wuJiangObjs;
    std::vector<Handle<GameObject>> still;
    for (auto it = kept.rbegin(); it != kept.rend(); ++it)
    {
        GameObject* model = it->Get();
        if (!model)
            continue;
        if (resp->formation && resp->formation->IsBattled(model->name))
        {
            still.push_back(*it);
            continue;
        }
        // The picker must let go of the model before it is destroyed.
        if (objPicker)
            objPicker->ZevRemove(*model);
        Destroy(*model);
    }
    // The walk ran backwards, so the survivors are turned round to keep their order. From A, B, C
    // with B out of the formation, it collects C, A and stores A, C.
    std::reverse(still.begin(), still.end());
    kept = std::move(still);
}

void mainZevUIManager::refreshWuJiang(std::string_view name)
{
    std::vector<Handle<GameObject>>& kept = statics().wuJiangObjs;
    // Destroying the kept model makes the next load build the general anew, with its present
    // weapons and star. A model now standing is not touched, because it left this list when it was
    // placed.
    std::erase_if(kept,
                  [name](const Handle<GameObject>& model)
                  {
                      if (!model || model->name != name)
                          return false;
                      Destroy(*model.Get());
                      return true;
                  });
}

// Taps.

bool mainZevUIManager::CanSelect(const GameObject& obj) const
{
    // The lookup uses find, so asking about a model adds no entry to the map.
    const auto playing = aniMap.find(obj.InstanceId());
    const UIController* controller = UIController::instance();
    const ZevUIDialog* dialog = ZevUIDialog::instance();
    const ZevLoading* loading = ZevLoading::instance();
    const ZevAlertView* alert = ZevAlertView::instance();
    // All conditions are evaluated before any is tested, so each one has to guard its own pointer.
    // A missing controller refuses the tap, while a missing dialogue, loading screen or alert does
    // not.
    const bool refused[] = {
        playing != aniMap.end() && playing->second,
        !controller || controller->uiManager.Get() != this,
        !canSelectWuJiang,
        CityHooks::guideIsHinting(),
        dialog && dialog->isDialoging(),
        loading && loading->isLoading(),
        !enableListen,
        !enabled(),
        ZevinShowWindow(),
        CityHooks::chatWindowOverCity(),
        alert && alert->ZevOpened(),
    };
    return std::none_of(std::begin(refused), std::end(refused), [](bool r) { return r; });
}

void mainZevUIManager::ZevListen(GameObject* obj)
{
    // The null test must come first, as CanSelect reads the object's id.
    if (!obj || !CanSelect(*obj))
        return;
    // The object's name is the general's name, set when the model was built, and tells the detail
    // window whom to show.
    ZevChangeWindow(Handle<GameObject>(gameObject()), Text("ui_win_wujiangdetail"), Pars{Variant(obj->name)}, true,
                    nullptr);
}

// Greeting and talking.

std::array<Text, 4> mainZevUIManager::ZevLoadAni(const Text& characterName)
{
    // The order of the result is fixed: stand action, stand sound, visit action, visit sound.
    // Callers pick by index.
    const Text table("mainAni");
    return {ResTableFullNameWrapper::AjustActionFullName(
                ResTableFullNameWrapper::GetItem(table, characterName, Text("mainuiStand"))),
            ResTableFullNameWrapper::GetItem(table, characterName, Text("standsound")),
            ResTableFullNameWrapper::AjustActionFullName(
                ResTableFullNameWrapper::GetItem(table, characterName, Text("mainuiVisit"))),
            ResTableFullNameWrapper::GetItem(table, characterName, Text("visitsound"))};
}

void mainZevUIManager::ZevAniAsset(const Text& characterName, std::vector<std::string>& assets)
{
    const std::array<Text, 4> row = ZevLoadAni(characterName);
    ZevUI3DHelper::AddAsset(row[0], Text(), row[1], assets);
    ZevUI3DHelper::AddAsset(row[2], Text(), row[3], assets);
}

void mainZevUIManager::ZevShowWuJiangName(GameObject& wuJiang, const Text& name, bool isLeft, bool sayHello,
                                          float height, bool ShowHelloDialog)
{
    // The item is created whether or not there is a greeting, since later talk is shown at the
    // same model.
    if (HUDTextManager* hud = HUDTextManager::instance())
        hud->ZevCreateHudText(main3DCamera.Get(), &wuJiang,
                              isLeft ? "ui_item_maindialogleft" : "ui_item_maindialogright", height, 0);
    if (sayHello && ShowHelloDialog)
        ZevSayHello(name);
    if (sayHello)
        ZevPlayAni(wuJiang, Visit);
}

void mainZevUIManager::ZevPlayAni(GameObject& obj, int32_t aniIndex)
{
    const int32_t id = obj.InstanceId();
    // The stand clip is the resting state and is not played through here. A second request while a
    // clip runs is dropped; for a model not seen before, the lookup adds an entry with false.
    if (aniIndex == Stand || aniMap[id])
        return;
    AnimationBehaviour* animation = obj.GetComponent<AnimationBehaviour>();
    if (!animation || !animation->HasAni(aniIndex))
        return; // nothing to play: the greeting never blocks a tap
    // From here until the clip ends, CanSelect refuses taps on this model.
    aniMap[id] = true;
    Handle<AnimationBehaviour> player(*animation);
    // Both callbacks return the model to its stand clip. The second is for a window that is gone
    // by then: the model may live on, but the map belonged to the window and must not be touched.
    animation->PlayAnimationOnce(aniIndex, nullptr, nullptr,
                                 WhileAliveOr(
                                     *this,
                                     [this, player, id]
                                     {
                                         aniMap[id] = false;
                                         if (AnimationBehaviour* a = player.Get(); a && a->Has(Stand))
                                             a->Play(Stand, false, true);
                                     },
                                     [player]
                                     {
                                         if (AnimationBehaviour* a = player.Get(); a && a->Has(Stand))
                                             a->Play(Stand, false, true);
                                     }),
                                 false, 1.0f);
}

void mainZevUIManager::ZevSayHello(const Text& wuJiangName)
{
    const Text title = Title(wuJiangName);
    // The text appears at once; the voice follows only if there is one for this title, and
    // possibly later, after its sound has been cached.
    ZevSay(wuJiangName, title, kit::Loc("SayHello"));
    ZevMainDialogManager* dialogs = ZevMainDialogManager::instance();
    const Text voice = dialogs ? dialogs->CheckDubbing(title) : Text("");
    if (voice.IsNullOrEmpty())
        return;
    // The callback may run after this method has returned, so it holds its own copy of the name.
    const std::string sound = voice.str();
    const auto play = [sound]
    {
        if (AudioManager* audio = AudioManager::instance())
            audio->PlayUI(sound);
    };
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, "Main", nullptr, play, {sound});
    else
        play();
}

void mainZevUIManager::ZevSay(const Text& wuJiangName)
{
    const Text title = Title(wuJiangName);
    ZevMainDialogManager* dialogs = ZevMainDialogManager::instance();
    // Differs from the greeting in that the dialogue manager chooses the content; without a
    // manager the line is empty.
    ZevSay(wuJiangName, title, dialogs ? dialogs->CheckSayContent(title) : Text(""));
}

void mainZevUIManager::ZevSay(const Text& wuJiangName, const Text& showName, const Text& content)
{
    const auto shown = showWuJiangs.find(wuJiangName.str());
    HUDTextManager* hud = HUDTextManager::instance();
    // Speech needs a model that is placed and still alive. A name not in the map, or one whose
    // model was destroyed, is ignored.
    if (shown == showWuJiangs.end() || !shown->second || !hud)
        return;
    // The old line is removed first, so that lines do not stack up over one general.
    hud->ZevClearText(shown->second.Get());
    hud->ZevAddText(shown->second.Get(), HUDTextManager::Pars{Variant(showName.str()), Variant(content.str())},
                    SayItemKind);
}

void mainZevUIManager::StartRandomSay()
{
    // Stopping the running loop first keeps it to one loop, however often the dialogue box is
    // closed.
    StopRoutine("RandomSay");
    StartRoutine("RandomSay", RandomSay(Handle<mainZevUIManager>(*this)));
}

Routine mainZevUIManager::RandomSay(Handle<mainZevUIManager> self)
{
    // Starting the clock now makes the first line wait the full SayDeltaTime as well.
    if (mainZevUIManager* window = self.Get())
        window->lastSayTime = CurrentTimeSource().realtimeSinceStartup();
    std::vector<Text> names;
    co_await WaitSeconds(1);
    for (;;)
    {
        // The window can be destroyed during any wait, so the pointer is fetched again after each
        // one and not carried across it.
        mainZevUIManager* window = self.Get();
        if (!window)
            co_return;
        // While the chat window lies over the city nobody speaks, but the clock is not reset. If
        // the pause lasted longer than SayDeltaTime, a line may follow soon after the chat closes.
        if (CityHooks::chatWindowOverCity())
        {
            co_await NextFrame();
            co_await WaitSeconds(1);
            continue;
        }
        // Names are collected only while the list is empty. If no model has been placed yet, the
        // next round tries again.
        if (names.empty())
            for (const auto& [name, model] : window->showWuJiangs)
                names.emplace_back(name);
        const float now = CurrentTimeSource().realtimeSinceStartup();
        if (now - window->lastSayTime > SayDeltaTime)
        {
            // The time is noted before a speaker is chosen, so a round in which nobody is chosen
            // also starts the wait again.
            window->lastSayTime = now;
            ZevMainDialogManager* dialogs = ZevMainDialogManager::instance();
            const Text speaker = dialogs ? dialogs->CheckSayWuJiang(names) : Text("");
            if (!speaker.IsNullOrEmpty())
                window->ZevSay(speaker);
        }
        co_await WaitSeconds(1);
    }
}

// The dialogue box.

void mainZevUIManager::OndialogsureZevClick(const Variant&)
{
    StartRoutine(AfterDialogBox(Handle<mainZevUIManager>(*this)));
}

void mainZevUIManager::OndialogstretchZevClick(const Variant&)
{
    StartRoutine(AfterDialogBox(Handle<mainZevUIManager>(*this)));
}

Routine mainZevUIManager::AfterDialogBox(Handle<mainZevUIManager> self)
{
    // Talking resumes at once, but generals can be tapped only after the 0.2 seconds below; until
    // then CanSelect still refuses. The handle is checked again after that wait.
    if (mainZevUIManager* window = self.Get())
        window->StartRandomSay();
    co_await WaitSeconds(0.2f);
    if (mainZevUIManager* window = self.Get())
        window->canSelectWuJiang = true;
}

// Zhang Fei.

void mainZevUIManager::ZevLoadZhangfei()
{
    const Text name("wujiang_zhangfei");
    std::vector<std::string> assets{"job17_kneel2", "job17_kneel2_1", "fx_person_job17_liuxue", "fx_person_buff_cxhx2"};
    ModelWrapper::PrepareResOfModel(name, assets, false, true);
    const auto cached = WhileAlive(
        *this,
        [this, name]
        {
            GameObject* model = ModelWrapper::CreateModel3D(name, 0, false);
            if (!model)
                return;
            zhangfeiObj = Handle<GameObject>(*model);
            PlaneShadow::Decorate(*model, PlaneShadow::DEF_HEIGHT);
            // As with the generals, he is set up at x = -100 and moved into view at the end, once
            // clips, collider and effect are in place.
            ZevInitObj(*model, {OffView, 0, 0.8f}, {}, Vector3::one());
            AnimationBehaviour& animation = AnimationBehaviour::Decorate(*model);
            animation.BindAni(Stand, "job17_kneel2", 0.1f);
            animation.BindAni(Visit, "job17_kneel2_1", 0.1f);
            ZevAddCollider(*model);
            CreatePicker();
            // A tap on him runs his own click handler instead of opening the detail window as
            // ZevListen does.
            if (objPicker)
                objPicker->ZevListen(*model, WhileAlive(*this, [this](GameObject*) { OnZhangfeiZevClick(Variant()); }));
            if (ObjectCache* cache = ObjectCache::instance())
                if (GameObject* fx = cache->CreateObject("fx_person_job17_liuxue", true, &model->transform()))
                {
                    fx->transform().SetParent(&model->transform(), false);
                    fx->SetActive(true);
                }
            model->transform().SetLocalPosition({0, 0, 0.8f});
            animation.Play(Stand, false, false);
        });
    // Placing him happens only in the cache's callback, so without an object cache he does not
    // appear.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, "Main", nullptr, cached, std::move(assets));
}

void mainZevUIManager::ZevDoZhangFei(const Variant&)
{
    ZevBattleLoading* loading = ZevBattleLoading::instance();
    if (!loading)
        return;
    // The loading screen comes up first, and the window change runs from its callback behind it.
    loading->ZevResetShow(WhileAliveOr(
        *this,
        [this]
        {
            ZevChangeWindow(
                Handle<GameObject>(gameObject()), Text("ui_win_pve"), UIManager::Pars(), false,
                []
                {
                    // By now the stage window has replaced the city, so this callback captures
                    // nothing and looks up the current manager before moving on to the battle.
                    UIController* controller = UIController::instance();
                    UIManager* current = controller ? controller->uiManager.Get() : nullptr;
                    if (!current)
                        return;
                    current->ZevTransTo(Handle<GameObject>(current->gameObject()), Text("ui_win_BattleTemp"),
                                        UIManager::Pars{Variant(3), Variant(false)}, true, nullptr);
                });
        },
        []
        {
            // If the city is gone when the loading screen is ready, no window change will follow,
            // so the screen is hidden here instead of staying up.
            if (ZevBattleLoading* shown = ZevBattleLoading::instance())
                shown->ZevHide();
        }));
}
} // namespace zev
