#pragma once

// The main battle formation through the facade: changing it, the data the formation screens start from, and the
// fight sums. Optimising it stays the member `ZevHttpWrapper::ZevOptimizeFormation`, as a protocol record bears
// that name. Main thread only.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct FormationWuJiangEx;
struct WuJiangBase;
struct ZevFormation;
template <class T> struct FormationResp;

/// "ChangeFormation" of the main formation (a null list goes out empty); the reply replaces the cached formation.
void ZevChangeFormation(ZevHttpWrapper& facade, const List<Text>& wuJiangs, std::function<void()> onFinished,
                        std::function<void()> onError);
/// As above with the strategist skills; the cached formation's boss goes with them.
void ZevChangeFormation(ZevHttpWrapper& facade, const List<Text>& wuJiangs, const List<Text>& wiseSkillIds,
                        std::function<void()> onFinished, std::function<void()> onError);
/// Candidates for `condition` (owned or not), or every owned general without one; answered at once.
void ZevLoadFormation(ZevHttpWrapper& facade, const Ref<ZevFormation>& formation,
                      const std::function<bool(const Ref<WuJiangBase>&)>& condition,
                      std::function<void(const Ref<FormationResp<FormationWuJiangEx>>&)> onFinished,
                      std::function<void()> onError);
[[nodiscard]] const Ref<ZevFormation>& BattleFormation(const ZevHttpWrapper& facade);
/// The shown fight of the main formation's generals together.
[[nodiscard]] int64_t FormationFight(const ZevHttpWrapper& facade);
/// The shown fight of the formation's cached generals together; 0 for none.
[[nodiscard]] int64_t ZevGetFormationFight(const ZevHttpWrapper& facade, const Ref<ZevFormation>& formation);
} // namespace zev
