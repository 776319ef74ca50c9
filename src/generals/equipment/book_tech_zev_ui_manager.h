#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "generals/cards/wujiang_detail_ui_base.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class SkeletonPlayer;
class ZevBookList;
class ZevBookReserchItem;
class ZevgetexpresultProp;
class ZevUseBookMatItem;
struct ZevBookTech;
struct ZevBookTechActivrResp;
struct ZevBookTechResearchResult;
struct ZevUseMaterial;
/// The book technique page of the general detail: the list of the general's techniques, and for the chosen
/// one its activation with its book, research for silver or gold a chosen number of times (experience bar,
/// floating results, level-up panel) and its break-up at a break point.
class BookTechZevUIManager final : public WuJiangDetailUIBase<BookTechZevUIManager>
{
public:
    static constexpr const char* TemplateName = "ui_win_BookTech";
    static constexpr const char* BookRowTemplate = "ui_item_booktech";
    static constexpr int32_t FloatCells = 7;
    static constexpr int32_t BreakMaterialCells = 4;

    Ref<ZevBookTech> currentBookTech;
    Text currentBookType;
    int32_t curBookReseachType = 0;
    int32_t CurBookReseachCount = 1;
    bool isFirstTimeOfBooktech = false;

    Handle<ui::Label> bookTechName, bookTechDesc, bookExp, bookLevel, bookFromAddVal, bookFromLevel, bookToAddVal,
        bookToLevel, bookResearchTimes, bookCostSilver, bookCostGold, booklastlevel, booklastval, bookcurrentlevel,
        bookcurrentval, bookResearchVal;
    Handle<ui::Sprite> bookIcon, bookFrame, bookExpIcon, needIcon;
    Handle<OnClickWrapper> bookStrenchClick, bookTechRuleClick, addResearchClick, reduceReseachClick, reseachClick,
        bookBreakupClick, successStretchZevClick;
    Handle<GameObject> BookBreakupObj, BooklevelupObj, bookFromObj, bookToObj, bookMaxLevelTips, researchBtn,
        booktechBreakBtn, bookupSuccessPanel;
    Handle<SkeletonPlayer> bookfx;
    Handle<ZevBookList> bookList;
    std::array<Handle<ZevBookReserchItem>, 2> reseachSelect;
    Handle<ZevgetexpresultProp> expList[FloatCells];
    std::array<Handle<ZevUseBookMatItem>, BreakMaterialCells> bookBreakUPmats;
    Handle<ui::Input> bookResearchInput;
    Handle<ui::Panel> bookListPanel, explistPanel;
    Handle<GameObject> bookTechRuleObj;
    /// The detail window's depth (taken from it when the page opens); the page's panels stand above it.
    int32_t depth = 0;

    /// Opens (or reuses) the page under the detail window and hands the page object back.
    static void Show(const Handle<GameObject>& parent, const Handle<GameObject>& obj, const Ref<ZevWuJiang>& wuJ,
                     std::function<void()> update, std::function<void(Handle<GameObject>)> cacheObj);
    using WuJiangDetailUIBase<BookTechZevUIManager>::Show;

    void Awake() override;
    void OnDisable() override;
    void Show(const Ref<ZevWuJiang>& wuJ, std::function<void()> update, int32_t subType) override;
    /// Lists the techniques and selects the first active one, or the first without asking to activate it;
    /// the research kind returns to silver.
    void ZevLoadValue() override;

    void OnBookZevClick(const Ref<ZevBookTech>& book);
    /// "BookTechActive" for the chosen technique; the page folds the reply into the caches itself.
    void SendActivation();
    void OnActivationReply(const Ref<ZevBookTechActivrResp>& resp);
    void OnAddResearchBtnZevClick();
    void OnReduceResearchBtnZevClick();
    void bookResearchInputVal(const std::string& typed);
    void OnCountTyped(ui::Input* input);
    void OnbookResearchTypeZevSelect(ZevBookReserchItem& cell);
    void OnResearchBtnZevClick();
    void OnsilverResearchBooktechZevClick() { DoResearchBook(0, 1); }
    void OngoldResearchBooktechZevClick() { DoResearchBook(1, 1); }
    void DoResearchBook(int32_t kind, int32_t count);
    void OnResearchReply(const List<Ref<ZevBookTechResearchResult>>& results);
    /// Every break-up material held in its count; an empty list suffices.
    [[nodiscard]] bool ZevBookCanBreakUP() const;
    void OnbookBreakupBtnZevClick();
    void OnBooktechRuleBtnZevClick();
    void OnCloseSuccessStrClick();
    /// Opens the drop guide for the material, refreshing the detail when it closes.
    void ZevaddBookTechMat(const Ref<ZevUseMaterial>& mat);

    /// The chosen technique's texts, bar, columns and its research or break-up area.
    void ZevBindValueOfBookTechDetail();
    /// Prices, the kind's name, the research button's look and the count.
    void BindBookStatus();
    /// The detail again, every shown cell rebound and the current technique selected again.
    void ZevUpdateBooktechDetail();
    /// After a success: the status, the detail window's refresh and the top bar.
    void ZevUpdateValue();

private:
    void ShowCount();
    void Reselect();
    int32_t oldLevel = 0;
    float oldFill = 0;
    std::string oldBonus;
    static Routine floatExp(Handle<BookTechZevUIManager> self, int32_t num,
                            List<Ref<ZevBookTechResearchResult>> results, float firstwait);
    static Routine ExpMovingOfBooktech(Handle<BookTechZevUIManager> self, int32_t oldLevel, float oldRate,
                                       std::function<void()> onFinish);
    static Routine ShowBookupPanel(Handle<BookTechZevUIManager> self, int32_t oldLevel, std::string oldVal);
};
} // namespace zev
