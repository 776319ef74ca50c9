/*
 * Finds a cell's component of the wanted type, adding it when missing; a null result means the
 * handle has no object.
 */
#pragma once

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "events/rows/row_widgets.h"

namespace zev::events
{
template <class Prop> Prop* PropOn(const Handle<GameObject>& cell)
{
    GameObject* object = cell.Get();
    if (!object)
        return nullptr;
    Prop* prop = object->GetComponent<Prop>();
    return prop ? prop : &object->AddComponent<Prop>();
}
} // namespace zev::events
