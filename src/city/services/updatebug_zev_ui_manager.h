#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"

namespace zev
{
struct UpdateBugRes;
namespace ui
{
class Input;
class Label;
} // namespace ui

/// The feedback window ("ui_win_updatebug"): a subject and a message sent as "playerFeedback". A reply whose
/// `result` is false keeps the window and its texts and says so ("bug_fail"); success toasts "bug_success"
/// and goes back.
class updatebugZevUIManager final : public UIManager
{
public:
    Handle<ui::Label> title, text;
    Handle<ui::Input> input_title, input_text;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("updatebug"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    void OnSendZevClick(const Variant& sender);
    void OnFailZevClick(const Variant& sender);
    void OnCloseZevClick(const Variant& sender);
    void OnSent(const UpdateBugRes& reply);
};
} // namespace zev
