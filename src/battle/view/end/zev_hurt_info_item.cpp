/*
 * Shows one general's damage or treatment as a number and a bar, with a separate layout for the
 * enemy side, and can animate it. Binding sets the final number and bar at once; StartMove then
 * launches a routine that clears both, waits and raises them over MoveSec. isHurt, IsEnemy and
 * MaxHurt are read while binding and must be set first.
 */
#include "battle/view/end/zev_hurt_info_item.h"

#include "battle/view/end/end_row_widgets.h"
#include "battle/view/end/hurt_row_parts.h"
#include "core/parse.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/battle.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <algorithm>
#include <string>

namespace zev
{
namespace
{
using end_rows::SetSlider;
using hurt_rows::BindGeneral;

// Moves the object in x and y and keeps its z, so its depth is unchanged.
void Place(const Handle<GameObject>& object, float x, float y)
{
    if (GameObject* o = object.Get())
        o->transform().SetLocalPosition(Vector3(x, y, o->transform().localPosition().z));
}
} // namespace

void ZevHurtInfoItem::Awake()
{
    GameObject& o = gameObject();
    icon = At(o, &UISpriteContainer::sprites, 0);
    headFrame = At(o, &UISpriteContainer::sprites, 1);
    talent = At(o, &UISpriteContainer::sprites, 2);
    sliderIcon = At(o, &UISpriteContainer::sprites, 3);
    hurt = At(o, &UILabelContainer::labels, 0);
    level = At(o, &UILabelContainer::labels, 1);
    starRoot = At(o, &ObjectListContainer::pars, 0);
    headObj = At(o, &ObjectListContainer::pars, 1);
    slider = At(o, &UISliderContainer::sliders, 0);
    onDetailZevClick = At(o, &OnClickContainer::onClickWrappers, 0);
}

int64_t ZevHurtInfoItem::ShownValue() const
{
    if (!val)
        return 0;
    return isHurt ? val->hurt : val->totalTreatmen;
}

void ZevHurtInfoItem::SetBar(int64_t value)
{
    SetSlider(slider, HurtShare(value, MaxHurt));
}

void ZevHurtInfoItem::ZevDoBindValue(const Ref<ZevHurtRecordItem>& value)
{
    if (!value)
    {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    BindGeneral(*value, icon, headFrame, talent, starRoot, level);
    // ShownValue reads val, not value, so val must already hold this record here.
    const int64_t shown = ShownValue();
    SetText(hurt, std::to_string(shown));
    SetBar(shown);
    if (ui::Slider* s = slider.Get())
        s->fillDirection = IsEnemy ? ui::BarDirection::RightToLeft : ui::BarDirection::LeftToRight;
    if (ui::Sprite* bar = sliderIcon.Get())
        bar->spriteName = IsEnemy ? "ui_com_jindutiao02" : "ui_com_jindutiao03";
    if (ui::Label* l = hurt.Get())
    {
        // An enemy's number is pinned at its right edge and grows leftwards, matching the bar that
        // fills from the right.
        l->pivot = IsEnemy ? ui::Pivot::Right : ui::Pivot::Left;
        Place(Handle<GameObject>(l->gameObject()), IsEnemy ? 293.0f : 17.0f, IsEnemy ? 27.0f : 28.0f);
    }
    if (ui::Slider* s = slider.Get())
        Place(Handle<GameObject>(s->gameObject()), IsEnemy ? -154.0f : -82.0f, -17.0f);
    Place(headObj, IsEnemy ? 180.0f : -104.0f, 2.0f);
}

void ZevHurtInfoItem::StartMove()
{
    // Without a record there is no value to count to, and a row that is not visible in the
    // hierarchy is not animated.
    if (!val || !gameObject().activeInHierarchy())
        return;
    StartRoutine("Move", Move(Handle<ZevHurtInfoItem>(*this), ShownValue()));
}

Routine ZevHurtInfoItem::Move(Handle<ZevHurtInfoItem> self, int64_t finalValue)
{
    self->SetBar(0);
    SetText(self->hurt, "");
    co_await WaitSeconds(MoveDelaySec);
    // The row may be destroyed during the wait, so the handle is tested again after each
    // suspension.
    if (!self)
        co_return;
    int64_t start = 0;
    // The count starts from a number found in the label after the delay, or from 0 when the label
    // is missing or cannot be parsed.
    if (const ui::Label* l = self->hurt.Get(); !l || !TryParseInt64(Text(l->text()), start))
        start = 0;
    const float began = Time::realTime();
    while (self && Time::realTime() - began < MoveSec)
    {
        // The clock is read again after the loop test, so the clamp holds t at 1 if MoveSec has
        // passed in between.
        const float t = std::clamp((Time::realTime() - began) / MoveSec, 0.0f, 1.0f);
        // From 0 to 1000, t = 0.25 gives 250; the max keeps the count from dropping below its
        // start.
        const auto x = std::max(
            static_cast<int64_t>(static_cast<double>(start) + static_cast<double>(finalValue - start) * t), start);
        SetText(self->hurt, std::to_string(x));
        self->SetBar(x);
        co_await NextFrame();
    }
    if (!self)
        co_return;
    // The loop can end before t reaches 1, so the exact value is set here.
    SetText(self->hurt, std::to_string(finalValue));
    self->SetBar(finalValue);
}

ZEV_REGISTER_TYPE(ZevHurtInfoItem);
} // namespace zev
