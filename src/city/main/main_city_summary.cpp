/*
 * Turns the state of the main city screen into plain text by reading its widgets, the formation in
 * its reply and its map of placed models. Small helpers each render one piece and deal with
 * missing parts themselves, so a half-built screen can be described too. The screen is taken as
 * const and is not changed.
 */
#include "city/main/main_city_summary.h"

#include "city/main/main_zev_ui_manager.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/shared_records.h"
#include "ui/controls/button_list.h"

#include <cstdio>
#include <utility>

namespace zev
{
namespace
{
// Only a missing label gives "-"; a label with empty text gives an empty string.
std::string Shown(const Handle<ui::Label>& label)
{
    return label ? label->text() : std::string("-");
}

// Hidden and missing buttons are left out without a gap. "[]" means the bar exists but shows
// nothing, "[-]" that there is no bar.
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

std::string Number(float value)
{
    char text[32];
    // Negative zero equals 0, so it is printed as "0" instead of "-0". %g keeps six significant
    // digits and drops trailing zeros: -1.85f becomes "-1.85" and -2 becomes "-2".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value) == 0 ? 0.0 : static_cast<double>(value));
    return text;
}

// In slot order: where each general of the formation stands, or that it was not placed.
std::string Generals(const mainZevUIManager& screen)
{
    std::string line = "generals:";
    bool any = false;
    if (screen.resp && screen.resp->formation)
        for (const Text& name : screen.resp->formation->wuJiangs)
        {
            if (name.IsNullOrEmpty())
                continue;
            any = true;
            const auto shown = screen.showWuJiangs.find(name.str());
            // A name may still be in the map after its object is gone; the empty handle then
            // counts as not placed.
            if (shown == screen.showWuJiangs.end() || !shown->second)
            {
                line += " " + name.str() + " not placed;";
                continue;
            }
            // Relative to the parent, so these are the formation places and not world coordinates.
            const Vector3 at = shown->second->transform().localPosition();
            line += " " + name.str() + " at (" + Number(at.x) + ", " + Number(at.y) + ", " + Number(at.z) + ");";
        }
    if (!any)
        return line + " none";
    // Removes the last ";". This needs at least one entry, which the return above ensures;
    // otherwise it would cut the colon.
    line.pop_back();
    return line;
}
} // namespace

// Each of the four lines ends with a newline, the last one too. The popup list is read but not
// emptied, so a second call reports the same windows again.
std::string DescribeMainCity(const mainZevUIManager& screen)
{
    std::string text = "panel: " + Shown(screen.level) + " " + Shown(screen.nickName) + " " + Shown(screen.vipLevel) +
                       ", silver " + Shown(screen.silver) + ", gold " + Shown(screen.gold) + ", stamina " +
                       Shown(screen.power) + "/" + Shown(screen.maxPower) + ", fight " + Shown(screen.fight) + "\n";
    text += "bars: " + Bar("bottom", screen.bottomList) + " " + Bar("second", screen.secondBottomList) + " " +
            Bar("right", screen.rightList) + " " + Bar("topRight", screen.topRightList) + " " +
            Bar("bottomLeft", screen.bottomLeftList) + "\n";
    text += Generals(screen) + "\n";
    text += "popups:";
    if (screen.popupsAsked.empty())
        text += " none";
    for (const std::string& popup : screen.popupsAsked)
        text += " " + popup;
    return text + "\n";
}
} // namespace zev
