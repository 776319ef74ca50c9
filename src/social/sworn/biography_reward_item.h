/*
 * Holds the widgets of one reward cell and binds a reward to them.
 */
#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct ZevRewardItem;
class BiographyRewardItem final : public Behaviour
{
public:
    Handle<ui::Label> lbName, lbCount, fightsoulName, fightsoulCount;
    Handle<ui::Sprite> logo, itemFrame, soul, jinengshu, fightsoulFrame, jiangling;
    // After a bind exactly one of itemObj, fightsoulObj and emptyObj is active; starRoot only
    // hosts the stars.
    Handle<GameObject> itemObj, fightsoulObj, starRoot, emptyObj;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevRewardItem>& val);
};
} // namespace zev
