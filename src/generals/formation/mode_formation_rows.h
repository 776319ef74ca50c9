#pragma once

// The slots, rows and lists of the always-attack and tower formation screens: dead generals show their
// mark and cover, and always-attack generals the blood they carry from battle to battle.

#include "generals/formation/formation_widgets.h"

namespace zev
{
namespace ui
{
class Slider;
} // namespace ui

/// An always-attack slot with its blood bar (hidden while empty, full unless the general lost blood).
class ZevAlwaysAttackFormationWuJiang final : public ZevFormationBaseWuJiang<AlwaysAttackWuJiangEx>
{
public:
    Handle<ui::Slider> blood;

    void Awake() override;
    void ZevBindValue(const Ref<AlwaysAttackWuJiangEx>& data, ClickAction onClickEvent) override;
};

class ZevTongTianFormationWuJiang final : public ZevFormationBaseWuJiang<TongTianWuJiangEx>
{
};

/// An always-attack row: blood bar and dead mark; covered when locked, selected or dead.
class ZevAlwaysAttackFormationWuJiangItem final : public ZevFormationBaseListItem<AlwaysAttackWuJiangEx>
{
public:
    Handle<ui::Slider> blood;
    Handle<GameObject> isDead;

    void Awake() override;
    void ZevDoBindValue(const Ref<FormationWuJiangExt<AlwaysAttackWuJiangEx>>& val) override;
};

/// A tower row: the dead mark; covered when locked, selected or dead.
class ZevTongTianFormationWuJiangItem final : public ZevFormationBaseListItem<TongTianWuJiangEx>
{
public:
    Handle<GameObject> isDead;

    void Awake() override;
    void ZevDoBindValue(const Ref<FormationWuJiangExt<TongTianWuJiangEx>>& val) override;
};

/// The always-attack candidates (rows "ui_item_alwaysattackformationwujiang"), filled up with locked rows.
class ZevAlwaysAttackFormationWuJiangList final : public ZevFormationBaseList<AlwaysAttackWuJiangEx>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_alwaysattackformationwujiang"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Component& EnsureItem(GameObject& row) override;
    Ref<FormationWuJiangExt<AlwaysAttackWuJiangEx>> CreateEmptyItem() override;
};

/// The tower candidates (rows "ui_item_tongtianformationwujiang"), filled up with locked rows.
class ZevTongTianFormationWuJiangList final : public ZevFormationBaseList<TongTianWuJiangEx>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_tongtianformationwujiang"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Component& EnsureItem(GameObject& row) override;
    Ref<FormationWuJiangExt<TongTianWuJiangEx>> CreateEmptyItem() override;
};
} // namespace zev
