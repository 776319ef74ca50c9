#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "events/gifts/timed_gift_steps.h"
#include "ui/ui_manager.h"

#include <functional>

namespace zev
{
/// The daily-spend frame "ui_win_dailyconsumejl": the spend-gold panel alone in a popup, above the window it
/// opens over. Parameter 0, an action, is the panel's refresh. Object 0 receives the panel.
class dailyconsumejlZevUIManager final : public UIManager
{
public:
    Handle<GameObject> window, panelObj;
    std::function<void()> onUpdate;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
