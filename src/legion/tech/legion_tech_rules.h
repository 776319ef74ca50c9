#pragma once

// What the technology window, its embeddable panel and the research-way row share: the bonus text, the
// experience bar's movement, the research entries, the checks before a research, the technology's
// icon, and the two research requests with what they fold into the caches.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
struct ZevLegionResearch;
struct ZevLegionResearchResp;
struct ZevLegionTech;
struct ZevListLegionResearchResp;
namespace legiontech
{
/// A bonus as shown: ×100 with "%" when the key's "showpercent" is 1, rounded to a tenth (halves to even),
/// in its shortest form ("12.5%", "3").
[[nodiscard]] std::string ValueText(double value, bool showPercent);
/// The same for the technology of that key, read from table "legiontech".
[[nodiscard]] std::string ValueText(double value, const Text& techType);

/// exp / needExp; a level that needs no experience reads as full.
[[nodiscard]] float Rate(int32_t exp, int32_t needExp);
/// How far the experience bar travels: whole levels gained plus the change of the fill.
[[nodiscard]] float ExpMovement(int32_t oldLevel, float oldRate, int32_t newLevel, float newRate);

/// The technology's entry of that way, or null when it has none.
[[nodiscard]] Ref<ZevLegionResearch> Entry(const ZevLegionTech* tech, int32_t researchType);
/// The research tokens the player holds (0 without a stack).
[[nodiscard]] int32_t TokenCount();
/// How many researches of the way the count may reach: what is left (contribution, gold) or the tokens held;
/// 0 for an unknown way or a missing entry.
[[nodiscard]] int32_t CountLimit(const ZevLegionTech* tech, int32_t researchType);
/// The count typed into the field: its number when it is all digits (capped at INT32_MAX), 0 for anything else.
[[nodiscard]] int32_t ParseCount(const std::string& typed);

/// Whether the player can pay one research of the entry: tokens, gold or contribution against `needVal`.
[[nodiscard]] bool CanPay(const ZevLegionResearch* research);

/// The refusal key ("legiontech_" + key) of a research of `count` by the way, in the order the checks run, or -1
/// when it may be sent. A way the technology has no entry for has no research left.
[[nodiscard]] int32_t Refusal(const ZevLegionTech& tech, int32_t legionLevel, const ZevLegionResearch* research,
                              int32_t count);
/// Whether the research button looks on: a technology, an entry with research left, and every check passing.
[[nodiscard]] bool CanResearch(const ZevLegionTech* tech, int32_t legionLevel, const ZevLegionResearch* research);

/// The localized name of a way ("legiontech_researchtype_" + way).
[[nodiscard]] Text WayName(int32_t researchType);
/// The toast text of a status or refusal key; key 7 names the way, `total` fills key 0's placeholder.
[[nodiscard]] Text StatusText(int32_t key, int32_t researchType, int32_t total = 0);

/// The icon of the technology: atlas "atlas", sprite "icon" of its row, set once the atlas is loaded.
void BindIcon(ui::Sprite* icon, const Text& techType);
/// The atlas of the technology window's own sprites: the cost icons and the level-up marks.
inline constexpr const char* TechAtlas = "atlas_legion";
/// A sprite of that atlas, at its own size when `normalSize`.
void BindSprite(ui::Sprite* sprite, const std::string& name, bool normalSize);

/// "LegionResearch" through the facade, with no error action. Before `onFinished`, the reply's player record,
/// bag item and technology (key, level, bonus) are folded into the caches.
void ResearchOnce(int32_t researchType, const Text& techType,
                  std::function<void(const Ref<ZevLegionResearchResp>&)> onFinished);
/// "LegionResearchten" with `techcount` = count, folded the same way.
void ResearchSeveral(int32_t researchType, const Text& techType, int32_t count,
                     std::function<void(const Ref<ZevListLegionResearchResp>&)> onFinished);
} // namespace legiontech
} // namespace zev
