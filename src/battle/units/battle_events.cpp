#include "battle/units/battle_events.h"

namespace zev
{
const bool BattleWatchers::resetWithEngine = ResetWithEngine<BattleWatchers>("BattleWatchers");

void BattleEvents::Emit(BattleEvent event)
{
    if (!BattleWatchers::listeners.empty())
        kept.push_back(std::move(event));
}

void BattleEvents::Drain()
{
    if (kept.empty())
        return;
    // Swapped out first: a listener may emit, and a listener that ends the battle clears the queue.
    handing.swap(kept);
    const std::vector<Listener>& listeners = BattleWatchers::listeners;
    for (const BattleEvent& event : handing)
        for (size_t i = 0; i < listeners.size(); ++i)
            listeners[i](event);
    handing.clear();
}
} // namespace zev
