#pragma once

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "ui/template_containers.h"

#include <vector>

namespace zev::campaign
{
/// The lists of a row's template containers, each left as it is where the row has no such container.
template <class Row>
void TakeWidgets(Row& row, std::vector<Handle<GameObject>>& objects, std::vector<Handle<ui::Sprite>>& sprites,
                 std::vector<Handle<ui::Label>>& labels, std::vector<Handle<OnClickWrapper>>& clicks)
{
    GameObject& object = row.gameObject();
    if (auto* c = object.template GetComponent<ObjectListContainer>())
        objects = c->pars;
    if (auto* c = object.template GetComponent<UISpriteContainer>())
        sprites = c->sprites;
    if (auto* c = object.template GetComponent<UILabelContainer>())
        labels = c->labels;
    if (auto* c = object.template GetComponent<OnClickContainer>())
        clicks = c->onClickWrappers;
}
} // namespace zev::campaign
