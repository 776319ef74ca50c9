/*
 * Carries the city's requests for the received-items popup and the window effects through
 * CityHooks, and holds the functions that answer them. ShowReceivedItems and HideReceivedItems are
 * the calling side and only forward to the hooks; ShowReceivedItemPopup and HideReceivedItemPopup
 * do the work on the view once they are bound. The effect hooks speak of a plain Component, so
 * callers such as PlayFxOnce need not know UI3DFX. Hooks must be filled before a call has any
 * effect.
 */
#include "city/city_hooks.h"

#include "core/hook_registry.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/popups/zev_received_item_view.h"

#include <memory>
#include <tuple>

namespace zev
{
Component* FindWindowFx(GameObject& object)
{
    return CityHooks::findFx(object);
}

void BindUI3DFXWindowEffects(HookBinder where)
{
    CityHooks::findFx.Bind([](GameObject& object) -> Component* { return object.GetComponentInChildren<UI3DFX>(true); },
                           where);
    CityHooks::fxIsPlaying.Bind(
        [](Component& fx)
        {
            // The pointer form of dynamic_cast gives null for any other component type, so such an
            // effect counts as not playing and the play hook below ignores it.
            const auto* effect = dynamic_cast<UI3DFX*>(&fx);
            return effect && effect->IsPlaying();
        },
        where);
    CityHooks::fxPlay.Bind(
        [](Component& fx)
        {
            if (auto* effect = dynamic_cast<UI3DFX*>(&fx))
                effect->Play();
        },
        where);
}

auto CityHooks::Members()
{
    // The return type is deduced, so this body must stand above any code that uses it.
    return ZEV_HOOKS(showReceivedItems, hideReceivedItems, guideIsHinting, guideCurrentId, chatWindowOverCity,
                     isPlatformSubmit, fxIsPlaying, fxPlay, findFx,
                     initChatInfo);
}

void CityHooks::Clear()
{
    detail::PutHooks<CityHooks>(nullptr);
}

bool CityHooks::RegisterWithEngine()
{
    return ResetWithEngine<CityHooks>("CityHooks");
}

void ShowReceivedItemPopup(Handle<GameObject> parent, Handle<GameObject> viewObj, const List<Ref<ZevRewardItem>>& items,
                           const List<Text>& allWuJiangNames, CityHooks::ViewAction onFinished, bool isPause,
                           CityHooks::CloseAction onClosed)
{
    ZevReceivedItemView::Created created;
    // With no onFinished, created stays empty. Otherwise the view's raw pointer is turned into a
    // handle, and a null view into an empty handle.
    if (onFinished)
        created = [onFinished = std::move(onFinished)](GameObject* view)
        { onFinished(view ? Handle<GameObject>(*view) : Handle<GameObject>()); };
    ZevReceivedItemView::ShowReceivedItemView(parent.Get(), viewObj.Get(), items, allWuJiangNames, std::move(created),
                                              std::move(onClosed), isPause);
}

void HideReceivedItemPopup(Handle<GameObject> viewObj)
{
    GameObject* object = viewObj.Get();
    ZevReceivedItemView* view = object ? object->GetComponent<ZevReceivedItemView>() : nullptr;
    // A view already hidden is skipped, so its closing steps do not run twice.
    if (view && object->activeSelf())
        view->ZevHide();
}

void ShowReceivedItems(Handle<GameObject> parent, Handle<GameObject> viewObj, const List<Ref<ZevRewardItem>>& items,
                       const List<Text>& allWuJiangNames, CityHooks::ViewAction onFinished, bool isPause,
                       CityHooks::CloseAction onClosed)
{
    CityHooks::showReceivedItems(std::move(parent), std::move(viewObj), items, allWuJiangNames, std::move(onFinished),
                                 isPause, std::move(onClosed));
}

void HideReceivedItems(Handle<GameObject> viewObj)
{
    CityHooks::hideReceivedItems(std::move(viewObj));
}

Variant ActionPar(std::function<void()> action)
{
    return Variant::Shared(std::make_shared<std::function<void()>>(std::move(action)));
}

std::function<void()> ParAction(const Variant& par)
{
    // The type asked for must match the one ActionPar stored. Callers should test the result,
    // since calling an empty std::function throws.
    const auto action = par.AsShared<std::function<void()>>();
    return action ? *action : std::function<void()>();
}

void PlayFxOnce(Component* fx)
{
    if (!fx || CityHooks::fxIsPlaying(*fx))
        return;
    CityHooks::fxPlay(*fx);
}

// Initialised for its side effect: the registration runs during static initialisation.
const bool CityHooks::resetWithEngine = RegisterWithEngine();
} // namespace zev
