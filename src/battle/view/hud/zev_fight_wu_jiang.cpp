/*
 * Runs one general's card: portrait, blood and rage bars, and the effects that tell when the main
 * skill can be used. ZevInit binds a soldier, and ZevReset starts a routine that calls
 * StepReadiness each frame until the card is stopped. A tap, or autoRelease, goes through
 * ZevReleaseSkill, which empties the rage bar and rearms the ready effect. In the prologue a ready
 * skill also halts game time, and a tap, ZevStop or destruction lets it run on. Skill state is
 * read through hooks bound at the end.
 */
#include "battle/view/hud/zev_fight_wu_jiang.h"

#include "battle/level/level_behaviour.h"
#include "battle/skills/soldier_main_skill.h"
#include "battle/units/soldier.h"
#include "boot/gen_sdk_helper.h"
#include "boot/start/prologue_hooks.h"
#include "core/anim/frame_timing.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <cmath>

namespace zev
{
namespace
{
constexpr ui::Color Grey{100.0f / 255.0f, 100.0f / 255.0f, 100.0f / 255.0f, 1};

bool ReadyOf(const Soldier& unit)
{
    return ZevFightWuJiangSkillReads::isReady(unit);
}

float RateOf(const Soldier& unit)
{
    return ZevFightWuJiangSkillReads::readyRate(unit);
}

bool CanInterruptOf(const Soldier& unit)
{
    return ZevFightWuJiangSkillReads::canInterrupt(unit);
}

void Broadcast(int32_t id, const Variant& info = Variant())
{
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(id, info);
}

ui::ProgressBar* BarAt(const UISliderContainer* sliders, size_t i)
{
    return sliders && i < sliders->sliders.size() ? sliders->sliders[i].Get() : nullptr;
}

ZevFightWuJiang* CardOn(GameObject& card)
{
    return card.GetComponent<ZevFightWuJiang>();
}
} // namespace

// Widgets are known by their place in the containers, so reordering a template changes what they
// mean. Both Awake and ZevInit call this, whichever comes first, and the flag keeps the second
// call from adding the fires twice.
void ZevFightWuJiang::TakeWidgets()
{
    if (taken)
        return;
    taken = true;
    if (const auto* sprites = GetComponent<UISpriteContainer>())
    {
        if (sprites->sprites.size() > 0)
            icon = sprites->sprites[0];
        if (sprites->sprites.size() > 1)
            spHeadFrame = sprites->sprites[1];
    }
    const auto* sliders = GetComponent<UISliderContainer>();
    if (ui::ProgressBar* bar = BarAt(sliders, 0))
        blood = Handle<ui::ProgressBar>(*bar);
    if (ui::ProgressBar* bar = BarAt(sliders, 1))
        nuqi = Handle<ui::ProgressBar>(*bar);
    if (const auto* fx = GetComponent<UI3DFxContainer>())
    {
        if (fx->ui3dFx.size() > 0)
            skillCanUsedFX = fx->ui3dFx[0];
        if (fx->ui3dFx.size() > 1)
            clickFX = fx->ui3dFx[1];
        if (fx->ui3dFx.size() > 2)
            interruptFX = fx->ui3dFx[2];
    }
    if (const auto* clicks = GetComponent<OnClickContainer>(); clicks && !clicks->onClickWrappers.empty())
        clickWrapper = clicks->onClickWrappers[0];
    if (const auto* objects = GetComponent<ObjectListContainer>())
    {
        if (objects->pars.size() > 0)
            fireObj = objects->pars[0];
        for (size_t i = 1; i < objects->pars.size() && i < 3; ++i)
            fires.push_back(objects->pars[i]);
    }
}

void ZevFightWuJiang::Awake()
{
    TakeWidgets();
    const GenSDKHelper* sdk = GenSDKHelper::instance();
    if (sdk && sdk->IsPlatformSubmit())
        if (UI3DFX* fx = interruptFX.Get())
            fx->gameObject().SetActive(false);
    Subscribe(true);
}

// A card destroyed during its prologue pause would otherwise leave game time at 0.
void ZevFightWuJiang::OnDestroy()
{
    Subscribe(false);
    ReleasePause();
}

// No flag guards against repeats here, so the calls must pair: Awake subscribes and OnDestroy
// unsubscribes.
void ZevFightWuJiang::Subscribe(bool on)
{
    auto* bus = MsgCenter::instance();
    if (!bus)
        return;
    const MsgAction click(*this, &ZevFightWuJiang::ZevOnClickWujiang);
    const MsgAction up(*this, &ZevFightWuJiang::ZevGradeUp);
    const MsgAction clear(*this, &ZevFightWuJiang::ZevGradeClear);
    if (on)
    {
        bus->Subscribe(MsgDef::Notify_ClickWujiang, click);
        bus->Subscribe(MsgDef::Notify_GradeUp, up);
        bus->Subscribe(MsgDef::Notify_GradeClear, clear);
    }
    else
    {
        bus->Unsubscribe(MsgDef::Notify_ClickWujiang, click);
        bus->Unsubscribe(MsgDef::Notify_GradeUp, up);
        bus->Unsubscribe(MsgDef::Notify_GradeClear, clear);
    }
}

void ZevFightWuJiang::SetRage(float value)
{
    if (ui::ProgressBar* bar = nuqi.Get())
        bar->SetValue(value);
}

void ZevFightWuJiang::SetBlood(float value)
{
    if (ui::ProgressBar* bar = blood.Get())
        bar->SetValue(value);
}

// Life is read once here and then kept by subtraction in ZevDecreaseBlood. The object's name is
// the key for the portrait and the actor row, and showFire decides whether grade messages touch
// the marks. ZevReset has to follow, since nothing here starts the work done each frame.
void ZevFightWuJiang::ZevInit(Soldier& unit)
{
    TakeWidgets();
    soldier = Handle<Soldier>(unit);
    const Text name(unit.gameObject().name);
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), name, true);
    ZevStarHelper::ZevBindHeadFrame(spHeadFrame.Get(), unit.breakLevel(), true);
    totalBlood = unit.TotalLife();
    currentBlood = unit.Hp();
    // A unit without life shows an empty bar rather than an undefined ratio.
    SetBlood(totalBlood > 0 && currentBlood > 0 ? static_cast<float>(currentBlood) / static_cast<float>(totalBlood)
                                                : 0);
    SetRage(RateOf(unit));
    if (ui::Sprite* portrait = icon.Get())
        portrait->color = ui::Color::White();
    if (OnClickWrapper* tap = clickWrapper.Get())
        tap->onClick = Weak(*this, &ZevFightWuJiang::ZevDoOnClick);
    showFire = ResTableFullNameWrapper::GetIntItem(Text("actor"), name, Text("showfire")) == 1;
    if (GameObject* holder = fireObj.Get())
        holder->SetActive(showFire);
    if (showFire)
        for (const Handle<GameObject>& fire : fires)
            if (GameObject* mark = fire.Get())
                mark->SetActive(false);
}

bool ZevFightWuJiang::ZevisSkillReady() const
{
    const Soldier* unit = soldier.Get();
    return unit && ReadyOf(*unit);
}

// A tap counts only if the skill is ready and the soldier alive, and not on a card that releases
// by itself. In the prologue, time is set running again before the level hears of the release.
void ZevFightWuJiang::ZevDoOnClick(const Handle<GameObject>&)
{
    Soldier* unit = soldier.Get();
    if (autoRelease || stopped || !unit || !ReadyOf(*unit) || !unit->IsAlive())
        return;
    ZevPlayClickFX();
    ZevReleaseSkill();
    if (!isPrologue)
        return;
    ReleasePause();
    if (LevelBehaviour* level = LevelBehaviour::instance())
        level->special.releaseMainSkill();
}

void ZevFightWuJiang::ZevOnClickWujiang(const Variant& msg)
{
    Soldier* tapped = msg.AsHandle<Soldier>().Get();
    if (tapped && tapped == soldier.Get())
        ZevDoOnClick({});
}

void ZevFightWuJiang::ZevReleaseSkill()
{
    if (Soldier* unit = soldier.Get())
    {
        ZevFightWuJiangSkillReads::release(*unit);
    }
    ZevDoReset();
    if (isPrologue)
        Broadcast(MsgDef::Notify_PrologueSkillReleased);
}

Routine ZevFightWuJiang::SetCanPlaySkillFX(Handle<ZevFightWuJiang> self)
{
    co_await NextFrame();
    if (ZevFightWuJiang* card = self.Get())
        card->canPlaySkillFX = true;
}

// A card that is not active in its hierarchy still has its bar emptied and its effects stopped,
// but is not rearmed, as no routine is started for it.
void ZevFightWuJiang::ZevDoReset()
{
    SetRage(0);
    if (gameObject().activeInHierarchy())
        StartRoutine(RearmRoutine, SetCanPlaySkillFX(Handle<ZevFightWuJiang>(*this)));
    ZevStopClickFX();
    ZevStopInterruptFX();
}

void ZevFightWuJiang::ZevReset()
{
    stopped = false;
    ZevDoReset();
    if (gameObject().activeInHierarchy())
        StartRoutine(ReadyRoutine, CanUseShowing(Handle<ZevFightWuJiang>(*this)));
}

// The first pass skips the life check, so a card gets one step even if its soldier does not yet
// count as alive. From the second pass a dead or missing soldier stops the card, without the grey
// portrait that ZevStop gives, and only ZevReset starts the loop again.
Routine ZevFightWuJiang::CanUseShowing(Handle<ZevFightWuJiang> self)
{
    bool first = true;
    while (ZevFightWuJiang* card = self.Get())
    {
        if (!first && !Soldier::Alive(card->soldier.Get()))
            card->stopped = true;
        first = false;
        if (card->stopped)
            co_return;
        card->StepReadiness();
        co_await NextFrame();
    }
}

void ZevFightWuJiang::StepReadiness()
{
    Soldier* unit = soldier.Get();
    if (!unit || stopped)
        return;
    const float shown = nuqi ? nuqi->value() : 0;
    if (!ReadyOf(*unit))
    {
        ZevStopClickFX();
        ZevStopInterruptFX();
        const float r = RateOf(*unit);
        // Small changes are held back: with 0.50 shown, a rate of 0.51 leaves the bar alone and
        // 0.53 moves it. A rate of exactly 1 has its own finer threshold, so the last step from
        // 0.99 to full is not lost.
        if (r != 1.0f)
        {
            if (std::fabs(shown - r) >= 0.02f)
                SetRage(r);
        }
        else if (std::fabs(shown - 1.0f) >= 0.001f)
            SetRage(1);
        return;
    }
    // Comes before the effects below, so a card that releases by itself does not start them.
    if (autoRelease)
    {
        ZevReleaseSkill();
        return;
    }
    if (std::fabs(shown - 1.0f) >= 0.001f)
        SetRage(1);
    if (CanInterruptOf(*unit))
        ZevPlayerInterruptFX();
    else
        ZevStopInterruptFX();
    ZevPlayClickFX();
    // One play uses up the flag, so the effect runs once for each rearming. Stopping the pending
    // routine keeps it from setting the flag again right after.
    if (canPlaySkillFX)
    {
        StopRoutine(std::string_view(RearmRoutine));
        ZevPlaySkillCanUsedFX();
        canPlaySkillFX = false;
    }
}

// StepReadiness calls this on each frame the skill is ready, so the flag limits the message and
// the effect to the moment of change. Listeners are told even if the card has no effect object.
void ZevFightWuJiang::ZevPlayClickFX()
{
    if (clickOn)
        return;
    clickOn = true;
    Broadcast(MsgDef::Notify_IfCanUseMainSkill, Variant(VariantList{Variant(soldier), Variant(true)}));
    if (UI3DFX* fx = clickFX.Get())
        fx->Play();
}

void ZevFightWuJiang::ZevStopClickFX()
{
    if (!clickOn)
        return;
    clickOn = false;
    Broadcast(MsgDef::Notify_IfCanUseMainSkill, Variant(VariantList{Variant(soldier), Variant(false)}));
    if (UI3DFX* fx = clickFX.Get())
        fx->Stop();
}

void ZevFightWuJiang::ZevPlayerInterruptFX()
{
    if (interruptOn)
        return;
    interruptOn = true;
    if (UI3DFX* fx = interruptFX.Get())
        fx->Play();
}

void ZevFightWuJiang::ZevStopInterruptFX()
{
    if (!interruptOn)
        return;
    interruptOn = false;
    if (UI3DFX* fx = interruptFX.Get())
        fx->Stop();
}

// An effect still playing ends the call before any prologue pause, while a card without the effect
// goes on to the pause.
void ZevFightWuJiang::ZevPlaySkillCanUsedFX()
{
    UI3DFX* fx = skillCanUsedFX.Get();
    if (fx && fx->IsPlaying())
        return;
    if (fx)
        fx->Play();
    if (!isPrologue)
        return;
    // A second pause keeps the scale saved by the first.
    if (!pausing)
    {
        // Without the flag a second pass would save 0, and ReleasePause would then leave the game
        // standing still.
        timeScale = Time::timeScale();
        pausing = true;
    }
    LocalUtils::ApplyTimeScale(0);
    Broadcast(MsgDef::Notify_PrologueSkillReady);
}

// Does nothing unless this card holds a pause, so ZevStop and OnDestroy can call it without
// checking.
void ZevFightWuJiang::ReleasePause()
{
    if (!pausing)
        return;
    pausing = false;
    LocalUtils::ApplyTimeScale(timeScale);
}

// With 1000 in total and 750 left, a loss of 250 gives 0.5. Overkill takes the count below zero,
// but the bar stays at 0. At StopRatio or less the card stops, which empties the bar whatever is
// left.
void ZevFightWuJiang::ZevDecreaseBlood(int32_t decrease)
{
    currentBlood -= decrease;
    const float r = totalBlood > 0 ? static_cast<float>(currentBlood) / static_cast<float>(totalBlood) : 0;
    SetBlood(r > 0 ? r : 0);
    if (r <= StopRatio)
        ZevStop();
}

// The flag ends the readiness loop on its next pass. The pause is let go so that a general who
// falls while time is halted cannot leave the prologue frozen.
void ZevFightWuJiang::ZevStop()
{
    stopped = true;
    ZevStopClickFX();
    ZevStopInterruptFX();
    if (ui::Sprite* portrait = icon.Get())
        portrait->color = Grey;
    SetRage(0);
    SetBlood(0);
    ReleasePause();
}

void ZevFightWuJiang::ZevGradeUp(const Variant& msg)
{
    if (!showFire)
        return;
    const int32_t grade = msg.AsInt();
    // A grade of 1 lights mark 0 and darkens mark 1, and a grade past the list lights them all.
    // The signed cast makes a negative grade light none.
    for (size_t i = 0; i < fires.size(); ++i)
        if (GameObject* mark = fires[i].Get())
            mark->SetActive(static_cast<int32_t>(i) < grade);
}

void ZevFightWuJiang::ZevGradeClear(const Variant&)
{
    if (!showFire)
        return;
    for (const Handle<GameObject>& fire : fires)
        if (GameObject* mark = fire.Get())
            mark->SetActive(false);
}

// The prologue drives cards through these function slots, passing objects and a soldier handle
// inside a Variant. For an object without a card, bindCard adds one, stopCard and decreaseBlood do
// nothing, and isSkillReady answers false.
void ZevFightWuJiang::FillPrologueHooks()
{
    PrologueHooks::describeSoldier = [](const Variant& payload) -> std::optional<PrologueSoldier>
    {
        const Soldier* unit = payload.AsHandle<Soldier>().Get();
        if (!unit)
            return std::nullopt;
        return PrologueSoldier{unit->Camp() == CampType::Red, unit->IsBoss(), unit->gameObject().name,
                               Text(unit->gameObject().name)};
    };
    PrologueHooks::bindCard = [](GameObject& object, const Variant& payload, const Text& id)
    {
        Soldier* unit = payload.AsHandle<Soldier>().Get();
        if (!unit)
            return;
        ZevFightWuJiang* card = CardOn(object);
        if (!card)
            card = &object.AddComponent<ZevFightWuJiang>();
        card->wujiangId = id.IsNull() ? std::string() : id.str();
        // Set before ZevReset, because the readiness loop it starts may find the skill ready and
        // must know whether to pause the game.
        card->SetZevIsPrologue(true);
        card->ZevInit(*unit);
        card->ZevReset();
    };
    PrologueHooks::stopCard = [](GameObject& object)
    {
        if (ZevFightWuJiang* card = CardOn(object))
            card->ZevStop();
    };
    PrologueHooks::decreaseBlood = [](GameObject& object, int32_t lost)
    {
        if (ZevFightWuJiang* card = CardOn(object))
            card->ZevDecreaseBlood(lost);
    };
    PrologueHooks::isSkillReady = [](GameObject& object)
    {
        const ZevFightWuJiang* card = CardOn(object);
        return card && card->ZevisSkillReady();
    };
}

ZEV_REGISTER_TYPE(ZevFightWuJiang);

// Connects the four hooks to the unit's skill functions. The card asks for readiness and releases
// the skill only through them, so another binding changes what it sees without touching its code.
void ZevFightWuJiangSkillReads::BindUnitPassThroughs(HookBinder where)
{
    isReady.Bind([](const Soldier& unit) { return skills::IsMainSkillReady(unit); }, where);
    readyRate.Bind([](const Soldier& unit) { return skills::MainSkillReadyRate(unit); }, where);
    canInterrupt.Bind([](const Soldier& unit) { return skills::CanInterruptEnemyMainSkillRightNow(unit); }, where);
    release.Bind([](Soldier& unit) { skills::TryReleaseMainSkill(unit); }, where);
}

const bool ZevFightWuJiangSkillReads::resetWithEngine = ResetWithEngine<ZevFightWuJiangSkillReads>("ZevFightWuJiangSkillReads");
} // namespace zev
