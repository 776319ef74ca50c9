#pragma once

#include "social/friends/zev_player_record_row.h"

namespace zev
{
/// A candidate: its button applies, its detail area opens the profile.
class ZevAddFriendItemProp final : public ZevPlayerRecordRow
{
public:
    void Awake() override;
};
} // namespace zev
