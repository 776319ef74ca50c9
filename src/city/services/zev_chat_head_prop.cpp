/*
 * On waking, the cell takes the first sprite of its sprite container as its head and finds or adds
 * a click wrapper, whose clicks OnItemClick turns into a call of the bound action with wujiangId.
 */
#include "city/services/zev_chat_head_prop.h"

#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

namespace zev
{
void ZevChatHeadProp::Awake()
{
    GameObject& object = gameObject();
    if (auto* sprites = object.GetComponent<UISpriteContainer>(); sprites && !sprites->sprites.empty())
        head = sprites->sprites[0];
    OnClickWrapper* click = nullptr;
    if (auto* clicks = object.GetComponent<OnClickContainer>(); clicks && !clicks->onClickWrappers.empty())
        click = clicks->onClickWrappers[0].Get();
    // The shipped cell carries its click wrapper on the root itself.
    if (!click)
        click = object.GetComponent<OnClickWrapper>();
    if (!click)
        click = &object.AddComponent<OnClickWrapper>();
    onItemZevClick = Handle<OnClickWrapper>(*click);
    click->onClick = WhileAlive(*this, [this](Handle<GameObject>) { OnItemClick(); });
}

void ZevChatHeadProp::OnItemClick()
{
    // Calling an empty std::function throws, so a click that comes before an action is bound is
    // dropped. The name is read at the click, so it may be set after Awake.
    if (doClick)
        doClick(wujiangId);
}

ZEV_REGISTER_TYPE(ZevChatHeadProp);
} // namespace zev
