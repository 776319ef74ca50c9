#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "events/gifts/timed_gift_steps.h"
#include "ui/panels/zev_jiangli_ui_base.h"
#include "ui/widgets_fwd.h"

#include <functional>

namespace zev
{
class OnClickWrapper;
class ZevHuoDongGiftList;
struct ZevHuoDongGift;
struct ZevSpendGoldGiftResp;
/// The spend-gold gifts ("ui_win_spendgold", reward-centre tab 13 and the daily-spend frame): gifts unlocked by
/// the gold spent today while the activity runs, on the facade's cached record. Objects 0 list, 1 running,
/// 2 ended; labels 0 range, 1 days, 2 time; click 0 recharge.
class spendgoldZevUIManager final : public ZevJiangLiUIBase<spendgoldZevUIManager>
{
public:
    static constexpr const char* PanelTemplate = "ui_win_spendgold";

    Handle<ZevHuoDongGiftList> huoDongGiftList;
    Handle<GameObject> timeObj, endObj;
    Handle<ui::Label> timeLabel, leaveDayLabel, leaveTimeLabel;
    Handle<OnClickWrapper> payBtn;
    Ref<ZevSpendGoldGiftResp> myResp;

    static void Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                     std::function<void(GameObject*)> cacheObj);

    void Awake() override;
    void ZevLoadValue() override;
    void ZevInitValue();
    void ZevBindValue();
    void OnGetBtnZevClick(const Ref<ZevHuoDongGift>& gift);
    void OnPayBtnZevClick(const Variant& sender);

private:
    static Routine ShowTime(Handle<spendgoldZevUIManager> self);
};
} // namespace zev
