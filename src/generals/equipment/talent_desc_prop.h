/*
 * Declares the shared talent description, whose Awake must fill the widget handles before Show can
 * write through them.
 */
#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "ui/items/horse_talent_drawing.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
class GameObject;
struct ZevHorseTalentInfo;
/// The shared press-and-hold description of a talent, placed over the pressed cell.
class TalentDescProp final : public SingletonBehaviour<TalentDescProp>
{
public:
    // Labels 0, 1 and 2 of the object, in this order.
    Handle<ui::Label> desName, desTalentLevel, desAttribute;
    Handle<ui::Panel> detailPanel;

    void Awake() override;
    // isPress decides whether detailPanel is shown; a null talent returns before any change.
    void Show(const Handle<GameObject>& anchor, const Ref<ZevHorseTalentInfo>& talent, int32_t depth, bool isPress,
              const List<Text>& infos);
};
} // namespace zev
