#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/ui/color.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
class UIPageTable;
class ZevMailList;
struct ZevPlayerMailDetail;
struct ZevRewardItem;

/// The mailbox "ui_win_mailmain": notices and rewards on two tabs, with read marks and tab dots; collects every
/// attachment at once and deletes the rewarded mails; a row opens the mail detail. No parameters.
class mailmainZevUIManager final : public UIManager
{
public:
    static constexpr int32_t NoticePage = 1;
    static constexpr int32_t RewardPage = 2;
    inline static const ui::Color COLOR_SELECTED{85.0f / 255, 43.0f / 255, 11.0f / 255, 1};
    inline static const ui::Color COLOR_UNSELECTED{177.0f / 255, 169.0f / 255, 168.0f / 255, 1};

    List<Ref<ZevPlayerMailDetail>> mails = List<Ref<ZevPlayerMailDetail>>::New();
    List<Ref<ZevPlayerMailDetail>> tempmails = List<Ref<ZevPlayerMailDetail>>::New();
    Handle<GameObject> viewObj;

    Handle<ZevMailList> list;
    Handle<GameObject> noticeHint, rewardHint, allAttachBtn, allDeleteBtn;
    Handle<UIPageTable> tabs;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("MAIN_MAIL"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoAfterEnable() override;

    void ZevInitList(int32_t mailType);
    void ZevOnPageChanged(int32_t pageIndex, const Handle<GameObject>& page);
    void ZevLoadHint();
    void ZevUpdateAllattachBtn();
    void ZevUpdateAlldeleteBtn();
    void ZevUpdateValue(const Ref<ZevPlayerMailDetail>& mail);
    [[nodiscard]] bool ZevHasGongGao() const;
    [[nodiscard]] bool ZevHaveReward() const;
    [[nodiscard]] bool ZevHaveMailToDelete() const;
    /// The attachments of `tempmails` summed per item id, in the order each id first appeared.
    [[nodiscard]] List<Ref<ZevRewardItem>> ZevgetItems() const;

    void OnRowZevClick(const Ref<ZevPlayerMailDetail>& mail);
    void OnallAttachZevClick(const Variant& sender);
    void OnalldeleteZevClick(const Variant& sender);
    void OnCloseZevClick(const Variant& sender);

    /// Whether the row's status icon (and so a tab dot) shows for the mail.
    [[nodiscard]] static bool ShowsMark(const ZevPlayerMailDetail& mail);

private:
    void RebindAll();
};
} // namespace zev
