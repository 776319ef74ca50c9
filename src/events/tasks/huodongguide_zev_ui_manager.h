#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
class ZevHuoDongGuideList;
struct ZevHuoDongGuideItem;
/// The gold guide "ui_win_huodongguide": the rows of table "huodongguide" with their state (1 open, 2 locked,
/// 3 ended), the total gold of every row, and the way to each activity.
class huodongguideZevUIManager final : public UIManager
{
public:
    Handle<ZevHuoDongGuideList> huodongguideList;
    Handle<ui::Label> totalgoldslable;
    List<Ref<ZevHuoDongGuideItem>> entries = List<Ref<ZevHuoDongGuideItem>>::New();

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("HuoDongGuideGroup"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoAfterEnable() override;

    void ZevLoadValue();
    void OnBtnZevClick(const Ref<ZevHuoDongGuideItem>& entry);
    void OnCloseBtnZevClick(const Variant& sender);

    /// The state of a guide entry from the facade's flags and the arena's unlock rule.
    [[nodiscard]] static int32_t StatusOf(int32_t id);
    /// The reward-centre tab a guide entry opens (0: none).
    [[nodiscard]] static int32_t RewardTabOf(int32_t id);

private:
    void ReturnBackThen(int32_t id);
};
} // namespace zev
