#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "events/jiangli/panel_steps.h"
#include "ui/lists/zev_list_base.h"
#include "ui/panels/zev_jiangli_ui_base.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevVIPGiftList;
struct ZevVIPGiftResp;
struct ZevVIPLevelGiftItem;

/// The reward centre's VIP tab ("ui_win_vipgift"): the current level's free gift and one gold-priced pack per
/// VIP level. Parts: labels 0 VIP level, 1 claim text; objects 0-3 the gift's cells, 4 the pack list, 5 and 6
/// red dots; clicks 0 claim, 1 recharge; tab table 0.
class vipgiftZevUIManager final : public ZevJiangLiUIBase<vipgiftZevUIManager>
{
public:
    static constexpr const char* PanelTemplate = "ui_win_vipgift";
    static constexpr const char* RowTemplate = "ui_item_vipgift";

    /// The page of the tab table; every choice of the tab starts on page 0. Reset with the Engine.
    struct Page
    {
        inline static int32_t pageIndex = 0;
        static auto Members() { return ZEV_HOOKS(pageIndex); }
        ZEV_HOOKS_REGISTERED_IN_SOURCE;
    };

    Handle<ui::Label> vipLevel, lingqulabel;
    jiangli::Cells rewards;
    Handle<ZevVIPGiftList> vipGiftList;
    Handle<GameObject> rewardHint, giftHint, vipLingquObj;
    Handle<OnClickWrapper> vipLingqu, payBtn;
    Handle<UIPageTable> pageTable;
    Ref<ZevVIPGiftResp> vipGiftResp;
    List<Ref<ZevVIPLevelGiftItem>> giftList = List<Ref<ZevVIPLevelGiftItem>>::New();
    List<int32_t> vipLimitShow = List<int32_t>::New();

    static void Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                     std::function<void(GameObject*)> cacheObj);

    void Awake() override;
    void ZevLoadValue() override;
    void ZevInitVIPGift();
    void ZevBindVIPGift();
    void ZevBindVipGiftList();
    void ZevLoadVIPGift();
    void ZevOnPageChanged(int32_t index, const Handle<GameObject>& target);
    void OnVIPRightBtnZevClick(const Variant& sender);
    void OnPayBtnZevClick(const Variant& sender);
    void OnBuyVIPGiftZevClick(const Ref<ZevVIPLevelGiftItem>& item);
    void OnVipLingquBtnZevClick(const Variant& sender);
};
} // namespace zev
