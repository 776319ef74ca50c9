#pragma once

#include "ui/ui_manager.h"

#include <functional>

namespace zev
{
/// The frame window over which the host shows a web page: its "Close" button goes back one window, then runs
/// the action it was opened with.
class unhunterZevUIManager final : public UIManager
{
public:
    std::function<void()> OnClickEvent;

    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void OnCloseZevClick();
};
} // namespace zev
