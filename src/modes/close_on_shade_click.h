#pragma once

#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "ui/zev_loading.h"

namespace zev
{
/// A click on the modal shade under window calls its close handler with the clicked object, as its close
/// button would; once window is gone a click does nothing. Bound after the window is enabled, since showing
/// the shade forgets the earlier action.
template <class W, class C> void CloseOnShadeClick(W& window, void (C::*close)(const Variant&))
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(window, [w = &window, close](Handle<GameObject> sender) { (w->*close)(Variant(sender)); }));
}
} // namespace zev
