#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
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
class Input;
class Label;
class Sprite;
} // namespace ui

/// What the candidate and application rows share: nickname, level, VIP text and badge, head.
class ZevPlayerRecordRow : public ZevListItemBase<Ref<ZevPlayerRecord>>
{
public:
    Handle<ui::Label> title, level, vip1;
    Handle<ui::Sprite> icon;
    Handle<GameObject> vip;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevPlayerRecord>& record) override;
};

/// A candidate: its button applies, its detail area opens the profile.
class ZevAddFriendItemProp final : public ZevPlayerRecordRow
{
public:
    void Awake() override;
};

class ZevAddFriendList final : public ZevListBase<Ref<ZevPlayerRecord>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_addfriend"); }
    Component& EnsureItem(GameObject& row) override;
};

/// An application: its button accepts, the head opens the profile, the refuse button refuses.
class ZevApplyFriendItemProp final : public ZevPlayerRecordRow
{
public:
    Handle<OnClickWrapper> onIconZevClick, onRefuseZevClick;

    void Awake() override;
};

class ZevApplyFriendList final : public ZevListBase<Ref<ZevPlayerRecord>>
{
public:
    using RecordAction = std::function<void(const Ref<ZevPlayerRecord>&)>;
    RecordAction onIconEvent, onRefuseEvent;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_applyfriend"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevPlayerRecord>& record, GameObject& row) override;
    void ZevOnIconZevClickEvent(const Handle<GameObject>& clicked);
    void ZevOnRefuseZevClickEvent(const Handle<GameObject>& clicked);
};

/// The add-friend window "ui_win_addfriend": the server's candidates, a new set, a search by the typed text,
/// an application to one candidate or to all. No parameters.
class addfriendZevUIManager final : public UIManager
{
public:
    List<Ref<ZevPlayerRecord>> addFriends;
    std::map<std::string, Ref<ZevPlayerBaseInfo>> players;
    Handle<ui::Input> input;
    Handle<ZevAddFriendList> addFriendList;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("friends"); }
    void ZevDoEnable() override;

    void LoadList();
    void ZevApplyFriend(const Ref<ZevPlayerRecord>& record);
    void ZevFriendDetail(const Text& id);

    void OnRefreshZevClick(const Variant& sender);
    void onSearchZevClick(const Variant& sender);
    void OnApplyOnceZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    void Fill();
};

/// The applications window "ui_win_applyfriend": accept or refuse one application or all of them.
class applyfriendZevUIManager final : public UIManager
{
public:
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
    template <class RespT> void AnswerOne(const char* request, const Ref<ZevPlayerRecord>& record);
    template <class RespT> void AnswerAll(const char* request);
};
} // namespace zev
