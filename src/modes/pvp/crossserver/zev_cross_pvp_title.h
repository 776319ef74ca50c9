#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"

namespace zev
{
struct ZevCrossRank;
namespace ui
{
class Label;
} // namespace ui

/// A name plate of the podium: the official title ("NoRank" for "-1") and the zoned nickname.
class ZevCrossPvpTitle final : public Behaviour
{
public:
    Handle<ui::Label> official, nickName;

    void Awake() override;
    void ZevBindValue(const Ref<ZevCrossRank>& rank);
};
} // namespace zev
