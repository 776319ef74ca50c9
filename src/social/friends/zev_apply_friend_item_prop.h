#pragma once

#include "engine/base/handle.h"
#include "social/friends/zev_player_record_row.h"

namespace zev
{
class OnClickWrapper;

/// An application: its button accepts, the head opens the profile, the refuse button refuses.
class ZevApplyFriendItemProp final : public ZevPlayerRecordRow
{
public:
    Handle<OnClickWrapper> onIconZevClick, onRefuseZevClick;

    void Awake() override;
};
} // namespace zev
