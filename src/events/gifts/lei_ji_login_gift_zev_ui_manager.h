/*
 * Declares a window that shows the tabs of one gift reply in a row list and sends claims for their
 * items. ZevInit requests the reply and ZevLoadValue spreads it over the window; OnPageChange then
 * picks the tab and refills the list through ZevUpdateList. The reply and the current tab are
 * shared references, so an item changed by a claim is changed for both.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>
#include <functional>

namespace zev
{
class LeiJiLoginGiftList;
class UIPageTable;
struct ZevLeiJiLoginGiftItem;
struct ZevLeiJiLoginGiftResp;
struct ZevLeiJiLoginTab;
/// The accumulated-login gifts "ui_win_leijiLoginGift": two tabs of login-day rewards behind their VIP gates,
/// claimed one at a time. One parameter: the opener's refresh action.
class LeiJiLoginGiftZevUIManager final : public UIManager
{
public:
    Handle<ui::Label> titleLabel, descLabel;
    std::array<Handle<ui::Label>, 2> tabTitleLabels;
    Handle<UIPageTable> pageTable;
    Handle<LeiJiLoginGiftList> leiJiLoginGiftList;
    Ref<ZevLeiJiLoginGiftResp> myResp;
    // Null until OnPageChange picks a tab, so the list and claim methods test it first.
    Ref<ZevLeiJiLoginTab> curTabItem;
    std::function<void()> onUpdate;
    Handle<GameObject> viewObj;

    LeiJiLoginGiftZevUIManager()
    {
        ShowShadow = true;
        ShowWindowAni = true;
    }

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("LeiJiLoginGift"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    // Repeats the whole request, with no finish callback to run.
    void ZevAfterReloadValue() override { ZevInit(nullptr); }
    void ZevDoAfterEnable() override;

    void ZevInit(Action onFinished);
    void ZevLoadValue();
    [[nodiscard]] int32_t ZevCheckHasReward() const;
    void OnPageChange(int32_t index, const Handle<GameObject>& page);
    void ZevUpdateList();
    void ZevSortList();
    void OnGetBtnZevClick(const Ref<ZevLeiJiLoginGiftItem>& item);
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
