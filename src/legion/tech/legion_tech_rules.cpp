/*
 * Turns technology records into display text and bar positions, and decides whether a research may
 * be sent. Money, tokens and table rows are read afresh on each call and nothing is kept in
 * between, so an answer holds just for the moment it was asked. Refusal is the gate: it leaves the
 * price to CanPay as its last check, CanResearch asks it about a single research, and StatusText
 * turns its key into words. The two request functions check nothing themselves, so a caller has to
 * ask Refusal first.
 */
#include "legion/tech/legion_tech_rules.h"

#include "api/city/inventory_api.h"
#include "api/social/mail_chat_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "engine/base/rounding.h"
#include "gamedata/tables/social_tables.h"
#include "legion/legion_common.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/player_info.h"
#include "resources/zev_atlas_helper.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace zev::legiontech
{
namespace
{
// The pointer is borrowed, for use within the call; it is null without a facade or a player
// record.
const ZevPlayerInfo* Player()
{
    const ZevHttpWrapper* facade = legion::Facade();
    return facade ? facade->ZevPlayerInfo().get() : nullptr;
}
} // namespace

std::string ValueText(double value, bool showPercent)
{
    // Scaling comes before rounding, so the digit kept is a tenth of a percent: 0.125 becomes
    // 12.5, while rounding first would lose the half.
    double shown = RoundHalfEven(showPercent ? value * 100 : value, 1);
    if (!std::isfinite(shown))
        shown = 0;
    // -0.04 rounds to negative zero, which compares equal to 0 but would print with its sign.
    if (shown == 0)
        shown = 0; // no "-0"
    // The largest double has 309 digits before the point; sign, point, one decimal and the
    // terminator bring that to 313.
    char buffer[400]; // any double in "%.1f"
    std::snprintf(buffer, sizeof buffer, "%.1f", shown);
    std::string text(buffer);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.resize(text.size() - 2);
    return showPercent ? text + "%" : text;
}

std::string ValueText(double value, const Text& techType)
{
    return ValueText(value, ZevLegionTechTbl::getShowPercent(techType));
}

float Rate(int32_t exp, int32_t needExp)
{
    // The casts come before the division: 8 of 10 gives 0.8, where integers would give 0.
    return needExp == 0 ? 1.f : static_cast<float>(exp) / static_cast<float>(needExp);
}

float ExpMovement(int32_t oldLevel, float oldRate, int32_t newLevel, float newRate)
{
    // From level 2 at 0.8 to level 4 at 0.3 the way is 2 - 0.8 + 0.3 = 1.5 bars.
    if (newLevel > oldLevel)
        return static_cast<float>(newLevel - oldLevel) - oldRate + newRate;
    return newRate - oldRate;
}

Ref<ZevLegionResearch> Entry(const ZevLegionTech* tech, int32_t researchType)
{
    if (!tech)
        return nullptr;
    // Null entries are skipped, and of two entries for the same way the first wins.
    for (const Ref<ZevLegionResearch>& r : tech->researchs)
        if (r && r->researchType == researchType)
            return r;
    return nullptr;
}

int32_t TokenCount()
{
    const ZevHttpWrapper* facade = legion::Facade();
    const Ref<ZevPackageItemInfo> item =
        facade ? ZevGetPackageItem(*facade, Text(ZevLegionTechTbl::Token_Key)) : nullptr;
    return item ? item->count : 0;
}

int32_t CountLimit(const ZevLegionTech* tech, int32_t researchType)
{
    // The token way needs no entry, so it has a limit even when `tech` is null.
    if (researchType == ZevLegionResearchType::Token)
        return TokenCount();
    if (researchType != ZevLegionResearchType::Contribution && researchType != ZevLegionResearchType::Gold)
        return 0;
    const Ref<ZevLegionResearch> r = Entry(tech, researchType);
    return r ? r->leaveCount : 0;
}

int32_t ParseCount(const std::string& typed)
{
    if (typed.empty())
        return 0;
    int64_t value = 0;
    for (const char c : typed)
    {
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
        // Checked after each digit, so `value` fits 32 bits before the next multiplication and the
        // 64-bit sum cannot overflow.
        if (value > std::numeric_limits<int32_t>::max())
            return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(value);
}

bool CanPay(const ZevLegionResearch* research)
{
    if (!research)
        return false;
    const ZevPlayerInfo* player = Player();
    switch (research->researchType)
    {
    case ZevLegionResearchType::Token:
    {
        const ZevHttpWrapper* facade = legion::Facade();
        const Ref<ZevPackageItemInfo> item =
            facade ? ZevGetPackageItem(*facade, Text(ZevLegionTechTbl::Token_Key)) : nullptr;
        // Without a stack the answer is false, even for a price of 0.
        return item && item->count >= research->needVal;
    }
    case ZevLegionResearchType::Gold:
        return player && player->gold >= research->needVal;
    case ZevLegionResearchType::Contribution:
        return player && player->jt >= research->needVal;
    default:
        return false;
    }
}

// The order decides which toast the player sees when several checks fail; the null test on
// `research` also has to come before the price is read.
int32_t Refusal(const ZevLegionTech& tech, int32_t legionLevel, const ZevLegionResearch* research, int32_t count)
{
    if (legionLevel < tech.needLegionLevel)
        return ZevLegionResearchStatus::LegionLevelTooLow;
    if (count <= 0 || !research || count > research->leaveCount)
        return ZevLegionResearchStatus::NoCount;
    // A technology that stands at both caps, say level 10 with both at 10, reports the legion's
    // cap.
    if (tech.level >= tech.currentLegionMaxTechLevel)
        return ZevLegionResearchStatus::CurrentLegionMaxTechLevel;
    if (tech.level >= tech.maxLevel)
        return ZevLegionResearchStatus::MaxTechLevel;
    if (!CanPay(research))
        return ZevLegionResearchStatus::MoneyNotEnough;
    // CanResearch tests for a negative result, so refusal keys have to stay at 0 or above.
    return -1;
}

bool CanResearch(const ZevLegionTech* tech, int32_t legionLevel, const ZevLegionResearch* research)
{
    return tech && research && research->leaveCount >= 1 && Refusal(*tech, legionLevel, research, 1) < 0;
}

Text WayName(int32_t researchType)
{
    return kit::Loc("legiontech_researchtype_" + std::to_string(researchType));
}

Text StatusText(int32_t key, int32_t researchType, int32_t total)
{
    const std::string name = "legiontech_" + std::to_string(key);
    if (key == ZevLegionResearchStatus::MoneyNotEnough)
        return kit::LocFormat(name, {WayName(researchType).str()});
    if (key == ZevLegionResearchStatus::AddExp)
        return kit::LocFormat(name, {std::to_string(total)});
    return kit::Loc(name);
}

void BindIcon(ui::Sprite* icon, const Text& techType)
{
    if (icon)
        ZevAtlasHelper::ZevBindSprite(icon, ZevLegionTechTbl::getAtlas(techType), ZevLegionTechTbl::getIcon(techType),
                                      false);
}

void BindSprite(ui::Sprite* sprite, const std::string& name, bool normalSize)
{
    if (sprite)
        ZevAtlasHelper::ZevBindSprite(sprite, Text(TechAtlas), Text(name), normalSize);
}

void ResearchOnce(int32_t researchType, const Text& techType,
                  std::function<void(const Ref<ZevLegionResearchResp>&)> onFinished)
{
    // Without a facade nothing is sent and `onFinished` is never called.
    if (ZevHttpWrapper* facade = legion::Facade())
        facade->ZevLegionResearch(researchType, techType, std::move(onFinished), nullptr);
}

void ResearchSeveral(int32_t researchType, const Text& techType, int32_t count,
                     std::function<void(const Ref<ZevListLegionResearchResp>&)> onFinished)
{
    if (ZevHttpWrapper* facade = legion::Facade())
        ZevLegionResearchten(*facade, researchType, techType, count, std::move(onFinished), nullptr);
}
} // namespace zev::legiontech
