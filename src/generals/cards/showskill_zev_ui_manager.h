/*
 * Declares the window class that ties one general's three skills to a running preview battle. Two
 * kinds of input drive it: widget handlers, which change the chosen skill or grade, and message
 * handlers, which receive the preview's events. Both work on the same selection state, nowSkillId
 * and nowGrade. The tests call ZevInitOther first, then ZevDoActive, then ZevDoInitShow;
 * ZevDeActive ends the unit collection and empties hudObj.
 */
#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <vector>

namespace zev
{
class Camera;
class Soldier;
// Values start at 1, while the skill id passed to the preview starts at 0: choosing Skill_Auto2
// (3) shows skill id 2.
enum class ZevSkillType : int32_t
{
    Skill_Active = 1,
    Skill_Auto1 = 2,
    Skill_Auto2 = 3,
};

/// The skill show "ui_win_showskill": a general's active and two automatic skills with a live preview
/// battle of the selected one at a selected grade, floating damage texts over every unit and a blood bar
/// over bosses. Parameters: [0] the general's name, [1] optionally true to run the main window's sign-in
/// after closing. The preview comes from the battle driver through SkillShowHooks.
class showskillZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "showskill";

    Text wuJiangName = Text("");
    bool isMainWindow = false;
    int32_t curType = 1;
    int32_t nowSkillId = 0;
    // Counted from 0, whereas the label counts from 1: grade 1 reads "Grade 2".
    int32_t nowGrade = 0;
    // The highest grade, itself included, so 3 gives the four grades 0 to 3. At 0 or -1 there is
    // nothing to step through and the grade button is hidden.
    int32_t maxGrade = 0;
    bool loaded = false;
    Handle<ui::Label> gradeLabel;
    Handle<GameObject> gradeBtn;
    Handle<Camera> battleCamera;
    std::vector<Handle<Soldier>> hudObj;

    Handle<GameObject> activeSkillSelected, autoSkill1Selected, autoSkill2Selected;
    Handle<GameObject> activeSkillDetail, autoSkill1Detail, autoSkill2Detail;
    Handle<ui::Sprite> activeSkillIcon, activeSkillFrame, autoSkill1Icon, autoSkill1Frame, autoSkill2Icon,
        autoSkill2Frame;
    Handle<ui::Label> activeSkillName, activeSkillEffect, activeSkillDetailName, activeSkillDetailDesp,
        activeSKillDetailEffect;
    Handle<ui::Label> autoSkill1Name, autoSkill1Effect, autoSkill1DetailName, autoSkill1DetailDesp,
        autoSkill1DetailEffect;
    Handle<ui::Label> autoSkill2Name, autoSkill2Effect, autoSkill2DetailName, autoSkill2DetailDesp,
        autoSkill2DetailEffect;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoActive() override;
    void ZevDeActive() override;
    void ZevDoDisable() override;
    void OnDestroy() override;

    // The payload is a list with the action that starts the battle at index 1.
    void ZevLevelLoaded(const Variant& info);
    void ZevAddPerson(const Variant& info);
    // The payload is a list: the unit hit at index 0 and the signed change, such as -50, at index
    // 2.
    void ZevDecreaseBlood(const Variant& info);
    void ZevGradeUp(const Variant& info);
    void ZevGradeClear(const Variant& info);
    void SetHudText();
    void ZevShowSkill(const Text& name, int32_t skillId, int32_t grade);
    void ZevselectSkill(ZevSkillType type);

    void OnGradeBtnZevClick(const Variant& sender);
    void OnActiveSkillZevClick(const Variant& sender);
    void OnAutoSkill1ZevClick(const Variant& sender);
    void OnAutoSkill2ZevClick(const Variant& sender);
    void OnSkillDetailZevPress(const Variant& sender);
    void OnSkillDetailZevRelease(const Variant& sender);
    void OnSkillDetail1ZevPress(const Variant& sender);
    void OnSkillDetail1ZevRelease(const Variant& sender);
    void OnSkillDetail2ZevPress(const Variant& sender);
    void OnSkillDetail2ZevRelease(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    Routine loadValue(Action onFinished);
    // Takes the seven widgets of one skill as arguments, so the same body can fill any of the
    // three sets of handles above.
    void loadSkill(const Text& skill, const Handle<ui::Sprite>& icon, const Handle<ui::Sprite>& frame,
                   const Handle<ui::Label>& name, const Handle<ui::Label>& effect, const Handle<ui::Label>& detailName,
                   const Handle<ui::Label>& detailDesp, const Handle<ui::Label>& detailEffect);
    void Select(ZevSkillType type, int32_t skillId);
    void Subscribe(int32_t id, void (showskillZevUIManager::*handler)(const Variant&), bool on);
    bool busSubscribed = false;
};
} // namespace zev
