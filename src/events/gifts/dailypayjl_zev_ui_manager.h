#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "events/jiangli/panel_steps.h"
#include "ui/ui_manager.h"

#include <functional>

namespace zev
{
/// The main city's popup frame "ui_win_dailypayjl" around the reward centre's daily recharge panel. Parameter: the
/// panel's update hook. Object 0 receives the panel, which is kept for later openings of the frame.
class dailypayjlZevUIManager final : public UIManager
{
public:
    Handle<GameObject> container, panelObj;
    std::function<void()> onUpdate;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
