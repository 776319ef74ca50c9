#include "core/global_delegate.h"

namespace zev
{
void GlobalDelegate::Clear()
{
    debate = {};
    returnHome = {};
    showFightHUDText = {};
    loadFirstBattle = {};
    loadShowSkillLevel = {};
    loadWarriorDataDict = {};
    getPixelScale = {};
}
} // namespace zev
