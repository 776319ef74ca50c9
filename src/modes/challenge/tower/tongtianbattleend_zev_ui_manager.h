#pragma once

#include "battle/view/end/battle_end_manager.h"
#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/challenge/tower/zev_tong_tian_battleend_drop_item_prop.h"

#include <array>
#include <string>
#include <vector>

namespace zev
{
class ZevBattleEndWuJiangList;
struct BattleEndInfo;
struct TongTianBattleEndRespEx;
struct ZevTongTianResultWuJiang;

/// The end of a tower battle "ui_win_tongtianbattleend": reports every own and guard general's fate
/// ("TongTianBattleEnd"), shows the win with the team and up to three drops or the loss, and chains the next
/// floor through the detail window. Parameters: [0] the battle record, [1] the damage records.
class tongtianbattleendZevUIManager final : public BattleEndManager
{
public:
    static constexpr size_t DropCount = 3;

    Handle<ZevBattleEndWuJiangList> wujiangList;
    std::array<Handle<ZevTongTianBattleendDropItemProp>, DropCount> drops;
    Ref<TongTianBattleEndRespEx> reply;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    [[nodiscard]] Vector3 FromPos() const override { return {50, 60, 0}; }
    void ZevLoadValue(const Ref<TongTianBattleEndRespEx>& resp, Action onFinished);

    static void ZevGetWuJiangInfos(const BattleEndInfo& record, List<Ref<ZevTongTianResultWuJiang>>& out);
    static void ZevGetEnemies(const BattleEndInfo& record, List<Ref<ZevTongTianResultWuJiang>>& out);
    /// Each living unit vouches for one general of its name only: two guards of one name need two survivors.
    static void ZevAddResultWuJiang(const List<Text>& names, std::vector<std::string> living,
                                    List<Ref<ZevTongTianResultWuJiang>>& out);

    void OnFightZevClick(const Variant& sender);
    /// [names by slot, back level, skill ids] from the detail window or its formation window.
    void DoFormationFight(const VariantList& pars);
    void DoFight(const VariantList& pars);
};
} // namespace zev
