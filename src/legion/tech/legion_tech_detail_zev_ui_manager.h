#pragma once

#include "core/ref.h"
#include "engine/component.h"
#include "legion/tech/legion_tech_panel.h"

namespace zev
{
/// The technology detail as a component to embed in another template; filled by ZevBindLegionTechValue.
class LegionTechDetailZevUIManager final : public LegionTechPanel<Behaviour>
{
public:
    void Awake() override;
    void ZevBindLegionTechValue(const Ref<ZevLegionTechResp>& tech, const Ref<ZevLegionInfo>& info);
    /// Stops and hides every floating result while the panel is shown.
    void StopMove();
};
} // namespace zev
