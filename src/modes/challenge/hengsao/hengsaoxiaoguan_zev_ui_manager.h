#pragma once

#include "core/text.h"
#include "modes/stages/stage_list_window.h"

namespace zev
{
class ZevHengSaoXiaoGuanList;
struct ZevHengSaoDaGuanAll;
struct ZevHengSaoXiaoGuanInfo;
struct ZevStartHengSaoReq;

/// The hengsao mode's names for its stage list.
struct HengSaoStages
{
    using Chapter = ZevHengSaoDaGuanAll;
    using Stage = ZevHengSaoXiaoGuanInfo;
    using List = ZevHengSaoXiaoGuanList;
    using StartReq = ZevStartHengSaoReq;
    static constexpr const char* Name = "hengsaoxiaoguanZevUIManager";
    static constexpr const char* Asset = "ui_item_hengsao";
    static constexpr const char* Detail = "ui_win_hengsaoxiaoguandetail";
    [[nodiscard]] static Text Title(int32_t chapterId);
};
extern template class StageListWindow<HengSaoStages>;

/// The stages of one open hengsao chapter "ui_win_hengsaoxiaoguan". A change in the detail window reloads the
/// chapter from the facade's cache first.
class hengsaoxiaoguanZevUIManager final : public StageListWindow<HengSaoStages>
{
public:
    static constexpr const char* Group = "HengSaoXiaoGuan";

    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void UpdateValue() override;
};
} // namespace zev
