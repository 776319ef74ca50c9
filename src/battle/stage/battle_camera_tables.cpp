/*
 * Loads three camera tables on demand into one static cache and answers lookups by battle mode or
 * by theme. Each getter fills its own part of the cache on its first call and reads from memory
 * after that. The two tables keyed by mode go through a strict reader that leaves out a row with a
 * bad cell, while the victory table puts defaults in place of bad cells. Resetting replaces the
 * whole cache, so the next lookup loads again.
 */
#include "battle/stage/battle_camera_tables.h"

#include "core/parse.h"
#include "core/static_reset.h"
#include "engine/base/log.h"
#include "gamedata/tables/res_table_container.h"

#include <array>
#include <map>

namespace zev
{
namespace
{
using LocalUtils::Animations::MyTween;

// The flags are kept apart from the data because a missing table leaves no entries, and without a
// flag it would be looked up on each call. The arrays are indexed by the LevelMode value, and an
// empty slot means that the mode has no usable row.
struct ModeTables
{
    bool rotationLoaded = false;
    bool zoomLoaded = false;
    bool winLoaded = false;
    std::array<std::optional<BattleCamera::CamRotation>, LevelModeCount> rotation{};
    std::array<std::optional<BattleCamera::CamZoom>, LevelModeCount> zoom{};
    std::map<std::string, BattleCamera::CamSpecWin> win;
};

// A static inside the function is built on first use, so it does not depend on the order in which
// other files' statics are initialised.
ModeTables& Tables()
{
    static ModeTables tables;
    return tables;
}
void ResetTables()
{
    // Flags and data must go together; clearing the data alone would leave flags that stop it from
    // being loaded again.
    Tables() = ModeTables();
}
StaticReset tablesReset{&ResetTables};

Text CameraCellAt(const List<Text>& row, size_t i)
{
    return i < row.Count() ? row[i] : Text();
}

// Cells read without a fallback: a row with one that does not parse is left out, with a log.
struct StrictRow
{
    const char* table;
    std::string_view key;
    const List<Text>& row;
    bool ok = true;

    // Returns a value even for a bad cell, so the reader can finish its record; LoadModeTable then
    // discards that record because ok is false.
    float Number(size_t i)
    {
        float v = 0;
        if (!TryParseFloat(CameraCellAt(row, i), v))
            Fail(i);
        return v;
    }
    MyTween::TweenType Tween(size_t i)
    {
        const auto type = MyTween::ParseTweenType(CameraCellAt(row, i).str());
        if (!type)
            Fail(i);
        return type.value_or(MyTween::TweenType::EaseInQuad);
    }
    void Fail(size_t i)
    {
        // Logs the first bad cell of a row only, since ok is false from then on.
        if (ok)
            LogError(std::string(table) + ": row " + std::string(key) + " left out, cell " + std::to_string(i) +
                     " is \"" + CameraCellAt(row, i).str() + "\"");
        ok = false;
    }
};

// Looks up each mode's name as a row key, so rows under other keys are never read. A mode without
// a row, or with a bad cell, keeps its empty slot.
template <class Info, class Read>
void LoadModeTable(const char* tableName, std::array<std::optional<Info>, LevelModeCount>& out, Read read)
{
    const Ref<IResTable> table = ResTableContainer::GetTable(Text(tableName));
    if (!table)
        return;
    for (int32_t m = 0; m < LevelModeCount; ++m)
    {
        const std::string_view name = LevelModeName(static_cast<LevelMode>(m));
        if (!table->HasKey(Text(name)))
            continue;
        const List<Text> row = table->GetRowAll(Text(name));
        // cells keeps a reference to row, so it must not outlive this pass of the loop.
        StrictRow cells{tableName, name, row};
        Info info = read(cells);
        if (cells.ok)
            out[static_cast<size_t>(m)] = info;
    }
}

// Gives the array index of a mode, or LevelModeCount for a value out of range, negative ones
// included. That is one past the last index, so callers must compare before indexing.
size_t Slot(LevelMode mode)
{
    const auto m = static_cast<int32_t>(mode);
    return m >= 0 && m < LevelModeCount ? static_cast<size_t>(m) : LevelModeCount;
}

// The lenient counterpart of StrictRow: a missing or unparsable cell gives def and the row is
// kept.
float Number(const List<Text>& row, size_t i, float def)
{
    return ParseFloatOr(CameraCellAt(row, i), def);
}
} // namespace

std::optional<BattleCamera::CamRotation> BattleCamera::CamRotationInfo::GetInfo(LevelMode mode)
{
    ModeTables& t = Tables();
    if (!t.rotationLoaded)
    {
        // Set before loading, so a table that is missing is tried once and not on each query.
        t.rotationLoaded = true;
        tablesReset.Arm();
        LoadModeTable(cam_rotation_tbl, t.rotation,
                      [](StrictRow& cells)
                      {
                          CamRotation r;
                          r.minX = cells.Number(0);
                          r.maxX = cells.Number(1);
                          r.minY = cells.Number(2);
                          r.maxY = cells.Number(3);
                          r.tweenType = cells.Tween(4);
                          return r;
                      });
    }
    const size_t slot = Slot(mode);
    return slot < LevelModeCount ? t.rotation[slot] : std::nullopt;
}

std::optional<BattleCamera::CamZoom> BattleCamera::CamZoomInfo::GetInfo(LevelMode mode)
{
    ModeTables& t = Tables();
    if (!t.zoomLoaded)
    {
        t.zoomLoaded = true;
        tablesReset.Arm();
        LoadModeTable(cam_zoom_tbl, t.zoom,
                      [](StrictRow& cells)
                      {
                          CamZoom z;
                          z.minZoomDist = cells.Number(0);
                          z.maxZoomDist = cells.Number(1);
                          z.speed = cells.Number(2);
                          z.tweenType = cells.Tween(3);
                          return z;
                      });
    }
    const size_t slot = Slot(mode);
    return slot < LevelModeCount ? t.zoom[slot] : std::nullopt;
}

std::optional<BattleCamera::CamSpecWin> BattleCamera::CamSpecWinDict::Get(const std::string& camTheme)
{
    ModeTables& t = Tables();
    if (!t.winLoaded)
    {
        t.winLoaded = true;
        tablesReset.Arm();
        if (const Ref<IResTable> table = ResTableContainer::GetTable(Text("cam_spec_win")))
            for (const Text& key : table->GetCol(Text("theme")))
            {
                const List<Text> row = table->GetRowAll(key);
                CamSpecWin w;
                w.playerPos = {Number(row, 0, 0), Number(row, 1, 0), Number(row, 2, 0)};
                w.playerRot = Quaternion::Euler(Number(row, 3, 0), Number(row, 4, 0), Number(row, 5, 0));
                w.camPos = {Number(row, 6, 0), Number(row, 7, 0), Number(row, 8, 0)};
                w.camRot = Quaternion::Euler(Number(row, 9, 0), Number(row, 10, 0), Number(row, 11, 0));
                // The one cell whose default is not 0: a blank view angle becomes 30.
                w.camFov = Number(row, 12, 30);
                w.rotAngle = Number(row, 13, 0);
                w.rotSec = Number(row, 14, 0);
                t.win[key.str()] = w;
            }
    }
    const auto found = t.win.find(camTheme);
    if (found == t.win.end())
        return std::nullopt;
    // Returned as a copy, so the caller's value survives a reset of the cache.
    return found->second;
}
} // namespace zev
