#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"

namespace zev
{
namespace ui
{
class Label;
} // namespace ui
class ZevLeftZoneList;
class ZevRightZoneList;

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
