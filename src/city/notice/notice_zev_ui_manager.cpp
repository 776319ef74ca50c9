/*
 * Drives a pop-up that shows one long text in a label that can be dragged. Widget references are
 * picked from the template's containers, and the show parameters are stored before a routine
 * writes the text. One frame later that routine fits the collider to the laid-out text and rewinds
 * the scroll view. The registered handler and a click on the shade close the window through the
 * same method.
 */
#include "city/notice/notice_zev_ui_manager.h"

#include "city/city_hooks.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "resources/resource_manager.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

namespace zev
{
void noticeZevUIManager::ZevInitOther()
{
    hideTopWindow = true;
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    GameObject& self = gameObject();
    // A missing container or an empty list leaves the handle as it was, empty by default, so
    // BindText tests content and scrollView before using them.
    if (const auto* labels = self.GetComponent<UILabelContainer>(); labels && !labels->labels.empty())
        content = labels->labels[0];
    if (const auto* effects = self.GetComponent<UI3DFxContainer>(); effects && !effects->ui3dFx.empty())
        if (UI3DFX* effect = effects->ui3dFx[0].Get())
            fx = Handle<Component>(*effect);
    if (const auto* objects = self.GetComponent<ObjectListContainer>(); objects && !objects->pars.empty())
        if (GameObject* view = objects->pars[0].Get())
            if (auto* scroll = view->GetComponent<ui::ScrollView>())
                scrollView = Handle<ui::ScrollView>(*scroll);
}

void noticeZevUIManager::ZevDoAfterEnable()
{
    // The shade holds this action, not the window, so WhileAlive guards the captured this.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

void noticeZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    PlayFxOnce(fx.Get());
}

void noticeZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const int32_t count = pars ? static_cast<int32_t>(pars.Count()) : 0;
    // One parameter counts as none: a count of 1 stores nothing, 2 stores both texts, and 3 also
    // takes the close action. Fields that are not set keep their earlier values.
    if (count >= 2)
    {
        notice = pars[0].AsString();
        activity = pars[1].AsString();
        if (count >= 3)
            onCloseAction = ParAction(pars[2]);
    }
    // The routine takes a handle instead of this because it resumes a frame later, when the window
    // may be gone. onFinished does not wait for that.
    StartRoutine("BindText", BindText(Handle<noticeZevUIManager>(*this)));
    if (onFinished)
        onFinished();
}

Routine noticeZevUIManager::BindText(Handle<noticeZevUIManager> self)
{
    if (!self)
        co_return;
    std::string text = self->notice;
    if (text.empty())
        if (ResourceManager* resources = ResourceManager::instance())
            text = resources->LoadNotice();
    ui::Label* label = self->content.Get();
    if (!label)
        co_return;
    label->SetText(std::move(text));
    Handle<ui::BoxCollider> collider(label->gameObject().GetComponentInChildren<ui::BoxCollider>());
    // The size is only right once the new text has been laid out. Window and label are tested
    // again because either can vanish during the wait.
    co_await WaitEndOfFrame();
    if (!self || !self->content)
        co_return;
    // The collider covers the laid-out text from the label's top-left corner, so all of it drags.
    const Vector2 size = self->content->textSize();
    if (ui::BoxCollider* box = collider.Get())
    {
        // A text of 400 by 900 gives size (400, 900, 0) and center (200, -450, 0).
        box->size = Vector3{size.x, size.y, 0};
        box->center = Vector3{size.x / 2, -size.y / 2, 0};
    }
    if (ui::ScrollView* view = self->scrollView.Get())
        view->ResetToStart();
}

void noticeZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    // The lambda owns a copy of the action, so it can run after this window is gone.
    Action after = onCloseAction;
    ZevReturnBack(Handle<GameObject>(gameObject()),
                  [after]
                  {
                      if (after)
                          after();
                  });
}

ZEV_REGISTER_TYPE(noticeZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &noticeZevUIManager::OnCloseBtnZevClick);
} // namespace zev
