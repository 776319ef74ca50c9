/*
 * Declares the carnival panels on top of a common UI base. Three templates hold the behaviour for
 * claims, purchases and rankings; a small final class per activity supplies, through D, the window
 * template, the record in JiaNianHuaState and, where one is sent, the request name. The exchange
 * and task panels are classes of their own. In each panel the static Show stores the record and
 * opens the window, Awake finds the child objects and LoadValue binds the record to them. The
 * templates' member bodies are in the source file, so a new class built on one has to be
 * instantiated there.
 */
#pragma once

#include "events/carnival/first_activity_list.h"
#include "events/carnival/fourth_activity_list.h"
#include "events/carnival/jianianhua_ui_base.h"
#include "events/carnival/second_activity_list.h"
#include "events/carnival/third_activity_list.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace zev
{
struct FifthSingleActivity;
struct FirstSingleActivity;
struct FourthSingleActivity;
struct SecondSingleActivity;
struct ThirdSingleActivity;

using PanelUpdate = std::function<void()>;
using PanelCache = std::function<void(GameObject*)>;

namespace carnival
{
/// Generals, items and the player record of a claim or purchase reply.
template <class R> void FoldReply(const R& reply);
/// A short list fits its view: its rows' cells must not drag it.
template <class Row> void FitShortList(const List<Ref<Row>>& rows, std::size_t threshold)
{
    // A list exactly at the threshold still counts as short: with 5, five rows are changed and six
    // are left alone. The flag is cleared here and never set, so this cannot make rows drag again.
    // Null lists and null rows are passed over.
    if (rows && rows.Count() <= threshold)
        for (const Ref<Row>& row : rows)
            if (row)
                row->isSlider = false;
}
} // namespace carnival

/// The accumulation panels (a target list whose rows the server's status lets claim), one class per activity
/// type: D names its window template, its claim request and its class-wide record.
template <class D> class JiaNianHuaAccumulation : public JiaNianHuaUIBase
{
public:
    // Empty until Awake has run, and also when the window has no object 0, so read it through
    // Get() and test the result.
    Handle<firstActivityList> itemList;

    // Null data is accepted and opens the panel with no rows.
    static void Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                     const Ref<FirstActivity>& data);
    void Awake() override;
    void LoadValue() override;
    /// Sorts the rows claimable first, then open, then claimed, each by gift id, and binds them.
    void BindGift();
    // A null row or a missing record ends the call with no request.
    void OnGetBtnClick(const Ref<FirstSingleActivity>& row);
};

// Cls passes itself as D, so the base template reaches these members without virtual calls. #Cls
// turns the class name into the ClassName text, and ## joins Fill to a prefix: DayChongZhiGift
// yields BindDayChongZhiGift and InitDayChongZhiGift, which both just rebind. Record() returns a
// reference because Show assigns through it.
#define ZEV_CARNIVAL_ACCUMULATION(Cls, Template, Request, Items, Fill)                                            \
    class Cls final : public JiaNianHuaAccumulation<Cls>                                                          \
    {                                                                                                             \
    public:                                                                                                       \
        static constexpr const char* ClassName = #Cls;                                                           \
        static constexpr const char* WindowTemplate = Template;                                                  \
        static constexpr const char* ClaimRequest = Request;                                                     \
        static Ref<FirstActivity>& Record() { return JiaNianHuaState::Items; }                                   \
        void Bind##Fill() { BindGift(); }                                                                        \
        void Init##Fill() { BindGift(); }                                                                        \
    }

ZEV_CARNIVAL_ACCUMULATION(daychongzhiZevUIManager, "ui_win_daychongzhi", "GetNewDailyPayGift", dachongzhiItems,
                          DayChongZhiGift);
ZEV_CARNIVAL_ACCUMULATION(dayxiaofeiZevUIManager, "ui_win_dayxiaofei", "GetNewSpendGoldGift", daixiaofeiItems,
                          DayXiaoFeiGift);
// TaskActivityZevUIManager opens this same window template, so a change to its objects affects
// both panels.
ZEV_CARNIVAL_ACCUMULATION(leijixiaofeiZevUIManager, "ui_win_leijixiaofei", "GetNewAccConsumptionGift",
                          leijixiaofeiItems, leijixiaofeiGift);
ZEV_CARNIVAL_ACCUMULATION(leijichongzhiZevUIManager, "ui_win_leijichongzhi", "GetNewAccPayGift", leijichongzhiItems,
                          leijichongzhiGift);
ZEV_CARNIVAL_ACCUMULATION(leijidengluZevUIManager, "ui_win_leijidenglu", "GetNewAccLoginGift", leijidengluItems,
                          leijidengluGift);
ZEV_CARNIVAL_ACCUMULATION(lianxuchongzhiZevUIManager, "ui_win_lianxuchongzhi", "GetNewLianXuGift",
                          lianxuchongzhiItems, lianxuchongzhiGift);
#undef ZEV_CARNIVAL_ACCUMULATION

/// The accumulated exchange (type 13): rows in the server's order, the horse lists replaced by the reply.
class leijiduihuanZevUIManager final : public JiaNianHuaUIBase
{
public:
    static constexpr const char* ClassName = "leijiduihuanZevUIManager";
    Handle<thirdActivityList> leijiduihuanItemList;

    static void Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                     const Ref<ThirdActivity>& data);
    void Awake() override;
    void LoadValue() override;
    // Reads JiaNianHuaState::leijiduihuanItems on each call, so call it again after replacing that
    // record.
    void BindLeiJiDuiHuanGift();
    void InitLeiJiDuiHuanGift() { BindLeiJiDuiHuanGift(); }
    void OnGetBtnClick(const Ref<ThirdSingleActivity>& row);
};

/// The purchase panels (gift packs for gold, after a gold check and a confirmation), one class per type.
template <class D> class JiaNianHuaPurchase : public JiaNianHuaUIBase
{
public:
    Handle<fourthActivityList> itemList;

    // Null data clears the stored record and still opens the panel, with no packs listed.
    static void Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                     const Ref<FourthActivity>& data);
    void Awake() override;
    void LoadValue() override;
    void BindGift();
    // Returns before the player has confirmed; request and reply run later in callbacks, so a
    // caller must not expect the row to have changed.
    void OnGetBtnClick(const Ref<FourthSingleActivity>& row);
};

// Built like the accumulation macro, with one addition: Zone becomes UpdatesZoneCount, which
// decides whether a reply's quanfuWord is copied into the row. It must be a compile-time constant,
// as OnGetBtnClick tests it with if constexpr.
#define ZEV_CARNIVAL_PURCHASE(Cls, Template, Request, Items, Fill, Zone)                                          \
    class Cls final : public JiaNianHuaPurchase<Cls>                                                              \
    {                                                                                                             \
    public:                                                                                                       \
        static constexpr const char* ClassName = #Cls;                                                           \
        static constexpr const char* WindowTemplate = Template;                                                  \
        static constexpr const char* BuyRequest = Request;                                                       \
        static constexpr bool UpdatesZoneCount = Zone;                                                           \
        static Ref<FourthActivity>& Record() { return JiaNianHuaState::Items; }                                  \
        void Bind##Fill() { BindGift(); }                                                                        \
        void Init##Fill() { BindGift(); }                                                                        \
    }

ZEV_CARNIVAL_PURCHASE(xianshiZevUIManager, "ui_win_xianshi", "GetPlayerLimitTimeGift", xianshiItems, XianShiGift,
                      false);
ZEV_CARNIVAL_PURCHASE(dayxianshiZevUIManager, "ui_win_dayxianshi", "GetPlayerLimitTimeDailyGift", dayxianshiItems,
                      DayXianShiGift, false);
// Zone is true here, so a purchase in this panel also refreshes quanfu; the two classes above
// leave that field alone.
ZEV_CARNIVAL_PURCHASE(dayqianggouZevUIManager, "ui_win_dayqianggou", "GetLimitTimeZoneGift", dayqianggouItems,
                      DayQiangGouGift, true);
#undef ZEV_CARNIVAL_PURCHASE

/// The ranking panels: the server's ranking rows, the player's figure and rank, other players' details.
/// Objects 0 the list, 1 the not-ranked mark; labels 0 the figure, 1 the rank.
template <class D> class JiaNianHuaRanking : public JiaNianHuaUIBase
{
public:
    Handle<secondActivityList> itemList;
    // figure keeps its old text when the record brings no consume value, whereas myRank is set on
    // each bind that has a record.
    Handle<ui::Label> figure, myRank;
    Handle<GameObject> unRank;

    // Null data ends the call before the stored record is touched, unlike in the accumulation and
    // purchase panels.
    static void Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                     const Ref<SecondActivity>& data);
    void Awake() override;
    void LoadValue() override;
    void BindRank();
    void OnDetailZevClick(const Ref<SecondSingleActivity>& val);

private:
    // Needs a row with playerBaseInfo set; OnDetailZevClick checks this before both of its calls.
    void OpenDetail(const Ref<SecondSingleActivity>& val);
};

class xiaofeirankZevUIManager final : public JiaNianHuaRanking<xiaofeirankZevUIManager>
{
public:
    static constexpr const char* ClassName = "xiaofeirankZevUIManager";
    static constexpr const char* WindowTemplate = "ui_win_xiaofeirank";
    // Each ranking class has a record of its own, so opening one does not disturb the rows stored
    // for the other.
    static Ref<SecondActivity>& Record() { return JiaNianHuaState::xiaofeirankItems; }
    void BindXiaoFeiRankGift() { BindRank(); }
    void InitXiaoFeiRankGift() { BindRank(); }
};

class zhanlirankZevUIManager final : public JiaNianHuaRanking<zhanlirankZevUIManager>
{
public:
    static constexpr const char* ClassName = "zhanlirankZevUIManager";
    static constexpr const char* WindowTemplate = "ui_win_zhanlirank";
    static Ref<SecondActivity>& Record() { return JiaNianHuaState::zhanlirankrankItems; }
    void BindZhanLiRankGift() { BindRank(); }
    void InitZhanLiRankGift() { BindRank(); }
};

// Uses the row template of the accumulation panels but puts a FifthActivityItemProp on the row, as
// its data is a FifthSingleActivity.
class TaskActivityList final : public ZevListBase<Ref<FifthSingleActivity>>
{
public:
    // Keep this in step with the row template that TaskActivityZevUIManager::Show passes on.
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_daychongzhi"); }
    Component& EnsureItem(GameObject& row) override;
};

/// The task panel (types 18 and 19): tasks claim at their need count, or lead to where they are done.
class TaskActivityZevUIManager final : public JiaNianHuaUIBase
{
public:
    static constexpr const char* ClassName = "TaskActivityZevUIManager";
    Handle<TaskActivityList> taskItemList;

    // activityType is kept in class-wide state beside the record, since the claim request depends
    // on it. Null data leaves both as they were and opens nothing.
    static void Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                     const Ref<FifthActivity>& data, int32_t activityType);
    void Awake() override;
    void LoadValue() override;
    // With no record this leaves the list untouched, whereas the accumulation panels bind an empty
    // one.
    void BindleijixiaofeiGift();
    void InitleijixiaofeiGift() { BindleijixiaofeiGift(); }
    /// Claimable first, then in progress, then claimed; each by task type and sub-task type.
    static List<Ref<FifthSingleActivity>>& ZevSortTaskActivities(List<Ref<FifthSingleActivity>>& list);
    // A count above the need still claims: 7 of 5 is handled like 5 of 5.
    void OnGetBtnClick(const Ref<FifthSingleActivity>& item);
};
} // namespace zev
