#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
class GameObject;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// The general of the week or of the day: title, icon and initial stars.
class ZevExploreWuJiangProp final : public Behaviour
{
public:
    Handle<ui::Label> lbName;
    Handle<ui::Sprite> icon;
    Handle<GameObject> starRoot;

    void Awake() override;
    void ZevBindValue(const Text& wuJiang);
};
} // namespace zev
