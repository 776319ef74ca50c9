/*
 * Shows one general's result after a battle: his head, remaining life and kill count, followed by
 * an animation that adds the new kills. ZevDoBindValue sets the row to the state before the gain,
 * and ZevPlayFx then starts KillCount, which counts up to the final number. Binding therefore has
 * to come before playing. The mark for a possible kill level rise stays hidden until the count has
 * ended.
 */
#include "battle/view/end/zev_battle_end_always_attack_wu_jiang_prop.h"

#include "api/facade.h"
#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/view/end/zev_battle_end_pve_wujiang_prop.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/tower.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <string>

namespace zev
{
namespace
{
void Play(const Handle<UI3DFX>& fx)
{
    if (UI3DFX* effect = fx.Get())
        effect->Play();
}
} // namespace

void ZevBattleEndAlwaysAttackWuJiangProp::Awake()
{
    // The parts are found by their position in the object's containers, so the order in the prefab
    // must match these indices.
    GameObject& o = gameObject();
    logo = At(o, &UISpriteContainer::sprites, 0);
    spHeadFrame = At(o, &UISpriteContainer::sprites, 1);
    dead = At(o, &UISpriteContainer::sprites, 2);
    blood = At(o, &UISpriteContainer::sprites, 3);
    level = At(o, &UILabelContainer::labels, 0);
    wujiangName = At(o, &UILabelContainer::labels, 1);
    killNum = At(o, &UILabelContainer::labels, 2);
    addNum = At(o, &UILabelContainer::labels, 3);
    killFx = At(o, &UI3DFxContainer::ui3dFx, 0);
    killUpFx = At(o, &UI3DFxContainer::ui3dFx, 1);
    canKillLevelUpObj = At(o, &ObjectListContainer::pars, 0);
}

void ZevBattleEndAlwaysAttackWuJiangProp::ZevDoBindValue(const Ref<ZevAlwaysAttackWuJiang>& w)
{
    if (!w)
    {
        gameObject().SetActive(false);
        return;
    }
    // A row hidden by an earlier null value has to be switched on again here.
    gameObject().SetActive(true);
    // KillCount only ever shows this mark, so a row bound again must hide it here or it would keep
    // the previous general's mark.
    if (GameObject* mark = canKillLevelUpObj.Get())
        mark->SetActive(false);
    const ZevHttpWrapper* facade = kit::Facade();
    // A general missing from the cache still shows his head, name and kills; frame, level and life need his record.
    const Ref<WuJiangBase> record = facade ? ZevGetWuJiang(*facade, w->name) : nullptr;
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), w->name, true);
    // Without a record the frame falls back to break level 0.
    ZevStarHelper::ZevBindHeadFrame(spHeadFrame.Get(), record ? record->breakLevel : 0, true);
    SetText(wujiangName, ZevDropHelper::ZevGetWuJiangName(w->name, w->isAwake));
    SetText(level, record ? ZevStarHelper::ZevLevelFormat(record->level) : Text(""));
    // A negative gain means the row shows none: the count stands as it is.
    SetText(killNum, BattleEndKillText(w->addNum >= 0 ? w->killNum - w->addNum : w->killNum));
    // The gain starts at 0 to match the kill count before the battle: 120 kills with a gain of 20
    // start as 100 and 0.
    SetText(addNum, BattleEndAddText(0));
    SetActive(dead, w->isDead);
    SetActive(blood, !w->isDead);
    // A dead general shows the dead sprite in place of the life bar, so no fill is worked out for
    // him.
    if (!w->isDead)
        if (ui::Sprite* bar = blood.Get())
        {
            const int32_t life = record ? record->life : 0;
            // No known life (or none at all) leaves nothing to measure the loss against.
            const float left = life > 0 ? static_cast<float>(life - w->bloodLoss) / static_cast<float>(life) : 0.0f;
            // A life of 1000 with a loss of 250 fills 0.75. The clamp keeps a loss above the life
            // at 0 and a negative loss at 1.
            bar->SetFillAmount(std::clamp(left, 0.0f, 1.0f));
        }
}

void ZevBattleEndAlwaysAttackWuJiangProp::ZevPlayFx()
{
    // A gain of 0 still plays the effect and checks the kill level; a negative gain starts
    // nothing, which fits the full count shown by the bind.
    if (val && val->addNum >= 0)
        StartRoutine("KillCount", KillCount(Handle<ZevBattleEndAlwaysAttackWuJiangProp>(*this), val->addNum,
                                            val->killNum, val->killLevel));
}

// Takes a handle and copies of the numbers, so the routine does not depend on the bound value
// after it is suspended.
Routine ZevBattleEndAlwaysAttackWuJiangProp::KillCount(Handle<ZevBattleEndAlwaysAttackWuJiangProp> self, int32_t addVal,
                                                       int32_t finalVal, int32_t killLevel)
{
    Play(self->killFx);
    co_await BattleEndCountKills(Handle<Behaviour>(*self), self->killNum, self->addNum, addVal, finalVal);
    // The row may have been destroyed while the numbers were counting, so the handle is tested
    // before its members are used again.
    if (!self)
        co_return;
    // Checked against the final kill count and only after the count-up, so the mark never appears
    // ahead of the number that earns it.
    if (BattleEndCanRaiseKillLevel(finalVal, killLevel))
    {
        Play(self->killUpFx);
        if (GameObject* mark = self->canKillLevelUpObj.Get())
            mark->SetActive(true);
    }
}

ZEV_REGISTER_TYPE(ZevBattleEndAlwaysAttackWuJiangProp);
} // namespace zev
