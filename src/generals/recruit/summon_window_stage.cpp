/*
 * Ties the summon window's life cycle to its 3D stage. Enabling creates the camera and starts the
 * music, showing puts up the scene and starts the bird, and hiding switches the camera and the
 * models off. Selecting a general recycles the old model and loads a new one, whose callback
 * starts the action cycle. The handles currentObj and cfwCam carry the model and the camera
 * between these steps.
 */
#include "battle/stage/battle_camera.h"
#include "boot/main_scene_hooks.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "generals/cards/wujiang_detail_ani.h"
#include "generals/recruit/summon_stage.h"
#include "generals/recruit/summon_zev_ui_manager.h"
#include "protocol/messages/generals.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/widget_setters.h"

// The summon window's 3D side: its steps around the stage, the camera, the model and the bird.
namespace zev
{
namespace
{
using SummonWindow = summonZevUIManager;

} // namespace

void SummonWindow::ZevDoActive()
{
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Close();
}

void SummonWindow::ZevDeActive()
{
    if (GameObject* model = currentObj.Get())
        model->world().Destroy(*model);
    // The handles are cleared as well as the objects destroyed; ZevDoEnable makes a new camera
    // only when cfwCam is empty.
    currentObj = nullptr;
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
    cfwCam = nullptr;
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
}

void SummonWindow::ZevDoEnable()
{
    if (!cfwCam)
        cfwCam = Handle<GameObject>(SummonStage::CreateCamera(gameObject().world()));
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
}

void SummonWindow::ZevdoHide()
{
    UIManager::ZevdoHide();
    if (currentObj)
        if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
            helper->HideAll3DModel();
    SetActive(cfwCam, false);
}

// The general is loaded anew and not just shown again, because an action cycle ends once its model
// is hidden and a new one starts only from the load callback.
void SummonWindow::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    SetActive(cfwCam, true);
    ShowStage();
    ZevReload3DWuJiang();
    ZevDoShow3D();
}

void SummonWindow::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    SetActive(backgroundObj, false);
}

void SummonWindow::ZevDoShow3D()
{
    MainSceneHooks::showMainScene(false);
    SetActive(backgroundObj, false);
    ShowStage();
    StartRoutine("LoadBird", SummonStage::LoadBird(Group));
}

void SummonWindow::ShowStage()
{
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->ShowScene(Text(Stage), Vector3{0, 0, 0}, Vector3{0, 0, 0}, LightmapTime::Day);
}

void SummonWindow::ZevReload3DWuJiang()
{
    // Recycling comes first and does not depend on a selection, so with no current general the
    // stage is simply left without a model.
    ZevRecycle3DModel();
    if (currentWuJiang)
        ZevLoad3DWuJiang(currentWuJiang);
}

void SummonWindow::ZevRecycle3DModel()
{
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    if (!helper)
        return;
    // The models go back before the group that holds their assets is cleared.
    helper->RecycleAll3DModel();
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(helper->UI3DGroup(), false);
}

void SummonWindow::ZevLoad3DWuJiang(const Ref<WuJiangBase>& wuJ)
{
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    if (!helper || !wuJ)
        return;
    const Text name = wuJ->name;
    const StartAniRow start(name);
    const List<Text> actions = SummonStage::Actions(name);
    // The model is loaded at x = -100 and moved to the origin as the callback's last step, after
    // its cycle and effects are set up.
    helper->DoLoad3DModel(
        helper->UI3DGroup(), name, start.HandType(), start.Cell(2), start.Cell(3), Vector3{-100, 0, 0},
        Vector3{0, -15, 0}, Vector3{1, 1, 1}, false, actions, &ZevUI3DHelper::ActionAniAsset,
        WhileAlive(*this,
                   [this, actions, name](GameObject* model)
                   {
                       // The load may finish much later, so the helper is fetched again instead of
                       // using the pointer from the call.
                       ZevUI3DHelper* h = ZevUI3DHelper::instance();
                       if (!model || !h)
                           return;
                       currentObj = Handle<GameObject>(*model);
                       // A successful summon turns this flag off to end the running cycle; a new
                       // model turns it on again.
                       showRandomAction = true;
                       // The old cycle must stop first, or it would go on beside the new one under
                       // the same name.
                       StopRoutine("DoAni");
                       // The cycle asks this again and again while it runs, possibly after the
                       // window is gone, so the access to the window is guarded.
                       auto mayRun = WhileAlive(*this, [this] { return showRandomAction; });
                       // A model that comes after the window was hidden idles from the next load.
                       if (gameObject().activeInHierarchy())
                           StartRoutine("DoAni", SummonStage::ActionCycle(AnimatorOf(*model), actions, mayRun));
                       h->LoadWuJiangFx(model, name, 5, Text(""));
                       h->SetPosition(model, Vector3{0, 0, 0}, true);
                   }),
        true, true);
}

} // namespace zev
