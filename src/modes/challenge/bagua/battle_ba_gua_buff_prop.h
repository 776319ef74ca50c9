#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"

#include <cstdint>

namespace zev
{
struct RandomAttribute;
namespace ui
{
class Label;
class Panel;
class Sprite;
} // namespace ui

/// One eight-trigram attribute of a battle side, added by the battle screen base by its type name and bound
/// through its "ZevBindValue" handler: labels 0-2 name, attribute name and description, sprite 0 the icon, panel 0
/// the detail shown while the cell is pressed.
class battleBaGuaBuffProp final : public Behaviour, public ui::EventReceiver
{
public:
    Handle<ui::Label> name, attributeName, attributeDes;
    Handle<ui::Sprite> sprite;
    Handle<ui::Panel> detailPanel;
    int32_t depth = -1; ///< computed at the first press
    bool isNull = false;

    void Awake() override;
    void ZevBindValue(const Ref<RandomAttribute>& val);
    /// The handler form: a shared RandomAttribute.
    void ZevBindValueMessage(const Variant& val);
    void OnPress(bool isPressed) override;
};
} // namespace zev
