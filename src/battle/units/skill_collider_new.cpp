/*
 * Switches a skill's hit box on and off along the frame windows of a cast. StartTest puts the
 * routine DoTest on the skill's owner, and each frame DoTest asks the frame test where the elapsed
 * time falls and acts on the changes. runningId ties the runs together: a start or a halt raises
 * it, and a run that finds another number than its own stops without touching the box.
 */
#include "battle/units/skill_collider_new.h"

#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/layer_mask.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/type_registry.h"

namespace zev
{
int32_t SkillColliderNew::Weapon = -1;
int32_t SkillColliderNew::Weapon1 = -1;

namespace
{
constexpr float kFramesPerSecond = 30.0f;

bool OwnerAlive(const SkillColliderNew& box)
{
    const Ref<ISkill> skill = box.skill();
    return skill && skill->IsOwnerAlive();
}
} // namespace

void SkillColliderNew::Awake()
{
    Weapon = LayerMask::NameToLayer("Weapon");
    Weapon1 = LayerMask::NameToLayer("Weapon1");
    if (auto* collider = GetComponent<Collider>())
        collider->isTrigger = true;
    auto* body = GetComponent<Rigidbody>();
    if (!body)
        body = &gameObject().AddComponent<Rigidbody>();
    body->SetKinematic(true);
    body->useGravity = false;
    // Built from the windows as they are now; DoTest reuses it, so windows changed after this have
    // no effect.
    BuildFrameTest();
}

void SkillColliderNew::BuildFrameTest()
{
    const std::vector<float> starts(startFrame.begin(), startFrame.end());
    const std::vector<float> ends(endFrame.begin(), endFrame.end());
    frameTest = std::make_unique<LocalUtils::FrameTest>(starts, ends, kFramesPerSecond);
}

void SkillColliderNew::StartTest()
{
    if (!OwnerAlive(*this))
        return;
    // The routine needs a host other than the box, whose own object is switched off between the
    // windows.
    auto* host = dynamic_cast<Behaviour*>(_skill->GetOwner());
    if (!host)
    {
        LogError("SkillColliderNew: the skill of " + gameObject().name + " has no owner to run on");
        return;
    }
    host->StartRoutine(DoTest(Handle<SkillColliderNew>(*this)));
}

void SkillColliderNew::Halt()
{
    if (IsDestroyed())
        return;
    DoHalt();
}

void SkillColliderNew::DoHalt()
{
    // Makes a run still in progress give up at its next step; switching the object off alone would
    // let it open the next window.
    ++runningId;
    gameObject().SetActive(false);
}

Routine SkillColliderNew::DoTest(Handle<SkillColliderNew> self)
{
    if (auto* collider = self->GetComponent<Collider>())
        collider->SetEnabled(true);
    if (!self->frameTest)
        self->BuildFrameTest();
    // The frame test is kept between runs, so it must forget the last one to report the first
    // window as new again.
    self->frameTest->Clear();
    const double start = Time::timeAsDouble();
    const int32_t runId = ++self->runningId;
    bool first = true;
    while (true)
    {
        // A newer run owns the box now: this one leaves it alone.
        if (!self || self->runningId != runId)
            co_return;
        if (!self->_skill || !OwnerAlive(*self))
        {
            self->DoHalt();
            co_return;
        }
        // In seconds. At 30 frames a second and half speed, a window from frame 3 to 6 is open
        // from 0.2 s to 0.4 s.
        const auto elapsed = static_cast<float>(Time::timeAsDouble() - start);
        const LocalUtils::FrameTest::Type at = self->frameTest->Test(elapsed, false);
        using Type = LocalUtils::FrameTest::Type;
        if (at == Type::FirstEnable)
        {
            // The rounds are counted and the camp's layer set before the box goes on, so that no
            // touch falls under the old round or layer.
            ISkill& skill = *self->_skill;
            skill.IncRound(false);
            skill.IncMultiSkillRound();
            GameObject& obj = self->gameObject();
            obj.SetLayer(skill.IsRed() ? Weapon : Weapon1);
            LocalUtils::Utils::DoSetActive(obj, true);
            skill.PlaySkillBoxEnableSound();
        }
        // Before the first window the box is off too, however the effect was shown.
        else if (at == Type::FirstDisable || (first && at == Type::Disable))
            self->gameObject().SetActive(false);
        else if (at == Type::Ended)
        {
            self->DoHalt();
            co_return;
        }
        // From the second pass on, a plain Disable needs no action, as the box is already off.
        first = false;
        co_await NextFrame();
    }
}

ZEV_REGISTER_TYPE(SkillColliderNew)
    .Property("startFrame", &SkillColliderNew::startFrame)
    .Property("endFrame", &SkillColliderNew::endFrame)
    .Property("isIndependent", &SkillColliderNew::isIndependent);
} // namespace zev
