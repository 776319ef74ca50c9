#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/pvp/rank/zev_rank_btn_list.h"
#include "modes/pvp/rank/zev_rank_list.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <map>
#include <string>

namespace zev
{
struct ZevRankPlayerInfo;
struct ZevRankResp;
struct ZevWangZheRankPlayerInfo;
namespace ui
{
class Label;
} // namespace ui

/// The rankings window "ui_win_rank": the tabs of table "rank" (the king ranking from its unlock level, the
/// army ranking only with recharge shown) and the chosen ranking from "LoadLadder", with the player's own line.
/// Parameter: [the type to select first]. The shown type changes with the reply, so a failed load keeps both
/// the list and the type and the same tab asks again.
class rankZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "RankGroup";

    Handle<ZevRankList> rankList;
    Handle<GameObject> unRank;
    Handle<ZevRankBtnList> rankBtnList;
    Handle<ui::Label> myRank, myVal, myArmyRank;
    List<int32_t> tabIds = List<int32_t>::New();
    int32_t type = 0;
    int32_t count = 50;
    Ref<ZevRankResp> myResp;
    std::map<std::string, Ref<ZevWangZheRankPlayerInfo>> players;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoAfterEnable() override;

    void ZevLoadValue(int32_t index);
    void ZevOnPageChanged(int32_t index);
    void ZevBindList(int32_t wanted);
    void ZevOnDetail(const Ref<ZevRankPlayerInfo>& player);
    void OnCloseBtnZevClick(const Variant& sender);

    /// The value column's format: none for the arena, king, level and army rankings.
    [[nodiscard]] static Text ValueFormat(int32_t type);

private:
    void ShowReply(int32_t shown, const Ref<ZevRankResp>& reply);
    void OpenKingFormation(const Ref<ZevWangZheRankPlayerInfo>& detail);
};
} // namespace zev
