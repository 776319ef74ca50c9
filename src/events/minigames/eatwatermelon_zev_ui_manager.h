#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zev
{
class AnimationBehaviour;
class Routine;
class SkeletonPlayer;
class Transform;
class UI3DFX;
struct ZevFreePowerResp;
/// The eat-watermelon mini-game "ui_win_eatwatermelon", one way of claiming the free power: after the rules the
/// player taps for 15 s while a general eats a watermelon in a small 3D scene; the taps go to the server, which
/// grants the power shown. The first tap starts the countdown; a pause of about 1.5 s stops the eating until the
/// next tap; hiding the window ends the game at once and sends the taps counted.
class eatwatermelonZevUIManager final : public UIManager
{
public:
    enum class EatWaterMelonStatus : int32_t
    {
        Stand = 1,
        Bow = 2,
        PickUp = 3,
        Eat = 4,
        WipeMouth = 5,
        Throw = 6,
        End = 7,
        StopEat = 8,
    };
    static constexpr const char* wuJiangName = "wujiang_zhangfei";
    static constexpr int32_t TotalEatTime = 15;

    std::vector<std::string> assets{"scene_dljm_zhuozi", "mod_dljm_xigua", "fx_sence_dljm_xigua1"};
    std::vector<std::string> actions{"job82_stand1_1", "job82_stand1_2", "job82_stand1_3", "job82_stand1_4",
                                     "job82_stand1_5", "job82_stand1_6", "job82_stand1_7", "job82_stand1_8"};
    Ref<ZevFreePowerResp> myResp;
    int32_t clickCount = 0;
    float lastClickTime = 0;
    bool inShowCombo = false;
    float startShowTime = 0;
    bool canStopEating = true;
    bool wipeMouth = false;
    bool stopEat = false;

    Handle<GameObject> ruleObj, timeObj, successPanel, eatBtn, hint, comboObj;
    Handle<ui::Label> time, addPower, count;
    Handle<UI3DFX> screenFx;
    Handle<SkeletonPlayer> skeleton;

    Handle<GameObject> cfwCam;
    Handle<GameObject> wuJiangObj;
    Handle<AnimationBehaviour> ab;
    Handle<GameObject> wuJiangRightHandTrans; // the general's "PropR"
    Handle<GameObject> xiguaObj;
    Handle<GameObject> xiguanFx;

    [[nodiscard]] Text ZevgroupName() override { return Text("eatwatermelon"); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDoShow3D() override;
    void ZevDeActive() override;
    void ZevdoHide() override;
    void ZevAfterReloadValue() override;

    /// The general's model has arrived: its clips are bound, he stands and takes the watermelon.
    void TakeModel(GameObject& model);
    void ZevEating();
    void ZevStopScreenFx();

    /// "mm:ss:cc" of the time left, the hundredths in two digits; a time below zero reads "00:00:00".
    [[nodiscard]] static std::string TimeText(int64_t remainingMs);
    /// The counter's scale `elapsed` seconds into its pulse.
    [[nodiscard]] static float PulseScale(float elapsed);

    void OnSureZevClick(const Variant& sender);
    void OnRuleStretchZevClick(const Variant& sender);
    void OnEatBtnZevClick(const Variant& sender);
    void OnSuccessSureZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    void ConfirmRules();
    void ZevLoad3D();
    void ZevloadDesk();
    void FreeEatingFx();
    void EndGame();
    void SendTaps();
    void PlayOnce(EatWaterMelonStatus id, std::function<void()> onFinish);
    void Play(EatWaterMelonStatus id, bool fade);
    static Routine LoadWaterMelon(Handle<eatwatermelonZevUIManager> self);
    static Routine StartEat(Handle<eatwatermelonZevUIManager> self);
    static Routine EatWaterMelon(Handle<eatwatermelonZevUIManager> self);
    static Routine DoShowCombo(Handle<eatwatermelonZevUIManager> self);
    static Routine Success(Handle<eatwatermelonZevUIManager> self, int32_t power);
};
} // namespace zev
