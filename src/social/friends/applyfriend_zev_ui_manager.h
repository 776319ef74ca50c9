#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <map>
#include <string>

namespace zev
{
class ZevApplyFriendList;
template <class Req, class Resp> struct RequestDescriptor;
struct ZevPlayerBaseInfo;
struct ZevSingleReq;
struct ZevPlayerRecord;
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
    template <class RespT>
    void AnswerOne(const RequestDescriptor<ZevSingleReq, RespT>& request, const Ref<ZevPlayerRecord>& record);
    template <class ReqT, class RespT> void AnswerAll(const RequestDescriptor<ReqT, RespT>& request);
};
} // namespace zev
