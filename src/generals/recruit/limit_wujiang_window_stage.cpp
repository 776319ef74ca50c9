/*
 * Keeps the camera and the model in step with the window's life. Enabling creates the camera once,
 * showing or unhiding loads the model of the current reply, and hiding recycles the models but
 * keeps the camera, switched off. Deactivation destroys the camera as well. The load finishes in a
 * callback, which looks again at what still exists before it starts the idle cycle.
 */
#include "boot/main_scene_hooks.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "gamedata/tables/res_table_container.h"
#include "generals/cards/wujiang_detail_ani.h"
#include "generals/recruit/limit_wujiang_showcase.h"
#include "generals/recruit/limitwujiang_zev_ui_manager.h"
#include "protocol/messages/recruit.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/widget_setters.h"

// The event page's 3D side: the showcase camera and the featured general's model.
namespace zev
{
namespace
{
using LimitWujiangWindow = limitwujiangZevUIManager;

// Without a helper there is nothing to give back, so the call does nothing.
void RecycleUI3D()
{
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
}
} // namespace

void LimitWujiangWindow::ZevDeActive()
{
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
    // Cleared so that the next CreateShowcaseCamera builds a new camera instead of keeping a
    // handle to the destroyed one.
    cfwCam = nullptr;
    RecycleUI3D();
}

void LimitWujiangWindow::ZevdoHide()
{
    UIManager::ZevdoHide();
    SetActive(cfwCam, false);
    RecycleUI3D();
}

void LimitWujiangWindow::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    SetActive(cfwCam, true);
    // Hiding recycled the model, so switching the camera back on would show an empty stage without
    // this load.
    ZevLoad3DWuJiang();
}

void LimitWujiangWindow::ZevDoShow3D()
{
    MainSceneHooks::showMainScene(true);
    ZevLoad3DWuJiang();
}

// Runs at each enabling, but an existing camera is kept, so there is one at a time.
void LimitWujiangWindow::CreateShowcaseCamera()
{
    if (!cfwCam)
        cfwCam = Handle<GameObject>(LimitShowcase::CreateCamera(gameObject().world()));
}

void LimitWujiangWindow::ZevLoad3DWuJiang()
{
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    if (!helper || !myResp)
        return;
    const Text name = myResp->limitWuJiang;
    const Ref<IResTable> startAni = ResTableContainer::GetTable(Text("startAni"));
    if (!startAni || !startAni->HasKey(name))
        return; // no row: the page shows without the model
    const StartAniRow start(name);
    const List<Text> actions = start.Actions();
    helper->DoLoad3DModel(helper->UI3DGroup(), name, start.HandType(), start.Cell(2), start.Cell(3),
                          Vector3{-100, 0, 0}, Vector3{0, 0, 0}, Vector3{1, 1, 1}, false, actions,
                          &ZevUI3DHelper::ActionAniAsset,
                          WhileAlive(*this,
                                     [this, actions, name](GameObject* model)
                                     {
                                         // The helper is fetched anew because the load may finish
                                         // after this function has returned.
                                         ZevUI3DHelper* h = ZevUI3DHelper::instance();
                                         if (!model || !h)
                                             return;
                                         obj = Handle<GameObject>(*model);
                                         // An earlier load's cycle would go on driving the old
                                         // model, so it stops even when no new one starts below.
                                         StopRoutine("DoAni");
                                         // A model that comes after the window was hidden idles from the next
                                         // load.
                                         if (gameObject().activeInHierarchy())
                                             StartRoutine("DoAni", LimitShowcase::DoAni(AnimatorOf(*model), actions));
                                         h->LoadWuJiangFx(model, name, 5, Text(""));
                                         h->SetPosition(model, Vector3{0, 0, 0}, false);
                                         MakeTurnable(*model);
                                     }),
                          true, false);
}
} // namespace zev
