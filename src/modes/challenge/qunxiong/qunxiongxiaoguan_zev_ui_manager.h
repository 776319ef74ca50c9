#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "modes/stages/stage_list_window.h"

namespace zev
{
class UI3DFX;
class ZevQunXiongXiaoGuanList;
struct ZevQunXiongDaGuanAll;
struct ZevQunXiongXiaoGuanInfo;
struct ZevStartQunXiongReq;

/// The qunxiong mode's names for its stage list.
struct QunXiongStages
{
    using Chapter = ZevQunXiongDaGuanAll;
    using Stage = ZevQunXiongXiaoGuanInfo;
    using List = ZevQunXiongXiaoGuanList;
    using StartReq = ZevStartQunXiongReq;
    static constexpr const char* Name = "qunxiongxiaoguanZevUIManager";
    static constexpr const char* Asset = "ui_item_qunxiong";
    static constexpr const char* Detail = "ui_win_qunxiongxiaoguandetail";
    [[nodiscard]] static Text Title(int32_t chapterId);
};
extern template class StageListWindow<QunXiongStages>;

/// The stages of one open qunxiong chapter "ui_win_qunxiongxiaoguan", with the chapter's attempts and the two
/// side effects that play while it is enabled.
class qunxiongxiaoguanZevUIManager final : public StageListWindow<QunXiongStages>
{
public:
    static constexpr const char* Group = "QunXiongXiaoGuan";

    Handle<UI3DFX> leftFx, rightFx;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoEnable() override;
};
} // namespace zev
