/*
 * Lets a new player choose one of the offered generals and shows them as 3D models. Control runs
 * through a chain of callbacks: ZevDoInitShow asks the server for the list, ZevAfterList gathers
 * and caches the assets, and ZevAfterCached loads the models, fills the slots and reports the show
 * as finished. A slot's position links three things: the general at that index, the click handler
 * and the marker. Confirming sends the id held by the chosen slot, and an accepted answer leads to
 * the prologue window. The camera made on enabling is removed on disabling.
 */
#include "boot/start/choose_first_wujiang.h"

#include "api/facade.h"
#include "api/login_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "boot/main_scene_hooks.h"
#include "boot/start/prologue_hooks.h"
#include "boot/start/zone_hooks.h"
#include "core/layer_manager.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/layer_mask.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/zone.h"
#include "resources/lightmap_wrapper.h"
#include "resources/object_cache.h"
#include "resources/zev_asset_helper.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"

namespace zev
{
namespace
{
// Without the actor table the result is empty text, so callers need no check of their own.
Text ActorColumn(const Text& general, const char* column)
{
    const Ref<IResTable> actor = ResTableContainer::GetTable(Text("actor"));
    return actor ? actor->Get(general, Text(column)) : Text("");
}
} // namespace

void ChooseFirstWujiang::ZevInitOther()
{
    // Emptied first, so that a repeated initialisation does not list the slots twice. The order
    // found here decides which general each slot shows.
    chooseWuJiangs.clear();
    for (ZevChooseFirstWujiangContent* slot : gameObject().GetComponentsInChildren<ZevChooseFirstWujiangContent>(true))
        chooseWuJiangs.emplace_back(*slot);
}

void ChooseFirstWujiang::ZevDoInitShow(const Pars&, Action onFinished)
{
    ZevHttpWrapper* facade = kit::Facade();
    if (!facade)
    {
        LogError("ChooseFirstWujiang: no facade; the offered generals cannot be asked for");
        return;
    }
    // The window may be gone when the answer arrives, so the step that touches its members is
    // wrapped in WhileAlive. The outer lambda holds no reference to the window and can still log
    // an error.
    auto show =
        WhileAlive(*this, [this, onFinished](const Ref<FirstWuJiangList>& reply) { ZevAfterList(reply, onFinished); });
    ZevGetPlayerFirstWujiangList(*facade,
                                 [show](const Text& error, const Ref<FirstWuJiangList>& reply)
                                 {
                                     if (!error.IsNullOrEmpty() || !reply)
                                     {
                                         LogError("ChooseFirstWujiang: getPlayerFirstWujiangList failed: " +
                                                  error.str());
                                         return;
                                     }
                                     show(reply);
                                 });
}

void ChooseFirstWujiang::ZevAfterList(const Ref<FirstWuJiangList>& list, Action onFinished)
{
    // Kept as members because ZevAfterCached needs the same list after the caching has ended.
    wujiangs = list->wujiangs;
    nickName = list->nickName;
    std::vector<std::string> assets;
    for (const Ref<WujiangInfo>& general : wujiangs)
    {
        if (!general)
            continue;
        ZevUI3DHelper::AddAsset(assets, general->name);
        ZevUI3DHelper::AddAsset(assets, general->weaponName);
        // The second weapon is gathered only for hand type 2; for other types its name is not
        // added to the list.
        if (general->weaponHandType == 2)
            ZevUI3DHelper::AddAsset(assets, general->assistWeaponName);
        // The animation named here must match the one ZevAfterCached passes to Load3DAniModel, or
        // the cached clip would not be the one played.
        ZevUI3DHelper::AniAsset(general->name, List<Text>{Text("stand")}, assets);
    }
    ZevAssetHelper::ZevAddScene(assets, Text(Scene), LightmapTime::Day);
    // Without a cache the window still opens: the next step runs at once and the models load
    // without preparation.
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
    {
        ZevAfterCached(onFinished);
        return;
    }
    cache->CacheAssets(false, ZevgroupName().str(), nullptr,
                       WhileAlive(*this, [this, onFinished]() { ZevAfterCached(onFinished); }), std::move(assets));
}

void ChooseFirstWujiang::ZevAfterCached(const Action& onFinished)
{
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    // The shorter of the two lists sets the limit, so surplus slots stay unfilled and surplus
    // generals are not shown. A null entry is skipped but keeps its index, so later generals do
    // not move up.
    for (std::size_t i = 0; i < chooseWuJiangs.size() && i < wujiangs.Count(); ++i)
    {
        const Ref<WujiangInfo>& general = wujiangs[i];
        if (!general)
            continue;
        // The index spreads the models out: 0 stands at x 1.8 turned by -24 degrees, 1 at x 0
        // turned by -12, and 2 at x -1.8 with no turn.
        const auto k = static_cast<float>(i);
        if (helper)
            helper->Load3DAniModel(general->name, general->weaponHandType, general->weaponName,
                                   general->assistWeaponName, Text("stand"), Vector3{1.8f - 1.8f * k, 0, 0},
                                   Vector3{0, -24 + 12 * k, 0}, Vector3{1, 1, 1});
        if (ZevChooseFirstWujiangContent* slot = chooseWuJiangs[i].Get())
        {
            // The id is what the confirmation sends later; a slot that never gets one is refused
            // there.
            slot->id = general->name.str();
            if (ui::Label* title = slot->name.Get())
                title->SetText(ActorColumn(general->name, "title").str());
        }
    }
    if (helper)
        helper->Load3DSence(Text(Scene));
    // Called last, once the models and the scene have been requested and the slots carry their
    // titles.
    if (onFinished)
        onFinished();
}

void ChooseFirstWujiang::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    // The middle slot, index 1, is preselected each time the interface is shown.
    Choose(1);
}

void ChooseFirstWujiang::ZevDoEnable()
{
    PrologueHooks::closeBattleCamera();
    // A camera that still exists is reused, so enabling twice does not create a second one.
    if (cfwCam)
        return;
    GameObject& object = gameObject().world().CreateObject(CameraName);
    auto& camera = object.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::Depth;
    camera.depth = 2;
    // Builds one bit per visible layer: layer 8, for instance, adds 1 << 8 = 256. The default
    // layer and the body and weapon layers of camps 0 and 1 are drawn, and other layers stay
    // invisible to this camera.
    int32_t mask = 1 << LayerMask::NameToLayer("Default");
    for (const int32_t camp : {0, 1})
        mask |= (1 << LayerManager::GetBodyLayer(camp)) | (1 << LayerManager::GetWeaponLayer(camp));
    camera.cullingMask = mask;
    camera.fieldOfView = 30;
    camera.nearClipPlane = 0.01f;
    camera.farClipPlane = 300;
    camera.orthographic = false;
    // Position, angles and field of view belong together with the model positions in
    // ZevAfterCached; changing one side shifts the generals in the picture.
    object.transform().SetPosition(Vector3{-1, 1.1f, 6.68f});
    object.transform().SetEulerAngles(Vector3{2.5f, 171.2f, 0});
    cfwCam = Handle<GameObject>(object);
}

void ChooseFirstWujiang::ZevDoShow3D()
{
    MainSceneHooks::showMainScene(false);
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->ShowScene(Text(Scene), Vector3{0, 0, 0}, Vector3{0, 0, 0}, LightmapTime::Day);
}

void ChooseFirstWujiang::OnDisable()
{
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
    // Emptied at once, so that the next ZevDoEnable builds a new camera instead of finding the old
    // handle.
    cfwCam = {};
    ZoneHooks::haltAllEffects();
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
    LightmapWrapper::Clear();
    UIManager::OnDisable();
}

// Exactly the slot at the index shows its marker. An index without a slot hides them all, and the
// confirmation then asks the player to choose.
void ChooseFirstWujiang::Choose(int32_t index)
{
    chooseIndex = index;
    for (std::size_t i = 0; i < chooseWuJiangs.size(); ++i)
        if (ZevChooseFirstWujiangContent* slot = chooseWuJiangs[i].Get())
            if (GameObject* marker = slot->choose.Get())
                marker->SetActive(static_cast<int32_t>(i) == index);
}

void ChooseFirstWujiang::Onwujiang1ZevClick(const Variant&)
{
    Choose(0);
}
void ChooseFirstWujiang::Onwujiang2ZevClick(const Variant&)
{
    Choose(1);
}
void ChooseFirstWujiang::Onwujiang3ZevClick(const Variant&)
{
    Choose(2);
}

void ChooseFirstWujiang::OnConfirmNickNameZevClick(const Variant&)
{
    // The index is checked against 0 to 2 and the actual number of slots before it is used. A
    // missing slot and one without a general end in the same warning.
    const ZevChooseFirstWujiangContent* slot =
        chooseIndex >= 0 && chooseIndex <= 2 && static_cast<std::size_t>(chooseIndex) < chooseWuJiangs.size()
            ? chooseWuJiangs[static_cast<std::size_t>(chooseIndex)].Get()
            : nullptr;
    if (!slot || slot->id.empty())
    {
        ZevShowWarning(Text(""), Localization::Localize(Text("warning_choose_first_wujiang")),
                       Localization::Localize(Text("sure")), nullptr, false);
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    if (!facade)
        return;
    const Text chosen(slot->id);
    // The general's head picture name goes along with the id, read from the same table as the
    // title. A missing reply is passed on as an empty Text, so ZevAfterConfirm handles it with its
    // ordinary checks.
    ZevConfirmFirstWujiang(*facade, chosen, ActorColumn(chosen, "headFullName"),
                           WhileAlive(*this, [this](const Text& error, const Ref<ServerAccept>& reply)
                                      { ZevAfterConfirm(error, reply ? reply->accStr : Text()); }));
}

void ChooseFirstWujiang::ZevAfterConfirm(const Text& error, const Text& accStr)
{
    if (!error.IsNullOrEmpty())
    {
        LogError("ChooseFirstWujiang: confirmFirstWujiang failed: " + error.str());
        return;
    }
    // A call without an error is not yet an acceptance: only the answer "1" moves on. In other
    // cases the window stays open and the player can confirm again.
    if (accStr.view() != "1")
    {
        LogError("ChooseFirstWujiang: wrong response code");
        return;
    }
    // The prologue hands its parameters to the naming window as zone and channel: those go, not the nickname
    // and the general (the server keeps the choice).
    const ZevHttpWrapper* facade = kit::Facade();
    const GenSDKHelper* bridge = GenSDKHelper::instance();
    // The order matters, zone first and channel second. Without a facade the zone is empty text,
    // and without a bridge the channel is "os".
    Pars pars = Pars::New();
    pars.Add(Variant(facade ? facade->ZevServerDbName().str() : std::string()));
    pars.Add(Variant(bridge ? bridge->Channel().str() : std::string("os")));
    ZevTransTo(Handle<GameObject>(gameObject()), Text("ui_win_prologue"), pars, true, nullptr);
}

ZEV_REGISTER_TYPE(ChooseFirstWujiang)
    .Base<UIManager>()
    .Handler("Onwujiang1ZevClick", &ChooseFirstWujiang::Onwujiang1ZevClick)
    .Handler("Onwujiang2ZevClick", &ChooseFirstWujiang::Onwujiang2ZevClick)
    .Handler("Onwujiang3ZevClick", &ChooseFirstWujiang::Onwujiang3ZevClick)
    .Handler("OnConfirmNickNameZevClick", &ChooseFirstWujiang::OnConfirmNickNameZevClick);
} // namespace zev
