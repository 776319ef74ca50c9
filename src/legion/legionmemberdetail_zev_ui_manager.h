#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct ZevDemoteResp;
struct ZevDimissResp;
struct ZevLegionMember;
/// Which duty buttons the member detail shows, from the viewer's duty, the member's duty and whether the
/// member is the viewer himself.
struct ZevMemberDetailButtons final
{
    bool chief = false, subChief = false, dismiss = false, quit = false, confirm = false, demote = false;
    /// The vice chief's lone dismiss button sits at the window's centre.
    bool dismissAtOrigin = false;

    [[nodiscard]] static ZevMemberDetailButtons For(const Text& viewerDuty, const Text& memberDuty, bool isSelf,
                                                     bool onlySelf);
    bool operator==(const ZevMemberDetailButtons&) const = default;
};

/// One legion member in "ui_win_legionmemberdetail" with the duty operations the viewer's duty allows.
/// Parameters: [0] the member (the legion window's own record), [1] the viewer's duty, [2] the legion id,
/// [3] the row update action, [4] the own-duty update action, [5] the delete action, [6] only-self.
class legionmemberdetailZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "legionmemberdetail";
    using MemberAction = std::function<void(const Ref<ZevLegionMember>&)>;
    using DutyAction = std::function<void(const Text&)>;

    Ref<ZevLegionMember> member;
    Text duty;
    int32_t armyId = 0;
    MemberAction doUpdate;
    DutyAction doUpdateDuty;
    MemberAction doDelete;
    bool onlySelf = false;

    Handle<ui::Sprite> headIcon;
    Handle<ui::Label> nickNameLabel, dutyLabel, levelLabel, loginLabel, todayLabel, weekLabel;
    Handle<GameObject> cheifBtn, subCheifBtn, dimissBtn, quitBtn, sureBtn, soldierBtn;

    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    void ZevBindValue();
    void ZevBindBtn();

    void OnCheifBtnZevClick(const Variant& sender);
    void OnSubCheifBtnZevClick(const Variant& sender);
    void OnSoldierBtnZevClick(const Variant& sender);
    void OnDimissBtnZevClick(const Variant& sender);
    void OnQuitBtnZevClick(const Variant& sender);
    void OnSureBtnZevClick(const Variant& sender);
    void OnCloseZevClick(const Variant& sender);

    /// What a reply's status leads to; the reply tables are kept as data.
    enum class ZevReplyEffect
    {
        None,       ///< a warning whose button does nothing more
        Back1,      ///< back one window, then the follow-up
        Back2,      ///< a warning, then back two windows
        Warn,       ///< a warning whose button runs the follow-up
        WarnBack1,  ///< a warning, then back one window and the follow-up
    };
    struct ZevReplyRule final
    {
        int32_t status;
        ZevReplyEffect effect;
    };

private:
    void OnDemoteReply(const Ref<ZevDemoteResp>& reply);
    void OnDimissReply(const Ref<ZevDimissResp>& reply);
    void Confirm(const char* key, std::function<void()> send);
    void SendAppoint(const Text& appointDuty);
    void SendDemote();
    void SendDimiss();
    void SendQuit();
    /// Applies the rule of that status (or the table's fallback) with `key` as the warning's text.
    void Apply(const ZevReplyRule* begin, const ZevReplyRule* end, ZevReplyEffect fallback, int32_t status,
               const Text& key, std::function<void()> followUp);
    void Back(int32_t level, std::function<void()> then);
    [[nodiscard]] Handle<GameObject> Self() { return Handle<GameObject>(gameObject()); }
};
} // namespace zev
