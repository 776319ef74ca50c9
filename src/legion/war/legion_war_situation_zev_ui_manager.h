#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "legion/war/zevlegionwar_situation_list.h"
#include "ui/ui_manager.h"

namespace zev
{
struct ZevLegionInfo;
struct ZevLegionWarRewardItem;

/// "ui_win_legionWarSituation": fetches both legions' fighters itself. Pars: [0] ZevLegionInfo. Object 0 the
/// list.
class legionWarSituationZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "legionWarSituation";

    Ref<ZevLegionInfo> legionInfo;
    List<Ref<ZevLegionWarRewardItem>> rewards = List<Ref<ZevLegionWarRewardItem>>::New();
    Handle<ZevlegionwarSituationList> situationList;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoAfterEnable() override;
    /// Opens once "LegionWarReward" answered; a failed request opens it with an empty list.
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevLoadValue();
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
