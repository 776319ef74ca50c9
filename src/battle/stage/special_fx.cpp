/*
 * Reads the effect names from their table once and passes them to the object pools and to asset
 * lists. Warmup and AddToList both go through sf_name, which fills a shared static on first use;
 * the reset object empties it again, and the next call then reads the table anew.
 */
#include "battle/stage/special_fx.h"

#include "battle/stage/stage_assets.h"
#include "core/static_reset.h"
#include "engine/base/log.h"
#include "gamedata/tables/res_table_container.h"

namespace zev
{
namespace
{
constexpr int32_t DeadSoulPool = 20;

struct Names
{
    bool loaded = false;
    std::array<std::string, SpecialFX::sf_cnt> names;
};

Names& State()
{
    static Names names;
    return names;
}

StaticReset statics{+[] { State() = Names(); }};
} // namespace

const std::array<std::string, SpecialFX::sf_cnt>& SpecialFX::sf_name()
{
    Names& state = State();
    if (state.loaded)
        return state.names;
    // Set before the lookup, so a missing table is not asked for again: the names stay empty until
    // the reset.
    state.loaded = true;
    statics.Arm();
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("spec_fx_res"));
    if (!table)
        return state.names;
    for (int32_t i = sf_cnt - 1; i >= 0; --i)
        state.names[static_cast<size_t>(i)] = table->Get(Text(std::to_string(i)), Text("fxFullName")).str();
    return state.names;
}

int32_t SpecialFX::WarmupCount(int32_t index)
{
    if (index == sf_teleport)
        return 1;
    if (index == sf_deadSoul)
        return DeadSoulPool;
    return index >= 0 && index < sf_cnt ? specialFxCnt : 0;
}

void SpecialFX::Warmup()
{
    // Tested before the names are read, so a call without a cache does not use up their one load.
    if (!StageAssets::HasCache())
    {
        LogError("SpecialFX::Warmup: no ObjectCache");
        return;
    }
    const auto& names = sf_name();
    for (int32_t i = 0; i < sf_cnt; ++i)
        StageAssets::Warmup(names[static_cast<size_t>(i)], WarmupCount(i));
}

void SpecialFX::AddToList(List<Text>& nameList)
{
    // The list is taken by reference, so a caller passing a null list gets the new one back.
    if (nameList.IsNull())
        nameList = List<Text>::New();
    for (const std::string& name : sf_name())
        nameList.Add(Text(name));
}
} // namespace zev
