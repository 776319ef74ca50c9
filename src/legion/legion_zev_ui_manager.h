#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <map>
#include <string>

namespace zev
{
class LegionMemberList;
class UIPageTable;
class ZevLegionApplyList;
class ZevLegionLogList;
struct ZevApplyRecord;
struct ZevLegionActivity;
struct ZevLegionApplyResp;
struct ZevLegionInfo;
struct ZevLegionLogResp;
struct ZevLegionLogVal;
struct ZevLegionMember;
struct ZevLegionTechResp;
struct ZevPlayerBaseInfo;
struct ZevSelfInfo;
/// The legion's home "ui_win_legion" for a member: the header, the tab pages (members, log, applications,
/// settings, mail) and the buttons to the other legion windows. Parameters: [0] the "InitLegion" reply's
/// ZevInitLegionInfo, whose very records the window keeps and hands on; [1] an optional action, kept and
/// never called.
class legionZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "Legion";

    Ref<ZevLegionInfo> legionInfo;
    Ref<ZevSelfInfo> selfInfo;
    List<Ref<ZevLegionMember>> members;
    Ref<ZevPlayerBaseInfo> myInfo;
    Variant updateAction;
    List<Ref<ZevLegionLogVal>> logs;
    List<Ref<ZevApplyRecord>> applies; ///< null until the applications page loaded once
    std::map<std::string, Ref<ZevPlayerBaseInfo>> players;
    Ref<ZevPlayerBaseInfo> oppInfo;
    Handle<GameObject> ruleObj;
    int32_t index = -1; ///< the tab page shown last

    Handle<ui::Sprite> flagIcon;
    Handle<ui::Label> nameLabel, idLabel, memberLabel, levelLabel, expLabel, declarationLabel;
    Handle<ui::Slider> expBar;
    Handle<GameObject> legionMailObj, donateHint, appliedBtn, memberHint, applyHint, legionSetBtn, sendMailBtn,
        legionSetObj;
    Handle<LegionMemberList> memberList;
    Handle<ZevLegionLogList> logList;
    Handle<ZevLegionApplyList> applyList;
    Handle<UIPageTable> pageTable;

    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;
    void ZevDoEnable() override;
    void ZevdoUnhide() override;

    void ZevBindLegionInfo();
    void ZevBindSelfInfo();
    void ZevDoOnPageShow(int32_t pageIndex, const Handle<GameObject>& page);
    /// Copies the legion record handed back into the window's own and redraws the header.
    void ZevUpdateLegionInfo(const Ref<ZevLegionInfo>& info);
    /// Takes the given records in place of the window's; copies `member` into the member of the same id.
    void ZevDoUpdateInfo(const Ref<ZevLegionInfo>& legion, const Ref<ZevSelfInfo>& info,
                         const Ref<ZevLegionMember>& member);
    void ZevUpdateMember(const Ref<ZevLegionMember>& member);

    void ZevBindMembers();
    /// After a duel: the duel buttons follow the new counts; the rows stay where they are.
    void ZevRefreshMembers();
    void ZevUpdateMemberHint();
    void ZevDoUpdateMember(const Ref<ZevLegionMember>& member);
    void ZevDoDeleteMember(const Ref<ZevLegionMember>& member);
    void ZevDoUpdateDuty(const Text& duty);
    void OnMemberDetailZevClick(const Ref<ZevLegionMember>& member);
    void OnMemberBtnZevClick(const Ref<ZevLegionMember>& member);
    void OnMemberPacketZevClick(const Ref<ZevLegionMember>& member);
    void ZevDoBattle(const Ref<ZevPlayerBaseInfo>& mine, const Ref<ZevPlayerBaseInfo>& opponent);
    void ZevDoApply(const Ref<ZevApplyRecord>& record, bool accept);
    void OnApplyAcceptZevClick(const Ref<ZevApplyRecord>& record) { ZevDoApply(record, true); }
    void OnApplyRefuseZevClick(const Ref<ZevApplyRecord>& record) { ZevDoApply(record, false); }
    void OnActivityZevClick(const Ref<ZevLegionActivity>& activity);

    void OnLegionPVEZevClick(const Variant& sender);
    void OnLegionPVPZevClick(const Variant& sender);
    void OnLegionTecZevClick(const Variant& sender);
    void OnDonateBtnZevClick(const Variant& sender);
    void OnLegionActivityZevClick(const Variant& sender);
    void OnLegionStoreZevClick(const Variant& sender);
    void OnStoreZevClick(const Variant& sender);
    void OnLegionRuleZevClick(const Variant& sender);
    void OnExpZevClick(const Variant& sender);
    void OnShowDescZevClick(const Variant& sender);
    void OnCloseZevClick(const Variant& sender);

private:
    void OnLegionLogReply(const Ref<ZevLegionLogResp>& reply);
    void OnLegionApplyReply(const Ref<ZevLegionApplyResp>& reply);
    void OnLegionTechReply(const Ref<ZevLegionTechResp>& reply);
    void WireMemberList();
    void ShowFriendBattle();
    void LoadLog();
    void LoadApplies();
    [[nodiscard]] Handle<GameObject> Self() { return Handle<GameObject>(gameObject()); }
};
} // namespace zev
