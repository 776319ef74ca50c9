/*
 * Declares one shared claim panel and six thin classes that complete it at compile time. The
 * template takes the window, the claim request and the record slot from its parameter D, so a
 * class that lacks one of them fails to compile when it is instantiated. Each Record() returns a
 * reference to a slot in JiaNianHuaState, so what Show writes is what BindGift reads, and the
 * record does not end with the window. The Bind and Init methods of the six classes all lead to
 * the same BindGift.
 */
#pragma once

#include "api/events/carnival_windows_api.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "events/carnival/carnival_panel_support.h"
#include "events/carnival/first_activity_list.h"

namespace zev
{
struct FirstActivity;
struct FirstSingleActivity;

/// The accumulation panels (a target list whose rows the server's status lets claim), one class per activity
/// type: D names its window template, its claim request and its class-wide record.
template <class D> class JiaNianHuaAccumulation : public JiaNianHuaUIBase
{
public:
    // Set in Awake and possibly empty, so each user tests Get() before touching the list.
    Handle<firstActivityList> itemList;

    // Passes update and cacheObj on by move, and replaces the class-wide record with data even
    // when data is null.
    static void Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                     const Ref<FirstActivity>& data);
    void Awake() override;
    // Lets the base load first, then binds whatever Record() holds at that moment.
    void LoadValue() override;
    /// Sorts the rows claimable first, then open, then claimed, each by gift id, and binds them.
    void BindGift();
    // Sends the claim for the clicked row. Without a row or a record it ends before a request is
    // made.
    void OnGetBtnClick(const Ref<FirstSingleActivity>& row);
};

// The class hands itself to the template as D while still incomplete. That works because the
// template uses D's members only inside method bodies; using one in the template's class body
// would not compile.
class daychongzhiZevUIManager final : public JiaNianHuaAccumulation<daychongzhiZevUIManager>
{
public:
    static constexpr const char* ClassName = "daychongzhiZevUIManager";
    static constexpr const char* WindowTemplate = "ui_win_daychongzhi";
    // Must point to a function callable as OnGetBtnClick does it: wrapper, request, reply handler
    // and a last argument that is passed as null.
    static constexpr auto Claim = &ZevGetNewDailyPayGift;
    // The slot is spelled without the y of the class name, so search for dachongzhiItems to find
    // its other users.
    static Ref<FirstActivity>& Record() { return JiaNianHuaState::dachongzhiItems; }
    // This and the next method only give BindGift a second name; calling either again sorts and
    // binds the whole list anew.
    void BindDayChongZhiGift() { BindGift(); }
    void InitDayChongZhiGift() { BindGift(); }
};

// Differs from its siblings only in the window, the request, the slot and the names of its two
// forwarding methods.
class dayxiaofeiZevUIManager final : public JiaNianHuaAccumulation<dayxiaofeiZevUIManager>
{
public:
    static constexpr const char* ClassName = "dayxiaofeiZevUIManager";
    static constexpr const char* WindowTemplate = "ui_win_dayxiaofei";
    static constexpr auto Claim = &ZevGetNewSpendGoldGift;
    // Spelled "dai" here and "day" in the class name; the slot is used by no other class in this
    // header.
    static Ref<FirstActivity>& Record() { return JiaNianHuaState::daixiaofeiItems; }
    void BindDayXiaoFeiGift() { BindGift(); }
    void InitDayXiaoFeiGift() { BindGift(); }
};

class leijixiaofeiZevUIManager final : public JiaNianHuaAccumulation<leijixiaofeiZevUIManager>
{
public:
    static constexpr const char* ClassName = "leijixiaofeiZevUIManager";
    static constexpr const char* WindowTemplate = "ui_win_leijixiaofei";
    static constexpr auto Claim = &ZevGetNewAccConsumptionGift;
    static Ref<FirstActivity>& Record() { return JiaNianHuaState::leijixiaofeiItems; }
    void BindleijixiaofeiGift() { BindGift(); }
    void InitleijixiaofeiGift() { BindGift(); }
};

class leijichongzhiZevUIManager final : public JiaNianHuaAccumulation<leijichongzhiZevUIManager>
{
public:
    static constexpr const char* ClassName = "leijichongzhiZevUIManager";
    static constexpr const char* WindowTemplate = "ui_win_leijichongzhi";
    static constexpr auto Claim = &ZevGetNewAccPayGift;
    static Ref<FirstActivity>& Record() { return JiaNianHuaState::leijichongzhiItems; }
    void BindleijichongzhiGift() { BindGift(); }
    void InitleijichongzhiGift() { BindGift(); }
};

class leijidengluZevUIManager final : public JiaNianHuaAccumulation<leijidengluZevUIManager>
{
public:
    static constexpr const char* ClassName = "leijidengluZevUIManager";
    static constexpr const char* WindowTemplate = "ui_win_leijidenglu";
    static constexpr auto Claim = &ZevGetNewAccLoginGift;
    static Ref<FirstActivity>& Record() { return JiaNianHuaState::leijidengluItems; }
    void BindleijidengluGift() { BindGift(); }
    void InitleijidengluGift() { BindGift(); }
};

class lianxuchongzhiZevUIManager final : public JiaNianHuaAccumulation<lianxuchongzhiZevUIManager>
{
public:
    static constexpr const char* ClassName = "lianxuchongzhiZevUIManager";
    static constexpr const char* WindowTemplate = "ui_win_lianxuchongzhi";
    static constexpr auto Claim = &ZevGetNewLianXuGift;
    static Ref<FirstActivity>& Record() { return JiaNianHuaState::lianxuchongzhiItems; }
    void BindlianxuchongzhiGift() { BindGift(); }
    void InitlianxuchongzhiGift() { BindGift(); }
};
} // namespace zev
