#pragma once

#include "core/list.h"
#include "core/message_base.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zev
{
class MessageInfo;
class Renderer;
class Transform;

/// One renderer of a scene as the lightmap information file "lmInfo" keeps it.
struct LightmapInfo final : MessageBase
{
    LightmapInfo() = default;
    /// The renderer's path below the root named rootName, its lightmap index and scale-offset.
    LightmapInfo(std::string_view rootName, const Renderer& renderer);

    Text nameFromRoot = Text(""); ///< object names from the root's child down, joined by "/"
    int32_t index = 0;            ///< negative for a renderer without lightmap
    float scaleOffsetX = 0;
    float scaleOffsetY = 0;
    float scaleOffsetZ = 0;
    float scaleOffsetW = 0;

    /// The child's name when it has no parent or its parent is named rootName; else the parent's
    /// path, "/" and the child's name.
    [[nodiscard]] static std::string DoGetNameFromRoot(std::string_view rootName, const Transform& child);
    [[nodiscard]] std::string ToString() const;

    static const MessageInfo& Info();
};

/// One scene's list in the file: the scene name and its renderers in renderer order.
struct LightmapInfosEntry final : MessageBase
{
    Text key = Text("");
    List<Ref<LightmapInfo>> value = List<Ref<LightmapInfo>>::New();

    static const MessageInfo& Info();
};

/// The whole file: scene name to that scene's renderers, kept as repeated entries in file order.
struct LightmapInfos final : MessageBase
{
    List<Ref<LightmapInfosEntry>> dict = List<Ref<LightmapInfosEntry>>::New();

    /// The list of a scene; null when the file has none for it.
    [[nodiscard]] List<Ref<LightmapInfo>> Find(std::string_view sceneName) const;
    /// Replaces the scene's list in its place, or appends a new entry.
    void Set(std::string_view sceneName, List<Ref<LightmapInfo>> infos);

    static const MessageInfo& Info();
};
} // namespace zev
