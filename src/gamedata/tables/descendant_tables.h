#pragma once

// The figures of the descendants: the stage table's cells of a child (or of its partner) by the figure key, the
// head frame colour of a quality, and the figure's placement in a stage view.

#include "core/text.h"
#include "engine/base/vector.h"

#include <cstdint>
#include <optional>

namespace zev
{
struct Descendant;

struct DescendantStageTbl
{
    static constexpr const char* tblName = "descendant_stage";
    static constexpr const char* headTexture = "head_texture";
    static constexpr const char* bodyTexture = "body_texture";
    static constexpr const char* atlas = "atlas";
    static constexpr const char* icon = "icon";
    static constexpr const char* headPosX = "headPos_x";
    static constexpr const char* headPosY = "headPos_y";
    static constexpr const char* bodyPosX = "bodyPos_x";
    static constexpr const char* bodyPosY = "bodyPos_y";
    static constexpr const char* height = "height";
    static constexpr const char* dialog = "dialog";
};

struct DescendantQualityTbl
{
    static constexpr const char* tblName = "descendant_quality";
    static constexpr const char* colorid = "colorid";
    static constexpr const char* name = "name";
};

/// Where a figure's head and body sit in a stage view; empty cells read 0.
struct DescendantFigurePlace
{
    Vector3 head;
    Vector3 body;
};

/// The child's cell of the stage table; without a stage record "StageInfo Is Null" is logged and the text is
/// empty.
[[nodiscard]] Text ImageKeyItem(const Descendant& d, const char* column);
/// The partner's cell; without a partner or its stage record the same log and an empty text.
[[nodiscard]] Text ImageKeyPartnerItem(const Descendant& d, const char* column);
[[nodiscard]] Text GetHeadTexture(const Descendant& d, bool isPartner);
[[nodiscard]] Text GetBodyTexture(const Descendant& d, bool isPartner);
[[nodiscard]] Text GetHeadAtlas(const Descendant& d, bool isPartner);
[[nodiscard]] Text GetHeadIcon(const Descendant& d, bool isPartner);
/// The head frame colour of the child's quality (the partner's with isPartner).
[[nodiscard]] int32_t GetColorID(const Descendant& d, bool isPartner);
/// The placement of the figure of a key; none when the stage table has no row of that key.
[[nodiscard]] std::optional<DescendantFigurePlace> DescendantFigureAt(const Text& figureKey);
} // namespace zev
