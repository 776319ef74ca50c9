#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "events/carnival/carnival_panel_support.h"
#include "events/carnival/first_activity_list.h"
#include "protocol/requests/recharge.h"

namespace zev
{
struct FirstActivity;
struct FirstSingleActivity;

/// The accumulation panels (a target list whose rows the server's status lets claim), one class per activity
/// type: D names its window template, its claim request and its class-wide record.
template <class D> class JiaNianHuaAccumulation : public JiaNianHuaUIBase
{
public:
    Handle<firstActivityList> itemList;

    static void Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                     const Ref<FirstActivity>& data);
    void Awake() override;
    void LoadValue() override;
    /// Sorts the rows claimable first, then open, then claimed, each by gift id, and binds them.
    void BindGift();
    void OnGetBtnClick(const Ref<FirstSingleActivity>& row);
};

#define ZEV_CARNIVAL_ACCUMULATION(Cls, Template, Request, Items, Fill)                                                 \
    class Cls final : public JiaNianHuaAccumulation<Cls>                                                               \
    {                                                                                                                  \
    public:                                                                                                            \
        static constexpr const char* ClassName = #Cls;                                                                 \
        static constexpr const char* WindowTemplate = Template;                                                        \
        static constexpr const auto& ClaimRequest = Requests::Request;                                                 \
        static Ref<FirstActivity>& Record() { return JiaNianHuaState::Items; }                                         \
        void Bind##Fill() { BindGift(); }                                                                              \
        void Init##Fill() { BindGift(); }                                                                              \
    }

ZEV_CARNIVAL_ACCUMULATION(daychongzhiZevUIManager, "ui_win_daychongzhi", GetNewDailyPayGift, dachongzhiItems,
                          DayChongZhiGift);
ZEV_CARNIVAL_ACCUMULATION(dayxiaofeiZevUIManager, "ui_win_dayxiaofei", GetNewSpendGoldGift, daixiaofeiItems,
                          DayXiaoFeiGift);
ZEV_CARNIVAL_ACCUMULATION(leijixiaofeiZevUIManager, "ui_win_leijixiaofei", GetNewAccConsumptionGift, leijixiaofeiItems,
                          leijixiaofeiGift);
ZEV_CARNIVAL_ACCUMULATION(leijichongzhiZevUIManager, "ui_win_leijichongzhi", GetNewAccPayGift, leijichongzhiItems,
                          leijichongzhiGift);
ZEV_CARNIVAL_ACCUMULATION(leijidengluZevUIManager, "ui_win_leijidenglu", GetNewAccLoginGift, leijidengluItems,
                          leijidengluGift);
ZEV_CARNIVAL_ACCUMULATION(lianxuchongzhiZevUIManager, "ui_win_lianxuchongzhi", GetNewLianXuGift, lianxuchongzhiItems,
                          lianxuchongzhiGift);
#undef ZEV_CARNIVAL_ACCUMULATION
} // namespace zev
