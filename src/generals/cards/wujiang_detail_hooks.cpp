#include "generals/cards/wujiang_detail_hooks.h"

#include "core/hook_registry.h"

#include <tuple>

namespace zev
{
auto WuJiangDetailHooks::Members()
{
    return std::tie(useItem, refreshMainWuJiang);
}

void WuJiangDetailHooks::Clear()
{
    detail::PutHooks<WuJiangDetailHooks>(nullptr);
}

bool WuJiangDetailHooks::RegisterWithEngine()
{
    return ResetWithEngine<WuJiangDetailHooks>();
}
} // namespace zev
