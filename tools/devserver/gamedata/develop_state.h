#pragma once

#include "core/ref.h"
#include "devserver/server/player_scope.h"
#include "engine/base/result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zev
{
struct WuJiangBase;
struct ZevPlayerInfo;
struct ZevWuJiang;
} // namespace zev

namespace zev::devserver
{
struct HandlerReply;
struct RequestContext;

/// The records the client folds, built as the main data builds them.
[[nodiscard]] Ref<WuJiangBase> SummaryOf(const GeneralRecord& general);
[[nodiscard]] Ref<ZevWuJiang> DetailOf(const GeneralRecord& general);

} // namespace zev::devserver
