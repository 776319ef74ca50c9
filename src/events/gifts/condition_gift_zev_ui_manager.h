#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>

namespace zev
{
class ConditionGiftList;
class ConditionGiftRewardItem;
struct ConditionalRewardResp;
class TextureLoader;
class UI3DFX;
class UIPageTable;
struct ZevConditionGiftResp;
struct ZevConditionGiftTab;
/// The condition gifts "ui_win_conditiongift": the offered packs with their remaining time, the chosen pack's
/// tiers (tabs), rewards, worth and details; a tier is paid through the payment road and then claimed. One
/// optional parameter: the pack to show (else the first listed). Parts in the template's containers: objects 0-2
/// reward cells, 4 pay button, 5-7 tier tabs, 8 the pack list, 9 detail button, 10 detail panel, 11 show-skill
/// button, 12 detail arrow; labels 0 pay label, 1-3 tab captions, 4 time, 5 description, 6 worth, 7 detail, 8 list
/// price, 9 bought or claimable; texture 0 the picture; page table 0; effects 0 and 1.
class ConditionGiftZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "ConditionGift";

    std::array<Handle<ConditionGiftRewardItem>, 3> rewards;
    Handle<GameObject> payBtn, detailBtn, detailPanel, showSkillBtn, detailArrow;
    std::array<Handle<GameObject>, 3> tabs;
    Handle<ConditionGiftList> conditionGiftList;
    Handle<ui::Label> payLabel, timeLabel, descLabel, worthLabel, detailLabel, oriPriceLabel, boughtLabel;
    std::array<Handle<ui::Label>, 3> tabLabels;
    Handle<TextureLoader> texture;
    Handle<UIPageTable> pageTable;
    Handle<UI3DFX> fx, fx2;

    List<Ref<ZevConditionGiftResp>> allResps;
    Ref<ZevConditionGiftResp> curResp;
    Ref<ZevConditionGiftTab> curTabItem;
    Ref<ConditionalRewardResp> rewardResp;
    int32_t oldVip = 0;
    Text wuJiangName;
    bool isClose = false;
    Handle<GameObject> viewObj;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevdoUnhide() override;

    void ConditionGiftItemClick(const Ref<ZevConditionGiftResp>& pack);
    void OnPageChange(int32_t index, const Handle<GameObject>& page);
    void OnPayBtnZevClick(const Variant& sender);
    void OnDetailBtnZevClick(const Variant& sender);
    void OnShowSkillBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

    static Routine ShowTime(Handle<ConditionGiftZevUIManager> self);
    static Routine MoveDetail(Handle<ConditionGiftZevUIManager> self, float start, float target);

private:
    void BindPack();
    void SetButton();
    void Claim(bool vipCheck);
    void ZevCheckVip();
    void RestartTime();
};
} // namespace zev
