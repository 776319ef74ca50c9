#pragma once

#include "core/hook_registry.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "engine/game_object.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zev
{
class UI3DFX;
namespace ui
{
class Panel;
}

/// What the reward-centre panels reach of the top resource bar, which lives above this layer; the bar fills it.
struct JiangLiHooks
{
    /// The bar shows the player's values again, without its bound extra refresh.
    inline static Hook<void()> updateTopBar;
    /// The bar's extra refresh after a purchase through it (the shown panel's own refresh).
    inline static Hook<void(std::function<void()>)> bindTopBarUpdate;

    static auto Members() { return ZEV_HOOKS(updateTopBar, bindTopBarUpdate); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};

/// The reward centre's tab-list depth, which the centre writes on every opening and its panels lie above. Kept
/// here because the battle's fight reward panel derives from this base too; reset with the Engine.
struct JiangLiDepth
{
    inline static int32_t depth = 0;

    static auto Members() { return ZEV_HOOKS(depth); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};

/// The part of the reward-centre panel base that does not depend on the panel class: the panel's own panels
/// (raised above the reward centre when shown) and 3D effects (restarted on every load), the centre's refresh
/// action and the received-items popup kept between claims. Main thread only.
class ZevJiangLiUIBaseCore : public Behaviour
{
public:
    static constexpr const char* Group = "jiangli";

    std::vector<Handle<ui::Panel>> panels;
    std::vector<Handle<UI3DFX>> fxs;
    std::function<void()> onUpdate;
    Handle<GameObject> viewObj;

    /// The wake-up step: the panels and effects from the template's containers.
    void Awake() override;
    /// Shows the panel above the current window with the centre's refresh action and loads its values.
    void ZevShow(std::function<void()> updateAction);
    /// Restarts the effects that are not playing.
    virtual void ZevLoadValue();
    /// Loads the values again, then lets the reward centre refresh.
    virtual void ZevUpdateValue();
    void OnCloseBtnZevClick(const Variant& sender);
    void OnDestroy() override;

    /// Moves obj to local x, keeping its y and z.
    static void SetPositionX(GameObject* obj, float x);
    /// The first box collider on btn or below it, on or off; nothing without one.
    static void ZevEnableButton(GameObject* btn);
    static void ZevDisableButton(GameObject* btn);
    /// Two digits below 10 ("07"); the countdowns' hours, minutes and seconds.
    [[nodiscard]] static std::string ZevCompleteZero(int64_t num);

protected:
    /// Activates panelObj, or (when absent) loads the templates into the group and creates the panel under
    /// parent; then hands the panel object on. Nothing without a parent and a panel.
    static void ShowPanel(GameObject* parent, GameObject* panelObj, const Text& templateName,
                          std::function<void(GameObject&)> onFinished, std::vector<std::string> otherTemplates);
};

/// The base of the reward-centre panels; T is the panel class on the panel's root.
template <class T> class ZevJiangLiUIBase : public ZevJiangLiUIBaseCore
{
public:
    using ZevJiangLiUIBaseCore::ZevShow;

    /// The panel's T component (added when the template has none) goes to onFinished.
    static void ZevShow(GameObject* parent, GameObject* panelObj, const Text& templateName,
                        std::function<void(T&)> onFinished, std::vector<std::string> otherTemplates)
    {
        ShowPanel(
            parent, panelObj, templateName,
            [onFinished = std::move(onFinished)](GameObject& object)
            {
                T* panel = object.GetComponent<T>();
                if (!panel)
                    panel = &object.AddComponent<T>();
                if (onFinished)
                    onFinished(*panel);
            },
            std::move(otherTemplates));
    }

    /// Loads the templates into the group and creates the panel under parent.
    static void ZevCreateObj(GameObject* parent, const Text& templateName, std::function<void(T&)> onFinished,
                             std::vector<std::string> otherTemplates)
    {
        ZevShow(parent, nullptr, templateName, std::move(onFinished), std::move(otherTemplates));
    }
};
} // namespace zev
