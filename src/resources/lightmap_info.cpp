/*
 * Converts renderers into storable lightmap records and keeps them in per-scene lists. A
 * LightmapInfo copies its values from the renderer when constructed and holds no link to it.
 * LightmapInfos works as a map over a repeated field, with Find and Set searching it in order, and
 * the Info functions describe the three message types for reading and writing.
 */
#include "resources/lightmap_info.h"

#include "core/format.h"
#include "engine/game_object.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"
#include "protocol/message_info.h"

#include <utility>

namespace zev
{
LightmapInfo::LightmapInfo(std::string_view rootName, const Renderer& renderer)
    : nameFromRoot(DoGetNameFromRoot(rootName, renderer.gameObject().transform())), index(renderer.lightmapIndex),
      scaleOffsetX(renderer.lightmapScaleOffset.x), scaleOffsetY(renderer.lightmapScaleOffset.y),
      scaleOffsetZ(renderer.lightmapScaleOffset.z), scaleOffsetW(renderer.lightmapScaleOffset.w)
{
}

// Recurses upwards and joins on the way back: for root "city" with child "wall" and grandchild
// "door", the door gives "wall/door". If no ancestor has rootName, the path begins at the topmost
// object.
std::string LightmapInfo::DoGetNameFromRoot(std::string_view rootName, const Transform& child)
{
    const Transform* parent = child.parent();
    if (!parent || parent->gameObject().name == rootName)
        return child.gameObject().name;
    return DoGetNameFromRoot(rootName, *parent) + "/" + child.gameObject().name;
}

std::string LightmapInfo::ToString() const
{
    return Format("LightmapInfo:  nameFromRoot {0} index {1} scaleOffset ({2}, {3}, {4}, {5})",
                  {nameFromRoot.str(), index, scaleOffsetX, scaleOffsetY, scaleOffsetZ, scaleOffsetW});
}

const MessageInfo& LightmapInfo::Info()
{
    using M = LightmapInfo;
    // The numbers identify the fields in stored files, so renumbering one would make existing
    // files read wrongly.
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(nameFromRoot)}, {2, ZEV_MEMBER(index)},        {3, ZEV_MEMBER(scaleOffsetX)},
        {4, ZEV_MEMBER(scaleOffsetY)}, {5, ZEV_MEMBER(scaleOffsetZ)}, {6, ZEV_MEMBER(scaleOffsetW)},
    };
    static const MessageInfo info = Describe<M>("LightmapInfo", fields);
    return info;
}

const MessageInfo& LightmapInfosEntry::Info()
{
    using M = LightmapInfosEntry;
    static const MessageInfo info =
        Describe<M>("LightmapInfos.DictEntry", {{1, ZEV_MEMBER(key)}, {2, ZEV_MEMBER(value)}});
    return info;
}

const MessageInfo& LightmapInfos::Info()
{
    using M = LightmapInfos;
    static const MessageInfo info = Describe<M>("LightmapInfos", {{1, ZEV_MEMBER(dict)}});
    return info;
}

List<Ref<LightmapInfo>> LightmapInfos::Find(std::string_view sceneName) const
{
    for (const Ref<LightmapInfosEntry>& entry : dict)
        if (entry && entry->key == sceneName)
            return entry->value;
    // A null list means that the scene has no entry, unlike an empty list, which is a stored scene
    // without renderers.
    return {};
}

void LightmapInfos::Set(std::string_view sceneName, List<Ref<LightmapInfo>> infos)
{
    // Changes the first match, the same entry Find returns, and leaves the order of the others as
    // it was.
    for (const Ref<LightmapInfosEntry>& entry : dict)
        if (entry && entry->key == sceneName)
        {
            entry->value = std::move(infos);
            return;
        }
    auto entry = MakeRef<LightmapInfosEntry>();
    entry->key = Text(sceneName);
    entry->value = std::move(infos);
    dict.Add(std::move(entry));
}

namespace
{
const MessageRegistrar registrar{&LightmapInfo::Info, &LightmapInfosEntry::Info, &LightmapInfos::Info};
} // namespace
} // namespace zev
