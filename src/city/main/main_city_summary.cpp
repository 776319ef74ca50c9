#include "city/main/main_city_summary.h"

#include "city/main/main_zev_ui_manager.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "ui/controls/button_list.h"

#include <utility>

namespace zev
{
namespace
{
std::string Shown(const Handle<ui::Label>& label)
{
    return label ? label->text() : std::string("-");
}

std::string Bar(const char* name, const Handle<ButtonList>& bar)
{
    std::string line = std::string(name) + " [";
    if (bar)
    {
        bool first = true;
        for (const Handle<GameObject>& button : bar->buttons)
            if (button && button->activeSelf())
            {
                line += (first ? "" : " ") + button->name;
                first = false;
            }
    }
    else
        line += "-";
    return line + "]";
}
} // namespace

std::string DescribeMainCity(const mainZevUIManager& screen)
{
    std::string text = "panel: " + Shown(screen.level) + " " + Shown(screen.nickName) + " " + Shown(screen.vipLevel) +
                       ", silver " + Shown(screen.silver) + ", gold " + Shown(screen.gold) + ", stamina " +
                       Shown(screen.power) + "/" + Shown(screen.maxPower) + ", fight " + Shown(screen.fight) + "\n";
    text += "bars: " + Bar("bottom", screen.bottomList) + " " + Bar("second", screen.secondBottomList) + " " +
            Bar("right", screen.rightList) + " " + Bar("topRight", screen.topRightList) + " " +
            Bar("bottomLeft", screen.bottomLeftList) + "\n";
    text += "popups:";
    if (screen.popupsAsked.empty())
        text += " none";
    for (const std::string& popup : screen.popupsAsked)
        text += " " + popup;
    return text + "\n";
}
} // namespace zev
