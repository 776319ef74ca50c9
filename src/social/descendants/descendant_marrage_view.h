#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "social/descendants/descendant_stage_manager.h"
#include "ui/lists/zev_checked_list_base.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class ChildShowAptitude;
class UIPageTable;
struct MarriageGeneraldata;
namespace ui
{
class Input;
class Sprite;
} // namespace ui

/// One choice of a group (a quality, a duration, the id choice): its check mark "gou" and lock "Lock".
class DescendantSelectItem final : public Behaviour, public ui::EventReceiver
{
public:
    Handle<GameObject> gou, lockObj;
    int32_t index = 0;
    std::function<void(int32_t)> onClick;

    void Awake() override;
    void BindValue(int32_t id, bool isShowSelect, std::function<void(int32_t)> clickId, bool isShowLock);
    void OnClick() override;
};

/// A marriage candidate's row.
class MarriageSearchItem final : public ZevCheckedItemBase<Ref<Descendant>>
{
public:
    Handle<ui::Label> playerName, childName, quality, totalAttr, mainAttr, condition, timer;
    Handle<ui::Sprite> icon, frame;
    Handle<ChildShowAptitude> headItem;

    void Awake() override;
    void ZevDoBindValue(const Ref<Descendant>& candidate) override;
};

class MarriageSearchList final : public ZevCheckedListBase<Ref<Descendant>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_itemSearch"); }
    Component& EnsureItem(GameObject& row) override;
};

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
