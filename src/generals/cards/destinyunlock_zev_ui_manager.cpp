/*
 * Shows a list of destinies one at a time in a single row, each with a half-second pop-in.
 * ZevDoInitShow takes the list from the window's parameters and starts the first; a click on the
 * button or the shade goes to OncloseZevClick, which either moves on or closes the window. The
 * shared state is `index`, which counts the destinies already started. ZevInitOther has to run
 * before the first one is shown, since it finds the row.
 */
#include "generals/cards/destinyunlock_zev_ui_manager.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "core/anim/my_tween.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/cards/zev_destiny_item.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/sys_info.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/lists/list_of.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

namespace zev
{
namespace
{

} // namespace

void destinyunlockZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    if (auto* objects = gameObject().GetComponent<ObjectListContainer>())
        if (GameObject* host = At(objects->pars, 0).Get())
            item = Handle<ZevDestinyItem>(CellOf<ZevDestinyItem>(*host));
}

void destinyunlockZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    destinies = List<Ref<ZevDestiny>>::New();
    if (pars && pars.Count() > 0)
        if (const auto list = pars[0].AsShared<List<Ref<ZevDestiny>>>(); list && *list)
            destinies = *list;
    ShowNext();
    if (onFinished)
        onFinished();
}

void destinyunlockZevUIManager::ZevDoAfterEnable()
{
    // The shade is a shared object that can outlast this popup, so the callback is wrapped in
    // WhileAlive and not left holding a bare `this`.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OncloseZevClick(Variant(sender)); }));
}

void destinyunlockZevUIManager::ShowNext()
{
    if (index >= destinies.Count())
        return;
    const Ref<ZevDestiny> destiny = destinies[index];
    // Moved on before the routine starts, so a click during the animation already refers to the
    // following destiny.
    ++index;
    StartRoutine("PopIn", PopIn(Handle<destinyunlockZevUIManager>(*this), destiny));
}

void destinyunlockZevUIManager::OncloseZevClick(const Variant&)
{
    if (index < destinies.Count())
        ShowNext();
    else
        ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// A static routine that takes its arguments by value, so they live in the coroutine's own frame.
// The handle is tested again after each wait, because the popup may be destroyed between frames.
Routine destinyunlockZevUIManager::PopIn(Handle<destinyunlockZevUIManager> self, Ref<ZevDestiny> destiny)
{
    if (!self)
        co_return;
    if (ZevDestinyItem* row = self->item.Get())
        row->ZevBindValue(destiny, true);
    const float start = Time::realTime();
    while (self && Time::realTime() - start < 0.5f)
    {
        // Elapsed time is doubled to turn 0.5 s into a progress of 1: at 0.25 s the progress is
        // 0.5.
        const float s = LocalUtils::Animations::MyTween::EaseOutBack(0.1f, 1, (Time::realTime() - start) * 2);
        self->transform().SetLocalScale(Vector3{s, s, s});
        co_await NextFrame();
    }
    // The loop ends at the first frame past half a second, so the last eased scale is seldom
    // exactly 1; this sets it.
    if (self)
        self->transform().SetLocalScale(Vector3{1, 1, 1});
}

ZEV_REGISTER_TYPE(destinyunlockZevUIManager)
    .Base<UIManager>()
    .Handler("OncloseZevClick", &destinyunlockZevUIManager::OncloseZevClick);
} // namespace zev
