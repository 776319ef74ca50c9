/*
 * Gives the purchase panels one shared template and three classes that hold only their settings.
 * Each class names its window, its buy request, its record slot and whether a reply updates the
 * zone-wide count, and the template reads these through D at compile time. The slots belong to
 * JiaNianHuaState, so a record does not end with the window that shows it.
 */
#pragma once

#include "api/events/carnival_windows_api.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "events/carnival/carnival_panel_support.h"
#include "events/carnival/fourth_activity_list.h"

namespace zev
{
struct FourthActivity;
struct FourthSingleActivity;

/// The purchase panels (gift packs for gold, after a gold check and a confirmation), one class per type.
template <class D> class JiaNianHuaPurchase : public JiaNianHuaUIBase
{
public:
    // Empty until Awake, and afterwards too if no list is found.
    Handle<fourthActivityList> itemList;

    static void Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                     const Ref<FourthActivity>& data);
    void Awake() override;
    void LoadValue() override;
    // Binds the current record's offers, or an empty list when there is none.
    void BindGift();
    void OnGetBtnClick(const Ref<FourthSingleActivity>& row);
};

class xianshiZevUIManager final : public JiaNianHuaPurchase<xianshiZevUIManager>
{
public:
    static constexpr const char* ClassName = "xianshiZevUIManager";
    static constexpr const char* WindowTemplate = "ui_win_xianshi";
    static constexpr auto Buy = &ZevGetPlayerLimitTimeGift;
    // Must be a compile-time constant, since the reply handler tests it with if constexpr.
    static constexpr bool UpdatesZoneCount = false;
    static Ref<FourthActivity>& Record() { return JiaNianHuaState::xianshiItems; }
    // Both forwarding methods do the same full rebind.
    void BindXianShiGift() { BindGift(); }
    void InitXianShiGift() { BindGift(); }
};

class dayxianshiZevUIManager final : public JiaNianHuaPurchase<dayxianshiZevUIManager>
{
public:
    static constexpr const char* ClassName = "dayxianshiZevUIManager";
    static constexpr const char* WindowTemplate = "ui_win_dayxianshi";
    static constexpr auto Buy = &ZevGetPlayerLimitTimeDailyGift;
    static constexpr bool UpdatesZoneCount = false;
    static Ref<FourthActivity>& Record() { return JiaNianHuaState::dayxianshiItems; }
    void BindDayXianShiGift() { BindGift(); }
    void InitDayXianShiGift() { BindGift(); }
};

class dayqianggouZevUIManager final : public JiaNianHuaPurchase<dayqianggouZevUIManager>
{
public:
    static constexpr const char* ClassName = "dayqianggouZevUIManager";
    static constexpr const char* WindowTemplate = "ui_win_dayqianggou";
    static constexpr auto Buy = &ZevGetLimitTimeZoneGift;
    // True makes the reply's quanfuWord replace the stored quanfu, next to the status and the
    // purchase count that each purchase class updates.
    static constexpr bool UpdatesZoneCount = true;
    static Ref<FourthActivity>& Record() { return JiaNianHuaState::dayqianggouItems; }
    void BindDayQiangGouGift() { BindGift(); }
    void InitDayQiangGouGift() { BindGift(); }
};
} // namespace zev
