#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"

#include <string>

namespace zev
{
class GameObject;
namespace ui
{
class Label;
} // namespace ui

/// One choice slot of the first-general window: the general's title and the marker shown on the chosen slot.
/// Label 0 and object 0 of its object's containers.
class ZevChooseFirstWujiangContent final : public Behaviour
{
public:
    Handle<ui::Label> name;
    Handle<GameObject> choose;
    std::string id; ///< the offered general's id (property "Zevwujiangid")

    void Awake() override;
};
} // namespace zev
