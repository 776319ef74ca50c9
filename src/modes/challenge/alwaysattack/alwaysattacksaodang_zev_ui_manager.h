#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"

namespace zev
{
class ZevBattleEndItemList;
class ZevBattleEndPVEWuJiangList;
struct BattleDropItem;
struct ZevAlwaysAttackSaoDangResp;
namespace ui
{
class Label;
} // namespace ui

/// What an always-attack charge or sweep brought "ui_win_alwaysattacksaodang": the generals with their kills, the
/// silver and the reward items; a second of game time after showing it announces the destinies that newly gained
/// generals unlock, unless it was closed first. Parameters: [0] the reply, [1] the names of the generals owned
/// before the request. Sends nothing.
class alwaysattacksaodangZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "alwaysattacksaodang";

    Handle<ZevBattleEndItemList> itemList;
    Handle<ZevBattleEndPVEWuJiangList> wujiangList;
    Handle<ui::Label> silver;
    Ref<ZevAlwaysAttackSaoDangResp> resp;
    List<Text> allWuJiangNames = List<Text>::New();

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDeActive() override;
    void ZevDoAfterEnable() override;

    void InitValue(const Ref<ZevAlwaysAttackSaoDangResp>& reply);

    void OnCloseZevClick(const Variant& sender);
    void OnsureZevClick(const Variant& sender);

    /// The generals among the rewards ("wujiang_" names) that `owned` lacks, in reward order.
    [[nodiscard]] static List<Text> NewWuJiangs(const List<Ref<BattleDropItem>>& rewards, const List<Text>& owned);

private:
    static Routine ShowUnlockedDestinies(Handle<alwaysattacksaodangZevUIManager> self);
};
} // namespace zev
