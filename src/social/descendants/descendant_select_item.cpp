/*
 * Shows one selectable choice and passes a click on with the id it was last bound to; Awake finds
 * the two child objects that BindValue later switches on or off.
 */
#include "social/descendants/descendant_select_item.h"

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "social/descendants/descendant_widgets.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/ui_event.h"

#include <utility>

namespace zev
{
using namespace sworn_widgets;

namespace
{
Handle<GameObject> ChildNamed(const GameObject& object, std::string_view name)
{
    for (const Transform* child : object.transform().children())
        if (child && child->gameObject().name == name)
            return Handle<GameObject>(child->gameObject());
    return {};
}
} // namespace

void DescendantSelectItem::Awake()
{
    gou = ChildNamed(gameObject(), "gou");
    lockObj = ChildNamed(gameObject(), "Lock");
}

void DescendantSelectItem::BindValue(int32_t id, bool isShowSelect, std::function<void(int32_t)> clickId,
                                     bool isShowLock)
{
    index = id;
    // A locked choice keeps no callback, so a click on it does nothing: BindValue(3, false, f,
    // true) drops f and leaves onClick empty.
    onClick = isShowLock ? nullptr : std::move(clickId);
    SetActive(gou, isShowSelect);
    SetActive(lockObj, isShowLock);
}

void DescendantSelectItem::OnClick()
{
    if (onClick)
        onClick(index);
}

ZEV_REGISTER_TYPE(DescendantSelectItem);
} // namespace zev
