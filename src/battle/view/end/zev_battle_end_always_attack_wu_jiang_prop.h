#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
struct ZevAlwaysAttackWuJiang;
class GameObject;
class UI3DFX;
/// A general of the always-attack mode after a battle: head and level from the player's record, the life left
/// as a bar or the death mark, and a kill count-up with its effects.
class ZevBattleEndAlwaysAttackWuJiangProp final : public ZevListItemBase<Ref<ZevAlwaysAttackWuJiang>>
{
public:
    Handle<ui::Sprite> logo, spHeadFrame;
    Handle<ui::Label> level, wujiangName, killNum, addNum;
    Handle<ui::Sprite> blood, dead;
    Handle<UI3DFX> killFx, killUpFx;
    Handle<GameObject> canKillLevelUpObj;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevAlwaysAttackWuJiang>& value) override;
    void ZevPlayFx();

private:
    static Routine KillCount(Handle<ZevBattleEndAlwaysAttackWuJiangProp> self, int32_t addVal, int32_t finalVal,
                             int32_t killLevel);
};
} // namespace zev
