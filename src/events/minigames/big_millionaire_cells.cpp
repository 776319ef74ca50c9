/*
 * Runs two small widgets: an item cell that shows a dice reward, and a step counter that floats
 * upwards and then hides. The cell takes its widgets from containers in Awake and redraws fully on
 * each bind, choosing frame and soul mark by the prefix of the item name. The counter's BindValue
 * sets the text and starts ObjFloat, which moves the object frame by frame and ends in Rest.
 */
#include "events/minigames/big_millionaire_cells.h"

#include "core/anim/my_tween.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/carnival.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
namespace
{
// An index past the end gives an empty handle, which the setters below ignore, so a prefab with
// fewer parts loses only those widgets.
template <class T> Handle<T> At(const std::vector<Handle<T>>& list, size_t i)
{
    return i < list.size() ? list[i] : Handle<T>();
}

void SetLabel(const Handle<ui::Label>& label, const std::string& text)
{
    if (ui::Label* l = label.Get())
        l->SetText(text);
}

void SetShown(const Handle<GameObject>& object, bool shown)
{
    if (GameObject* o = object.Get())
        o->SetActive(shown);
}
} // namespace

void ZevBigMillionaireItemProp::Awake()
{
    GameObject& object = gameObject();
    if (const auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        icon = At(sprites->sprites, 0);
        frame = At(sprites->sprites, 1);
    }
    if (const auto* labels = object.GetComponent<UILabelContainer>())
        count = At(labels->labels, 2);
    if (const auto* objects = object.GetComponent<ObjectListContainer>())
        soul = At(objects->pars, 0);
    if (const auto* effects = object.GetComponent<UI3DFxContainer>())
        fx = At(effects->ui3dFx, 0);
}

void ZevBigMillionaireItemProp::ZevBindValue(const Ref<ZevZevDiceItem>& val)
{
    item = val;
    // A null item empties the cell instead of leaving the last reward in view: no count, frame
    // value -1, icon and soul mark hidden.
    if (!val)
    {
        isNull = true;
        SetLabel(count, "");
        ZevStarHelper::ZevBindItemFrame(frame.Get(), -1);
        if (ui::Sprite* s = icon.Get())
            s->gameObject().SetActive(false);
        SetShown(soul, false);
        return;
    }
    isNull = false;
    itemName = val->itemName;
    if (ui::Sprite* s = icon.Get())
    {
        // An earlier empty bind may have switched the icon off, so it is switched on before the
        // sprite is set.
        s->gameObject().SetActive(true);
        ZevAtlasHelper::ZevBindDropSprite(s, val->itemName, true);
    }
    SetLabel(count, "x" + std::to_string(val->count));
    const std::string_view name = val->itemName.view();
    // The prefix decides the look. "soul_" names use head frame 8 with the mark, "wujiang_" names
    // use head frame 0 without it, and the rest take an item frame by drop colour, with the mark
    // only for "chip_".
    if (name.starts_with("soul_"))
    {
        ZevStarHelper::ZevBindHeadFrame(frame.Get(), 8);
        SetShown(soul, true);
    }
    else if (name.starts_with("wujiang_"))
    {
        ZevStarHelper::ZevBindHeadFrame(frame.Get(), 0);
        SetShown(soul, false);
        // Clears the count written above, so it must stay after that line; such an item shows no
        // "x1".
        SetLabel(count, "");
    }
    else
    {
        SetShown(soul, name.starts_with("chip_"));
        ZevStarHelper::ZevBindItemFrame(frame.Get(), ZevDropHelper::ZevDropColor(val->itemName));
    }
    ZevWiseSkillChip::LoadWiseskillChip(soul.Get(), val->itemName, frame.Get(), true);
}

void ThrowResultProp::Awake()
{
    TakeLabel();
}

// Called from Awake and from BindValue, so the label is found whichever runs first; once found it
// is not looked up again.
void ThrowResultProp::TakeLabel()
{
    if (despLab)
        return;
    if (const auto* labels = gameObject().GetComponent<UILabelContainer>())
        despLab = At(labels->labels, 0);
}

void ThrowResultProp::Rest()
{
    if (auto* panel = gameObject().GetComponent<ui::Panel>())
        panel->depth = RestDepth;
    gameObject().SetActive(false);
}

void ThrowResultProp::BindValue(int32_t steps)
{
    gameObject().transform().SetLocalPosition(Vector3{0, 0, 0});
    TakeLabel();
    SetLabel(despLab, Localization::Localize(Text("bigmillionaire_TenThrowCount")).str() + std::to_string(steps));
    // The float needs an active object, so an inactive one goes straight to Rest. As Rest
    // deactivates the object, it has to be activated again before the next BindValue for the rise
    // to be seen.
    if (gameObject().activeInHierarchy())
        StartRoutine("ObjFloat", ObjFloat(Handle<ThrowResultProp>(*this)));
    else
        Rest();
}

// Works through a handle instead of this, because the object may be destroyed while the routine
// waits for a frame.
Routine ThrowResultProp::ObjFloat(Handle<ThrowResultProp> self)
{
    if (!self)
        co_return;
    Transform& t = self->gameObject().transform();
    Vector3 pos = t.localPosition();
    pos.y = 0;
    t.SetLocalPosition(pos);
    const double start = Time::realTimeAsDouble();
    // The handle and the active state are tested again after each wait, before the object is
    // touched.
    while (self && self->gameObject().activeInHierarchy())
    {
        const float elapsed = static_cast<float>(Time::realTimeAsDouble() - start);
        if (elapsed >= MoveTime)
            break;
        Vector3 at = self->gameObject().transform().localPosition();
        // The height follows the share of MoveTime that has passed: halfway through, the easing
        // gets 0.5. The break above keeps that share below 1.
        at.y = LocalUtils::Animations::MyTween::EaseOutCirc(0, Rise, elapsed / MoveTime);
        self->gameObject().transform().SetLocalPosition(at);
        co_await NextFrame();
    }
    // Reached both when the time is up and when the object was deactivated midway, so either way
    // the panel depth is restored.
    if (self)
        self->Rest();
}

ZEV_REGISTER_TYPE(ZevBigMillionaireItemProp).Base<ZevItemBase>();
ZEV_REGISTER_TYPE(ThrowResultProp);
} // namespace zev
