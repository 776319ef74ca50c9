#pragma once

#include "city/city_hooks.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/stages/stage_detail_window.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
struct ZevFormation;
namespace ui
{
class Label;
} // namespace ui

/// A stage detail of the chapter modes (hengsao, qunxiong): the chapter's record (DaGuan, with its attempts), the
/// stage (XiaoGuan), the chapter's line-up, and the fight and formation buttons that use them. Parameters:
/// [0] the cached chapter record, [1] the stage, [2] the list's refresh.
template <class DaGuan, class XiaoGuan> class ChapterStageDetail : public StageDetailWindow
{
public:
    Ref<DaGuan> daGuan;
    Ref<XiaoGuan> xiaoGuan;
    Ref<ZevFormation> formation;
    std::function<void()> onUpdate;
    Handle<ui::Label> daguanName, myFightCapacity, leaveCount;
    Handle<GameObject> tiaozhan, zhenrong;

    void ZevUpdateFight() override { SetText(myFightCapacity, std::to_string(TeamFight())); }
    [[nodiscard]] bool ZevCheckLeaveCount() const { return HasAttempts(Left()); }
    /// The line-up's power times the strategist skills' coefficient, cut toward zero.
    [[nodiscard]] int64_t TeamFight() const { return TeamFightOf(formation); }

    void OnTiaoZhanZevClick(const Variant&) { FightIfReady(Left(), formation); }
    void OnZhenRongZevClick(const Variant&) { OpenFormationIfAttempts(Left(), formation); }

    /// After a sweep: the chapter anew where the mode caches it, the stage shown again, then the list's refresh.
    void ZevChangeValue() override
    {
        ZevReloadChapter();
        ZevLoadValue();
        if (onUpdate)
            onUpdate();
    }
    /// Shows the chapter, the stage and the line-up.
    virtual void ZevLoadValue() = 0;

protected:
    /// Takes the chapter's record from the mode's cache again, for a mode that caches it.
    virtual void ZevReloadChapter() {}
    /// The common set-up with the chapter's name, power and attempts labels (0, 1 and 3).
    void InitChapterStageDetail()
    {
        InitStageDetail();
        const GameObject& root = gameObject();
        daguanName = At(root, &UILabelContainer::labels, 0);
        myFightCapacity = At(root, &UILabelContainer::labels, 1);
        leaveCount = At(root, &UILabelContainer::labels, 3);
    }
    /// Takes the chapter, the stage and the refresh from the opening's parameters.
    void ReadStagePars(const Pars& pars)
    {
        daGuan = pars && pars.Count() > 0 ? pars[0].AsShared<DaGuan>() : nullptr;
        xiaoGuan = pars && pars.Count() > 1 ? pars[1].AsShared<XiaoGuan>() : nullptr;
        onUpdate = pars && pars.Count() > 2 ? ParAction(pars[2]) : nullptr;
    }
    /// The chapter's attempts and the team's power.
    void ShowCounts()
    {
        SetText(leaveCount, CountText(daGuan->leaveCount, daGuan->totalCount));
        ZevUpdateFight();
    }
    /// The team's cards and the fight and formation buttons as the attempts and the line-up allow.
    void ShowTeamAndButtons() { ShowTeamWithButtons(formation, daGuan->leaveCount, tiaozhan, zhenrong); }
    [[nodiscard]] int32_t Left() const { return daGuan ? daGuan->leaveCount : 0; }
    /// The template's object i, or none.
    [[nodiscard]] Handle<GameObject> ObjectParAt(size_t i) const
    {
        return At(gameObject(), &ObjectListContainer::pars, i);
    }
};
} // namespace zev
