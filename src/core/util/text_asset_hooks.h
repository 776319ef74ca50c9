#pragma once

#include "core/hook_listing.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zev
{
/// Where the package's text and data assets come from by name (`MyStrHelper::SetTextAssetSource`,
/// `MyPBFileHelper::SetAssetSource`): the resource layer binds its object cache at start-up. Empty, every asset is
/// missing and the hook is not called. They outlive the Engine they were filled under (a fixture that binds them
/// clears them). Main thread only.
struct TextAssetHooks final
{
    inline static Hook<std::optional<std::vector<uint8_t>>(std::string_view name)> textAssetSource;

    static auto Members() { return ZEV_HOOKS(textAssetSource); }
    ZEV_HOOKS_LISTED_IN_SOURCE;
};
} // namespace zev
