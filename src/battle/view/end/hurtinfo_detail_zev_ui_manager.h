#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
struct ZevHurtRecord;
class ZevHurtDetaiInfoList;
class UIPageTable;

/// "ui_win_hurtinfoDetail": one side's generals with their damage split into normal attacks and skills.
/// Parameters: the side (0 the player's, else the enemy's) and the damage record (shared).
class hurtinfoDetailZevUIManager final : public UIManager
{
public:
    Handle<ZevHurtDetaiInfoList> list;
    Handle<UIPageTable> pageTable;
    Ref<ZevHurtRecord> curRecord;
    int32_t index = 0;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("hurtinfoDetail"); }
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void ZevOnPageChanged(int32_t tab, const Handle<GameObject>& page);
    void ZevBindValue();
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
