#pragma once

#include "engine/base/handle.h"

namespace zev
{
class GameObject;
struct BattleDropItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// What the tower's reward rows and its end screen's drops share: a fight-soul drop shown on sprite 0 (the frame),
/// sprite 1 (the icon), label 0 (the name) and label 1 (the count) of its row.
namespace fightsouldrop
{
void Find(const GameObject& row, Handle<ui::Sprite>& frame, Handle<ui::Sprite>& icon, Handle<ui::Label>& name,
          Handle<ui::Label>& count);
/// The frame and name in the star's colours, the icon of its kind, the localized kind and "x<count>".
void Show(const BattleDropItem& item, const Handle<ui::Sprite>& frame, const Handle<ui::Sprite>& icon,
          const Handle<ui::Label>& name, const Handle<ui::Label>& count);
} // namespace fightsouldrop
} // namespace zev
