/*
 * Reads the figure, quality and bonus cells of descendants from the resource tables. The texture,
 * atlas and icon getters share one chooser between the child's row and the partner's, so a missing
 * stage record is handled alike for each of them. Bonus lines use a cell as the format for a
 * value, and a figure's placement is read from a single row in one call.
 */
#include "gamedata/tables/descendant_tables.h"

#include "core/format.h"
#include "core/parse.h"
#include "engine/base/log.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/row_record_support.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/social_records.h"

#include <array>
#include <string>

namespace zev
{
using detail::Cell;
using detail::IntCell;
using detail::RowKey;

Text AddValue(const AttributeItems& line, const char* column)
{
    // Only a null cell ends here; an empty one still goes through Format.
    const Text format = Cell(DescendantAddValueTbl::tblName, line.name, column);
    if (format.IsNull())
        return Text("");
    // Truncated toward zero before formatting: 12.9 reads 12.
    return Text(Format(format, {static_cast<int32_t>(line.value)}));
}

Text AddValueLog(const AttributeItems& line)
{
    return AddValue(line, DescendantAddValueTbl::name);
}

Text ImageKeyItem(const Descendant& d, const char* column)
{
    if (!d.stageInfo)
    {
        LogError("StageInfo Is Null");
        return Text("");
    }
    return Cell(DescendantStageTbl::tblName, d.GetImageKey(), column);
}

Text ImageKeyPartnerItem(const Descendant& d, const char* column)
{
    // The partner is tested first because its stage record is reached through it.
    if (!d.partner || !d.partner->stageInfo)
    {
        LogError("StageInfo Is Null");
        return Text("");
    }
    return Cell(DescendantStageTbl::tblName, d.GetImagePartnerKey(), column);
}

namespace
{
Text FigureCell(const Descendant& d, bool isPartner, const char* column)
{
    return isPartner ? ImageKeyPartnerItem(d, column) : ImageKeyItem(d, column);
}

// Blank cells and text that does not parse both give 0.
float Coordinate(const Text& cell)
{
    return cell.IsNullOrEmpty() ? 0.0f : ParseFloatOr(cell, 0);
}
} // namespace

Text GetHeadTexture(const Descendant& d, bool isPartner)
{
    return FigureCell(d, isPartner, DescendantStageTbl::headTexture);
}

Text GetBodyTexture(const Descendant& d, bool isPartner)
{
    return FigureCell(d, isPartner, DescendantStageTbl::bodyTexture);
}

Text GetHeadAtlas(const Descendant& d, bool isPartner)
{
    return FigureCell(d, isPartner, DescendantStageTbl::atlas);
}

Text GetHeadIcon(const Descendant& d, bool isPartner)
{
    return FigureCell(d, isPartner, DescendantStageTbl::icon);
}

int32_t GetColorID(const Descendant& d, bool isPartner)
{
    // A missing partner counts as quality 0, so the colour of row 0 is looked up and, unlike the
    // texture getters, nothing is logged here.
    const int32_t quality = isPartner ? (d.partner ? d.partner->qulity : 0) : d.qulity;
    return IntCell(DescendantQualityTbl::tblName, RowKey(quality), DescendantQualityTbl::colorid);
}

std::optional<DescendantFigurePlace> DescendantFigureAt(const Text& figureKey)
{
    const Ref<IResTable> table = ResTableContainer::GetTable(Text(DescendantStageTbl::tblName));
    // Tested up front so that a missing row gives no placement, not one at the origin.
    if (!table || !table->HasKey(figureKey))
        return std::nullopt;
    // The order matters: at(0) and at(1) become the head, at(2) and at(3) the body.
    const std::array<Text, 4> columns{Text(DescendantStageTbl::headPosX), Text(DescendantStageTbl::headPosY),
                                      Text(DescendantStageTbl::bodyPosX), Text(DescendantStageTbl::bodyPosY)};
    const List<Text> row = table->GetRow(figureKey, columns);
    // A row that comes back shorter than the column list reads 0 for the rest.
    const auto at = [&row](size_t i) { return i < row.Count() ? Coordinate(row[i]) : 0.0f; };
    return DescendantFigurePlace{{at(0), at(1), 0}, {at(2), at(3), 0}};
}
} // namespace zev
