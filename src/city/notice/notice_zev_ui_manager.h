#pragma once

#include "engine/base/handle.h"
#include "ui/ui_manager.h"

#include <string>

namespace zev
{
class Routine;
namespace ui
{
class Label;
class ScrollView;
} // namespace ui

/// The notice screen ("ui_win_notice"): the game notice passed in, or the one shipped with the resources,
/// as a long text that drags over its whole height, above a shade that closes it.
class noticeZevUIManager final : public UIManager
{
public:
    Handle<ui::Label> content;
    Handle<ui::ScrollView> scrollView;
    Action onCloseAction;
    std::string notice;
    std::string activity; ///< kept, not shown
    Handle<Component> fx;

    /// Label 0 the text, UI 3D effect 0 the frame effect, and the scroll view on template object 0.
    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("notice"); }
    void ZevDoAfterEnable() override;
    void ZevDoShowUI() override;
    /// Parameters: notice text and activity text (both or neither), then an optional close action.
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void OnCloseBtnZevClick(const Variant& sender);

private:
    static Routine BindText(Handle<noticeZevUIManager> self);
};
} // namespace zev
