#pragma once

#include <string>

namespace zev
{
class mainZevUIManager;

/// What the main city screen shows, on four lines: the player panel ("panel: Lv.35 Cao V3, silver 100, gold
/// 50, stamina 100/120, fight 4200"), the shown buttons of each bar in slot order ("bars: bottom [Chuzheng
/// Package] second [] ..."), the formation's generals in slot order ("generals: wujiang_guanyu at (-1, 0, 0);
/// wujiang_zhangfei not placed" or "generals: none"), and the windows its entry steps asked for ("popups:
/// ui_win_huodong" or "popups: none"). Absent widgets read "-". For the program's report of the screen.
[[nodiscard]] std::string DescribeMainCity(const mainZevUIManager& screen);
} // namespace zev
