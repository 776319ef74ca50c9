#pragma once

// The shade's click of the fight windows: it closes the window that is still there.

#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/game_object.h"
#include "ui/zev_loading.h"

namespace zev::fight_widgets
{
template <class W> void BindShadowClose(W& window)
{
    const Handle<W> self(window);
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            [self](Handle<GameObject> sender)
            {
                if (W* w = self.Get())
                    w->OnCloseBtnZevClick(Variant(sender));
            });
}
} // namespace zev::fight_widgets
