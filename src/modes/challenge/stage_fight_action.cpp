/*
 * Gives the caption key for an action; None shares "tiaozhan" with the fight, so a button with
 * nothing to offer still has a caption.
 */
#include "modes/challenge/stage_fight_action.h"

namespace zev
{
const char* StageFightCaption(StageFightAction action)
{
    switch (action)
    {
    case StageFightAction::ChongFeng:
        return "chongfeng";
    case StageFightAction::SaoDang:
        return "saodang";
    case StageFightAction::Passed:
        return "passed";
    // Listed without a default label, so compilers can warn about an enumerator added later.
    case StageFightAction::TiaoZhan:
    case StageFightAction::None:
        break;
    }
    return "tiaozhan";
}
} // namespace zev
