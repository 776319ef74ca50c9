#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct TrainBook;

/// A training book's row: picture, title, description and, above the player's VIP level, its lock.
class ZevTrainBookItem final : public ZevCheckedItemBase<Ref<TrainBook>>
{
public:
    Handle<GameObject> lockObj;
    Handle<ui::TextureWidget> tex;
    Handle<ui::Label> title, desc, lockLevel;

    void Awake() override;
    void ZevDoBindValue(const Ref<TrainBook>& book) override;
};
} // namespace zev
