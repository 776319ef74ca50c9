#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"

namespace zev
{
namespace ui
{
class Label;
}

/// The rules of an activity ("ui_win_jianianhuarule"): parameters title and rule text. Labels 0 title,
/// 1 content; object 0 scrolls; clicks 0 the background and 1 the close button.
class jianianhuaruleZevUIManager final : public UIManager
{
public:
    Handle<ui::Label> title, content;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("jianianhuarule"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
