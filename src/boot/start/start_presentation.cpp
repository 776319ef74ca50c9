// The start window's look and sound: backdrop, camera, effects, bird, login music, the record and language
// buttons and the update display.
#include "boot/audit_hooks.h"
#include "boot/gen_sdk_helper.h"
#include "boot/main_scene_hooks.h"
#include "boot/start/start_window_hooks.h"
#include "boot/start/start_zev_ui_manager.h"
#include "boot/zev_hunterer.h"
#include "boot/zev_scene_type.h"
#include "core/layer_manager.h"
#include "core/settings.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "engine/world.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "resources/audio_manager.h"
#include "resources/lightmap_wrapper.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"
#include "resources/zev_asset_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/ui3d/zev_ui3d_helper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace zev
{
namespace
{
constexpr int32_t UpdateState_CheckResource = 0;
constexpr int32_t UpdateState_Update = 1;
constexpr int32_t UpdateState_unZip = 2;

bool Has3DPart(const ZevSceneType* type)
{
    if (!type)
        return false;
    const int32_t kind = type->sceneType();
    return kind == ZevSceneType::SceneType_3D || kind == ZevSceneType::SceneType_3D2Lightmap ||
           type->ZevwuJiangType() != ZevSceneType::WuJiang_None || type->ZevhasBird();
}

void PlayLoginMusic()
{
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg(startZevUIManager::LoginMusic, true, 2.0f, 1.0f);
}

/// Megabytes of two decimals at most, rounded half to even, without trailing zeros.
std::string Megabytes(int64_t bytes)
{
    const double mb = std::nearbyint(static_cast<double>(bytes) / 1048576.0 * 100.0) / 100.0;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f", mb);
    std::string text(buffer);
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

void ShowSceneDay(const Text& sceneName)
{
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->ShowScene(sceneName, Vector3{}, Vector3{}, LightmapTime::Day);
}
} // namespace

void startZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    ResTableContainer::LoadTables();
    UIManager::ZevDoInitShow(
        pars, WhileAlive(*this,
                         [this, onFinished = std::move(onFinished)]()
                         {
                             if (AudioManager* audio = AudioManager::instance())
                                 audio->InitAudios(&PlayLoginMusic);
                             const int32_t kind = sceneType ? sceneType->sceneType() : ZevSceneType::SceneType_None;
                             ObjectCache* cache = ObjectCache::instance();
                             const std::string group = ZevgroupName().str();
                             const Text sceneName = sceneType ? sceneType->sceneName() : Text("");
                             if (kind == ZevSceneType::SceneType_3D)
                             {
                                 if (onFinished)
                                     onFinished();
                                 std::vector<std::string> assets;
                                 ZevAssetHelper::ZevAddScene(assets, sceneName, LightmapTime::Day);
                                 if (cache)
                                     cache->CacheAssets(
                                         false, group, nullptr, [sceneName] { ShowSceneDay(sceneName); },
                                         std::move(assets));
                                 return;
                             }
                             if (kind == ZevSceneType::SceneType_3D2Lightmap && cache)
                             {
                                 std::vector<std::string> assets;
                                 ZevCheckAssets(assets);
                                 cache->CacheAssets(
                                     false, group, nullptr,
                                     [sceneName, onFinished]
                                     {
                                         if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
                                             helper->Load3DSence(sceneName);
                                         if (onFinished)
                                             onFinished();
                                     },
                                     std::move(assets));
                                 return;
                             }
                             if (onFinished)
                                 onFinished();
                         }));
}

void startZevUIManager::ZevCheckAssets(std::vector<std::string>& assets) const
{
    if (!sceneType)
        return;
    const Text scene = ResTableFullNameWrapper::GetSceneFullName(sceneType->sceneName());
    ZevAddAsset(assets, scene);
    if (QualityManager::NoLightmap())
        return;
    for (const char* column : {"lightmap1FullName", "lightmap2FullName"})
    {
        const Text lightmap = ResTableFullNameWrapper::GetItem(Text("scene"), scene, Text(column));
        if (!lightmap.IsNullOrEmpty())
            ZevAddAsset(assets, lightmap);
    }
}

Text startZevUIManager::CheckLoginFX(const Text& fxName)
{
    if (AuditHooks::showAuditWindow())
        return fxName;
    return Text(LoginFx);
}

void startZevUIManager::ZevDoEnable()
{
    if (Has3DPart(sceneType.get()))
        ZevinitCamera();
    if (sceneType && sceneType->ZevhasFx())
    {
        if (UI3DFX* front = fx.Get(); front && !front->IsPlaying())
            if (const Text name = CheckLoginFX(sceneType->ZevfxName()); !name.IsNullOrEmpty())
                front->Play(name.str());
        if (UI3DFX* back = fxback.Get(); back && !back->IsPlaying() && !sceneType->ZevfxbackName().IsNullOrEmpty())
            back->Play(sceneType->ZevfxbackName().str());
        if (UI3DFX* third = fx1.Get(); third && !third->IsPlaying())
            third->Play();
    }
    // At the first enable the sounds are still loading; their completion starts the music instead.
    if (ObjectCache* cache = ObjectCache::instance(); cache && cache->SharedAudioClip(LoginMusic))
        PlayLoginMusic();
}

void startZevUIManager::ZevDoDisable()
{
    // The message-bus subscriptions follow the component's enabling (OnEnable, OnDisable).
}

void startZevUIManager::ZevDoShow3D()
{
    if (sceneType && sceneType->sceneType() == ZevSceneType::SceneType_3D2Lightmap)
        if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
            helper->ShowScene(sceneType->sceneName(), Vector3{}, Vector3{});
    if (sceneType && sceneType->ZevhasBird())
        StartRoutine("LoadBird", StartWindowHooks::loadBird(ZevgroupName().str()));
    MainSceneHooks::showMainScene(false);
}

void startZevUIManager::ZevdoHide()
{
    const int32_t kind = sceneType ? sceneType->sceneType() : ZevSceneType::SceneType_None;
    if (kind == ZevSceneType::SceneType_3D2Lightmap)
    {
        if (GameObject* camera = cfwCam.Get())
            camera->SetActive(false);
        if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
            helper->RecycleAll();
        LightmapWrapper::Clear();
        if (ObjectCache* cache = ObjectCache::instance())
            cache->ClearGroup(ZevgroupName().str(), true);
    }
    else
        ZevDeActive();
    if (sceneType && sceneType->ZevhasBird())
        StopRoutine("LoadBird");
    gameObject().SetActive(false);
}

void startZevUIManager::ZevdoUnhide()
{
    if (!Has3DPart(sceneType.get()))
        return;
    if (GameObject* camera = cfwCam.Get())
        camera->SetActive(true);
    else
        ZevinitCamera();
    const int32_t kind = sceneType->sceneType();
    const Text sceneName = sceneType->sceneName();
    ObjectCache* cache = ObjectCache::instance();
    if (kind == ZevSceneType::SceneType_3D2Lightmap && cache)
    {
        std::vector<std::string> assets;
        ZevCheckAssets(assets);
        cache->CacheAssets(
            false, ZevgroupName().str(), nullptr,
            [sceneName]
            {
                if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
                {
                    helper->Load3DSence(sceneName);
                    helper->ShowScene(sceneName, Vector3{}, Vector3{});
                }
            },
            std::move(assets));
    }
    else if (kind == ZevSceneType::SceneType_3D && cache)
    {
        std::vector<std::string> assets;
        ZevAssetHelper::ZevAddScene(assets, sceneName, LightmapTime::Day);
        cache->CacheAssets(
            false, ZevgroupName().str(), nullptr, [sceneName] { ShowSceneDay(sceneName); }, std::move(assets));
    }
    if (sceneType->ZevhasBird())
        StartRoutine("LoadBird", StartWindowHooks::loadBird(ZevgroupName().str()));
}

void startZevUIManager::ZevDeActive()
{
    if (!Has3DPart(sceneType.get()))
        return;
    if (GameObject* model = obj.Get())
        LocalUtils::Utils::Free(Handle<GameObject>(*model));
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(ZevgroupName().str(), true);
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
    cfwCam = Handle<GameObject>();
}

void startZevUIManager::ZevClearGroup()
{
    const Text group = ZevgroupName();
    if (group.IsNullOrEmpty())
        return;
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(group.str(), true);
}

void startZevUIManager::ZevinitCamera()
{
    if (cfwCam || !sceneType)
        return;
    GameObject& camObject = gameObject().world().CreateObject(CameraName);
    Camera& camera = camObject.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::Depth;
    camera.depth = static_cast<float>(sceneType->Zevdepth());
    const int32_t layers[] = {LayerManager::NameToLayer("Body"), LayerManager::NameToLayer("Default"),
                              LayerManager::NameToLayer("Weapon")};
    camera.cullingMask = LayerManager::GetAllLayerMask(layers);
    camera.fieldOfView = sceneType->ZevfieldOfView();
    camera.nearClipPlane = 0.01f;
    camera.farClipPlane = sceneType->ZevfarClipPlane();
    camObject.transform().SetLocalPosition(sceneType->Zevposition());
    camObject.transform().SetLocalRotation(sceneType->Zevrotation());
    camera.rect = ViewportRect{0, 0, 1, 1};
    camera.orthographic = false;
    cfwCam = Handle<GameObject>(camObject);
}

void startZevUIManager::OnrecordBtnZevClick(const Variant&)
{
    const std::string address = Settings::GetString("IcpRecordUrl", "");
    const bool web = address.starts_with("http://") || address.starts_with("https://");
    if (!web)
    {
        LogWarning("startZevUIManager: the record page address \"" + address +
                   "\" is not an absolute http or https address; nothing opens");
        return;
    }
    (void)ZevHunterer::OpenURL(address, nullptr);
}

void startZevUIManager::OnLanguageBtnZevClick(const Variant&)
{
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_ChangeLanguage"), Pars::New(), true, nullptr);
}

void startZevUIManager::SetLanguageBtn()
{
    if (GameObject* button = LanguageBtn.Get())
        button->SetActive(false);
}

void startZevUIManager::ZevShowDownloadState(int32_t state, int64_t downloadedSize, int64_t totalSize)
{
    if (ui::Panel* panel = progressPanel.Get())
        panel->gameObject().SetActive(true);
    ZevShowStatus(state);
    if (state == UpdateState_CheckResource)
    {
        if (ui::Slider* bar = progress.Get())
            bar->SetValue(0);
        if (ui::Label* label = total.Get())
            label->SetText("");
        return;
    }
    ZevShowProgress(state, downloadedSize, totalSize);
}

void startZevUIManager::ZevShowStatus(int32_t state)
{
    static constexpr const char* keys[] = {"CheckResource", "UpdateResource", "unZipResource"};
    if (state < UpdateState_CheckResource || state > UpdateState_unZip)
        return;
    if (ui::Label* label = status.Get())
        label->SetText(Localization::Localize(Text(keys[state])).str());
}

std::string startZevUIManager::MegabyteText(int64_t downloadedSize, int64_t totalSize)
{
    return Megabytes(downloadedSize) + "M/" + Megabytes(totalSize) + "M";
}

void startZevUIManager::ZevShowProgress(int32_t state, int64_t downloadedSize, int64_t totalSize)
{
    // A total of zero or less reads as nothing done yet rather than a division by zero.
    const double fraction = totalSize > 0 ? static_cast<double>(downloadedSize) / static_cast<double>(totalSize) : 0;
    if (ui::Slider* bar = progress.Get())
        bar->SetValue(static_cast<float>(std::clamp(fraction, 0.0, 1.0)));
    ui::Label* label = total.Get();
    if (!label)
        return;
    if (state == UpdateState_Update)
        label->SetText(MegabyteText(downloadedSize, totalSize));
    else
        label->SetText(std::to_string(downloadedSize) + "/" + std::to_string(totalSize));
}

void startZevUIManager::ZevUpdateError(const Text& error)
{
    connectDone = true;
    ZevShowWarning(Localization::Localize(Text("error")), Localization::Localize(error),
                   Localization::Localize(Text("sure")),
                   WhileAlive(*this, [this]() { ZevShowLogin(notice, activity, false); }), false);
}

void startZevUIManager::ZevUpdateFromStore(const Text& url)
{
    ZevShowWarning(
        Localization::Localize(Text("downloadFromStoreTitle")),
        Localization::Localize(Text("downloadFromStoreContent")), Localization::Localize(Text("sure")),
        [url]
        {
            if (GenSDKHelper* sdk = GenSDKHelper::instance())
                sdk->gameUpdate(url);
        },
        false);
}
} // namespace zev
