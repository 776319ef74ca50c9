#pragma once

#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "engine/routine.h"

#include <cstdint>
#include <vector>

namespace zev
{
class Camera;
class GameObject;
class Soldier;
class ZevFightWuJiang;
namespace ui
{
class Label;
}

/// A stand-alone battle HUD for a test scene: Init brings up the services a battle needs without the boot
/// chain, then every unit the bus announces gets a floating-text host and a blood title, and each of the
/// player's generals a card, 120 units left of the one before for the life of the component. Hits on enemy
/// units count a combo that resets after 3 s without one. The battle's end vanishes every unit's texts and
/// destroys the cards, and forgets them so that a later battle's damage reaches none.
class TestBattleZevUIManager final : public Behaviour
{
public:
    static constexpr const char* GroupName = "test";
    static constexpr float CardSpacing = 120;
    static constexpr float ComboResetSec = 3;
    static constexpr int32_t TitleWarmup = 20;
    static constexpr int32_t TextWarmup = 40;

    Handle<ui::Label> comboCountLabel;
    Handle<GameObject> comboRoot;
    Handle<GameObject> ComboHint;
    Handle<GameObject> wuJiangParent;
    Handle<Camera> battleCamera;
    std::vector<Handle<ZevFightWuJiang>> fightWuJiangs;
    float startX = 0;
    int32_t cnt = 0;
    int32_t comboCount = 0;
    float lastTime = 0;
    float startShowTime = 0;

    void Init();
    void AddPerson(const Variant& msg);
    void PersonDead(const Variant& msg);
    void PersonVanish(const Variant& msg);
    void DecreaseBlood(const Variant& msg);
    void battleEnd(const Variant& msg);
    void DisableCombo();
    /// The first live card bound to the unit, or null.
    [[nodiscard]] ZevFightWuJiang* CardOf(const Soldier* unit) const;

    void OnDisable() override;

private:
    void Subscribe(bool on);
    void AddCard(Soldier& unit);
    void Vanish(Soldier* unit);
    static Routine DoCombo(Handle<TestBattleZevUIManager> self);
    bool subscribed = false;
};
} // namespace zev
