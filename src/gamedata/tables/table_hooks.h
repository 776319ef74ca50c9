#pragma once

#include "core/hook_listing.h"
#include "core/ref.h"
#include "core/text.h"
#include "gamedata/tables/res_table_container.h"

#include <string_view>

namespace zev
{
/// What the tables ask of the layers above them: the resource layer's table reader
/// (`ResTableContainer::SetRootLoader`) and the window framework's title of a general
/// (`ZevExploreEventTbl::SetDropTitle`), each bound at start-up. Empty, the stand-alone behaviour of its setter's
/// comment holds and the hook is not called. They outlive the Engine they were filled under (a fixture that binds
/// them clears them). Main thread only.
struct TableHooks final
{
    inline static Hook<Ref<ResTableContainer::ResRoot>(std::string_view name, bool decode)> rootLoader;
    inline static Hook<Text(const Text& wuJiang)> dropTitle;

    static auto Members() { return ZEV_HOOKS(rootLoader, dropTitle); }
    ZEV_HOOKS_LISTED_IN_SOURCE;
};
} // namespace zev
