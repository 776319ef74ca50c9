#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "generals/cards/wujiang_detail_ui_base.h"

#include <cstdint>
#include <string>

namespace zev
{
class ZevgetexpresultProp;
struct ZevBookTech;
struct ZevBookTechActivrResp;
struct ZevBookTechResearchResult;
namespace ui
{
class Input;
class Label;
class Sprite;
} // namespace ui

/// The research side of the book technique page: the chosen technique, the research kind and count, the
/// checks before a request, and the reply's floating results and toasts. Template: labels name, desc,
/// experience, level, ..., owned material at 8; sprite 2 the experience bar; objects 13 to 19 the seven
/// floating results; text input 0 the count.
class BookTechZevUIManager final : public WuJiangDetailUIBase<BookTechZevUIManager>
{
public:
    static constexpr const char* TemplateName = "ui_win_BookTech";
    static constexpr int32_t FloatCells = 7;

    Ref<ZevBookTech> currentBookTech;
    Text currentBookType;
    int32_t curBookReseachType = 0;
    int32_t CurBookReseachCount = 1;
    bool isFirstTimeOfBooktech = false;

    Handle<ui::Label> bookTechName, bookTechDesc, bookExp, bookLevel, bookResearchTimes;
    Handle<ui::Sprite> bookExpIcon;
    Handle<ui::Input> bookResearchInput;
    Handle<ZevgetexpresultProp> expList[FloatCells];

    void Awake() override;
    /// Selects the first active technique, or the first one without asking to activate it.
    void ZevLoadValue() override;

    void OnBookZevClick(const Ref<ZevBookTech>& book);
    /// "BookTechActive" for the chosen technique; the page folds the reply into the caches itself.
    void SendActivation();
    void OnActivationReply(const Ref<ZevBookTechActivrResp>& resp);
    void OnAddResearchBtnZevClick();
    void OnReduceResearchBtnZevClick();
    void bookResearchInputVal(const std::string& typed);
    void OnCountTyped(ui::Input* input);
    void OnResearchBtnZevClick();
    void DoResearchBook(int32_t kind, int32_t count);
    void OnResearchReply(const List<Ref<ZevBookTechResearchResult>>& results);
    /// Every break-up material held in its count; an empty list suffices.
    [[nodiscard]] bool ZevBookCanBreakUP() const;
    void OnbookBreakupBtnZevClick();

private:
    void BindDetail();
    void ShowCount();
    static Routine floatExp(Handle<BookTechZevUIManager> self, int32_t num,
                            List<Ref<ZevBookTechResearchResult>> results);
};
} // namespace zev
