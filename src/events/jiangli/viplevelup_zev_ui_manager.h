#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "events/jiangli/panel_steps.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>

namespace zev
{
/// "ui_win_viplevelup": congratulates a VIP rise. Parameters: the level before, then an optional continuation.
/// Parts: labels 0 old level, 1 new level, 2 next level text; objects 0-3 reward cells, 4 the next-level block,
/// 5 the top-level mark.
class viplevelupZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "vipLevelup";

    Handle<ui::Label> spOldLevel, spCurrentLevel, spNextLevel;
    jiangli::Cells rewards;
    Handle<GameObject> needPayObj, maxLevel;
    std::function<void()> onFinishedAction;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& objs, Action onFinished) override;
    void ZevDoAfterEnable() override;
    void ZevBindValue(int32_t oldLevel);
    void ongotoBtnZevClick(const Variant& sender);
    void OnCloseBtnClick(const Variant& sender);
};
} // namespace zev
