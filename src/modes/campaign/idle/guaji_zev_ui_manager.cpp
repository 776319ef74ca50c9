/*
 * Runs the idle window: it sends the configured line-up to the server, caches the assets the scene
 * and rows need, then fills the ranking, the generals and the player's figures. Level presses
 * arrive from the list through onIconEvent, and their replies come back through Answered, which
 * refreshes the same figures. The boss name from the latest player data also decides which model
 * is shown and what the battle receives. The scene is shown both on enabling and in the 3D step,
 * while the camera lives from enabling to deactivation.
 */
#include "modes/campaign/idle/guaji_zev_ui_manager.h"

#include "api/modes/idle_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/main_scene_hooks.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/parse.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/page_widgets.h"
#include "modes/campaign/idle/guaji_settings.h"
#include "modes/mode_kit.h"
#include "modes/mode_reads.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/player_info.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/layer_manager.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_event.h"

#include <functional>
#include <utility>

namespace zev
{
using modekit::ActorTitle;
using page_widgets::Attach;
using page_widgets::LabelAt;
using page_widgets::ObjectAt;

namespace
{
using kit::Facade;
} // namespace

std::string guajiZevUIManager::SceneName()
{
    return guaji::loadValue("guajiscene");
}

Ref<GuajiPlayerInfo> guajiZevUIManager::LineUp()
{
    auto info = MakeRef<GuajiPlayerInfo>();
    // A missing key adds an empty text, so the list has three entries in slot order whatever the
    // settings hold.
    for (const char* key : {"guajiwujiang1", "guajiwujiang2", "guajiwujiang3"})
        info->wujiang.Add(Text(guaji::loadValue(key)));
    info->BossName = Text(guaji::loadValue("guajibossname"));
    return info;
}

void guajiZevUIManager::ZevInitOther()
{
    hideTopWindow = true;
    const GameObject& o = gameObject();
    RankList = Attach<GuajiRankItemScrollList>(ObjectAt(o, 0));
    AddwujiangList = Attach<AddWujiangList>(ObjectAt(o, 1));
    Gmbtn = ObjectAt(o, 2);
    Yinbishu = LabelAt(o, 0);
    Guanqiashu = LabelAt(o, 1);
    Bossname = LabelAt(o, 2);
    // The callback is weak because the list calls it later, on a press, and must not depend on the
    // window still being there.
    if (AddWujiangList* list = AddwujiangList.Get())
        list->onIconEvent = Weak(*this, &guajiZevUIManager::onIconEvent);
}

void guajiZevUIManager::CheckAssets(std::vector<std::string>& assets)
{
    // Without lightmaps the list stays empty, and ShowScene then passes that empty list on.
    if (QualityManager::NoLightmap())
        return;
    const Text scene = ResTableFullNameWrapper::GetSceneFullName(Text(SceneName()));
    for (const char* column : {"lightmap1FullName", "lightmap2FullName"})
    {
        const Text lightmap = ResTableFullNameWrapper::GetItem(Text("scene"), scene, Text(column));
        // A scene may have fewer than two lightmaps; an empty column adds neither an asset nor a
        // list entry.
        if (lightmap.IsNullOrEmpty())
            continue;
        ZevAddAsset(assets, lightmap);
        lightMaps.Add(lightmap);
    }
}

// A failed "enterGuanQia" leaves the show step open: the framework's opening time-out discards the window.
void guajiZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevEnterGuanQia(
        *facade, LineUp(),
        WhileAlive(
            *this,
            [this, onFinished = std::move(onFinished)](const Ref<GuajiResp>& reply) mutable
            {
                if (!reply)
                    return;
                std::vector<std::string> assets;
                for (const char* name : {"ui_win_rule", "ui_item_xianren", "ui_item_guaji", "ui_item_guajiwujiang"})
                    ZevAddAsset(assets, Text(name));
                ZevAddAsset(assets, ResTableFullNameWrapper::GetSceneFullName(Text(SceneName())));
                // CheckAssets only appends, so a new list is needed here or a second opening would
                // add the same lightmaps again.
                lightMaps = List<Text>::New();
                CheckAssets(assets);
                // Loaded uses the scene and row templates, so it waits for the cache; the opening
                // is reported finished after the window has been filled.
                auto cached = WhileAliveThen(
                    *this, [this, reply] { Loaded(reply); }, onFinished);
                // The callback is moved only in the branch that has a cache, so it is still whole
                // when the other branch calls it directly.
                if (ObjectCache* cache = ObjectCache::instance())
                    cache->CacheAssets(false, Group, nullptr, std::move(cached), std::move(assets));
                else
                    cached();
            }),
        nullptr);
}

// The reply must not be null, which the caller has checked; its player data may be, and then the
// figures stay as they are.
void guajiZevUIManager::Loaded(const Ref<GuajiResp>& reply)
{
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->Load3DSence(Text(SceneName()));
    if (GuajiRankItemScrollList* list = RankList.Get())
    {
        list->UpdateList(reply->ranks, 0);
        list->Reposition();
    }
    ShowPlayerData(reply->playerData);
}

void guajiZevUIManager::ShowPlayerData(const Ref<PlayerData>& data)
{
    if (!data)
        return;
    if (AddWujiangList* list = AddwujiangList.Get())
    {
        list->UpdateList(data->guanQiaWuJiangList, 0);
        list->Reposition();
    }
    // The name is kept as well as shown, since the 3D step and the battle start need the raw value
    // and not the title made from it.
    bossName = data->bossName;
    // onIconEvent reads the silver back from this label, so the text must remain a plain whole
    // number.
    SetText(Yinbishu, std::to_string(data->sliver));
    SetText(Guanqiashu, "第" + std::to_string(data->guaQia) + "关");
    SetText(Bossname, ActorTitle(bossName).str());
}

// Shared by the level-up and debug replies. It loads the scene again and rewrites the player's
// figures and generals, but leaves the ranking from the opening reply untouched. A null reply
// changes nothing.
void guajiZevUIManager::Answered(const Ref<PlayerData>& data)
{
    if (!data)
        return;
    auto ready = WhileAlive(*this,
                            [this, data]
                            {
                                if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
                                    helper->Load3DSence(Text(SceneName()));
                                ShowPlayerData(data);
                            });
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(ready), {});
    else
        ready();
}

void guajiZevUIManager::ShowScene()
{
    // The main scene is hidden even when there is no 3D helper to show another in its place.
    MainSceneHooks::showMainScene(false);
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->ShowScene(Text(SceneName()), Vector3{}, Vector3{}, lightMaps);
}

void guajiZevUIManager::ZevDoShow3D()
{
    ShowScene();
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    if (!helper)
        return;
    // The model callback takes this copy and not the window, so it keeps the name it was loaded
    // for even if bossName changes or the window goes first.
    const Text boss = bossName;
    const Text weapon = ResTableFullNameWrapper::GetItem(Text("startAni"), boss, Text("weapon"));
    // A missing setting reads as empty text and becomes a zero vector with three warnings, so the
    // scale needs all its components in the settings.
    helper->Load3DAniModel(boss, 0, weapon, Text(""), Text("stand"),
                           guaji::ParseVector3(guaji::loadValue("guajiwuJPos"), "guajiwuJPos"),
                           guaji::ParseVector3(guaji::loadValue("guajiwuJRotate"), "guajiwuJRotate"),
                           guaji::ParseVector3(guaji::loadValue("guajiwuJScale"), "guajiwuJScale"),
                           [boss](GameObject* model)
                           {
                               if (ZevUI3DHelper* h = ZevUI3DHelper::instance(); h && model)
                                   h->LoadWuJiangFx(model, boss, 5, Text(""));
                           });
}

void guajiZevUIManager::ZevDoEnable()
{
    ShowScene();
    // Enabling again keeps an existing camera and does not read its settings anew. The braces
    // below matter for the reading order, since a braced list is evaluated from left to right and
    // the arguments of a plain call are not bound to it.
    if (!cfwCam)
    {
        // Read in this order: each setting that does not parse is reported as it is read.
        const ModeCameraSetup setup{
            CameraName, guaji::ParseNumber(guaji::loadValue("guajifieldOfView"), "guajifieldOfView", 30),
            guaji::ParseNumber(guaji::loadValue("guajifarClipPlane"), "guajifarClipPlane", 600),
            guaji::ParseVector3(guaji::loadValue("guajiposition"), "guajiposition"),
            Quaternion::Euler(guaji::ParseVector3(guaji::loadValue("guajirotation"), "guajirotation"))};
        cfwCam = Handle<GameObject>(CreateModeCamera(gameObject(), setup).gameObject());
    }
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
}

void guajiZevUIManager::ZevDeActive()
{
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
    // Clearing the handle lets the next enabling build a new camera.
    cfwCam = {};
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
}

void guajiZevUIManager::onIconEvent(const Ref<LevelData>& request, int32_t price)
{
    if (!request)
        return;
    const ui::Label* silverLabel = Yinbishu.Get();
    // The balance is whatever the label shows; a missing label or a text that does not parse
    // counts as 0, which refuses any price above 0.
    const int32_t silver = ParseInt32Or(Text(silverLabel ? silverLabel->text() : std::string()), 0);
    // An exact match is enough: with 500 silver a price of 500 is sent and 501 brings the toast.
    // Nothing is deducted here; the new balance arrives with the reply.
    if (silver < price)
    {
        kit::ToastText(Text("银币不足"));
        return;
    }
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevGuajiWuJiangLevelUp(*facade, request, Weak(*this, &guajiZevUIManager::Answered), nullptr);
}

// Sends a fixed line-up of two generals and a boss instead of the configured one, and the reply
// takes the same path as a level-up.
void guajiZevUIManager::OngmBtnClick(const Variant&)
{
    auto info = MakeRef<GuajiPlayerInfo>();
    info->wujiang.Add(Text("32"));
    info->wujiang.Add(Text("32"));
    info->BossName = Text("31");
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevGuanQiaDebugData(*facade, info, Weak(*this, &guajiZevUIManager::Answered), nullptr);
}

void guajiZevUIManager::OntiaozhanBtnClick(const Variant&)
{
    auto launch = [this]
    {
        // Without a facade or player the message keeps its default player id and the battle window
        // is still opened.
        auto start = MakeRef<TiaozhanGuajiData>();
        if (ZevHttpWrapper* facade = kit::Facade())
            if (const auto& player = facade->ZevPlayerInfo())
                start->playerId = player->playerId;
        // The current window is looked up when the cover is up and not at the press, as another
        // may have come to the top by then; this window serves if there is none.
        UIManager* current = CurrentUIWindow();
        ZevTransTo(Handle<GameObject>(current ? current->gameObject() : gameObject()), Text("ui_win_BattleTemp"),
                   Pars{Variant::Shared(start), Variant(true), Variant(bossName.str())}, true, nullptr);
    };
    // The launch uses the window itself, so it must run only while the window is alive.
    CoverThenIfAlive(*this, std::move(launch));
}

// The handler names differ from the method names, so renaming a method must leave these strings
// alone.
ZEV_REGISTER_TYPE(guajiZevUIManager)
    .Base<UIManager>()
    .Handler("OntiaozhanBtnZevClick", &guajiZevUIManager::OntiaozhanBtnClick)
    .Handler("OngmBtnZevClick", &guajiZevUIManager::OngmBtnClick);
} // namespace zev
