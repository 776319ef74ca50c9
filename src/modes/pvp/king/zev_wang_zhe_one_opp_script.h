/*
 * Declares the opponent card, a component that keeps what it was last bound to and hands it back
 * through a callback when tapped.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "generals/formation/zev_formation_ex.h"

#include <cstdint>
#include <functional>

namespace zev
{
class GameObject;
class OnClickWrapper;
class UI3DFX;
struct ZevWangZheOpp;
namespace ui
{
class Label;
} // namespace ui

/// One opponent card: name, level, rank, the legion line, the selection mark and effect.
class ZevWangZheOneOppScript final : public Behaviour
{
public:
    // Guards TakeParts, so the handles below are looked up once for the card's lifetime.
    bool partsTaken = false;
    using ClickEvent = std::function<void(int32_t, const Ref<ZevWangZheOpp>&)>;

    Handle<ui::Label> playerName, level, rank, armyName;
    Handle<GameObject> checkedObj, armyObj;
    Handle<OnClickWrapper> onClickWrapper;
    Handle<UI3DFX> fx;
    // May be empty; a tap then does nothing.
    ClickEvent onClickEvent;
    Ref<ZevWangZheOpp> opp;
    // Position given by the last bind, and 0 before it; a tap reports it and ZevCheckValue matches
    // against it.
    int32_t index = 0;

    void Awake() override;
    void TakeParts();
    void ZevBindValue(int32_t index, const Ref<ZevWangZheOpp>& opp, ClickEvent onClickEvent);
    void ZevCheckValue(int32_t checkIndex);
};
} // namespace zev
