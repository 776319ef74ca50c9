/*
 * Declares the applications window together with its row and list components. A click travels from
 * a row's wrapper to the list, which finds the row's record and passes it to the callback the
 * window installed. The window then asks the server and redraws from applyFriends, the list that
 * its methods share.
 */
#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "social/friends/player_record_rows.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <functional>
#include <map>
#include <string>

namespace zev
{
class OnClickWrapper;
struct ZevPlayerBaseInfo;
struct ZevPlayerRecord;
namespace ui
{
class Button;
} // namespace ui

/// An application: its button accepts, the head opens the profile, the refuse button refuses.
class ZevApplyFriendItemProp final : public ZevPlayerRecordRow
{
public:
    // Filled in Awake from the row's click wrappers; a template without them leaves these handles
    // empty.
    Handle<OnClickWrapper> onIconZevClick, onRefuseZevClick;

    void Awake() override;
};

class ZevApplyFriendList final : public ZevListBase<Ref<ZevPlayerRecord>>
{
public:
    using RecordAction = std::function<void(const Ref<ZevPlayerRecord>&)>;
    // Set by the window; a click with no callback installed does nothing.
    RecordAction onIconEvent, onRefuseEvent;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_applyfriend"); }
    Component& EnsureItem(GameObject& row) override;
    // Runs the base binding first, then connects the icon and refuse clicks, which the base does
    // not handle.
    void ZevBindValue(const Ref<ZevPlayerRecord>& record, GameObject& row) override;
    void ZevOnIconZevClickEvent(const Handle<GameObject>& clicked);
    void ZevOnRefuseZevClickEvent(const Handle<GameObject>& clicked);
};

/// The applications window "ui_win_applyfriend": accept or refuse one application or all of them.
class applyfriendZevUIManager final : public UIManager
{
public:
    // Null means not loaded yet, while an empty list means loaded with nobody waiting. Loading
    // depends on that difference.
    List<Ref<ZevPlayerRecord>> applyFriends;
    std::map<std::string, Ref<ZevPlayerBaseInfo>> players;
    Handle<ui::Button> agreeOnceBtn, refuseOnceBtn;
    Handle<ZevApplyFriendList> applyFriendList;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("friends"); }
    void ZevDoEnable() override;

    void ZevLoadList();
    void ZevcheckApplyFriendBtn();
    [[nodiscard]] bool ZevhasApplies() const;
    void ZevAgreeFriend(const Ref<ZevPlayerRecord>& record);
    void ZevRefuseFriend(const Ref<ZevPlayerRecord>& record);
    void ZevFriendDetail(const Text& id);

    void OnAgreeOnceZevClick(const Variant& sender);
    void OnRefuseOnceZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    void Fill();
    // RespT is named by the caller, since it cannot be deduced from these arguments.
    template <class RespT> void AnswerOne(const char* request, const Ref<ZevPlayerRecord>& record);
    template <class RespT> void AnswerAll(const char* request);
};
} // namespace zev
