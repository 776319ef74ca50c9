/*
 * Declares a final stage view that overrides the base's OnEnable, InitUI, SetPanelDepth and Show,
 * and keeps its widgets as handles next to the name lists and the clicked general. Show receives
 * the child together with three callbacks, for changing the stage, closing and updating the child,
 * so the view can report back without naming its owner's type. The button handlers and BindValue
 * are public, while the start of the countdown and its routine stay private.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "social/descendants/descendant_stage_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <vector>

namespace zev
{
class UIPageTable;
class ZevApprenticeWujiangList;
struct WuJiangBase;
/// The stage view of a newborn and of a grown child without a master: naming (typed or drawn from the name
/// lists), the growing countdown, and the choice of a master general.
class DescendantBeginUIManager final : public DescendantStageManager
{
public:
    static constexpr const char* name1 = "name1";
    static constexpr const char* name2 = "name2";

    Handle<GameObject> nameObj, nameAfterObj, toTeatherBtn, apprentice, nameSuccess, successFx;
    Handle<ui::Input> nameInput;
    Handle<ui::Label> childQuality, childName, momName, leaderValue, forceVale, IQValue, politicalVale, timer;
    // A second label set beside the one above: teacherName1 stands where the first has momName,
    // and there is no second timer.
    Handle<ui::Label> childQuality1, childName1, teacherName1, leaderValue1, forceVale1, IQValue1, politicalVale1;
    Handle<ui::Label> nameSuccesstips;
    Handle<ui::Sprite> childIcon, childFrame, masterIcon, masterFrame;
    Handle<ui::Panel> apprenticeListPanel, nameSuccessPanele;
    Handle<ZevApprenticeWujiangList> apprenticeList;
    Handle<UIPageTable> pageTable;
    Handle<OnClickWrapper> confirmChildName, toTeacherBtn, randomNameBtn, closeApprenticeBtn, ApprenticeBtn,
        closeNameSuccess;
    Ref<WuJiangBase> clickWujiang;
    bool isInitUI = false;
    std::vector<Text> lineArray1, lineArray2;

    void OnEnable() override;
    void InitUI() override;
    void SetPanelDepth() override;
    void Show(const Ref<Descendant>& descendant, ChangeStage changeStage, CloseAction closeAction, bool windowNeedShow,
              UpdateDescendant updateDescendant) override;

    void BindValue();
    void ReadNameLists();
    void OnRandomNickNameClick();
    void ForChildName();
    void ShowNameSuccess();
    void OntoTeacherBtn();
    void LoadApprenticeValue();
    void OnCountryClick(int32_t index);
    void OnApprenticeBtn();
    void CloseApprenticeView(const Handle<GameObject>& clicked);

private:
    void StartCountdown();
    // The view is passed by value as a handle, so the coroutine frame keeps its own copy while the
    // routine is suspended.
    Routine ShowChildTime(Handle<DescendantBeginUIManager> self);
};
} // namespace zev
