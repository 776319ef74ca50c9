/*
 * Lights units against a dimmed scene. Enable lights through DoHighlight and counts releasers
 * alone; DisableOne counts them down and hands over to Clear at zero, which restores units and
 * scene together.
 */
#include "battle/units/level_highlight.h"

#include "battle/stage/render_switches.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_looks.h"

namespace zev
{
void LevelHighlight::Enable(Soldier* unit, Type type)
{
    if (!Soldier::Alive(unit))
        return;
    if (type == Type::Release)
    {
        DoHighlight(*unit, releaseFactor, otherFactor);
        // Counted after lighting, so that the first releaser still finds a count of 0 and dims the
        // scene.
        ++cnt;
    }
    else
        DoHighlight(*unit, hitFactor, otherFactor);
}

void LevelHighlight::DoHighlight(Soldier& unit, float unitFactor, float sceneFactor)
{
    if (cnt == 0)
    {
        RenderSwitches::SetHighlight(true);
        RenderSwitches::SetIntensity(sceneFactor);
    }
    // Makes up for the dimming: 1.5 / 0.3 = 5 for a releaser, 1.2 / 0.3 = 4 for a target.
    looks::SetLocalIntensity(unit, unitFactor / sceneFactor);
    highlighted.emplace_back(unit);
}

void LevelHighlight::DisableOne()
{
    if (cnt < 1)
        return;
    if (--cnt == 0)
        Clear();
}

void LevelHighlight::Clear()
{
    for (auto it = highlighted.rbegin(); it != highlighted.rend(); ++it)
        if (Soldier* unit = it->Get(); Soldier::Alive(unit))
            looks::SetLocalIntensity(*unit, 1);
    highlighted.clear();
    RenderSwitches::SetHighlight(false);
    RenderSwitches::SetIntensity(1);
    cnt = 0;
}
} // namespace zev
