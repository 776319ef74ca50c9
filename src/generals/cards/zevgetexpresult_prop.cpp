/*
 * Floats an experience amount upwards and hides it, and types texts out letter by letter.
 * ZevBindValue writes the labels and starts the ObjFloat routine under its own name, by which a
 * later bind, a stop or Close can end it. The routines are static and hold a handle, which they
 * test again after a wait because the object may be gone by then.
 */
#include "generals/cards/zevgetexpresult_prop.h"

#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "ui/template_containers.h"

namespace zev
{
namespace
{
constexpr float MoveTime = 0.6f;

constexpr float EndHeight = 350;
} // namespace

void ZevgetexpresultProp::Awake()
{
    TakeLabels();
}

void ZevgetexpresultProp::TakeLabels()
{
    if (auto* labels = gameObject().GetComponent<UILabelContainer>())
    {
        if (!labels->labels.empty())
            Addexp = labels->labels[0];
        if (labels->labels.size() > 1)
            baoji = labels->labels[1];
    }
}

void ZevgetexpresultProp::ZevBindValue(int32_t exp, int32_t multiple, bool stop)
{
    if (stop)
    {
        StopRoutine("ObjFloat");
        gameObject().SetActive(false);
        return;
    }
    transform().SetLocalPosition(Vector3{0, 0, 0});
    // Looks the labels up here too when one is absent, so binding does not depend on Awake having
    // run.
    if (!Addexp || !baoji)
        TakeLabels();
    // A multiple of 1 or less clears the text, so an earlier critical does not stay on the label.
    if (ui::Label* label = baoji.Get())
        label->SetText(multiple > 1 ? kit::LocFormat("legiontech_baoji", multiple) : std::string());
    if (ui::Label* label = Addexp.Get())
        label->SetText(std::to_string(exp));
    // The old run ends first, or two routines would move the same transform. Under an inactive
    // parent the float loop would end at once, so the label is simply hidden.
    StopRoutine("ObjFloat");
    if (gameObject().activeInHierarchy())
        StartRoutine("ObjFloat", ObjFloat(Handle<ZevgetexpresultProp>(*this)));
    else
        gameObject().SetActive(false);
}

Routine ZevgetexpresultProp::ObjFloat(Handle<ZevgetexpresultProp> self)
{
    if (!self)
        co_return;
    Vector3 pos = self->transform().localPosition();
    pos.y = 0;
    self->transform().SetLocalPosition(pos);
    const float start = Time::realTime();
    while (self && self->gameObject().activeInHierarchy() && Time::realTime() - start < MoveTime)
    {
        // With the usual circular ease-out, 0.3 s (half the time) already gives about 303 of the
        // 350 units; the rise slows towards the end.
        pos.y = LocalUtils::Animations::MyTween::EaseOutCirc(0, EndHeight, (Time::realTime() - start) / MoveTime);
        self->transform().SetLocalPosition(pos);
        co_await NextFrame();
    }
    if (self)
        self->gameObject().SetActive(false);
}

Routine ZevgetexpresultProp::Close(Handle<ZevgetexpresultProp> self)
{
    co_await WaitRealSeconds(2.2f);
    if (!self)
        co_return;
    self->StopRoutine("ObjFloat");
    self->gameObject().SetActive(false);
}

Routine ShowTitle(Handle<ui::Label> lab, std::string str)
{
    if (!lab)
        co_return;
    lab->SetText(std::string());
    std::string shown;
    // Each step writes the prefix up to byte i. For a character of three bytes the first two steps
    // are skipped without a wait, and the third shows it whole.
    for (std::size_t i = 0; i < str.size(); ++i)
    {
        // A character of several bytes is typed whole: wait for its last byte.
        if (i + 1 < str.size() && (static_cast<unsigned char>(str[i + 1]) & 0xC0) == 0x80)
            continue;
        if (!lab)
            co_return;
        lab->SetText(str.substr(0, i + 1));
        co_await WaitRealSeconds(0.1f);
    }
}

ZEV_REGISTER_TYPE(ZevgetexpresultProp);
} // namespace zev
