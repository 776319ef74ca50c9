#pragma once

// What the carnival's panels share: their callbacks, the folding of a claim's grants and their lists' set-up.

#include "city/services/services_widgets.h"
#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "events/carnival/jianianhua_ui_base.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace zev
{
struct DuiHuanGiftResp;
struct ThirdActivity;
struct WuJiangBase;
struct rightActivityClickReq;
struct ZevPackageItemInfo;
struct ZevPlayerInfo;
struct ZevRewardItem;

using PanelUpdate = std::function<void()>;
using PanelCache = std::function<void(GameObject*)>;

namespace carnival
{
/// Generals, items and the player record that a claim or purchase grants, into the facade's caches.
void FoldGrants(const List<Ref<WuJiangBase>>& generals, const List<Ref<ZevPackageItemInfo>>& items,
                const Ref<ZevPlayerInfo>& player);
template <class R> void FoldReply(const R& reply)
{
    FoldGrants(reply.infos, reply.packageItems, reply.playerInfo);
}

/// A short list fits its view: its rows' cells must not drag it.
template <class Row> void FitShortList(const List<Ref<Row>>& rows, std::size_t threshold)
{
    if (rows && rows.Count() <= threshold)
        for (const Ref<Row>& row : rows)
            if (row)
                row->isSlider = false;
}

/// The panel's list on the root's i-th object, added there when the template has none.
template <class L> Handle<L> ListOn(GameObject& root, std::size_t i)
{
    GameObject* holder = services::ObjectAt(root, i).Get();
    if (!holder)
        return {};
    auto* existing = holder->GetComponent<L>();
    return Handle<L>(existing ? *existing : holder->AddComponent<L>());
}

/// The claim of one gift of an activity.
[[nodiscard]] Ref<rightActivityClickReq> ClickRequest(int32_t activityID, int32_t giftID);
/// An exchange's reply into the stored records: the horses and their food into the carnival's right-hand data,
/// the gift's state into its stored row (a reply without its gift changes no row).
void MergeExchange(const DuiHuanGiftResp& reply, const ThirdActivity& record, int32_t giftID);

/// The top bar shows the figures a claim changed.
void TopBarFigures();
/// A claim's reply has changed the figures: the next refresh comes from the socket, the top bar shows them, and
/// then the opener hears of it (when told).
void ClaimSettled(const PanelUpdate& tellOpener = nullptr);
/// What a claim shows once its reply is in: the rewards in the panel's kept popup when they arrived, else that
/// they did not.
void ShowClaimed(GameObject& panel, Handle<GameObject>& viewObj, bool received, const List<Ref<ZevRewardItem>>& rewards,
                 const List<Text>& names);

template <class Resp> bool Received(const Ref<Resp>& reply)
{
    return reply && reply->success;
}
} // namespace carnival
} // namespace zev
