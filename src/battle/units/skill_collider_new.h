#pragma once

#include "battle/units/i_skill.h"
#include "core/anim/frame_timing.h"
#include "engine/base/handle.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zev
{
class Routine;

/// A skill's hit box on a skill effect: on in the frame windows of the cast (30 frames a second of animation
/// time, which runs at half speed), counting a skill round as each window opens, off in the gaps and after the
/// last. The test runs on the caster, so it ends with the caster; a newer StartTest supersedes an older one.
/// Main thread only.
class SkillColliderNew final : public ISkillCollider
{
public:
    /// The camps' weapon layers, looked up when an instance wakes.
    static int32_t Weapon;
    static int32_t Weapon1;

    void Awake() override;

    void StartTest() override;
    void Halt() override;
    [[nodiscard]] Ref<ISkill> skill() const override { return _skill; }
    void SetSkill(Ref<ISkill> value) override { _skill = std::move(value); }
    [[nodiscard]] bool IsIndependent() const override { return isIndependent; }

    /// Windows i run from startFrame[i] to endFrame[i]; set before the component wakes (template data).
    std::vector<int32_t> startFrame;
    std::vector<int32_t> endFrame;
    bool isIndependent = false;
    Ref<ISkill> _skill;
    std::unique_ptr<LocalUtils::FrameTest> frameTest;
    int32_t runningId = 0;

private:
    static Routine DoTest(Handle<SkillColliderNew> self);
    void BuildFrameTest();
    /// Moves the run on and switches the box off.
    void DoHalt();
};
} // namespace zev
