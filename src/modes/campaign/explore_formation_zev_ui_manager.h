#pragma once

// The two small windows that start an exploration: the formation window "ui_win_exploreformation" picks exactly
// as many generals as the exploration window has open slots, the grade window "ui_win_exploregrade" above it
// picks the grade and sends the start. After a start both close together and the exploration window redraws.

#include "core/list.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "generals/formation/formation_base_zev_ui_manager.h"
#include "generals/formation/zev_explore_formation_wu_jiang.h"
#include "generals/formation/zev_formation_wu_jiang_list.h"
#include "modes/campaign/explore_zev_ui_manager.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class OnClickWrapper;
struct FormationWuJiangEx;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

class exploreformationZevUIManager final : public FormationBaseZevUIManager<FormationWuJiangEx>
{
public:
    Handle<ZevFormationWuJiangList> list;
    std::vector<Handle<ZevExploreFormationWuJiang>> formationWuJs;
    int32_t wuJiangCount = 0;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("ExploreFormation"); }
    /// [the action run after a start (ZevExploreFightAction), the number of generals to choose].
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void LoadTemplateValues() override;
    bool isSkipSelect(const RowRef& wuJiang) override;
    void SortWuJiangList(List<RowRef>& rows) override;
    void LoadFightBtn(int64_t value) override;
    void DoFightClick() override;

    /// Closes the grade window and this one, then hands the chosen generals to the exploration window.
    void ZevOnBack();
    bool ShowHint(const Variant& sender);
    [[nodiscard]] int32_t ChosenCount() const;

private:
    void LockSlots();
};

/// One of the three grades: its length, icon and name, or its unlock level while the player is below it.
class ZevExploreGradeItemProp final : public Behaviour
{
public:
    Handle<ui::Label> title;
    Handle<ui::Label> desp;
    Handle<ui::Sprite> icon;
    Handle<OnClickWrapper> onClick;
    Handle<GameObject> lockedObj;
    int32_t grade = 0;
    std::function<void(int32_t)> onGradeZevClick;

    void Awake() override;
    void ZevBindValue(int32_t value, std::function<void(int32_t)> clickEvent);
    void ZevOnClickEvent();
};

class exploregradeZevUIManager final : public UIManager
{
public:
    std::vector<Handle<ZevExploreGradeItemProp>> props;
    List<Text> wuJiangs = List<Text>::New();
    std::function<void()> updateValue;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("ExploreGrade"); }
    /// [the general ids (a list of strings), the action run after a successful start].
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;
    void ZevOnItemZevClick(int32_t grade);
    void ZevOnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
