/*
 * Opens a panel of class P by passing its ClassName and window template to JiaNianHuaUIBase::Show,
 * with a callback that owns both moved-in functions and hands them to Finish.
 */
#pragma once

#include "core/text.h"
#include "events/carnival/carnival_panel_support.h"
#include "events/rows/row_widgets.h"

#include <utility>

namespace zev::events
{
template <class P>
void ShowPanelClass(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                    const char* windowTemplate, std::vector<std::string> others)
{
    JiaNianHuaUIBase::Show(
        parent, obj, Text(windowTemplate), P::ClassName,
        [update = std::move(update), cacheObj = std::move(cacheObj)](GameObject& object)
        { JiaNianHuaUIBase::Finish(object, update, cacheObj); },
        std::move(others));
}
} // namespace zev::events
