#pragma once

// The slots, rows and lists that the campaign screen and the mode screens share.

#include "generals/formation/formation_widgets.h"
#include "generals/formation/zev_formation_ex.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
namespace ui
{
class Label;
class Sprite;
} // namespace ui

class ZevFormationWuJiang final : public ZevFormationBaseWuJiang<FormationWuJiangEx>
{
};

class ZevFormationWuJiangItem final : public ZevFormationBaseListItem<FormationWuJiangEx>
{
};

class ZevBaZhenTuFormationWuJiang final : public ZevFormationBaseWuJiang<FormationWuJiangEx>
{
};

class ZevMeleePVPFormationWuJiang final : public ZevFormationBaseWuJiang<ZevMeleePVPWuJiangEx>
{
};

/// The campaign's candidate list (rows "ui_item_formationwujiang"), filled up with locked filler rows.
class ZevFormationWuJiangList final : public ZevFormationBaseList<FormationWuJiangEx>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_formationwujiang"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Component& EnsureItem(GameObject& row) override;
    Ref<FormationWuJiangExt<FormationWuJiangEx>> CreateEmptyItem() override;
};

/// The explore slot: a locked general is named "explorelocked".
class ZevExploreFormationWuJiang final : public ZevFormationBaseWuJiang<FormationWuJiangEx>
{
public:
    /// The same object as the lock marker.
    Handle<GameObject> isLocked;

    void Awake() override;
    void ZevBindValue(const Ref<FormationWuJiangEx>& data, ClickAction onClickEvent) override;
};

/// The melee row: covered when locked, selected or limited; the limited mark for a limited general.
class ZevMeleePVPFormationWuJiangItem final : public ZevFormationBaseListItem<ZevMeleePVPWuJiangEx>
{
public:
    Handle<GameObject> Limited;

    void Awake() override;
    void ZevDoBindValue(const Ref<FormationWuJiangExt<ZevMeleePVPWuJiangEx>>& val) override;
};

/// A legion-war team row: the head and frame of its first general.
class ZevUnAssignteamItem final : public ZevListItemBase<Ref<ZevUnAssignTeamFormation>>
{
public:
    Handle<ui::Label> fight;
    Handle<ui::Label> teamName;
    Handle<ui::Sprite> head;
    Handle<ui::Sprite> frame;
    Handle<ui::Sprite> backGround;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevUnAssignTeamFormation>& val) override;
};

class ZevUnAssignTeamList final : public ZevListBase<Ref<ZevUnAssignTeamFormation>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_wujiangTeamDetail"); }
    Component& EnsureItem(GameObject& row) override;
};

/// One general of a ranked player's melee line-up.
class ZevMeleePvpRankFormationItem final : public Behaviour
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> headFrame;
    Handle<ui::Label> wuJiangName;
    Handle<ui::Label> level;
    Handle<GameObject> starRoot;
    Handle<ui::Sprite> talent;

    void Awake() override;
    void ZevDoBindValue(const Ref<WuJiangBase>& val);
};
} // namespace zev
