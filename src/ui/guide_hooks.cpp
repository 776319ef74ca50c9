/*
 * Starts the guide question on a function answering false, so it can be asked before binding.
 */
#include "ui/guide_hooks.h"

namespace zev
{
namespace
{
bool NoGuideStep()
{
    return false;
}
} // namespace

GuideHooks::BoolGetter GuideHooks::hasNewGuide = &NoGuideStep;
const bool GuideHooks::resetWithEngine = ResetWithEngine<GuideHooks>("GuideHooks");

void GuideHooks::Clear()
{
    hasNewGuide = &NoGuideStep;
}
} // namespace zev
