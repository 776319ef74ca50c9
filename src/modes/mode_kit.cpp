/*
 * Holds the helpers that mode windows share for popups, cameras, rule panels, messages and the
 * covered way back to a fight. What has to last between calls, such as a depth, a panel handle or
 * a following flag, lives in the caller's field, passed by reference. The cover functions build on
 * one another: CoverThenReturn goes through CoverThenIfAlive, which goes through CoverThen.
 */
#include "modes/mode_kit.h"

#include "boot/zev_battle_loading.h"
#include "core/layer_manager.h"
#include "core/text.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "resources/object_cache.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
void modekit::ShowAsPopup(UIManager& window)
{
    window.ShowWindowAni = true;
    window.BackWindowAni = true;
    window.ShowShadow = true;
}

void modekit::CacheSweepRows(const char* group, std::function<void()> loaded)
{
    std::vector<std::string> assets;
    UIManager::ZevAddAsset(assets, Text("ui_win_battleend_itemContent"));
    UIManager::ZevAddAsset(assets, Text("ui_win_battleend_pvewujiangContent"));
    // The branch without a cache calls loaded unchecked, so it must hold a function.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, group, nullptr, std::move(loaded), std::move(assets));
    else
        loaded();
}

int32_t modekit::DepthAboveWindows(int32_t& depth)
{
    // A negative depth means not worked out yet: starting from -1 with an offset of 40, the first
    // call stores 41 and later calls return 41 even if the offset has changed. Setting the field
    // below 0 makes the next call work it out again.
    if (depth < 0)
    {
        const UIController* controller = UIController::instance();
        depth = (controller ? controller->CalcDepthOffset() : 0) + 1;
    }
    return depth;
}

const char* modekit::PodiumColour(int32_t place, const char* others)
{
    static constexpr const char* podium[] = {"f27c12", "e864fa", "26ad3c"};
    // Places count from 1: place 1 reads podium[0] and place 3 podium[2], while 0 and 4 get
    // others. That pointer is returned as it came, so its string must outlive the result.
    return place >= 1 && place <= 3 ? podium[place - 1] : others;
}

UIManager* CurrentUIWindow()
{
    UIController* controller = UIController::instance();
    return controller ? controller->uiManager.Get() : nullptr;
}

GameObject& WindowFrame(GameObject& window)
{
    return window.transform().childCount() > 0 ? window.transform().GetChild(0)->gameObject() : window;
}

bool NoRuleDialogShown(const GameObject& window)
{
    // Looks at direct children only, and a dialog that is hidden, itself or through a parent, does
    // not count.
    for (Transform* child : window.transform().children())
        if (child->gameObject().name == "ui_win_ruledialog" && child->gameObject().activeInHierarchy())
            return false;
    return true;
}

Camera& CreateModeCamera(const GameObject& owner, const ModeCameraSetup& setup)
{
    GameObject& object = owner.world().CreateObject(setup.name);
    Camera& camera = object.AddComponent<Camera>();
    // Colour is kept, so the models are drawn over the picture of the cameras below, while the
    // cleared depth stops that scene from hiding them.
    camera.clearFlags = CameraClearFlags::Depth;
    camera.depth = 2;
    const int32_t layers[] = {LayerManager::NameToLayer("Body"), LayerManager::NameToLayer("Weapon"),
                              LayerManager::NameToLayer("Default")};
    camera.cullingMask = LayerManager::GetAllLayerMask(layers);
    camera.orthographic = false;
    camera.fieldOfView = setup.fieldOfView;
    camera.nearClipPlane = 0.01f;
    camera.farClipPlane = setup.farClipPlane;
    object.transform().SetLocalPosition(setup.position);
    object.transform().SetLocalRotation(setup.rotation);
    return camera;
}

void ShowModeRule(UIManager& window, Handle<GameObject>& ruleObj, ZevERuleType type)
{
    // The field outlives no call: the reply runs only while the window (its owner) lives.
    ZevRuleView::ShowRuleView(&window.gameObject(), ruleObj.Get(), type,
                              WhileAlive(window,
                                         [&ruleObj](GameObject* view)
                                         {
                                             if (view)
                                                 ruleObj = Handle<GameObject>(*view);
                                         }));
}

void FollowMessage(bool& following, bool on, int32_t message, const MsgAction& action)
{
    auto* bus = MsgCenter::instance();
    // Without a bus the flag keeps its value, so a later call can still subscribe. Two calls with
    // on set subscribe once, which the single unsubscribe then undoes.
    if (!bus || on == following)
        return;
    following = on;
    if (on)
        bus->Subscribe(message, action);
    else
        bus->Unsubscribe(message, action);
}

void CoverThen(std::function<void()> onCover)
{
    if (ZevBattleLoading* loading = ZevBattleLoading::instance())
        loading->ZevResetShow(std::move(onCover));
    else
        onCover();
}

void CoverThenIfAlive(UIManager& window, std::function<void()> then)
{
    CoverThen(WhileAliveOr(window, std::move(then),
                           []
                           {
                               // With the window gone, then will not run, so nothing in it can
                               // take the cover off.
                               if (ZevBattleLoading* loading = ZevBattleLoading::instance())
                                   loading->ZevHide();
                           }));
}

void CoverThenReturn(UIManager& window, int32_t backLevel, std::function<void()> then)
{
    // The bare pointer is used only in the callback, which CoverThenIfAlive runs only if the
    // window still lives.
    UIManager* w = &window;
    CoverThenIfAlive(window,
                     [w, backLevel, then = std::move(then)]
                     {
                         // Read once the screen is covered, because the current window may have
                         // changed since the call; with none, the window itself is the sender.
                         UIManager* top = CurrentUIWindow();
                         // The fight waits for the way back: a window request made during a change is dropped.
                         w->ZevReturnBack(Handle<GameObject>(top ? top->gameObject() : w->gameObject()), backLevel,
                                          then);
                     });
}
} // namespace zev
