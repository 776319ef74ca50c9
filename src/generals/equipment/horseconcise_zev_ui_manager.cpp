/*
 * Runs the settings window for a quick refine: it loads the four target aptitudes from the device
 * preferences, lets sliders and step buttons change them, and passes the result to a start
 * callback. ZevInitOther must have bound the widgets before ZevDoInitShow unpacks the opening
 * parameters and fills them. From then on the quality array holds the targets, and slider, label
 * and stored preference all follow it. Both ways out write the targets back, but only the
 * confirmed one calls the callback, after the window has closed.
 */
#include "generals/equipment/horseconcise_zev_ui_manager.h"

#include "core/format.h"
#include "core/parse.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "gamedata/prefs/local_prefs.h"
#include "gamedata/tables/localization.h"
#include "generals/cards/page_widgets.h"
#include "generals/equipment/horse_rules.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/wujiang.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

#include <cmath>
#include <string>

namespace zev
{
using HorseConciseWindow = horseconciseZevUIManager;
using page_widgets::At;
using page_widgets::ClickAt;
using page_widgets::LabelAt;
using page_widgets::ObjectAt;

namespace
{
Handle<ui::Toggle> ToggleOn(const Handle<GameObject>& object)
{
    GameObject* o = object.Get();
    ui::Toggle* toggle = o ? o->GetComponentInChildren<ui::Toggle>(true) : nullptr;
    return toggle ? Handle<ui::Toggle>(*toggle) : Handle<ui::Toggle>();
}

void ShowToggle(const Handle<ui::Toggle>& toggle, bool shown)
{
    if (ui::Toggle* t = toggle.Get())
        t->gameObject().SetActive(shown);
}

void SetToggle(const Handle<ui::Toggle>& toggle, bool value)
{
    if (ui::Toggle* t = toggle.Get())
        t->Set(value, false);
}

// A missing click relay is skipped. The lambda holds the window by reference, so the WhileAlive
// wrapper has to stay around it.
void BindClick(const Handle<OnClickWrapper>& click, HorseConciseWindow& window, void (HorseConciseWindow::*action)())
{
    if (OnClickWrapper* c = click.Get())
        c->onClick = WhileAlive(window, [&window, action](Handle<GameObject>) { (window.*action)(); });
}
} // namespace

// Binds widgets by their position in the template's containers. Objects 0 to 3 carry the attribute
// toggles, 4 the auto-awaken toggle, 5 to 8 the groups and 9 the stretch panel; labels 0 to 3 are
// the counts and 4 the awake text. Reordering the template breaks this mapping. Clicks 0 and 2
// both close without starting.
void HorseConciseWindow::ZevInitOther()
{
    const GameObject& o = gameObject();
    for (std::size_t i = 0; i < 4; ++i)
    {
        toggles[i] = ToggleOn(ObjectAt(o, i));
        groups[i] = ObjectAt(o, 5 + i);
        sliders[i] = At(o, &UISliderContainer::sliders, i);
        counts[i] = LabelAt(o, i);
    }
    autoawakeToggle = ToggleOn(ObjectAt(o, 4));
    attributeStretch = ObjectAt(o, 9);
    awakeLabel = LabelAt(o, 4);
    countInput = At(o, &UIInputContainer::inputs, 0);
    BindClick(ClickAt(o, 0), *this, &HorseConciseWindow::OncloseBtnZevClick);
    BindClick(ClickAt(o, 1), *this, &HorseConciseWindow::OnsureBtnZevClick);
    BindClick(ClickAt(o, 2), *this, &HorseConciseWindow::OncloseBtnZevClick);
}

void HorseConciseWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // A null or short parameter list yields an empty Variant for the absent positions instead of
    // reading out of range.
    const auto at = [&pars](std::size_t i) { return pars && i < pars.Count() ? pars[i] : Variant(); };
    if (auto reply = at(0).AsShared<ReplyAction>())
        OnFinish = *reply;
    wuJiang = at(1).AsShared<ZevWuJiang>();
    horseResp = at(2).AsShared<ZevInitHorseResp>();
    if (auto start = at(3).AsShared<StartAction>())
        QuickConsise = *start;
    // ZevInitValue dereferences horse without a check, so a general without a mount gets a default
    // detail object here.
    horse = wuJiang && wuJiang->horse ? wuJiang->horse : MakeRef<ZevHorseDetailPB>();
    ZevInitValue();
    if (onFinished)
        onFinished();
    // Comes after the callback, so the toggle state and the hidden panels set here override
    // whatever onFinished did to them.
    ZevBindIsAwakeSetting();
}

// Upper limit of one attribute for the current horse, 0 without a horse. Any index other than 0, 1
// or 2 is treated as critical.
int32_t HorseConciseWindow::Maximum(int32_t attribute) const
{
    if (!horse)
        return 0;
    switch (attribute)
    {
    case 0:
        return horse->lifeMaxAptitude;
    case 1:
        return horse->phyHurtMaxAptitude;
    case 2:
        return horse->magHurtMaxAptitude;
    default:
        return horse->critMaxAptitude;
    }
}

void HorseConciseWindow::ZevInitValue()
{
    // Auto-awakening is offered just for a horse that is not awake yet; the label text switches on
    // the same flag.
    ShowToggle(autoawakeToggle, !horse->isAwake);
    SetText(awakeLabel,
            Localization::Localize(Text(horse->isAwake ? "horseconcise_awake2" : "horseconcise_awake1")).str());
    for (int32_t i = 0; i < 4; ++i)
    {
        const int32_t maximum = Maximum(i);
        SetText(counts[i], "0/" + std::to_string(maximum));
        // Kept as stored: a target above this horse's maximum stays.
        quality[i] = LocalPrefs::GetInt(PrefKeys[i], quality[i]);
        if (ui::Slider* slider = sliders[i].Get())
        {
            // Old handlers go before the value is set, and new ones are added in a separate loop
            // afterwards. Otherwise setting the slider could run OnSliderChange and replace the
            // target just loaded.
            slider->onChange.Clear();
            // One stop for each whole point including 0: a maximum of 50 gives 51 stops.
            slider->numberOfSteps = maximum + 1;
            // A maximum of 0 leaves nothing to divide by: the slider rests at 0.
            slider->SetValue(maximum > 0 ? static_cast<float>(quality[i]) / static_cast<float>(maximum) : 0.f);
        }
    }
    for (const auto& s : sliders)
        if (ui::Slider* slider = s.Get())
            slider->onChange.Add({*this, &HorseConciseWindow::OnSliderChange});
    if (ui::Input* input = countInput.Get())
    {
        input->onChange.Clear();
        input->onChange.Add({*this, &HorseConciseWindow::OnCountChange});
    }
    for (int32_t i = 0; i < 4; ++i)
        ZevBindQualitySetting(i);
}

void HorseConciseWindow::ZevBindQualitySetting(int32_t attribute)
{
    GameObject* group = groups[static_cast<std::size_t>(attribute)].Get();
    if (!group)
        return;
    // The first touch area is the template's own; the others are switched on.
    bool first = true;
    for (ui::BoxCollider* box : group->GetComponentsInChildren<ui::BoxCollider>(true))
    {
        if (first)
        {
            first = false;
            continue;
        }
        box->SetEnabled(true);
    }
}

// With a target of 30 and a maximum of 50 the label text becomes "[ffdf7f]30[e2c9b7]/50[-]", the
// bracketed codes colouring the two numbers differently.
void HorseConciseWindow::ShowTarget(int32_t attribute)
{
    const auto i = static_cast<std::size_t>(attribute);
    SetText(counts[i], Format("[ffdf7f]{0}[e2c9b7]/{1}[-]", {FormatArg(quality[i]), FormatArg(Maximum(attribute))}));
}

void HorseConciseWindow::OnSliderChange(ui::ProgressBar* bar)
{
    // Finds the attribute by comparing widget pointers. The extra test on bar matters because a
    // dead slider handle also yields null and would match a null bar.
    for (int32_t i = 0; i < 4; ++i)
        if (sliders[static_cast<std::size_t>(i)].Get() == bar && bar)
        {
            // Rounds instead of truncating, so a fraction of 0.6 at maximum 50 gives 30 even if
            // the float product falls slightly below it.
            quality[static_cast<std::size_t>(i)] =
                static_cast<int32_t>(std::nearbyint(bar->value() * static_cast<float>(Maximum(i))));
            ShowTarget(i);
        }
}

// Raises the target by one point. A stored target at or above this horse's maximum is left as it
// is. Should moving the slider run OnSliderChange, its rounding arrives at the same number: 31/50
// is 0.62, and 0.62 times 50 is 31 again.
void HorseConciseWindow::OnAddZevClick(int32_t attribute)
{
    const auto i = static_cast<std::size_t>(attribute);
    const int32_t maximum = Maximum(attribute);
    if (quality[i] >= maximum)
        return;
    ++quality[i];
    ShowTarget(attribute);
    if (ui::Slider* slider = sliders[i].Get(); slider && maximum > 0)
        slider->SetValue(static_cast<float>(quality[i]) / static_cast<float>(maximum));
}

// Lowers the target by one point, never below 0. A target above the maximum can be stepped down
// too: 60 at maximum 50 becomes 59. With a maximum of 0 the slider is left alone, which avoids a
// division by zero.
void HorseConciseWindow::OnReduceZevClick(int32_t attribute)
{
    const auto i = static_cast<std::size_t>(attribute);
    if (quality[i] < 1)
        return;
    --quality[i];
    ShowTarget(attribute);
    const int32_t maximum = Maximum(attribute);
    if (ui::Slider* slider = sliders[i].Get(); slider && maximum > 0)
        slider->SetValue(static_cast<float>(quality[i]) / static_cast<float>(maximum));
}

void HorseConciseWindow::OnSelectBtnZevClick(int32_t attribute)
{
    const auto i = static_cast<std::size_t>(attribute);
    isHope[i] = !isHope[i];
    ZevBindQualitySetting(attribute);
    SetToggle(toggles[i], isHope[i]);
}

void HorseConciseWindow::OnautoawakeselectBtnZevClick()
{
    isAutoAwake = !isAutoAwake;
    ZevBindIsAwakeSetting();
}

// Besides showing the auto-awaken choice, hides the stretch panel and the first child of each
// group, both on opening and after each click on the choice. The child count is tested first
// because a group may have no children.
void HorseConciseWindow::ZevBindIsAwakeSetting()
{
    SetToggle(autoawakeToggle, isAutoAwake);
    if (GameObject* stretch = attributeStretch.Get())
        stretch->SetActive(false);
    for (const auto& g : groups)
        if (GameObject* group = g.Get(); group && group->transform().childCount() > 0)
            group->transform().GetChild(0)->gameObject().SetActive(false);
}

// Keeps the typed count within 0 to 1000 while the player types: "1500" becomes "1000" and "-5"
// becomes "0". An empty field is left alone so that it can be cleared and retyped.
void HorseConciseWindow::OnCountChange(ui::Input* input)
{
    if (!input || applyingCount || input->value().empty())
        return;
    int32_t value = 0;
    if (!TryParseInt32(NullableView(input->value()), value))
    {
        // Digits past the 32-bit range are above the cap; other text is the template's to refuse.
        const std::string& text = input->value();
        if (text.find_first_not_of("-0123456789") != std::string::npos)
            return;
        // 1001 merely means "over the cap": "99999999999" does not fit 32 bits, takes this value
        // and ends up as "1000".
        value = text.starts_with('-') ? 0 : 1001;
    }
    const char* replacement = value > 1000 ? "1000" : value < 1 ? "0" : nullptr;
    if (!replacement || input->value() == replacement)
        return;
    // Writing the text can trigger this same handler again; the flag makes that nested call return
    // at once.
    applyingCount = true;
    input->SetValue(replacement);
    applyingCount = false;
}

int32_t HorseConciseWindow::Count() const
{
    return HorseConciseCountOf(countInput ? countInput->value() : std::string());
}

// The keys name no general or horse, so the targets are shared by all mounts on the device. That
// is how a stored target can exceed the current horse's maximum. Count and auto-awaken choice are
// not kept.
void HorseConciseWindow::StoreTargets() const
{
    for (std::size_t i = 0; i < 4; ++i)
        LocalPrefs::SetInt(PrefKeys[i], quality[i]);
}

void HorseConciseWindow::OnsureBtnZevClick()
{
    // Saved before the question is asked, so the targets persist even if the player cancels the
    // alert.
    StoreTargets();
    const std::string typed = countInput ? countInput->value() : std::string();
    Action onSure = WhileAlive(*this,
                               [this]
                               {
                                   // Built when the player confirms. The receiver reads by
                                   // position, so the order is fixed: [100, 30, 20, 10, 0, true]
                                   // means 100 refines, life 30, physical 20, magic 10, critical
                                   // 0, with auto-awaken.
                                   List<Variant> values = List<Variant>::New();
                                   values.Add(Variant(Count()));
                                   for (int32_t q : quality)
                                       values.Add(Variant(q));
                                   values.Add(Variant(isAutoAwake));
                                   // Copied to a local because the closing callback runs when the
                                   // window may no longer exist; it must capture this copy and the
                                   // list, not the window.
                                   StartAction start = QuickConsise;
                                   // The page starts only once this window has gone.
                                   ZevReturnBack(Handle<GameObject>(gameObject()),
                                                 [start, values]
                                                 {
                                                     if (start)
                                                         start(values);
                                                 });
                               });
    ZevShowAlertView(Localization::Localize(Text("tip")),
                     Text(Format(Localization::Localize(Text("horseconcise_hint")), {FormatArg(typed)})),
                     Localization::Localize(Text("cancel")), nullptr, Localization::Localize(Text("sure")),
                     std::move(onSure), false);
}

// Leaving without a start still keeps the edited targets for the next opening.
void HorseConciseWindow::OncloseBtnZevClick()
{
    StoreTargets();
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

namespace
{
// Registered handlers receive no attribute index, so the template parameter fixes it and yields a
// separate function for each button.
template <int32_t A> Variant Select(HorseConciseWindow& w, std::span<const Variant>)
{
    w.OnSelectBtnZevClick(A);
    return {};
}
template <int32_t A> Variant Add(HorseConciseWindow& w, std::span<const Variant>)
{
    w.OnAddZevClick(A);
    return {};
}
template <int32_t A> Variant Reduce(HorseConciseWindow& w, std::span<const Variant>)
{
    w.OnReduceZevClick(A);
    return {};
}
} // namespace

// The handler names tie buttons to indices: life 0, physical 1, magic 2, critical 3. This must
// stay the order of PrefKeys, quality and Maximum, or a button would change another attribute's
// target.
ZEV_REGISTER_TYPE(horseconciseZevUIManager)
    .Base<UIManager>()
    .Handler("OnlifeselectBtnZevClick", &Select<0>)
    .Handler("OnphyselectBtnZevClick", &Select<1>)
    .Handler("OnmagselectBtnZevClick", &Select<2>)
    .Handler("OncritselectBtnZevClick", &Select<3>)
    .Handler("OnlifeaddZevClick", &Add<0>)
    .Handler("OnphyaddZevClick", &Add<1>)
    .Handler("OnmagaddZevClick", &Add<2>)
    .Handler("OncritaddZevClick", &Add<3>)
    .Handler("OnlifereduceZevClick", &Reduce<0>)
    .Handler("OnphyreduceZevClick", &Reduce<1>)
    .Handler("OnmagreduceZevClick", &Reduce<2>)
    .Handler("OncritreduceZevClick", &Reduce<3>)
    .Handler("OnautoawakeselectBtnZevClick", &HorseConciseWindow::OnautoawakeselectBtnZevClick)
    .Handler("OnsureBtnZevClick", &HorseConciseWindow::OnsureBtnZevClick)
    .Handler("OncloseBtnZevClick", &HorseConciseWindow::OncloseBtnZevClick);
} // namespace zev
