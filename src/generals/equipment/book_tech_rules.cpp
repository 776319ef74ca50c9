/*
 * Holds the page's arithmetic and decisions without touching widgets or requests; each result
 * depends on the arguments alone. BookResearchRefusal is asked before a batch is sent,
 * ScanResearchResults reads the reply, and BookBonusText and BookExpGain supply what is then
 * shown.
 */
#include "generals/equipment/book_tech_rules.h"

#include "core/parse.h"
#include "protocol/messages/equipment.h"

#include <cmath>
#include <cstdio>

namespace zev
{
std::string BookBonusText(double value, const Text& format, bool wholeNumber)
{
    const bool percent = format.view() == "%";
    const double shown = percent ? value * 100 : value;
    // The default rounding mode rounds ties to even.
    const double rounded = wholeNumber ? std::nearbyint(shown) : std::nearbyint(shown * 10) / 10;
    char buffer[64];
    // Comparing with 0 also catches negative zero: -0.04 rounds to -0.0 and would otherwise print
    // with a minus sign.
    std::snprintf(buffer, sizeof buffer, wholeNumber ? "%.0f" : "%.1f", rounded == 0 ? 0.0 : rounded);
    std::string text(buffer);
    if (!wholeNumber && text.size() > 2 && text.ends_with(".0"))
        text.resize(text.size() - 2);
    return text + (format.IsNull() ? std::string() : format.str());
}

int32_t ParseResearchCount(const Text& typed)
{
    int32_t count = 0;
    return TryParseInt32(typed, count) ? count : 0;
}

int32_t BookResearchRefusal(const ZevBookTech& tech, int32_t kind, int32_t materialHeld, int64_t silver, int64_t gold)
{
    if (!tech.isActive)
        return 3;
    if (tech.level >= tech.maxLevel)
        return 4;
    if (materialHeld <= 0)
        return 5;
    // Any kind other than 1 is priced in silver, and money equal to the price is enough.
    const bool covered = kind == 1 ? gold >= tech.researchGold : silver >= tech.researchSilver;
    return covered ? 0 : 6;
}

BookResearchScan ScanResearchResults(const List<Ref<ZevBookTechResearchResult>>& results)
{
    BookResearchScan scan;
    for (const auto& result : results)
    {
        if (!result)
            continue;
        // Statuses 0 and 1 are successes, 1 meaning a level was crossed. Stopping before the sums
        // keeps the failing result's cost and everything after it out.
        if (result->status != 0 && result->status != 1)
        {
            scan.failStatus = result->status;
            break;
        }
        scan.levelUp = scan.levelUp || result->status == 1;
        scan.spent += result->cost;
        ++scan.shown;
    }
    return scan;
}

float BookExpGain(int32_t oldLevel, float oldFill, int32_t newLevel, float newFill)
{
    if (newLevel > oldLevel)
        return static_cast<float>(newLevel - oldLevel) - oldFill + newFill;
    return newFill - oldFill;
}
} // namespace zev
