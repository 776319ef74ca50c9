#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/stages/chapter_stage_detail.h"

#include <cstdint>

namespace zev
{
struct ZevHengSaoDaGuanInfo;
struct ZevHengSaoXiaoGuanInfo;

/// One hengsao stage with its chapter's saved line-up "ui_win_hengsaoxiaoguandetail": fights with that line-up
/// or one chosen in the formation window (the stage list starts the battle from event 125), sweeps and opens
/// the stage's ranking. Parameters: [0] the cached chapter record, [1] the stage, [2] the list's refresh.
class hengsaoxiaoguandetailZevUIManager final : public ChapterStageDetail<ZevHengSaoDaGuanInfo, ZevHengSaoXiaoGuanInfo>
{
public:
    static constexpr const char* Group = "HengSaoXiaoGuanDetail";
    static constexpr int32_t RankCount = 30;

    Handle<GameObject> saoDangBtn, activityObj;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void ZevLoadValue() override;
    void ZevOnFormationFight(const VariantList& payload) override;
    /// 8 for changbanpo's stages, 9 for the others'.
    [[nodiscard]] static int32_t RankTypeOf(int32_t daguanId) { return daguanId == 1 ? 8 : 9; }

    void OnSaoDangZevClick(const Variant& sender);
    void OnRankZevClick(const Variant& sender);

protected:
    void ZevReloadChapter() override;
};
} // namespace zev
