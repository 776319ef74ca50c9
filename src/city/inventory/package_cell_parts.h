#pragma once

// The parts the package cells take from their templates by position; a missing list or position gives an empty
// handle.

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "ui/template_containers.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zev::package_cells
{

// Labels, sprites (icon, frame, skill book, jiangling), objects (soul mark, selection) and the cell click.
template <class Cell> void TakeCellParts(Cell& cell, std::size_t countIndex, Handle<ui::Label>* name)
{
    GameObject& object = cell.gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        cell.countLabel = At(labels->labels, countIndex);
        if (name)
            *name = At(labels->labels, countIndex == 0 ? 1 : 0);
    }
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        cell.picture.icon = At(sprites->sprites, 0);
        cell.picture.frame = At(sprites->sprites, 1);
        cell.picture.skillBook = At(sprites->sprites, 2);
        cell.picture.jiangling = At(sprites->sprites, 3);
    }
    if (auto* objects = object.GetComponent<ObjectListContainer>())
        cell.picture.soulMark = At(objects->pars, 0);
    if (auto* clicks = object.GetComponent<OnClickContainer>())
        cell.onDetailZevClick = At(clicks->onClickWrappers, 0);
}

inline void Write(const Handle<ui::Label>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}
} // namespace zev::package_cells
