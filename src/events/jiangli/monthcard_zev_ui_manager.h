#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "events/jiangli/panel_steps.h"
#include "ui/panels/zev_jiangli_ui_base.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevWelfareRewardList;
struct ZevMonthCardResp;
struct ZevWelfareItem;

/// The reward centre's month card tab ("ui_win_monthcard"): page 0 the card (daily reward, days left, claim or
/// buy, cards bought), page 1 the welfare rows. Parts: objects 0-3 reward cells, 4 the renewal part, 5 the
/// welfare list, 6 and 7 the pages' red dots; button 0 with label 0; labels 1 days left, 2 cards bought;
/// clicks 0 claim, 1 gift pack; tab table 0; texture 0; effect 0.
class monthcardZevUIManager final : public ZevJiangLiUIBase<monthcardZevUIManager>
{
public:
    static constexpr const char* PanelTemplate = "ui_win_monthcard";
    static constexpr const char* RowTemplate = "ui_item_welfarereward";

    /// The page shown last; every choice of the tab starts on page 0. Reset with the Engine.
    struct Page
    {
        inline static int32_t pageIndex = 0;
        static auto Members() { return ZEV_HOOKS(pageIndex); }
        ZEV_HOOKS_REGISTERED_IN_SOURCE;
    };

    jiangli::Cells rewards;
    Handle<GameObject> btnLingqu, xufei, monthCardHint, welfareHint;
    Handle<ui::Label> lbBtn, remainDay, monthcardCount;
    Handle<ZevWelfareRewardList> welfareList;
    Handle<OnClickWrapper> lingquBtn, checkBtn;
    Handle<UIPageTable> pageTable;
    Handle<TextureLoader> texture;
    Handle<UI3DFX> fx;
    Ref<ZevMonthCardResp> monthCardResp;

    static void Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                     std::function<void(GameObject*)> cacheObj);

    void Awake() override;
    void ZevLoadValue() override;
    void ZevInitMonthCard();
    void ZevBindMonthCard();
    void ZevLoadMonthCard();
    void ZevBindWelfareGift();
    [[nodiscard]] bool ZevHasWelfareReward() const;
    [[nodiscard]] bool ZevMonthCardHint() const;
    /// Claimable rows first, then open, then claimed (the shared reward rank), each by needCount.
    static List<Ref<ZevWelfareItem>>& ZevSortList(List<Ref<ZevWelfareItem>>& list);

    void OnLingquBtnZevClick(const Variant& sender);
    void OnGetBtnZevClick(const Ref<ZevWelfareItem>& row);
    void ZevOnCheckBtnClick(const Variant& sender);
    void OnPayBtnZevClick(const Variant& sender);
    void ZevOnPageChanged(int32_t index, const Handle<GameObject>& page);
};
} // namespace zev
