#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "social/descendants/descendant_stage_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <vector>

namespace zev
{
class DescendantSelectItem;
class MarriageSearchList;
class UIPageTable;
struct MarriageGeneraldata;
/// The stage view of a trained child: search for candidates by quality, post an offer (or withdraw it, or
/// copy its id), find a candidate by id, and marry with the success sequence.
class DescendantMarrageUIManager final : public DescendantStageManager
{
public:
    Handle<GameObject> toPostInfo, revokePostInfo, contentView, successObj, fx;
    Handle<ui::Label> postMoney, childID, searchMarriageMoney, findMarriageMoney, successText, fightAdd;
    Handle<OnClickWrapper> closeViewBtn, searchBtn, marrageBtn, noticeBtn, findBtn, findToMarrageBtn, copyIdBtn,
        revokeBtn;
    Handle<ui::Panel> searchInfoPanel, findIDPanel, fightAddPanel;
    Handle<MarriageSearchList> searchInfoList, findIDList;
    std::vector<int32_t> searchQualityID;
    std::vector<Handle<DescendantSelectItem>> selectQualityItem;
    std::vector<int32_t> postQualityID;
    std::vector<Handle<DescendantSelectItem>> postQualityItem;
    int32_t postTimeType = 0;
    std::vector<Handle<DescendantSelectItem>> postTimeItem;
    int32_t hideID = 0;
    std::vector<Handle<DescendantSelectItem>> postShowIdItem;
    Handle<ui::Input> idInput;
    Handle<UIPageTable> pageTable;
    Ref<MarriageGeneraldata> marriageGeneraldata;
    int32_t curIndex = 0;
    int32_t postNeedGold = 0;
    bool isInitUI = false;
    UpdateDescendant updateDescendant;
    int64_t oldFightVal = 0;
    Ref<Descendant> OnMarriageItem, OnFindMarriageItem;

    void InitUI() override;
    void SetPanelDepth() override;
    void Show(const Ref<Descendant>& descendant, ChangeStage changeStage, CloseAction closeAction, bool windowNeedShow,
              UpdateDescendant updateDescendant) override;
    void BindValue();
    void OnCloseViewBtn(const Handle<GameObject>& object);
    void OnMarragePageChanged(int32_t index);

    void ReMoveSearchItem();
    void ReMoveFindItem();
    void ShowSelectView();
    void ShowPostView();
    void ShowPostTimeView();
    void ShowPostIDTimeView();
    void BindPostInfoView();
    void UpdatePostPrice();
    void OnPostMarrigeInfoClick();
    void OnRevokePostInfoClick();
    void OnCopyIDClick();
    void OnSearchInfoClick();
    void OnInputToFindList();
    void OnClickMarriageItemClick(const Ref<Descendant>& candidate);
    void OnClickFindMarriageItemClick(const Ref<Descendant>& candidate);
    /// Marries the candidate of the search (type 0) or the find page (type 2).
    void Marry(int32_t type);
    void ShowMarrageSuccess();
    /// The text handed to the clipboard: the child's sex-keyed text with its quality's name and its id.
    [[nodiscard]] Text CopyIdText() const;

private:
    void DrawChoices(std::vector<Handle<DescendantSelectItem>>& items, std::vector<int32_t>& chosen);
    Routine FightAdd(Handle<DescendantMarrageUIManager> self, int64_t finalVal);
    Routine ShowAni(Handle<DescendantMarrageUIManager> self);
};
} // namespace zev
