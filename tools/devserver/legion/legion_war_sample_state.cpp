#include "devserver/legion/legion_war_sample_state.h"

#include "devserver/legion/legion_sample_state.h"
#include "devserver/legion/legion_store.h"
#include "devserver/legion/legion_war_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "protocol/messages/legion_war.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace zev::devserver
{
namespace
{
constexpr std::array<std::pair<const char*, int32_t>, 3> Steps{{{"register", ZevLegionWarStep::Register},
                                                                 {"prepare", ZevLegionWarStep::Prepare},
                                                                 {"fight", ZevLegionWarStep::Fight}}};

int32_t StepOf(const std::string& name)
{
    for (const auto& [text, step] : Steps)
        if (name == text)
            return step;
    return ZevLegionWarStep::NotStart;
}
} // namespace

bool IsSampleLegionWarStep(const std::string& step)
{
    return StepOf(step) != ZevLegionWarStep::NotStart;
}

Result<std::string> SetSampleLegionWarStep(RequestContext& context, const PlayerScope& player, const std::string& step)
{
    const int32_t value = StepOf(step);
    if (value == ZevLegionWarStep::NotStart)
        return MakeError("no guild war step \"" + step + "\"");
    LegionStore store(context.database, player.zone);
    auto own = SampleLegionOf(store, player.accountId);
    if (!own)
        return own.error();
    if (auto moved = SetLegionWarStep(context.database, player.zone, *own, value, context.now, LegionWarRules::StepMs);
        !moved)
        return moved.error();
    return "the guild war is in its " + step + " step";
}
} // namespace zev::devserver
