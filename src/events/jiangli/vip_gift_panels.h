#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "events/jiangli/panel_steps.h"
#include "ui/lists/zev_list_base.h"
#include "ui/panels/zev_jiangli_ui_base.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct ZevVIPGiftResp;
struct ZevVIPLevelGiftItem;
namespace ui
{
class Sprite;
}

/// A VIP level gift row ("ui_item_vipgift"): labels 0 list price, 1 price, 2 button text, 3 title; objects 0-3
/// reward cells, 4 the buy button; click 0 buys; sprite 0 the button icon.
class ZevVIPGiftItemProp final : public ZevListItemBase<Ref<ZevVIPLevelGiftItem>>
{
public:
    Handle<ui::Label> oriPrice, nowPrice, btnText, lbTitle;
    jiangli::Cells cells;
    Handle<GameObject> btnGet;
    Handle<ui::Sprite> btnIcon;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevVIPLevelGiftItem>& item) override;
};

class ZevVIPGiftList final : public ZevListBase<Ref<ZevVIPLevelGiftItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_vipgift"); }
    Component& EnsureItem(GameObject& row) override;
};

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
        inline static const bool resetWithEngine = ResetWithEngine<Page>("vipgiftPage");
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

/// "ui_win_viplevelup": congratulates a VIP rise. Parameters: the level before, then an optional continuation.
/// Parts: labels 0 old level, 1 new level, 2 next level text; objects 0-3 reward cells, 4 the next-level block,
/// 5 the top-level mark.
class viplevelupZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "vipLevelup";

    Handle<ui::Label> spOldLevel, spCurrentLevel, spNextLevel;
    jiangli::Cells rewards;
    Handle<GameObject> needPayObj, maxLevel;
    std::function<void()> onFinishedAction;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& objs, Action onFinished) override;
    void ZevDoAfterEnable() override;
    void ZevBindValue(int32_t oldLevel);
    void ongotoBtnZevClick(const Variant& sender);
    void OnCloseBtnClick(const Variant& sender);
};
} // namespace zev
