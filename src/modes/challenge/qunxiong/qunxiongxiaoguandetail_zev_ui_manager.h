#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/stages/chapter_stage_detail.h"

namespace zev
{
struct ZevQunXiongDaGuanInfo;
struct ZevQunXiongXiaoGuanInfo;

/// One qunxiong stage with its chapter's team "ui_win_qunxiongxiaoguandetail": fights with that team or one
/// chosen in the formation window (the stage list starts the battle from event 125) and sweeps a three-star
/// stage. Parameters: [0] the cached chapter record, [1] the stage, [2] the list's reload.
class qunxiongxiaoguandetailZevUIManager final
    : public ChapterStageDetail<ZevQunXiongDaGuanInfo, ZevQunXiongXiaoGuanInfo>
{
public:
    static constexpr const char* Group = "QunXiongXiaoGuanDetail";

    Handle<GameObject> saodang, star1, star2, star3;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void ZevLoadValue() override;
    void ZevOnFormationFight(const VariantList& payload) override;

    void OnSaoDangZevClick(const Variant& sender);
};
} // namespace zev
