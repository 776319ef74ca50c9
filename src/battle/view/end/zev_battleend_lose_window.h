#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/routine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
struct WuJiangBase;
struct ZevHurtRecord;
class GameObject;

/// The defeat panel of a battle-end screen: for each development area the player has unlocked, an entry whose
/// bar and percentage rate how far the generals who fought are developed, and the get-stronger button. The
/// screen binds it with the battle's damage statistics and its layout switch, then runs its show step.
class ZevBattleendLoseWindow : public Behaviour
{
public:
    using Ratio = float (ZevBattleendLoseWindow::*)() const;

    Handle<GameObject> goLevelUp, goEquipUp, goWeaponUp, goStarUp, goSkillUp, goFightSoul;
    Handle<GameObject> toStrongBtn;
    /// Entry 0 of the panel's object list: it turns in the show step.
    Handle<GameObject> logo;
    bool TwoLine = true;
    List<Ref<WuJiangBase>> wuJiangs = List<Ref<WuJiangBase>>::New();

    void Awake() override;
    [[nodiscard]] int32_t ZevPlayerLevel() const;

    virtual void ZevBindValue(const List<Ref<ZevHurtRecord>>& hurtRecords, bool twoLine);
    static constexpr float LogoPhaseSec = 0.2f;

    virtual void ZevDoShowUI() { ZevLoseEffect(); }
    /// The logo turns edge-on and back twice, 0.2 s of real time per quarter turn, easing in.
    void ZevLoseEffect();
    void ZevSetWuJiangs(const List<Ref<ZevHurtRecord>>& hurtRecords);
    void ZevBindUpgrade();
    void ZevBindObject(std::vector<Handle<GameObject>>& objs, const Handle<GameObject>& go, int32_t unlockLevel,
                       int32_t unlockLevelId, Ratio getSliderValue);

    // Shares of the possible development, 0 when there is nothing to divide by.
    [[nodiscard]] float ZevLevelUpValue() const;
    [[nodiscard]] float ZevEquipUpValue() const;
    [[nodiscard]] float ZevWeaponUpValue() const;
    [[nodiscard]] float ZevStarUpValue() const;
    [[nodiscard]] float ZevSkillUpValue() const;
    [[nodiscard]] float ZevFightSoulValue() const;

private:
    static Routine LogoTurn(Handle<ZevBattleendLoseWindow> self);
    [[nodiscard]] float Share(const std::function<float(const WuJiangBase&)>& part, float perGeneral) const;
};
} // namespace zev
