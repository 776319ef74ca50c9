#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "events/carnival/carnival_panel_support.h"
#include "events/carnival/fourth_activity_list.h"
#include "protocol/requests/carnival.h"

namespace zev
{
struct FourthActivity;
struct FourthSingleActivity;

/// The purchase panels (gift packs for gold, after a gold check and a confirmation), one class per type.
template <class D> class JiaNianHuaPurchase : public JiaNianHuaUIBase
{
public:
    Handle<fourthActivityList> itemList;

    static void Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                     const Ref<FourthActivity>& data);
    void Awake() override;
    void LoadValue() override;
    void BindGift();
    void OnGetBtnClick(const Ref<FourthSingleActivity>& row);
};

#define ZEV_CARNIVAL_PURCHASE(Cls, Template, Request, Items, Fill, Zone)                                               \
    class Cls final : public JiaNianHuaPurchase<Cls>                                                                   \
    {                                                                                                                  \
    public:                                                                                                            \
        static constexpr const char* ClassName = #Cls;                                                                 \
        static constexpr const char* WindowTemplate = Template;                                                        \
        static constexpr const auto& BuyRequest = Requests::Request;                                                   \
        static constexpr bool UpdatesZoneCount = Zone;                                                                 \
        static Ref<FourthActivity>& Record() { return JiaNianHuaState::Items; }                                        \
        void Bind##Fill() { BindGift(); }                                                                              \
        void Init##Fill() { BindGift(); }                                                                              \
    }

ZEV_CARNIVAL_PURCHASE(xianshiZevUIManager, "ui_win_xianshi", GetPlayerLimitTimeGift, xianshiItems, XianShiGift, false);
ZEV_CARNIVAL_PURCHASE(dayxianshiZevUIManager, "ui_win_dayxianshi", GetPlayerLimitTimeDailyGift, dayxianshiItems,
                      DayXianShiGift, false);
ZEV_CARNIVAL_PURCHASE(dayqianggouZevUIManager, "ui_win_dayqianggou", GetLimitTimeZoneGift, dayqianggouItems,
                      DayQiangGouGift, true);
#undef ZEV_CARNIVAL_PURCHASE
} // namespace zev
