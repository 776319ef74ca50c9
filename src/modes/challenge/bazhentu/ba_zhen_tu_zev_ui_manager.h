#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "generals/skills/wise_skill_display_zev_ui_manager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
class BaZhenTuProp;
class BaZhenTuRewardProp;
class Routine;
class UI3DFX;
class WuJiangItem;
struct BattleDropItem;
struct BuffOrDebuffEffect;
struct ZevBaZhenTuArray;
struct ZevBaZhenTuLayer;
struct ZevBaZhenTuResp;
struct ZevFormation;
struct ZevRewardItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// The eight-layer map "ui_win_bazhentu": the intro on the day's first visit, then the layer view with the eight
/// enemy arrays around the turning ring, the selected array's guard, conditions, strategist skills and beast;
/// fights through the formation window and the launcher, sweeps of a passed layer, prayers for gold and the
/// layer chest that leads on to the next layer. A short reply binds what it holds instead of reading past it.
class BaZhenTuZevUIManager final : public WiseSkillDisplayZevUIManager
{
public:
    static constexpr const char* Group = "bazhentu";
    static constexpr int32_t layerMaxIndex = 7;
    static constexpr int32_t RingSize = 8;
    static constexpr float TurnSeconds = 0.3f;
    static constexpr const char* TurnRoutine = "RotateBackground";

    Handle<GameObject> mainWindow, firstWindow, backgroundObj, fightButton, prayButton, lastFloorButton,
        nextFloorButton;
    std::vector<Handle<WuJiangItem>> wuJiangItems;
    Handle<BaZhenTuRewardProp> rewardProp;
    std::vector<Handle<BaZhenTuProp>> arrayProps;
    std::vector<Handle<ui::Sprite>> baguaSprites;
    Handle<ui::Label> curFloorLabel, curGateLabel, limitConditionLabel, countLabel, armyNameLabel, armyFightLabel,
        fightBtnLabel, zhenLabel;
    std::vector<Handle<ui::Label>> baguaLabels;
    Handle<UI3DFX> startFx, endFx, refreshFx;

    Ref<ZevBaZhenTuResp> myResp;
    Ref<ZevFormation> myFormation;
    int32_t curLayerIndex = 0;
    Ref<ZevBaZhenTuLayer> layerResp;
    Ref<ZevBaZhenTuArray> arrayResp;
    bool isShowd = false;
    Handle<GameObject> ruleObj, viewObj;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDoDisable() override;
    void ZevdoUnhide() override;
    void ZevDeActive() override;
    void ZevAfterReloadValue() override;

    void ZevInitValue(Action onFinished);
    void ZevLoadValue(bool isNext, int32_t count, bool isZhuanDong);
    void ZevRotateSprites(int32_t count, bool isNext);
    void ZevLoadLayerInfo();
    void ZevOnSelectClick(int32_t key, const Ref<ZevBaZhenTuArray>& array);
    void ZevBindArrayInfo();
    void ZevCheckButton();
    void ZevChangeValue();
    [[nodiscard]] static List<Ref<ZevRewardItem>> ZevConvertRewardItems(const List<Ref<BattleDropItem>>& drops);
    /// The conditions' text: one line per condition (per general for the general conditions).
    [[nodiscard]] static std::string ZevConditionText(const List<Ref<BuffOrDebuffEffect>>& effects);
    /// |fraction| × 100 in single precision, one decimal with ties to even, shortest form, then "%".
    [[nodiscard]] static std::string ZevPercentText(double fraction);
    /// The layer of that index in the reply, or null.
    [[nodiscard]] Ref<ZevBaZhenTuLayer> LayerAt(int32_t index) const;
    /// Whether the ring is turning (input blocked).
    [[nodiscard]] bool Turning() const { return turning; }

    void OnStartFightZevClick(const Variant& sender);
    void OnLastStoreyBtnZevClick(const Variant& sender);
    void OnNextStoreyBtnZevClick(const Variant& sender);
    void OnFightBtnZevClick(const Variant& sender);
    void OnPrayBtnZevClick(const Variant& sender);
    void OnRewardBtnZevClick(const Variant& sender);
    void OnRuleZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
    /// The sweep's popup closed: the state is read again.
    void ZevOnSaoDangViewClosed();
    /// The chest's popup closed: the chest is claimed, then the next layer (or the last layer's notice).
    void ZevOnRewardViewClosed();
    void ZevOnFormationFight(const VariantList& obj);
    void ZevStartFightClick(const Variant& payload);
    void ZevDoStartFightClick(const VariantList& obj);

private:
    static Routine RotateBackground(Handle<BaZhenTuZevUIManager> self, bool isNext, int32_t count);
    void MoveTo(int32_t index, bool isNext);
    void StopTurning();
    void ShowSlots();
    void Follow(bool on);
    void ShowItems(const List<Ref<ZevRewardItem>>& items, const List<Text>& names, void (BaZhenTuZevUIManager::*closed)());
    bool following = false;
    bool turning = false;
};
} // namespace zev
