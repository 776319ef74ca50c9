#pragma once

#include "battle/view/end/battle_end_manager.h"
#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
class UI3DFX;
class ZevBattleEndAlwaysattackWuJiangList;
class ZevBattleEndItemList;
struct BattleEndInfo;
struct KillWuJiangItem;
struct PlayerInfoOnBattleEnd;
struct ZevAlwaysAttackBattleEndResp;
struct ZevAlwaysAttackResultEnemy;
struct ZevAlwaysAttackResultWuJiang;
namespace ui
{
class Label;
} // namespace ui

/// The end of an always-attack battle "ui_win_alwaysattackbattleend": reports the health every own general and,
/// after a loss, every engaged enemy lost ("AlwaysAttackBattleEnd"), so that both carry into the next battle;
/// shows the win with the silver, the rewards and the generals' kills, or the loss; chains the next chapter
/// through the formation window. Parameters: [0] the battle record, [1] the damage records.
class alwaysattackbattleendZevUIManager final : public BattleEndManager
{
public:
    Handle<ZevBattleEndAlwaysattackWuJiangList> wujiangList;
    Handle<ZevBattleEndItemList> itemList;
    Handle<ui::Label> silver;
    Handle<UI3DFX> killFx, smokeFx;
    Handle<GameObject> winSure;
    Ref<ZevAlwaysAttackBattleEndResp> battleResp;
    List<Text> allWuJiangNames = List<Text>::New();

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    [[nodiscard]] Vector3 FromPos() const override { return {104, 160, 0}; }
    [[nodiscard]] bool TwoLine() const override { return true; }
    void ZevLoadValue(const Ref<ZevAlwaysAttackBattleEndResp>& resp, Action onFinished);

    static void ZevGetWuJiangInfos(const BattleEndInfo& record, List<Ref<ZevAlwaysAttackResultWuJiang>>& out);
    /// The first unit of each name decides its fate.
    static void ZevAddResultWuJiang(const List<Text>& names, const std::vector<PlayerInfoOnBattleEnd>& units,
                                    List<Ref<ZevAlwaysAttackResultWuJiang>>& out);
    /// The entries of the first entry's troop group and below; the record itself is left whole.
    static void ZevGetEnemies(const BattleEndInfo& record, List<Ref<ZevAlwaysAttackResultEnemy>>& out);
    /// A 64-bit loss as the 32-bit field carries it: saturated, never wrapped.
    [[nodiscard]] static int32_t BloodLossOf(int64_t loss);
    /// The general row's place: centred on its cells.
    [[nodiscard]] static Vector3 RowPosition(float cellWidth, size_t count);
    /// Generals of the rewards that the player did not own before.
    [[nodiscard]] static List<Text> NewWuJiangs(const Ref<ZevAlwaysAttackBattleEndResp>& resp,
                                                const List<Text>& owned);

    void OnFightZevClick(const Variant& sender);
    void ZevDoFormationFight(const VariantList& pars);
    void ZevDoFight(const VariantList& pars);

private:
    static Routine ShowKillFx(Handle<alwaysattackbattleendZevUIManager> self);
};
} // namespace zev
