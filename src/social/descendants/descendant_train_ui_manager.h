#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "social/descendants/descendant_stage_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
class ZevTrainBookList;
struct Aptitude;
struct TrainBook;
struct TrainBookInfo;
struct ZevSysInfo;
/// The stage view of a child in training: the books, the training counts and their purchase, the recovery
/// countdown, and the aptitude and fight gains of a training. Reads the window's shared training record.
class DescendantTrainUIManager final : public DescendantStageManager
{
public:
    DescendantTrainUIManager();

    Handle<GameObject> contentView, learnObj, recoveringObj, addValueObj;
    Handle<ui::Label> childQuality, childName, masterName, leaderValue, forceVale, IQValue, politicalVale, progress,
        trainNeedCount, trainLeaveCount, recoverNeedGold, recoverTimer, leaderAdd, forceAdd, IQAdd, politicalAdd,
        fightAddLabel, buyOnceNeed, buyOnceCount, buyMultipleNeed, buyMultipleCount;
    Handle<OnClickWrapper> closeTrainBtn, trainBtn, recoveringBtn, closeBuyCount, buyOnceBtn, buyMultipleBtn;
    Handle<ui::Panel> trainListPanel, buyCountPanel, fightAddPanel;
    Handle<ZevTrainBookList> trainBookList;
    Handle<ui::Sprite> childIcon, childFrame, masterIcon, masterFrame, matSprite;
    Handle<ui::Slider> progressValue;
    bool isInitUI = false;
    Ref<TrainBookInfo> trainBookInfo;
    Ref<TrainBook> currentBook;
    Ref<ZevSysInfo> sysInfo;
    int32_t oldFightVal = 0;
    Ref<Aptitude> oldTrainAptitude;

    void InitUI() override;
    void SetPanelDepth() override;
    void Show(const Ref<Descendant>& descendant, ChangeStage changeStage, CloseAction closeAction, bool windowNeedShow,
              UpdateDescendant updateDescendant) override;
    void OnCloseView(const Handle<GameObject>& object);
    void BindValue();
    void OnTrainBook(const Ref<TrainBook>& book);
    void OnTrainBtnClick();
    void DOTrain();
    void ShowTrainSuccess();
    void OnRecoveringBtnClick();
    void BindBuyCountView();
    void BuyCount(int32_t n);
    /// The fight power of the child's master general; 0 without one.
    [[nodiscard]] int32_t MasterFight() const;

private:
    Routine ShowRecoveringTime(Handle<DescendantTrainUIManager> self);
    Routine FightAdd(Handle<DescendantTrainUIManager> self, int32_t finalVal, int32_t oldVal);
    Routine HideAfterTween(Handle<DescendantTrainUIManager> self);
};
} // namespace zev
