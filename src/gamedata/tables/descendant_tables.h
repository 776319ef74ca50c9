#pragma once

// The figures of the descendants: the stage table's cells of a child (or of its partner) by the figure key, the
// head frame colour of a quality, and the figure's placement in a stage view.

#include "core/text.h"
#include "engine/base/vector.h"

#include <cstdint>
#include <optional>

namespace zev
{
struct AttributeItems;
struct Descendant;

/// The ways of a marriage; `Post` prices the posting itself.
enum class EMarriageTpye : int32_t
{
    Search = 0,
    Post = 1,
    FindID = 2,
};

enum class EChildQuality : int32_t
{
    Quality0 = 0,
    Quality1 = 1,
    Quality2 = 2,
    Quality3 = 3,
};

/// The posting durations a marriage offer may choose.
enum class EPostInfoType : int32_t
{
    Time0 = 0,
    Time1 = 1,
    Time2 = 2,
    Time3 = 3,
};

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

/// The bonus lines of a master general, keyed by the attribute's name.
struct DescendantAddValueTbl
{
    static constexpr const char* tblName = "descendant_addValue";
    static constexpr const char* name = "name";
    static constexpr const char* add1 = "add1"; // the master's own amount
    static constexpr const char* add2 = "add2"; // the partner's amount
};

/// A training book's title, description, picture and price icon.
struct DescendantTrainBookTbl
{
    static constexpr const char* tblName = "descendant_trainBook";
    static constexpr const char* name = "name";
    static constexpr const char* desp = "desp";
    static constexpr const char* texture = "texture";
    static constexpr const char* icon = "icon";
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
/// The line's "name" cell used as a format of the line's value, truncated toward zero.
[[nodiscard]] Text AddValueLog(const AttributeItems& line);
/// The same with another column of the line's row ("add1", "add2").
[[nodiscard]] Text AddValue(const AttributeItems& line, const char* column);
/// The placement of the figure of a key; none when the stage table has no row of that key.
[[nodiscard]] std::optional<DescendantFigurePlace> DescendantFigureAt(const Text& figureKey);
} // namespace zev
