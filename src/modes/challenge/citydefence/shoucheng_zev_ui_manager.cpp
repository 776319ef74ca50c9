/*
 * Opens, fills and refreshes the city defence window and stages its background. Opening, level-up
 * and silver replies share one path: the server answers, the object cache loads what the window
 * needs, and a callback guarded by WhileAlive writes the labels and lists. The silver label
 * doubles as the stored balance, written by those replies and read back when a level-up is asked
 * for. The background follows sceneType, made in ZevInitOther, which decides whether a camera, a
 * scene, a general or an effect appears. Hiding gives back models and cached assets, so unhiding
 * has to load them again.
 */
#include "modes/challenge/citydefence/shoucheng_zev_ui_manager.h"

#include "api/modes/city_defence_api.h"
#include "boot/main_scene_hooks.h"
#include "boot/zev_scene_type.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/anim/time_source.h"
#include "core/fail.h"
#include "core/layer_manager.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/wujiang_detail_ani.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/citydefence/shoucheng_add_wujiang_list.h"
#include "modes/challenge/citydefence/shoucheng_rank_item_scroll_list.h"
#include "modes/mode_kit.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/sys_info.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "ui/items/texture_loader.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"

#include <charconv>
#include <string>
#include <vector>

namespace zev
{
using namespace challenge;

namespace
{
constexpr const char* ConfiguredGenerals[] = {"guajiwujiang1", "guajiwujiang2", "guajiwujiang3"};

/// The silver label's number; 0 when it holds none.
int32_t SilverOf(const Handle<ui::Label>& label)
{
    // The whole text has to be a number that fits 32 bits: "120" gives 120, while "120a", an empty
    // label, an overflowing number or a dead handle gives 0. A price above 0 is then refused in
    // onIconEvent. Text put around the figure in this label would therefore block level-ups.
    const ui::Label* l = label.Get();
    const std::string text = l ? l->text() : std::string();
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

Text StageText(int32_t stage)
{
    return Text("第" + std::to_string(stage) + "关");
}

/// A "startAni" row, counted from 0 after its key: 1 the hand type, 2 the weapon, 3 the assist weapon, 4 the idle
/// and 5, 6 two more actions.
// A standing general plays the first show action only.
List<Text> ShowActions(const StartAniRow& row, bool stand)
{
    if (!stand)
        return row.Actions();
    auto actions = List<Text>::New();
    // An empty cell gives an empty list, not a list holding a blank action name.
    if (!row.Cell(4).IsNullOrEmpty())
        actions.Add(row.Cell(4));
    return actions;
}

// Searches direct children, not deeper ones, and returns the first match. A dead parent handle or
// an unknown name gives null, so callers test the result.
GameObject* ChildNamed(const Handle<GameObject>& parent, std::string_view name)
{
    if (GameObject* p = parent.Get())
        for (Transform* child : p->transform().children())
            if (child->gameObject().name == name)
                return &child->gameObject();
    return nullptr;
}
} // namespace

void shouchengZevUIManager::ZevInitOther()
{
    hideTopWindow = true;
    const GameObject& root = gameObject();
    // The indexes below are positions in the containers on the root object. Reordering the labels
    // or objects there without changing these numbers would put figures under the wrong captions.
    Yinbishu = At(root, &UILabelContainer::labels, 0);
    Number = At(root, &UILabelContainer::labels, 1);
    Guanqiashu = At(root, &UILabelContainer::labels, 2);
    Jiangli = At(root, &UILabelContainer::labels, 3);
    RankList = Ensure<ShouchengRankItemScrollList>(At(root, &ObjectListContainer::pars, 0));
    AddwujiangList = Ensure<ShouchengAddWujiangList>(At(root, &ObjectListContainer::pars, 1));
    obj3d = At(root, &ObjectListContainer::pars, 2);
    objFx = At(root, &ObjectListContainer::pars, 3);
    fx = At(root, &UI3DFxContainer::ui3dFx, 0);
    // The background methods read their settings from this object and do nothing with the scene
    // while it is null, so it is made here, ahead of the opening and enabling steps.
    sceneType = std::make_shared<ZevSceneType>();
    if (ShouchengAddWujiangList* list = AddwujiangList.Get())
    {
        // The list's level-up clicks reach this window through the callback, which is bound by
        // Weak because the list does not own the window.
        list->onIconEvent = Weak(*this, &shouchengZevUIManager::onIconEvent);
    }
}

void shouchengZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    auto req = MakeRef<ShouChengEnterSceneReq>();
    // A key missing from the local settings is sent as empty text, so the request has three
    // entries in the order of the array whatever is configured.
    for (const char* key : ConfiguredGenerals)
        req->wujiang.Add(loadValue<Text>(key, Text("")));
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // Two waits follow one another, for the server and then for the assets, and the window may be
    // closed during either. Both callbacks are therefore wrapped in WhileAlive. They are mutable
    // because onFinished is moved from one into the other.
    auto onReply = WhileAlive(
        *this,
        [this, onFinished = std::move(onFinished)](const Ref<ShouChengEnterSceneRes>& resp) mutable
        {
            // Without a reply nothing is filled, onFinished is not called and the silver timer
            // does not start.
            if (!resp)
                return;
            // Holding resp by its Ref keeps the reply's lists valid until the assets have arrived.
            auto filled = WhileAlive(*this,
                                     [this, resp, onFinished = std::move(onFinished)]() mutable
                                     {
                                         if (ShouchengRankItemScrollList* ranks = RankList.Get())
                                         {
                                             ranks->UpdateList(resp->playerRankInfo, 0, false);
                                             ranks->Reposition();
                                         }
                                         if (ShouchengAddWujiangList* generals = AddwujiangList.Get())
                                         {
                                             generals->UpdateList(resp->guanQiaWuJiangList, 0, false);
                                             generals->Reposition();
                                         }
                                         // Comes after UpdateList because it ends in the list's
                                         // CheckColor, which should run on the generals of this
                                         // reply and not on earlier rows.
                                         Fuzhi(*resp);
                                         if (onFinished)
                                             onFinished();
                                         texiaofuzhi();
                                         // Started last, so the first silver reply overwrites the
                                         // opening balance and not the other way round.
                                         SendSilver();
                                     });
            // The rows and the challenge's parts are requested before the lists are built. With no
            // cache the window is filled directly, so the opening still completes.
            if (ObjectCache* cache = ObjectCache::instance())
                cache->CacheAssets(false, Group, nullptr, std::move(filled),
                                   {"ui_win_rule", "ui_item_xianren", "ui_item_shoucheng", "ui_item_shouchengwujiang"});
            else
                filled();
        });
    ZevEnterDefenceCityUi(*facade, req, std::move(onReply), nullptr);
}

// Writes the four labels from the opening reply. A rank of 3 reads "3名" and stage 7 reads "第7关".
// The silver is written bare, since SilverOf has to parse it back.
void shouchengZevUIManager::Fuzhi(const ShouChengEnterSceneRes& resp)
{
    SetText(Yinbishu, std::to_string(resp.sliver));
    CheckColor(resp.sliver);
    SetText(Number, std::to_string(resp.playerCurrentRank) + "名");
    SetText(Guanqiashu, StageText(resp.currentGuanQia).str());
    SetText(Jiangli, std::to_string(resp.sliverReward));
}

// A level-up reply refreshes silver and stage; rank and reward keep what the opening reply gave.
void shouchengZevUIManager::Fuzhi2(const ShouchengPlayerData& resp)
{
    SetText(Yinbishu, std::to_string(resp.sliver));
    CheckColor(resp.sliver);
    SetText(Guanqiashu, StageText(resp.guaQia).str());
}

// Has to follow a change of the silver label, so that the list judges its prices by the balance on
// show.
void shouchengZevUIManager::CheckColor(int32_t silver)
{
    if (ShouchengAddWujiangList* list = AddwujiangList.Get())
        list->CheckColor(silver);
}

// Handles a level-up asked for by a row, with zhi as its price. The balance is not reduced here:
// the label changes when the reply brings the new figure through Fuzhi2.
void shouchengZevUIManager::onIconEvent(const Ref<ShouchengLevelData>& val, int32_t zhi)
{
    if (!val)
        return;
    // An exact balance is enough: with 100 silver a price of 100 goes on to the server, while 101
    // shows the toast and sends nothing.
    if (SilverOf(Yinbishu) < zhi)
    {
        kit::ToastText(Text("银币不足"));
        return;
    }
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // The row keeps reusing its request object: send what it says now.
    auto req = MakeRef<ShouchengLevelData>();
    req->LevelUp = val->LevelUp;
    req->wujiangming = val->wujiangming;
    auto onReply = WhileAlive(*this,
                              [this](const Ref<ShouchengPlayerData>& resp)
                              {
                                  if (!resp)
                                      return;
                                  auto filled =
                                      WhileAlive(*this,
                                                 [this, resp]
                                                 {
                                                     // The same order as in the opening: rows first, then
                                                     // Fuzhi2, whose CheckColor works on the updated
                                                     // list.
                                                     if (ShouchengAddWujiangList* generals = AddwujiangList.Get())
                                                     {
                                                         generals->UpdateList(resp->guanQiaWuJiangList, 0, false);
                                                         generals->Reposition();
                                                     }
                                                     Fuzhi2(*resp);
                                                 });
                                  // No asset is named here, yet the fill still goes through the
                                  // cache callback when a cache exists, so it may run later than
                                  // the reply. That is why it has its own WhileAlive.
                                  if (ObjectCache* cache = ObjectCache::instance())
                                      cache->CacheAssets(false, Group, nullptr, std::move(filled), {});
                                  else
                                      filled();
                              });
    ZevUpdateDefenceCityWuJiangLevel(*facade, req, std::move(onReply), nullptr);
}

// The repetition finds its method by the text in SilverMethod, which has to match the
// "fasongSilver" handler registered at the end. With a delay of 0 the first request goes out at
// once, and the next ones follow at 5 second steps.
void shouchengZevUIManager::SendSilver()
{
    // A named start replaces the running repetition, and the repetition ends with the window's object.
    InvokeRepeating(SilverMethod, 0, 5.0f);
}

// Splits the reply's work in two: the part that touches labels is tied to the window's life, the
// part that clears the shared flag is not.
void shouchengZevUIManager::fasongSilver()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    auto shown = WhileAlive(*this,
                            [this](const Ref<XiehcengResp>& resp)
                            {
                                if (!resp)
                                    return;
                                // The amount is copied out of the reply, so the callback needs
                                // nothing but the window itself.
                                auto filled = WhileAlive(*this,
                                                         [this, silver = resp->silver]
                                                         {
                                                             SetText(Yinbishu, std::to_string(silver));
                                                             CheckColor(silver);
                                                         });
                                if (ObjectCache* cache = ObjectCache::instance())
                                    cache->CacheAssets(false, Group, nullptr, std::move(filled), {});
                                else
                                    filled();
                            });
    // The first-send flag is the class's own: it clears whether or not the window is still there.
    auto onReply = [shown](const Ref<XiehcengResp>& resp)
    {
        // A null reply clears the flag too, since the null test sits inside shown.
        sendFirst = false;
        // Arms the reset that puts sendFirst back to true, needed from the moment the flag has
        // been changed.
        statics.Arm();
        shown(resp);
    };
    // The flag is read at sending time, so a second request sent before the first reply still goes
    // out as a first one.
    ZevGuajiSliverRewards(*facade, sendFirst, std::move(onReply), nullptr);
}

// The launch captures a bare this, so it is handed to CoverThenIfAlive and must not be called
// later without such a guard.
void shouchengZevUIManager::OnShouchengtiaozhanBtnClick(const Variant&)
{
    auto launch = [this]
    {
        auto start = MakeRef<TiaozhanShouchengData>();
        const ZevHttpWrapper* facade = Facade();
        // Falls back to empty text when the facade or the player's info is missing, so the battle
        // window still gets a start object.
        start->playerId = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->playerId : Text("");
        // The transition leaves from the window currently on top, or from this one when there is
        // none.
        UIManager* top = CurrentUIWindow();
        ZevTransTo(Handle<GameObject>(top ? top->gameObject() : gameObject()), Text("ui_win_BattleTemp"),
                   Pars{Variant::Shared(start), Variant(true)}, true, nullptr);
    };
    CoverThenIfAlive(*this, std::move(launch));
}

void shouchengZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// True for either 3D scene kind, for a general or for a bird, so a 2D background with a general
// still gets a camera. ZevDeActive asks the same question before it destroys the camera, so the
// settings must not change while one exists.
bool shouchengZevUIManager::NeedsCamera() const
{
    if (!sceneType)
        return false;
    const int32_t kind = sceneType->sceneType();
    return kind == ZevSceneType::SceneType_3D || kind == ZevSceneType::SceneType_3D2Lightmap ||
           sceneType->ZevwuJiangType() != ZevSceneType::WuJiang_None || sceneType->ZevhasBird();
}

void shouchengZevUIManager::initCamera()
{
    // Enabling and unhiding both call this. A camera that is already held is kept, which prevents
    // a second one from being stacked on it.
    if (cfwCam || !sceneType)
        return;
    GameObject& camObject = gameObject().world().CreateObject(CameraName);
    Camera& camera = camObject.AddComponent<Camera>();
    // Clearing depth alone leaves the picture of lower cameras in place, so this one draws over it
    // without erasing it.
    camera.clearFlags = CameraClearFlags::Depth;
    camera.depth = static_cast<float>(sceneType->Zevdepth());
    // Models or scene parts on any other layer stay invisible to this camera.
    const int32_t layers[] = {LayerManager::NameToLayer("Body"), LayerManager::NameToLayer("Weapon"),
                              LayerManager::NameToLayer("Default")};
    camera.cullingMask = LayerManager::GetAllLayerMask(layers);
    camera.orthographic = false;
    camera.fieldOfView = sceneType->ZevfieldOfView();
    camera.nearClipPlane = 0.01f;
    camera.farClipPlane = sceneType->ZevfarClipPlane();
    camObject.transform().SetLocalPosition(sceneType->Zevposition());
    camObject.transform().SetLocalRotation(sceneType->Zevrotation());
    cfwCam = Handle<GameObject>(camObject);
}

// Appends the scene and its lightmaps to the list of assets to cache. It reads sceneType without a
// test, so the caller must make sure it is set.
void shouchengZevUIManager::CheckAssets(std::vector<std::string>& assets) const
{
    const Text scene = ResTableFullNameWrapper::GetSceneFullName(sceneType->sceneName());
    ZevAddAsset(assets, scene);
    for (const char* column : {"lightmap1FullName", "lightmap2FullName"})
    {
        // The full scene name is the row key here, not the short one from the settings. Lightmaps
        // are optional: a blank column is skipped, so no empty asset name is requested.
        const Text lightmap = ResTableFullNameWrapper::GetItem(Text("scene"), scene, Text(column));
        if (!lightmap.IsNullOrEmpty())
            ZevAddAsset(assets, lightmap);
    }
}

// Switches the background objects on or off, starts caching the scene, then sets layers and the
// background picture. It runs once the opening reply is filled in, after onFinished.
void shouchengZevUIManager::texiaofuzhi()
{
    if (!sceneType)
        return;
    const ZevSceneType& st = *sceneType;
    const int32_t kind = st.sceneType();
    const bool general = st.ZevwuJiangType() != ZevSceneType::WuJiang_None;
    SetActive(obj3d, general && !st.ZevisStand());
    SetActive(objFx, st.ZevhasFx() || kind == ZevSceneType::SceneType_2D);
    // Outside 2D, a named effect takes the place of the picture, so the picture is hidden. An
    // effect without a name, or a 2D scene, leaves it as it was.
    GameObject* background = ChildNamed(objFx, "background");
    if (background && st.ZevhasFx() && !st.ZevfxName().IsNullOrEmpty() && kind != ZevSceneType::SceneType_2D)
        background->SetActive(false);
    const Text sceneName = st.sceneName();
    if (kind == ZevSceneType::SceneType_3D)
    {
        // Captures the name and not the window, so it needs no WhileAlive. Showing is left to the
        // callback because the scene has to be cached first.
        auto show = [sceneName]
        {
            if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
                helper->ShowScene(sceneName, Vector3{}, Vector3{}, LightmapTime::Day);
        };
        std::vector<std::string> assets;
        ZevAddAsset(assets, ResTableFullNameWrapper::GetSceneFullName(sceneName));
        if (ObjectCache* cache = ObjectCache::instance())
            cache->CacheAssets(false, Group, nullptr, std::move(show), std::move(assets));
    }
    else if (kind == ZevSceneType::SceneType_3D2Lightmap)
    {
        // This kind is just loaded here; showing it is the task of ShowScene, called from
        // ZevDoShow3D and after unhiding.
        auto create = [sceneName]
        {
            if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
                helper->Load3DSence(sceneName);
        };
        std::vector<std::string> assets;
        CheckAssets(assets);
        if (ObjectCache* cache = ObjectCache::instance())
            cache->CacheAssets(false, Group, nullptr, std::move(create), std::move(assets));
    }
    // What follows concerns objFx and its background, which stay inactive when there is neither an
    // effect nor a 2D scene.
    if (!st.ZevhasFx() && kind != ZevSceneType::SceneType_2D)
        return;
    const int32_t uiLayer = LayerManager::NameToLayer("UILayer");
    if (!st.Zevfxbefore3d())
        LocalUtils::Utils::SetLayer(objFx, uiLayer);
    // Skips a picture that was switched off above. With a named effect in a 3D scene, for example,
    // no texture is loaded.
    if (background && background->activeSelf())
    {
        if (!st.ZevbackTexName().IsNullOrEmpty())
            if (background->GetComponent<ui::TextureWidget>())
            {
                // An existing loader is reused, so preparing the background again does not pile up
                // components.
                auto* loader = background->GetComponent<TextureLoader>();
                (loader ? *loader : background->AddComponent<TextureLoader>()).reload(st.ZevbackTexName(), nullptr);
            }
        // Set separately because objFx keeps its own layer when Zevfxbefore3d is true, while the
        // picture belongs on the UI layer in both cases.
        LocalUtils::Utils::SetLayer(Handle<GameObject>(*background), uiLayer);
    }
}

Text shouchengZevUIManager::PickWuJiang(const List<Text>& candidates, const List<Text>& shown, const Text& current,
                                        int32_t wuJiangType, const Text& configured)
{
    // A configured name is returned as it stands, without a look at candidates, shown or current.
    // This holds for every type except WuJiang_Random; with an empty name the draw below is used.
    if (wuJiangType != ZevSceneType::WuJiang_Random && !configured.IsNullOrEmpty())
        return configured;
    // The draw is over the candidates that can qualify, so it always ends.
    std::vector<Text> qualifying;
    if (candidates)
        for (const Text& name : candidates)
        {
            bool isShown = false;
            if (shown)
                for (const Text& s : shown)
                    isShown = isShown || s == name;
            // With candidates a, b, c, shown a, b and current a, b alone remains. With shown
            // reduced to a, nothing remains and the result is empty. An empty current excludes
            // nobody, and a name listed twice among the candidates counts twice in the draw.
            if (!name.IsNullOrEmpty() && isShown && !(!current.IsNullOrEmpty() && name == current))
                qualifying.push_back(name);
        }
    if (qualifying.empty())
        return Text("");
    // The result is an index, so the upper bound has to be exclusive: three names allow 0 to 2.
    // The empty case has returned before this, which keeps the range from being empty.
    const int32_t pick = CurrentGeneralRandom().Range(0, static_cast<int32_t>(qualifying.size()));
    return qualifying[static_cast<size_t>(pick)];
}

// Picks a general, loads its model and starts its animation. The previous pick in wuJiang is
// passed as the current one, so a random draw does not show the same general twice running.
void shouchengZevUIManager::Load3DWuJiang()
{
    if (!sceneType || sceneType->ZevwuJiangType() == ZevSceneType::WuJiang_None)
        return;
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("startAni"));
    const List<Text> candidates = table ? table->GetCol(Text("actorName")) : List<Text>::New();
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevSysInfo> rules = facade ? facade->ZevSysInfo() : nullptr;
    const Text name = PickWuJiang(candidates, rules ? rules->showWuJiangs : List<Text>::New(), wuJiang,
                                  sceneType->ZevwuJiangType(), sceneType->ZevwuJiangName());
    if (name.IsNullOrEmpty())
    {
        LogWarning("shoucheng: no general of \"startAni\" is among the shown ones; the background shows none");
        return;
    }
    // Remembered before the model is loaded, so the next draw excludes this name even if no model
    // arrives.
    wuJiang = name;
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    if (!helper)
        return;
    const StartAniRow row(name);
    // One list serves both the load and DoAni below, so the actions played are those that were
    // requested with the model.
    const List<Text> actions = ShowActions(row, sceneType->ZevisStand());
    const Vector3 target = sceneType->ZevwuJPos();
    // The model is loaded at x = -100 and moved to target in the callback, once it exists and its
    // effects have been requested.
    helper->DoLoad3DModel(
        Text(helper->UI3DGroup()), name, row.HandType(), row.Cell(2), row.Cell(3), Vector3{-100, 0, 0},
        sceneType->ZevwuJRotate(), sceneType->ZevwuJScale(), false, actions, &ZevUI3DHelper::ActionAniAsset,
        WhileAlive(*this,
                   [this, actions, name, target](GameObject* model)
                   {
                       if (!model)
                           return;
                       // A model that comes after the window was hidden idles from the next load.
                       if (gameObject().activeInHierarchy())
                           StartRoutine("DoAni", DoAni(AnimatorOf(*model), actions, IdleBreaks{false, 2, 1}));
                       if (ZevUI3DHelper* h = ZevUI3DHelper::instance())
                       {
                           h->LoadWuJiangFx(model, name, 5);
                           h->SetPosition(model, target);
                       }
                   }),
        false, false);
}

// Shows the lightmapped scene, which Load3DSence must have been asked for beforehand. sceneType
// has to be set.
void shouchengZevUIManager::ShowScene()
{
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->ShowScene(sceneType->sceneName(), Vector3{}, Vector3{});
}

void shouchengZevUIManager::ZevDoEnable()
{
    if (NeedsCamera())
    {
        initCamera();
        SetActive(cfwCam, true);
    }
    // An effect that is already playing is left alone, so enabling again does not restart it. A
    // configured name must be set before Play; an empty one keeps the effect's own name.
    if (sceneType && sceneType->ZevhasFx())
        if (UI3DFX* effect = fx.Get(); effect && !effect->isPlaying)
        {
            if (!sceneType->ZevfxName().IsNullOrEmpty())
                effect->fxName = sceneType->ZevfxName().str();
            effect->Play();
        }
}

void shouchengZevUIManager::ZevDoShow3D()
{
    // The plain 3D kind is missing here because its cache callback in texiaofuzhi shows it.
    if (sceneType && sceneType->sceneType() == ZevSceneType::SceneType_3D2Lightmap)
        ShowScene();
    if (sceneType && sceneType->ZevwuJiangType() != ZevSceneType::WuJiang_None)
        Load3DWuJiang();
    MainSceneHooks::showMainScene(false);
}

void shouchengZevUIManager::ZevdoHide()
{
    // The lightmap kind keeps its camera and just switches it off, while other kinds that need one
    // have it destroyed by ZevDeActive. Both ways recycle the models and clear the asset group.
    if (sceneType && sceneType->sceneType() == ZevSceneType::SceneType_3D2Lightmap)
    {
        SetActive(cfwCam, false);
        if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
            helper->RecycleAll();
        if (ObjectCache* cache = ObjectCache::instance())
            cache->ClearGroup(Group, false);
    }
    else
        ZevDeActive();
    UIManager::ZevdoHide();
}

// The base class goes first here and last in ZevdoHide, so the window's own scene work happens
// while the base is in its shown state.
void shouchengZevUIManager::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    if (NeedsCamera())
    {
        initCamera();
        SetActive(cfwCam, true);
    }
    const int32_t kind = sceneType ? sceneType->sceneType() : 0;
    if (kind == ZevSceneType::SceneType_3D2Lightmap)
    {
        // Hiding cleared the group, so the scene and lightmaps are cached again before loading and
        // showing.
        std::vector<std::string> assets;
        CheckAssets(assets);
        auto show = WhileAlive(*this,
                               [this]
                               {
                                   if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
                                   {
                                       helper->Load3DSence(sceneType->sceneName());
                                       ShowScene();
                                   }
                               });
        if (ObjectCache* cache = ObjectCache::instance())
            cache->CacheAssets(false, Group, nullptr, std::move(show), std::move(assets));
    }
    else if (kind == ZevSceneType::SceneType_3D)
    {
        if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
            helper->ShowScene(sceneType->sceneName(), Vector3{}, Vector3{}, LightmapTime::Day);
    }
    if (sceneType && sceneType->ZevwuJiangType() != ZevSceneType::WuJiang_None)
        if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
            helper->RecycleAll3DModel(); // the next 3D show loads the general again
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
}

void shouchengZevUIManager::ZevDeActive()
{
    // A window that needs no camera returns here, so its cached group is not cleared by this
    // method.
    if (!NeedsCamera())
        return;
    // Models go back before the group is cleared, so nothing still on show loses the assets it was
    // built from.
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(Group, false);
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
    // initCamera tests this handle, so emptying it lets the next enable or unhide build a new
    // camera.
    cfwCam = {};
}

// These texts are how the timer and the buttons find their methods. The challenge button's text
// differs from its method's name, so a rename on one side must not be copied blindly to the other.
ZEV_REGISTER_TYPE(shouchengZevUIManager)
    .Base<UIManager>()
    .Handler("fasongSilver", &shouchengZevUIManager::fasongSilver)
    .Handler("OnShouchengtiaozhanBtnZevClick", &shouchengZevUIManager::OnShouchengtiaozhanBtnClick)
    .Handler("OnCloseBtnZevClick", &shouchengZevUIManager::OnCloseBtnZevClick);
} // namespace zev
