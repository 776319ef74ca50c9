#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/popups/desc_prop.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct ZevAttachement;
/// One attachment cell of a mail: icon, frame, count and the soul or chip badge; pressing it shows its item.
class ZevAttachementProp final : public ZevItemBase
{
public:
    Handle<ui::Sprite> icon, frame;
    Handle<ui::Label> count;
    Handle<GameObject> badge;

    void Awake() override;
    void ZevBindValue(const Ref<ZevAttachement>& attachement);
};
} // namespace zev
