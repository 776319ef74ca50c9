#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zev
{
class Camera;
class DetailAnimator;
class FingerMove;
class Routine;
class SkeletonPlayer;
class UI3DFX;
class ZevLieZhuanWuJiangList;
struct WuJiangBase;
struct ZevFreePowerResp;
/// The free-power event "ui_win_freepower": the generals by the power each would give, the chosen one standing
/// in the night scene with an idle routine and a speech bubble whose tap claims the open time window's power.
/// Follows the facade's free-power state and never asks for it itself.
class freepowerZevUIManager final : public UIManager
{
public:
    static constexpr int32_t ScrollHintCount = 7; // more generals than this show both scroll hints

    Handle<ZevLieZhuanWuJiangList> wuJiangList;
    Handle<FingerMove> fingerMove;
    Handle<GameObject> goCollider, successPanel, powerObj, stretch;
    Handle<ui::Label> power, addPower;
    Handle<UI3DFX> leftFX, rightFX;
    Handle<SkeletonPlayer> skeleton;
    Ref<ZevFreePowerResp> myResp;
    List<Ref<WuJiangBase>> wujiangs = List<Ref<WuJiangBase>>::New();
    int32_t checkIndex = 0;
    Ref<WuJiangBase> currentWuJiang;
    Handle<GameObject> currentObj;
    Handle<GameObject> cfwCam;
    Handle<Camera> main3DCamera;
    bool showDialog = true;
    bool showRandomAction = false;
    /// The model's animations as the idle routine and the claim drive them; set with each loaded model.
    std::shared_ptr<DetailAnimator> animator;

    freepowerZevUIManager();

    [[nodiscard]] Text ZevgroupName() override { return Text("freepower"); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoActive() override;
    void ZevDoEnable() override;
    void ZevDoShowUI() override;
    void ZevDoAfterEnable() override;
    void ZevDoShow3D() override;
    void ZevDeActive() override;
    void ZevAfterReloadValue() override;

    void ZevLoadValue();
    [[nodiscard]] int32_t ZevFindIndex(const Text& name) const;
    void ZevLoadWuJiangDetail(const Ref<WuJiangBase>& wuJ);
    void ZevLoad3DWuJiang();
    void ZevReload3DWuJiang();
    void ZevRecycle3DModel();
    void ZevMoveNext();
    void ZevMoveBefore();
    /// The model has arrived: its animations are driven from now on and its idle routine starts; a window closed
    /// meanwhile destroys it.
    void TakeModel(GameObject& model, std::shared_ptr<DetailAnimator> modelAnimator, List<Text> actions);

    /// The action names of a general: "startAni" cells 4 to 6 (empty ones skipped), then "mainAni"'s "visit".
    [[nodiscard]] static List<Text> ActionNames(const Text& wuJiangName);
    /// The animation ids of n action names: 0 the first, 10 the last, 1 to n - 2 those between.
    [[nodiscard]] static std::vector<int32_t> ActionIds(size_t n);

    void OnSleepBtnZevClick(const Variant& sender);
    void OnSureZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

    static Routine DoAni(Handle<freepowerZevUIManager> self, std::shared_ptr<DetailAnimator> anim, List<Text> actions);

private:
    void CreateBubble();
    void RemoveBubble();
    void SelectInList(const Ref<WuJiangBase>& wuJ);
    static Routine Refresh(Handle<freepowerZevUIManager> self);
    static Routine Success(Handle<freepowerZevUIManager> self, int32_t power);
};
} // namespace zev
