#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "generals/cards/wu_jiang_talent_skill_item.h"
#include "generals/cards/wujiang_detail_ui_base.h"
#include "generals/cards/zev_skill_item_prop.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class SkeletonPlayer;
class UI3DFX;
struct SkillCheckState;
/// The skill page of the detail window: the three skills and the talent as cells, and for the selected skill
/// the level-up face (silver, skill points) or the break-up face (material).
class SkillUpgradeZevUIManager final : public WuJiangDetailUIBase<SkillUpgradeZevUIManager>
{
public:
    static constexpr const char* TemplateName = "ui_win_skillupgrade";

    int32_t type = 1;
    Ref<ZevWuJiang> oldWuJiang;
    /// The detail window's depth (taken from it when the page opens); the page's panels stand above it.
    int32_t depth = 0;
    /// The gold spend report of a granted refill (amount, reason, balance after); the SDK's by default.
    std::function<void(int32_t, const Text&, int32_t)> consumeReport;

    Handle<ui::Label> efficeDes, matTitle, matNum, breakSuccessFromMaxLevel, breakSuccessToMaxLevel, levelupTitle, desp,
        silver, skillNum, effice, level, levelupLevel, notNeedBreakupL;
    Handle<ui::Sprite> matIcon, matFrame, jinengshu, breakSuccessFromIcon, breakSuccessFromStar, breakSuccessToIcon,
        breakSuccessToStar, levelupIcon, levelupStar;
    Handle<GameObject> breakupBtn, breakWindow, levelUpWindow, breakSuccessWindow, levelupSuccessWindow, shadow;
    Handle<ZevSkillItemProp> activeSkillItem, autoSkill1Item, autoSkill2Item;
    Handle<WuJiangTalentSkillItem> talentSkillItem;
    Handle<OnClickWrapper> addZevClick, breakUpZevClick, levelUpZevClick, levelUpAllZevClick, strenchZevClick;
    Handle<UI3DFX> breakUpFx;
    Handle<SkeletonPlayer> breakSuccessFx;

    static void Show(const Handle<GameObject>& parent, const Handle<GameObject>& obj, const Ref<ZevWuJiang>& wuJ,
                     int32_t skillType, std::function<void()> update, std::function<void(Handle<GameObject>)> cacheObj);
    using WuJiangDetailUIBase<SkillUpgradeZevUIManager>::Show;

    void Awake() override;
    void Show(const Ref<ZevWuJiang>& wuJ, std::function<void()> update, int32_t subType) override;
    void ZevLoadValue() override;

    void OnSkillZevClick(int32_t skillType);
    void OnTalentSkillZevClick();
    void OnAddZevClick();
    void OnLevelupZevClick() { LevelUp(false); }
    void OnlevelupAllZevClick() { LevelUp(true); }
    void OnBreakupZevClick();
    void ZevDoUpdateValue();
    void StopFX();
    /// The refill of skill points for gold, after the purchase dialog's "sure".
    void ResetSkillNum();

    /// The state the checks read for the selected skill.
    [[nodiscard]] SkillCheckState CheckState() const;

private:
    void ZevBindValue();
    void ZevLoadSkill();
    void LevelUp(bool levelAll);
    [[nodiscard]] bool Refused(bool breakup) const;
    static Routine ShowSkillNum(Handle<SkillUpgradeZevUIManager> self);
    static Routine ShowBreakSuccess(Handle<SkillUpgradeZevUIManager> self);
    bool skillNumRunning = false;
};
} // namespace zev
