#pragma once

// What the quick-buy dialogs share: texts, the player and rule records and the road to
// recharge. Internal to src/shop/quick.

#include "city/kit/window_kit.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/weak.h"
#include "ui/ui_manager.h"
#include "ui/widget_setters.h"

#include <cstdint>
#include <string>

namespace zev
{
class GameObject;
class ZevHttpWrapper;
struct ZevPlayerInfo;
struct ZevSysInfo;
namespace ui
{
class Label;
} // namespace ui

namespace quick
{
using kit::Facade;
[[nodiscard]] const ZevPlayerInfo* Player();
[[nodiscard]] const ZevSysInfo* Rules();
[[nodiscard]] int32_t Gold();
[[nodiscard]] bool Is3rdSubmit();
/// The recharge offer's confirmation: the SDK's own pay page when it has one, else the recharge window
/// "ui_win_pay" with `pars`, by changing window (`change`) or by replacing this one.
void GoRecharge(UIManager& window, const UIManager::Pars& pars, bool change);
/// The modal shade's click closes the popup: bound once it is enabled.
template <class W> void BindShadeClose(W& window)
{
    BindShade(WhileAlive(window, [live = &window] { live->OnCloseBtnZevClick(Variant()); }));
}
void BindShade(std::function<void()> onClick);
} // namespace quick
} // namespace zev
