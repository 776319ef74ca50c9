#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"

namespace zev
{
struct ZevHorseTalentCustom;
namespace ui
{
class Label;
} // namespace ui

/// The custom-talent horse of a gift box: the horse to be chosen, or as received. Its talent choice belongs to
/// the horse screens; here it shows the horse's name and whether it was received.
class HorseTalentCustomWindow final : public Behaviour
{
public:
    Handle<ui::Label> nameLabel;
    Handle<GameObject> receivedMark; ///< shown once the horse was received
    Ref<ZevHorseTalentCustom> horse;
    bool isReceived = false;

    void Awake() override;
    void ZevBindValue(const Ref<ZevHorseTalentCustom>& value, bool received);
};
} // namespace zev
