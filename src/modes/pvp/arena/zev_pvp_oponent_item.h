#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "generals/cards/playerdetail_zev_ui_manager.h"
#include "generals/cards/zev_pvp_opponent_wu_jiang_item.h"

#include <functional>

namespace zev
{
class OnClickWrapper;
struct ZevRankPlayerInfo;

/// One opponent card: name (with the zone when given), level, rank, summed fight and VIP; a click selects it
/// among the cards under the same parent and runs the select action with the player.
class ZevPVPOponentItem final : public Behaviour
{
public:
    Handle<ui::Label> playerName, level, rank, fight, vipLabel;
    Handle<GameObject> checkedObj;
    Handle<OnClickWrapper> onClickWrapper;
    std::function<void(Ref<ZevPlayerBaseInfo>)> onOpponentSelect;
    Ref<ZevPlayerBaseInfo> data;

    void Awake() override;
    void BindValue(const Ref<ZevRankPlayerInfo>& info, const Text& zone);
    void OnDetail(const Handle<GameObject>& sender);
    [[nodiscard]] bool Checked() const;
    void SetChecked(bool on);
};
} // namespace zev
