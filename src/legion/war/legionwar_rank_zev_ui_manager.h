/*
 * Declares the ranking window, which keeps its opening data in members so that the content can be
 * filled later, after the row template is cached.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "legion/war/zev_legion_war_rank_list.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct ZevInitLegionWarResp;
struct ZevLegionInfo;
struct ZevLegionWarRankResp;
/// "ui_win_LegionWarRank". Pars: [0] the "LegionWarRank" answer, [1] ZevLegionInfo, [2] the war state. Object 0
/// the list; label 0 the own win count.
class LegionWarRankZevUIManager final : public UIManager
{
public:
    // Serves both as the group reported by ZevgroupName and as the group the row template is
    // cached under, so the two stay in step.
    static constexpr const char* Group = "LegionWarRank";

    // This and the next two are null when their opening parameter is absent.
    Ref<ZevLegionWarRankResp> myResp;
    Ref<ZevLegionInfo> myLegionInfo;
    Ref<ZevInitLegionWarResp> myLegionInitData;
    Handle<ZevLegionWarRankList> rankList;
    Handle<ui::Label> myRankLbl;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevLoadValue(const Ref<ZevLegionWarRankResp>& reply);
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
