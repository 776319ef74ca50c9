#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/popups/desc_prop.h"
#include "ui/widgets_fwd.h"

#include <functional>

namespace zev
{
struct ExclusiveAttributeItem;
/// An attribute row: now and after the next forge, or the value alone at the highest forge level.
class ZevExclusiveForgeAttributeItem final : public ZevListItemBase<Ref<ExclusiveAttributeItem>>
{
public:
    bool ZevIsMaxLevel = false;
    Handle<ui::Label> _attributeName;
    Handle<ui::Label> _attributeFormer;
    Handle<ui::Label> _attributeLater;
    Handle<ui::Label> _singleAttributeName;
    Handle<ui::Label> _singleAttribute;
    Handle<GameObject> _twoAttributeWindow;
    Handle<GameObject> _oneAttributeWindow;

    void Awake() override;
    void ZevDoBindValue(const Ref<ExclusiveAttributeItem>& item) override;
};
} // namespace zev
