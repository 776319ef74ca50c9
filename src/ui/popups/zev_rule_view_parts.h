#pragma once

// What the rule window and the first-visit rule dialog share: building from a cached template, the rule
// texts of a table row, the depth they open at and their two close clicks.

#include "engine/base/handle.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zev
{
class GameObject;
} // namespace zev

namespace zev::rule_views
{
/// The window manager's depth offset; 3 without one.
int32_t DepthBase();

struct RuleTexts
{
    std::string title;
    std::string content;
};

/// A kind without a row shows empty texts; the error names table and key.
RuleTexts ReadRule(const char* table, int32_t kind);

/// Caches the template in the group, then builds an instance under parent (parent's layer, its own
/// transform values kept as local ones) and hands it over; nothing when the parent is gone.
void BuildUnder(GameObject* parent, const char* group, const char* name, std::function<void(GameObject&)> built);

template <class V> void BindClose(V& view, OnClickContainer* clicks)
{
    if (!clicks)
        return;
    const Handle<V> self(view);
    for (size_t i = 0; i < 2; ++i)
        if (auto wrapper = At(clicks->onClickWrappers, i))
            wrapper->onClick = [self](Handle<GameObject> sender)
            {
                if (self)
                    self->OnCloseBtnZevClick(sender);
            };
}
} // namespace zev::rule_views
