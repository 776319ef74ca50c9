#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevApplyRecord;
struct ZevLegion;
struct ZevLegionLogVal;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A log row ("ui_item_legionlog"): a day header (object 0, label 0) when the line has no content, else the
/// line (object 1) with its time (label 1) and text (label 2).
class ZevLegionLogItem final : public ZevListItemBase<Ref<ZevLegionLogVal>>
{
public:
    Handle<GameObject> dayObj, logObj;
    Handle<ui::Label> dayLabel, timeLabel, logLabel;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLegionLogVal>& val) override;
};

class ZevLegionLogList final : public ZevListBase<Ref<ZevLegionLogVal>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionlog"); }
    Component& EnsureItem(GameObject& row) override;
};

/// An application row ("ui_item_legionapply"): the head icon, nickname and level; its detail area accepts,
/// its button refuses.
class ZevLegionApplyItem final : public ZevListItemBase<Ref<ZevApplyRecord>>
{
public:
    Handle<ui::Sprite> head;
    Handle<ui::Label> nickName, level;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevApplyRecord>& val) override;
};

class ZevLegionApplyList final : public ZevListBase<Ref<ZevApplyRecord>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionapply"); }
    Component& EnsureItem(GameObject& row) override;
};

/// A legion of the join window ("ui_item_legion"): number, name, level, members and chief; the applied
/// marker (object 0) and the check mark (object 1).
class ZevLegionItem final : public ZevCheckedItemBase<Ref<ZevLegion>>
{
public:
    Handle<ui::Label> idLabel, nameLabel, levelLabel, memberLabel, chiefLabel;
    Handle<GameObject> appliedObj;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLegion>& val) override;
};

class ZevLegionList final : public ZevCheckedListBase<Ref<ZevLegion>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legion"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
