#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
class Routine;
class ThrowResultProp;
class UI3DFX;
class ZevBigMillionaireItemProp;
class ZevBoxRewardProp;
struct ZevBoxRewardItem;
struct ZevDiceResp;
struct ZevRewardItem;
struct ZevStartDiceResp;
struct ZevZevDiceItem;
/// The dice-board event "ui_win_bigMillionaire": a ring of 15 cells, one throw (the die, a walk of half a second
/// per cell, a six's reward) or ten at once (their rolls floating up), and the lap chest. The server decides every
/// roll; the window shows the board of the last reply and, during a single throw's walk, the board before it.
class bigMillionaireZevUIManager final : public UIManager
{
public:
    static constexpr int32_t Cells = 15;
    static constexpr float StepTime = 0.5f; // real seconds per cell walked
    static constexpr float LabelGap = 0.3f; // real seconds between the floating rolls of a ten-throw
    static constexpr int32_t RollLabels = 4;

    Handle<GameObject> startFirstPos;
    std::vector<Handle<ZevBigMillionaireItemProp>> items; // cells 0 to 14 in walking order
    Handle<ZevBoxRewardProp> boxReward;
    Handle<GameObject> stretch; // blocks input while an animation or a result popup runs
    Handle<GameObject> throwBtnGo, throwTenBtnGo;
    std::vector<Handle<ThrowResultProp>> throwList;
    Handle<ui::Label> myRank, curMySteps, activitTime, curCanThrowTimes, tips, progressLabel, integralLimit;
    Handle<ui::Sprite> playerPic;
    Handle<UI3DFX> shaizi, sixBox;
    Ref<ZevDiceResp> curResp;
    List<Text> allWuJiangNames = List<Text>::New();
    Handle<GameObject> viewObj, sixRewardViewObj, ruleObj;

    bigMillionaireZevUIManager();

    [[nodiscard]] Text ZevgroupName() override { return Text("BigMillionaire"); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevAfterReloadValue() override;

    void ZevInitValue(Action onFinished);
    void ZevLoadValue();
    void OnBigMillionaireBoxRewardZevClick(const Ref<ZevBoxRewardItem>& val);
    /// Starts the walk of a single throw's reply.
    void ZevGetWayReward(const Ref<ZevStartDiceResp>& resp);

    /// The throws left: gold spent / gold per throw - throws used; none (and a log line) without a price.
    [[nodiscard]] static int32_t ThrowsLeft(const ZevDiceResp& board);
    /// The cell a board position stands on: position p is cell p - 1, position 0 cell 14.
    [[nodiscard]] static int32_t CellOfPos(int32_t pos);
    /// The cell an item lies on: id mod 15 is the cell + 1, and 0 for cell 14.
    [[nodiscard]] static int32_t CellOfItem(int32_t id);
    /// The die's effect for a roll: "fx_shaizi1" to "fx_shaizi6", empty for any other value.
    [[nodiscard]] static std::string DieFx(int32_t steps);
    [[nodiscard]] static List<Ref<ZevRewardItem>> getRewardItems(const List<Ref<ZevZevDiceItem>>& diceItems);
    /// The collected items, then each six-reward added to every entry of its name or appended.
    [[nodiscard]] static List<Ref<ZevRewardItem>> getTenRewardItems(const List<Ref<ZevZevDiceItem>>& diceItems,
                                                                    const List<Ref<ZevRewardItem>>& sixItems);

    void OnthrowBtnZevClick(const Variant& sender);
    void OnthrowTenBtnZevClick(const Variant& sender);
    void OnRankBtnZevClick(const Variant& sender);
    void OnRewardBtnZevClick(const Variant& sender);
    void OnruleBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    void Throw(bool ten);
    void TakeOne(const Ref<ZevStartDiceResp>& resp);
    void TakeTen(const Ref<ZevStartDiceResp>& resp);
    void BindCell(int32_t cell, const Ref<ZevZevDiceItem>& item);
    /// The received-items popup kept in `slot`; onClose runs when the player closes it.
    void ShowPopup(Handle<GameObject> bigMillionaireZevUIManager::*slot, const List<Ref<ZevRewardItem>>& rewards,
                   bool isPause, Action onClose);
    static Routine OnThrowedAction(Handle<bigMillionaireZevUIManager> self, std::string fxName,
                                   Ref<ZevStartDiceResp> resp);
    static Routine PlayerMoving(Handle<bigMillionaireZevUIManager> self, Ref<ZevStartDiceResp> resp);
    static Routine FloatTimes(Handle<bigMillionaireZevUIManager> self, List<int32_t> stepsList);
};
} // namespace zev
