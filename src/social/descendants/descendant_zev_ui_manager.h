#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "social/descendants/descendant_stage_manager.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <map>
#include <string>

namespace zev
{
class Camera;
class OnClickWrapper;
class UIPageTable;
class ZevAdultDescendantList;
class ZevUnderageDescendantList;
struct Descendant;
struct InitDescendant;
struct MarriageGeneraldata;
struct TrainBookInfo;
/// The descendants window "ui_win_Descendant": the unmarried and the married descendants on two pages, the
/// selected one's stage view (made once per template and shown again), its speech bubbles, and the positions.
/// Parameter [0], optionally a descendant id, decides only the first page. Holds the facade's cached state.
class DescendantZevUIManager final : public UIManager
{
public:
    Ref<InitDescendant> initDescendant;
    Ref<Descendant> currentDescendant;
    Text descendantID;
    std::map<std::string, Handle<GameObject>> windowsItem;
    Text currentWindow = Text("");
    int32_t pageIndex = 0;
    bool windowNeedShow = false;
    DescendantStageManager::CloseAction currentStageCloseAction;
    Handle<GameObject> ruleObj;
    Handle<Camera> PlayerCamera;
    Handle<GameObject> cfwCam;
    float lastSayTime = 0;
    bool isShowSaying = false;

    Handle<ui::Panel> showWindowPanel;
    Handle<ui::Label> descendantCount, childQuality, childName, momName, leaderValue, forceVale, IQValue, politicalVale,
        btnLabel, descendantAudltCount;
    Handle<ZevUnderageDescendantList> underageDescendantList;
    Handle<ZevAdultDescendantList> adultDescendantList;
    Handle<GameObject> showWindows, normalView, childHudText, partnerHudText;
    Handle<UIPageTable> pageTable;
    Handle<OnClickWrapper> toFunction;

    [[nodiscard]] Text ZevgroupName() override { return Text("Descendant"); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevdoHide() override;
    void ZevdoUnhide() override;
    void ZevDeActive() override;

    [[nodiscard]] Ref<zev::TrainBookInfo> TrainBookInfo() const;
    [[nodiscard]] Ref<MarriageGeneraldata> GetMarriageGeneraldata() const;

    void LoadDescendantPage(const Text& id);
    void OnDescendantPageChanged(int32_t index);
    void OnPageClickBack(int32_t index);
    void OnDescendantClick(const Ref<Descendant>& descendant);
    void OnStageChangeWindows();
    void ShowNormalViewAction(bool isShow);
    void ShowView();
    /// The stage view of a template; an unknown view class logs "找不到 <Class>" and shows nothing.
    void ChangeWindows(const Text& templateName, const Ref<Descendant>& descendant);
    void WindowOnUpdate(bool isShow);
    void updateDescendant(const Ref<Descendant>& descendant);
    void LoadBindView();
    /// Clears the bubbles and marks the stage content as open.
    void GetClearHudText();
    void ShowDialog();
    void StartSay();
    [[nodiscard]] Text GetChildSayContent(bool partner) const;
    void ZevSay(const Text& name, const Text& line, const Handle<GameObject>& anchor);

    void OnCloseBtnZevClick(const Variant& sender);
    void OnBuyPosCountBtnZevClick(const Variant& sender);
    void OnMasterApprenticesBtnZevClick(const Variant& sender);
    void OnruleBtnZevClick(const Variant& sender);
    void OnSwornBtnZevClick(const Variant& sender);

    /// The class name of a stage view's template: "ui_win_" dropped, "UIManager" appended.
    [[nodiscard]] static std::string StageClassName(std::string_view templateName);

private:
    void ShowStage(GameObject& instance, const Ref<Descendant>& descendant, const Text& templateName);
    Routine Say(Handle<DescendantZevUIManager> self);
};
} // namespace zev
