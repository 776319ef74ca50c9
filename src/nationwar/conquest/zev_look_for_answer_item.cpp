/*
 * Fills an answer button's label and hands the bound answer number to the caller's function when
 * the button is clicked. Awake and ZevBindValue both go through BindWidgets, so whichever runs
 * first finds the widgets and hooks the click.
 */
#include "nationwar/conquest/zev_look_for_answer_item.h"

#include "city/services/services_widgets.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "nationwar/conquest/conquest_widgets.h"
#include "ui/ui_event.h"

#include <utility>

namespace zev
{
namespace
{
using conquest_widgets::OwnClick;
} // namespace

void ZevLookForAnswerItem::Awake()
{
    BindWidgets();
}

void ZevLookForAnswerItem::BindWidgets()
{
    if (widgetsBound)
        return;
    widgetsBound = true;
    GameObject& o = gameObject();
    answer = services::LabelAt(o, 0);
    onClickWrapper = OwnClick(o);
    if (OnClickWrapper* w = onClickWrapper.Get())
        w->onClick = Weak(*this, &ZevLookForAnswerItem::OnClickBack);
}

void ZevLookForAnswerItem::ZevBindValue(int32_t answerID, const Text& val, std::function<void(int32_t)> back)
{
    // A binding may come before Awake, when the label handle is still unset.
    BindWidgets();
    Id = answerID;
    answerBack = std::move(back);
    if (ui::Label* l = answer.Get())
        l->SetText(val.str());
}

void ZevLookForAnswerItem::OnClickBack(Handle<GameObject>)
{
    // A button with no function bound ignores the click.
    if (answerBack)
        answerBack(Id);
}

ZEV_REGISTER_TYPE(ZevLookForAnswerItem);
} // namespace zev
