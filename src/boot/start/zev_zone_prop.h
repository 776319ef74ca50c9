#pragma once

#include "boot/start/zone_groups.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
namespace ui
{
class Label;
class Sprite;
} // namespace ui
struct ZoneStatus;

/// A group cell of the zone list's left side: its title, a check mark and the detail click.
class ZevLeftZoneProp final : public ZevCheckedItemBase<Ref<ZoonLeftItem>>
{
public:
    Handle<ui::Label> zone; ///< the title

    void Awake() override;
    /// "MyzoneProp_title" for the own zones, else "zoneProp1_title" with the block's id range.
    void ZevDoBindValue(const Ref<ZoonLeftItem>& val) override;
};

/// A zone cell of the right side: its text and status mark; a filler row (zoneId below 0) shows nothing and
/// takes no click.
class ZevRightZoneProp final : public ZevCheckedItemBase<Ref<ZoneStatus>>
{
public:
    Handle<ui::Label> zoneName;
    Handle<GameObject> obj; ///< the cell's content
    Handle<ui::Sprite> zoneStatus;

    void Awake() override;
    bool ZevCanClickBtn() override;
    void ZevDoBindValue(const Ref<ZoneStatus>& val) override;
    /// The status mark follows the zone's status, checked or not.
    void ZevafterCheck(bool isChecked) override;
};

/// The zone list's groups, without fillers.
class ZevLeftZoneList final : public ZevCheckedListBase<Ref<ZoonLeftItem>>
{
public:
    Ref<ZoonLeftItem> CreateEmptyItem() override;
    [[nodiscard]] Text TemplateName() const override { return Text("ui_win_start_zoneProp1"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return false; }
    Component& EnsureItem(GameObject& row) override;
};

/// The zones of the chosen group, filled up with empty rows to the visible lines.
class ZevRightZoneList final : public ZevCheckedListBase<Ref<ZoneStatus>>
{
public:
    Ref<ZoneStatus> CreateEmptyItem() override;
    [[nodiscard]] Text TemplateName() const override { return Text("ui_win_start_zoneProp2"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Component& EnsureItem(GameObject& row) override;
};

/// The zone list popup of the start window, on its zone list panel: the last-zone label (label 0) and the two
/// lists, added to the panel's objects 1 (groups) and 0 (zones) by Init. Main thread only.
class ZevZoneProp final : public Behaviour
{
public:
    Handle<ui::Label> lastZoneName;
    Handle<ZevRightZoneList> rightZoneList;
    Handle<ZevLeftZoneList> leftZoneList;

    /// Binds the label and adds the lists; once.
    void Init();
};
} // namespace zev
