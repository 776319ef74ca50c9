/*
 * Switches a talk button between its idle and pressed look and runs the two record actions. Start
 * fetches the widgets and shows the idle look; press and release both depend on the start action
 * being set.
 */
#include "chat/windows/zev_chat_press_helper.h"

#include "chat/windows/chat_row_widgets.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "ui/template_containers.h"

namespace zev
{
using chat_rows::L;

void ZevChatPressHelper::Start()
{
    GameObject& object = gameObject();
    if (auto* objects = object.GetComponent<ObjectListContainer>())
        _bg = At(objects->pars, 0);
    if (auto* labels = object.GetComponent<UILabelContainer>())
        _tips = At(labels->labels, 0);
    ShowLook(false);
}

void ZevChatPressHelper::ShowLook(bool pressed)
{
    if (ui::Label* tips = _tips.Get())
    {
        // In spite of the names, _black is the lighter of the two colours.
        tips->color = pressed ? _black : _green;
        tips->SetText(L(pressed ? "chat_release" : "chat_press"));
    }
    if (GameObject* bg = _bg.Get())
        bg->SetActive(pressed);
}

void ZevChatPressHelper::ZevOnPointerDown()
{
    if (!OnPressStartRecordAction)
        return;
    OnPressStartRecordAction(gameObject());
    ShowLook(true);
}

void ZevChatPressHelper::ZevOnPointerUp()
{
    // Tests the start action, as the press did: without it no pressed look was shown that would
    // need resetting. The end action is optional.
    if (!OnPressStartRecordAction)
        return;
    if (OnPressEndRecordAction)
        OnPressEndRecordAction(gameObject());
    ShowLook(false);
}

ZEV_REGISTER_TYPE(ZevChatPressHelper);
} // namespace zev
