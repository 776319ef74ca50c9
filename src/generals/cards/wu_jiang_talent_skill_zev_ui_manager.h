#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class SkeletonPlayer;
struct ZevWuJiang;
/// The talent skill window ("ui_win_wuJiangTalentSkill"): shows a general's talent as the server describes
/// it and activates or raises it for silver with "levelUpFactionSkill". Opened with [the general's detail
/// record, the opener's refresh].
class WuJiangTalentSkillZevUIManager final : public UIManager
{
public:
    static constexpr const char* WindowName = "ui_win_wuJiangTalentSkill";

    Handle<ui::Label> _skillName, _skillLevel, _skillEffect, _skillDesc, _skillEffectDesc, _levelUpConition,
        _skillCurLevel, _skillSilverCost, _btnLabel, _levelupSuccessFromLevel, _levelupSuccessToLevel, _fightAdd;
    Handle<ui::Sprite> _skillIcon, _skillFrame, _levelupSuccessFromIcon, _levelupSuccessFromStar, _levelupSuccessToIcon,
        _levelupSuccessToStar;
    Handle<GameObject> _levelUpObj, _maxLevelObj, _levelUpSuccessObj, _fightAddPanel;
    Handle<SkeletonPlayer> _levelupSuccessFx;
    Ref<ZevWuJiang> _wuJiang;
    Action _onUpdate;
    int32_t _oldFightVal = 0;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("wuJiangTalentSkill"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    void LoadValue();
    void BindSkillInfo(int32_t fromLevel, int32_t toLevel);
    void OnLevelUpZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

    /// The frame colour of a talent level from the localized "wuJiangTS_framColor" texts.
    [[nodiscard]] static int32_t FrameColour(int32_t level);

private:
    [[nodiscard]] int32_t FightNow() const;
    static Routine ShowSuccess(Handle<WuJiangTalentSkillZevUIManager> self);
    static Routine FightAdd(Handle<WuJiangTalentSkillZevUIManager> self);
};
} // namespace zev
