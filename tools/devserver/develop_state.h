#pragma once

#include "core/ref.h"
#include "devserver/player_store.h"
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

/// The logged-in player in his current zone, as the general-developing handlers change him. A player the
/// zone has not seen starts with the server's starter generals, as in the main data.
struct DevelopPlayer
{
    int64_t accountId = 0;
    std::string zone;
    PlayerState state;

    [[nodiscard]] static Result<DevelopPlayer> Load(RequestContext& context);
    [[nodiscard]] Result<void> Save(RequestContext& context) const;
    /// The general of that name, or null.
    [[nodiscard]] GeneralRecord* Find(std::string_view name);
};

/// The records the client folds, built as the main data builds them.
[[nodiscard]] Ref<WuJiangBase> SummaryOf(const GeneralRecord& general);
[[nodiscard]] Ref<ZevWuJiang> DetailOf(const GeneralRecord& general);
[[nodiscard]] Ref<ZevPlayerInfo> PlayerRecordOf(const DevelopPlayer& player);

/// Code 923 for a database failure, logged under the request's name.
[[nodiscard]] HandlerReply StoreFailure(std::string_view request, const Error& error);
} // namespace zev::devserver
