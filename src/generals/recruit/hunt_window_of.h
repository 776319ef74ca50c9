/*
 * Keeps a successful hunt reply and feeds its items to the typed result cells.
 */
#pragma once

#include "generals/recruit/hunt_window_base.h"

// The bodies of HuntWindowOf, for the files that instantiate it with complete record types.
namespace zev
{
template <class Prop, class InitResp, class Resp> int32_t HuntWindowOf<Prop, InitResp, Resp>::ItemCount() const
{
    return resp ? static_cast<int32_t>(resp->items.Count()) : 0;
}

template <class Prop, class InitResp, class Resp> void HuntWindowOf<Prop, InitResp, Resp>::AddCells()
{
    AttachCells(one, ten);
}

template <class Prop, class InitResp, class Resp>
void HuntWindowOf<Prop, InitResp, Resp>::BindCell(int32_t cell, int32_t item)
{
    // Guards against a missing reply and an index past its items, so BindProp gets only valid
    // ones.
    if (!resp || item < 0 || item >= ItemCount())
        return;
    if (Prop* prop = CellOf(one, ten, cell))
        BindProp(*prop, item);
}

template <class Prop, class InitResp, class Resp>
void HuntWindowOf<Prop, InitResp, Resp>::TakeReply(const Ref<Resp>& reply, int32_t count)
{
    // A failed reply leaves the kept one and the cached record untouched.
    if (!reply || reply->type != Resp::Result_success)
        return;
    // Set before OnHuntSucceeded, which counts these items.
    resp = reply;
    // Copied into the existing record, so that other holders see the new values.
    if (myInitResp && reply->resp && myInitResp != reply->resp)
        myInitResp->CopyFrom(reply->resp);
    OnHuntSucceeded(count);
}
} // namespace zev
