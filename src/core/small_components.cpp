/*
 * Registers the occlusion types and converts their list between object handles and variants for
 * property access.
 */
#include "core/small_components.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"

namespace zev
{
namespace
{
Variant ReadOcclusions(const OcclusionList& self)
{
    VariantList out;
    for (const auto& o : self.occlusions)
        out.emplace_back(o);
    return out;
}

void WriteOcclusions(OcclusionList& self, const Variant& value)
{
    // A value of another kind is reported and the current list stays in place.
    if (value.kind() != Variant::Kind::List)
    {
        detail::WarnPropertyValue("occlusions", value);
        return;
    }
    // Fills a new list, so one already handed out by GetOcclusions keeps its contents.
    auto filled = List<Handle<GameObject>>::New();
    for (const auto& item : value.AsList())
        filled.Add(item.AsHandle<GameObject>());
    self.occlusions = filled;
}
} // namespace

ZEV_REGISTER_TYPE(IOcclusion);
ZEV_REGISTER_TYPE(OcclusionList).Base<IOcclusion>().Property("occlusions", &ReadOcclusions, &WriteOcclusions, true);
} // namespace zev
