#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "generals/skills/wise_skill_display_zev_ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <vector>

namespace zev
{
class Routine;
class WuJiangItem;
struct ZevHuBaoItem;
/// The running convoy "ui_win_hubaoitemdetail": its title, guards and their fight power, the goods per hour
/// and in total, the time left and the strategist skills. It sends nothing and keeps reading the facade's
/// slot record it was opened with, so an arrival while it is open shows.
class hubaoitemdetailZevUIManager final : public WiseSkillDisplayZevUIManager
{
public:
    static constexpr const char* Group = "HuBaoItemDetail";
    static constexpr const char* TimeRoutine = "ShowTime";
    static constexpr size_t GuardCount = 5;

    Handle<ui::Label> title, fight;
    Handle<GameObject> timeTitle;
    Handle<ui::Label> time, valPerHour;
    Handle<ui::Sprite> iconPerHour;
    Handle<ui::Label> totalVal;
    Handle<ui::Sprite> iconTotal;
    std::vector<Handle<WuJiangItem>> wuJiangs;
    Ref<ZevHuBaoItem> currentItem;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void ZevLoadValue();
    /// The hours of the first offered choice of that type and grade; 0 without one.
    [[nodiscard]] static int32_t ZevGetHour(int32_t type, int32_t grade);
    /// The goods per hour; 0 when the hours are not positive.
    [[nodiscard]] static int32_t PerHour(int32_t val, int32_t hours);
    static Routine ShowTime(Handle<hubaoitemdetailZevUIManager> self);
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
