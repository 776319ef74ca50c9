#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"

#include <array>

namespace zev
{
class GameObject;
class ZevLegionWarBattleWuJiangProp;
struct ZevHurtRecord;
struct ZevLegionWarBattleEndResp;

/// The end of an accepted guild-war battle, "ui_win_legionwarbattleend": won or lost, and both sides' generals
/// with their life. Pars: [0] the battle's damage records, [1] the "LegionWarBattleEnd" answer. Objects: 0 the
/// win panel, 1 the loss panel, 2-6 own generals, 7-11 the enemy's.
class legionwarbattleendZevUIManager final : public UIManager
{
public:
    List<Ref<ZevHurtRecord>> hurtRecords = List<Ref<ZevHurtRecord>>::New();
    Handle<GameObject> winWindow, loseWindow;
    std::array<Handle<ZevLegionWarBattleWuJiangProp>, 5> wuJiangs, enemyWuJiangs;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    /// The battle camera goes off and the battle's objects are recycled.
    void ZevDeActive() override;
    void ZevLoadValue(const Ref<ZevLegionWarBattleEndResp>& reply);

    void OnHurtInfoBtnZevClick(const Variant& sender);
    void OnToStrongZevClick(const Variant& sender);
    /// Back to the target selection, which asks for the lanes again.
    void OnSureZevClick(const Variant& sender);
};
} // namespace zev
