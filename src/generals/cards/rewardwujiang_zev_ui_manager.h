#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zev
{
class Camera;
class DetailAnimator;
class UI3DFX;
class ZevSummonSkillProp;
struct ZevRewardWuJiangInitResp;
/// The reward-general window "ui_win_rewardwujiang": a general whose souls can be claimed once a day,
/// standing in a small scene lit for day or night by the local clock, with its name, stars, row,
/// country, three skills, the offer's rule and a claim button; a claim plays a short result. It shows
/// the facade's own reward-general state, which the claim's reply updates. No parameters.
class rewardwujiangZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "rewardwujiang";
    static constexpr const char* DayScene = "cs_chat_day";
    static constexpr const char* NightScene = "cs_chat_night";

    Handle<ui::Label> wuJiangName;
    Handle<ui::Label> tip;
    Handle<ui::Label> count;
    std::vector<Handle<GameObject>> stars;
    Handle<ui::Sprite> talent;
    Handle<ui::Sprite> pos;
    Handle<ui::Sprite> country;
    std::vector<Handle<ZevSummonSkillProp>> skills;
    Handle<ui::Button> rewardBtn;
    Handle<GameObject> goDetail;
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> frame;
    Handle<GameObject> result;
    Handle<GameObject> goContinue;
    Handle<GameObject> goContinueHint;
    Handle<GameObject> stretch;
    Handle<UI3DFX> uiFx;
    Ref<ZevRewardWuJiangInitResp> myResp;
    Handle<GameObject> cfwCam;
    Handle<Camera> main3DCamera;

    /// Local hours 7 to 18 are day.
    [[nodiscard]] static bool IsDay();
    [[nodiscard]] static Text SceneName();
    [[nodiscard]] static LightmapTime LightTime();
    /// The general's item name: the soul name without its "soul_" prefix (empty when shorter).
    [[nodiscard]] Text ZevWuJiangName() const;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevAfterReloadValue() override;
    void ZevDoShow3D() override;
    void ZevDoEnable() override;
    void ZevDoActive() override;
    void ZevDeActive() override;

    void ZevLoadValue();
    void LoadWuJiangDetail();
    void ZevLoad3DWuJiang();

    void OnCloseBtnZevClick(const Variant& sender);
    void OnRewardBtnZevClick(const Variant& sender);
    void OnBackgroundZevClick(const Variant& sender);

    /// The model's idle: animation 0 looping; after each 3 s of idling, on an even draw, animation 1
    /// once and then (with three animations) animation 2, back to 0. Ends when the model is gone or hidden.
    static Routine DoAni(std::shared_ptr<DetailAnimator> animator, List<Text> actions);
    Routine ShowResult();

private:
    void AfterModel(GameObject* model, List<Text> actions);
};
} // namespace zev
