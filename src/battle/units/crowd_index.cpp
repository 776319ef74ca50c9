#include "battle/units/crowd_index.h"

#include "battle/units/soldier.h"
#include "core/math/range_box_2d.h"
#include "engine/base/same_bits.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>
#include <typeinfo>

namespace zev
{
namespace
{
using LocalUtils::AdditionalMath::Circle2D;

// Far enough that no battle reaches it, near enough that packing two into a key cannot overflow.
constexpr double CellLimit = 1 << 30;

bool Finite(Vector2 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Inlined: a look works out a few of them per row, and the call cost as much as the floor.
[[gnu::always_inline]] inline int32_t CellOf(double v)
{
    // The floor by hand: the library's call costs more than the rest. A power of two
    // divides exactly as its inverse multiplies.
    static_assert(std::has_single_bit(static_cast<unsigned>(CrowdIndex::CellSize)));
    const double q = std::clamp(v * (1.0 / CrowdIndex::CellSize), -CellLimit, CellLimit);
    const auto t = static_cast<int32_t>(q);
    return static_cast<double>(t) > q ? t - 1 : t;
}

[[gnu::always_inline]] inline int64_t KeyOf(int32_t cx, int32_t cz)
{
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32 | static_cast<uint32_t>(cz));
}

// Inlined as CellOf: every move of a unit asks for its cell.
[[gnu::always_inline]] inline int64_t KeyOf(Vector2 ground)
{
    return KeyOf(CellOf(ground.x), CellOf(ground.y));
}

std::size_t SlotOf(int64_t key, std::size_t mask)
{
    return static_cast<std::size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

float BodySize(float radius)
{
    return std::isfinite(radius) ? std::fabs(radius) : std::numeric_limits<float>::infinity();
}

// The window's widest row (a word of columns) and most rows; cells spread wider are read from the occupied list.
constexpr int32_t GridMaxW = 64;
constexpr int32_t GridMaxH = 4096;

/// Columns a to b (within the word) set.
uint64_t Columns(int32_t a, int32_t b)
{
    return (~uint64_t{0} >> (63 - b)) & (~uint64_t{0} << a);
}

/// A look along facing from center as the index tests cells against it: how far along facing it sees, with a margin
/// that keeps every cell the callers' float tests might find in sight (a NaN sight sees nothing, as theirs).
struct SightLine
{
    double fx;
    double fz;
    double reach;
    double margin;

    SightLine(Vector2 center, Vector2 facing, float sight)
        : fx(facing.x), fz(facing.y), reach(static_cast<double>(sight) + (fx * center.x + fz * center.y)),
          margin(0.01 + 1e-5 * (std::fabs(sight) + std::fabs(center.x) + std::fabs(center.y)))
    {
    }
    /// Whether some of the cell (cx, cz) may lie in sight: its nearest corner along facing.
    [[nodiscard]] bool Meets(int32_t cx, int32_t cz) const
    {
        const double ax = cx * static_cast<double>(CrowdIndex::CellSize);
        const double az = cz * static_cast<double>(CrowdIndex::CellSize);
        const double least =
            std::min(fx * ax, fx * (ax + CrowdIndex::CellSize)) + std::min(fz * az, fz * (az + CrowdIndex::CellSize));
        return least < reach + margin;
    }
    /// Whether all of the cell lies in sight: its farthest corner.
    [[nodiscard]] bool Holds(int32_t cx, int32_t cz) const
    {
        const double ax = cx * static_cast<double>(CrowdIndex::CellSize);
        const double az = cz * static_cast<double>(CrowdIndex::CellSize);
        const double most =
            std::max(fx * ax, fx * (ax + CrowdIndex::CellSize)) + std::max(fz * az, fz * (az + CrowdIndex::CellSize));
        return most + margin < reach;
    }
};

const Circle2D* RoundBox(const Soldier& unit)
{
    const auto* box = unit.inRangeBox.get();
    return box && typeid(*box) == typeid(Circle2D) ? static_cast<const Circle2D*>(box) : nullptr;
}
} // namespace

CrowdIndex::~CrowdIndex()
{
    Unlink();
}

void CrowdIndex::CheckSynced([[maybe_unused]] const Units& list) const
{
#ifndef NDEBUG
    // The cheap test of Sync misses a list reordered in place; no battle code does that, and this proves it.
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        assert(entries[i].unit == list[i]);
        const Soldier* s = list[i].Get();
        const Vector2 at = s ? s->GroundPos() : Vector2{};
        assert(!s || std::memcmp(&places[i], &at, sizeof at) == 0);
        if (!s || entries[i].unbounded)
            continue;
        assert(BodySize(s->bodyRadius) <= bodyReach);
        assert(Bounded(*s));
        assert(boxes[i] == std::fabs(RoundBox(*s)->radius)); // a box is made once, at binding
        assert(entries[i].placed && entries[i].cell == KeyOf(s->GroundPos()));
    }
#endif
}

bool CrowdIndex::Bounded(const Soldier& unit) const
{
    const Circle2D* round = RoundBox(unit);
    return unit.steer && round && std::fabs(round->radius) <= roundReach && Finite(unit.GroundPos());
}

void CrowdIndex::Unlink()
{
    for (const Entry& e : entries)
        if (Soldier* s = e.unit.Get(); s && s->crowd == this)
        {
            s->crowd = nullptr;
            s->crowdSlot = -1;
        }
}

void CrowdIndex::Changed()
{
    // Main thread only, as the index.
    static uint64_t last = 0;
    stamp = ++last;
}

void CrowdIndex::Rebuild(const Units& list)
{
    Changed();
    Unlink();
    entries.clear();
    places.assign(list.size(), Vector2{});
    boxes.assign(list.size(), 0);
    marks.assign((list.size() + 63) / 64, 0);
    marksFrom = marks.size();
    marksTo = 0;
    cellAt.assign(64, CellSlot{});
    cellList.clear();
    occupied.clear();
    gridW = gridH = 0;
    rowLo = 0;
    rowHi = -1;
    gridOff = false;
    gridAt.clear();
    rowBits.clear();
    building = true;
    unbounded.clear();
    dirty = false;
    roundReach = 0;
    bodyReach = 0;
    entries.reserve(list.size());
    for (const Handle<Soldier>& h : list)
    {
        entries.push_back({h});
        if (const Soldier* s = h.Get())
        {
            bodyReach = std::max(bodyReach, BodySize(s->bodyRadius));
            if (const Circle2D* round = RoundBox(*s))
                roundReach = std::max(roundReach, std::fabs(round->radius));
        }
    }
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        Soldier* s = list[i].Get();
        if (!s)
            continue;
        // A unit in two lists at once follows the last built; the other index builds again before it answers.
        if (s->crowd && s->crowd != this)
            s->crowd->dirty = true;
        const auto slot = static_cast<int32_t>(i);
        places[i] = s->GroundPos();
        s->crowd = this;
        s->crowdSlot = slot;
        if (Bounded(*s))
        {
            boxes[i] = std::fabs(RoundBox(*s)->radius);
            Place(slot, s->GroundPos());
        }
        else
        {
            entries[i].unbounded = true;
            unbounded.push_back(slot);
        }
    }
    building = false;
    Regrid();
}

int32_t CrowdIndex::FindCell(int64_t key) const
{
    const std::size_t mask = cellAt.size() - 1;
    for (std::size_t i = SlotOf(key, mask);; i = (i + 1) & mask)
        if (cellAt[i].index < 0 || cellAt[i].key == key)
            return cellAt[i].index;
}

int32_t CrowdIndex::CellIndexOf(int64_t key)
{
    if (const int32_t found = FindCell(key); found >= 0)
        return found;
    if ((cellList.size() + 1) * 2 > cellAt.size())
    {
        cellAt.assign(cellAt.size() * 2, CellSlot{});
        const std::size_t mask = cellAt.size() - 1;
        for (std::size_t k = 0; k < cellList.size(); ++k)
        {
            const int64_t at = KeyOf(cellList[k].cx, cellList[k].cz);
            std::size_t i = SlotOf(at, mask);
            while (cellAt[i].index >= 0)
                i = (i + 1) & mask;
            cellAt[i] = {at, static_cast<int32_t>(k)};
        }
    }
    const std::size_t mask = cellAt.size() - 1;
    std::size_t i = SlotOf(key, mask);
    while (cellAt[i].index >= 0)
        i = (i + 1) & mask;
    const auto index = static_cast<int32_t>(cellList.size());
    cellAt[i] = {key, index};
    Cell& cell = cellList.emplace_back();
    cell.cx = static_cast<int32_t>(key >> 32);
    cell.cz = static_cast<int32_t>(static_cast<uint32_t>(key));
    return index;
}

void CrowdIndex::Place(int32_t slot, Vector2 ground)
{
    Entry& e = entries[static_cast<std::size_t>(slot)];
    e.cell = KeyOf(ground);
    e.cellIndex = CellIndexOf(e.cell);
    e.placed = true;
    Cell& cell = cellList[static_cast<std::size_t>(e.cellIndex)];
    if (cell.slots.empty())
    {
        cell.occupiedAt = static_cast<int32_t>(occupied.size());
        occupied.push_back(e.cellIndex);
        Occupy(e.cellIndex);
    }
    cell.slots.insert(std::upper_bound(cell.slots.begin(), cell.slots.end(), slot), slot);
}

void CrowdIndex::Unplace(int32_t slot)
{
    Entry& e = entries[static_cast<std::size_t>(slot)];
    if (!e.placed)
        return;
    e.placed = false;
    Cell& cell = cellList[static_cast<std::size_t>(e.cellIndex)];
    std::vector<int32_t>& slots = cell.slots;
    if (const auto it = std::lower_bound(slots.begin(), slots.end(), slot); it != slots.end() && *it == slot)
        slots.erase(it);
    if (slots.empty() && cell.occupiedAt >= 0)
    {
        const int32_t last = occupied.back();
        occupied[static_cast<std::size_t>(cell.occupiedAt)] = last;
        cellList[static_cast<std::size_t>(last)].occupiedAt = cell.occupiedAt;
        occupied.pop_back();
        cell.occupiedAt = -1;
        Vacate(e.cellIndex);
    }
}

void CrowdIndex::Occupy(int32_t index)
{
    if (gridOff || building)
        return;
    const Cell& cell = cellList[static_cast<std::size_t>(index)];
    const int64_t col = static_cast<int64_t>(cell.cx) - gridX0;
    const int64_t row = static_cast<int64_t>(cell.cz) - gridZ0;
    if (col < 0 || col >= gridW || row < 0 || row >= gridH)
    {
        Regrid();
        return;
    }
    gridAt[static_cast<std::size_t>(row * gridW + col)] = index;
    rowBits[static_cast<std::size_t>(row)] |= uint64_t{1} << col;
    rowLo = std::min(rowLo, static_cast<int32_t>(row));
    rowHi = std::max(rowHi, static_cast<int32_t>(row));
}

void CrowdIndex::Vacate(int32_t index)
{
    if (gridOff || building)
        return;
    const Cell& cell = cellList[static_cast<std::size_t>(index)];
    const int32_t col = cell.cx - gridX0;
    const int32_t row = cell.cz - gridZ0;
    gridAt[static_cast<std::size_t>(row) * static_cast<std::size_t>(gridW) + static_cast<std::size_t>(col)] = -1;
    rowBits[static_cast<std::size_t>(row)] &= ~(uint64_t{1} << col);
    while (rowLo <= rowHi && rowBits[static_cast<std::size_t>(rowLo)] == 0)
        ++rowLo;
    while (rowHi >= rowLo && rowBits[static_cast<std::size_t>(rowHi)] == 0)
        --rowHi;
}

int32_t CrowdIndex::RowOf(int32_t cz, int32_t lo, int32_t hi) const
{
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{cz} - gridZ0, lo, hi));
}

int32_t CrowdIndex::ColumnOf(int32_t cx, int32_t lo, int32_t hi) const
{
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{cx} - gridX0, lo, hi));
}

void CrowdIndex::Regrid()
{
    gridAt.clear();
    rowBits.clear();
    gridW = gridH = 0;
    rowLo = 0;
    rowHi = -1;
    if (occupied.empty())
    {
        gridOff = false;
        return;
    }
    int64_t x0 = std::numeric_limits<int64_t>::max();
    int64_t x1 = std::numeric_limits<int64_t>::min();
    int64_t z0 = x0;
    int64_t z1 = x1;
    for (const int32_t index : occupied)
    {
        const Cell& cell = cellList[static_cast<std::size_t>(index)];
        x0 = std::min<int64_t>(x0, cell.cx);
        x1 = std::max<int64_t>(x1, cell.cx);
        z0 = std::min<int64_t>(z0, cell.cz);
        z1 = std::max<int64_t>(z1, cell.cz);
    }
    gridOff = x1 - x0 + 1 > GridMaxW || z1 - z0 + 1 > GridMaxH;
    if (gridOff)
        return;
    // Room around them, so that the crowd's moves seldom leave the window: a few cells across, more along the road.
    const int64_t padX = std::min<int64_t>(4, (GridMaxW - (x1 - x0 + 1)) / 2);
    const int64_t padZ = std::min<int64_t>(16, (GridMaxH - (z1 - z0 + 1)) / 2);
    gridX0 = static_cast<int32_t>(x0 - padX);
    gridZ0 = static_cast<int32_t>(z0 - padZ);
    gridW = static_cast<int32_t>(x1 - x0 + 1 + 2 * padX);
    gridH = static_cast<int32_t>(z1 - z0 + 1 + 2 * padZ);
    gridAt.assign(static_cast<std::size_t>(gridW) * static_cast<std::size_t>(gridH), -1);
    rowBits.assign(static_cast<std::size_t>(gridH), 0);
    rowLo = gridH;
    for (const int32_t index : occupied)
        Occupy(index);
}

void CrowdIndex::Moved(int32_t slot, Vector2 ground)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= entries.size())
        return;
    Vector2& place = places[static_cast<std::size_t>(slot)];
    if (SameBits(place, ground))
        return;
    Changed();
    place = ground;
    Entry& e = entries[static_cast<std::size_t>(slot)];
    if (!e.placed)
        return;
    if (!Finite(ground))
    {
        Unplace(slot);
        e.unbounded = true;
        unbounded.push_back(slot);
        return;
    }
    if (const int64_t key = KeyOf(ground); key != e.cell)
    {
        Unplace(slot);
        Place(slot, ground);
    }
}

void CrowdIndex::BodyGrew(float radius)
{
    Changed();
    bodyReach = std::max(bodyReach, BodySize(radius));
}

std::vector<int32_t> CrowdIndex::Near(Vector2 center, float radius)
{
    std::vector<int32_t> out;
    Answer(center, radius, nullptr, 0, {}, out);
    return out;
}

void CrowdIndex::Near(Vector2 center, float radius, std::vector<int32_t>& out)
{
    Answer(center, radius, nullptr, 0, {}, out);
}

void CrowdIndex::NearWithin(Vector2 center, float radius, std::vector<int32_t>& out)
{
    Answer(center, radius, nullptr, 0, {}, out);
    const double r = static_cast<double>(std::fabs(radius)) * 1.0001 + 0.01;
    if (!Finite(center) || !std::isfinite(r))
        return;
    const double within = r * r;
    std::erase_if(out,
                  [&](int32_t slot)
                  {
                      const Entry& e = entries[static_cast<std::size_t>(slot)];
                      if (!e.placed)
                          return false;
                      const Vector2 p = places[static_cast<std::size_t>(slot)];
                      const double dx = static_cast<double>(p.x) - center.x;
                      const double dz = static_cast<double>(p.y) - center.y;
                      return dx * dx + dz * dz > within;
                  });
}

std::vector<int32_t> CrowdIndex::NearOrInSight(Vector2 center, float radius, Vector2 facing, float sight)
{
    std::vector<int32_t> out;
    Answer(center, radius, &facing, sight, {}, out);
    return out;
}

void CrowdIndex::NearOrInSight(Vector2 center, float radius, Vector2 facing, float sight, std::vector<int32_t>& out)
{
    Answer(center, radius, &facing, sight, {}, out);
}

void CrowdIndex::InReachOrSight(Vector2 center, float reach, Vector2 facing, float sight, std::vector<int32_t>& out)
{
    const float radius = roundReach + std::fabs(reach);
    // Mostly a jam's look with no enemy ahead or near: no row within the reach and the end row out of sight, so that
    // no cell is met and the walk of the rows in sight stops at its first.
    if (NoRowNear(center.y, radius) && NoneInSight(center, facing, sight))
    {
        out.clear();
        return;
    }
    Answer(center, radius, &facing, sight, {true, std::fabs(reach)}, out);
}

void CrowdIndex::InReachOrSight(Vector2 center, float reach, Vector2 facing, float sight, KeptLook& kept)
{
    // An index with units not placed yet may settle them at the look (from what they are, not what the index
    // holds): its answers are not kept.
    if (kept.stamp != 0 && kept.stamp == stamp && unbounded.empty() && SameBits(kept.center, center) &&
        SameBits(kept.facing, facing) && SameBits(kept.reach, reach) && SameBits(kept.sight, sight))
        return;
    InReachOrSight(center, reach, facing, sight, kept.slots);
    kept.center = center;
    kept.facing = facing;
    kept.reach = reach;
    kept.sight = sight;
    kept.stamp = unbounded.empty() ? stamp : 0;
}

[[gnu::always_inline]] inline void CrowdIndex::Mark(int32_t slot)
{
    const std::size_t w = static_cast<std::size_t>(slot) >> 6;
    marks[w] |= uint64_t{1} << (slot & 63);
    marksFrom = std::min(marksFrom, w);
    marksTo = std::max(marksTo, w + 1);
}

void CrowdIndex::StartAnswer(std::vector<int32_t>& out)
{
    Settle();
    out.clear();
    for (const int32_t slot : unbounded)
        Mark(slot);
}

void CrowdIndex::Settle()
{
    if (unbounded.empty()) // the rule once every unit is steered: no call for every look
        return;
    // Units that became bounded since (their steering made, mostly) take their cell before the look-up.
    Changed();
    std::erase_if(unbounded,
                  [&](int32_t slot)
                  {
                      Entry& e = entries[static_cast<std::size_t>(slot)];
                      const Soldier* s = e.unit.Get();
                      if (s && !Bounded(*s))
                          return false;
                      e.unbounded = false;
                      if (s)
                      {
                          boxes[static_cast<std::size_t>(slot)] = std::fabs(RoundBox(*s)->radius);
                          Place(slot, s->GroundPos());
                      }
                      return true;
                  });
}

void CrowdIndex::Finish(std::vector<int32_t>& out)
{
    // Last first, straight from the marks (they are left clear): a sort of what a wide look takes cost more than the
    // look.
    for (std::size_t w = marksTo; w-- > marksFrom;)
    {
        uint64_t bits = marks[w];
        marks[w] = 0;
        while (bits != 0)
        {
            const int32_t bit = 63 - std::countl_zero(bits);
            out.push_back(static_cast<int32_t>(w * 64) + bit);
            bits &= ~(uint64_t{1} << bit);
        }
    }
    marksFrom = marks.size();
    marksTo = 0;
}

bool CrowdIndex::NearInSight(Vector2 center, float radius, Vector2 facing, float sight, std::vector<int32_t>& out)
{
    StartAnswer(out);
    radius = std::fabs(radius) * 1.0001f + 0.01f;
    const auto take = [this](const Cell& cell)
    {
        for (const int32_t slot : cell.slots)
            Mark(slot);
    };
    if (!Finite(center) || !std::isfinite(radius) || !Finite(facing))
    {
        for (const int32_t index : occupied)
            take(cellList[static_cast<std::size_t>(index)]);
        Finish(out);
        return true;
    }
    const int32_t x0 = CellOf(static_cast<double>(center.x) - radius);
    const int32_t x1 = CellOf(static_cast<double>(center.x) + radius);
    const int32_t z0 = CellOf(static_cast<double>(center.y) - radius);
    const int32_t z1 = CellOf(static_cast<double>(center.y) + radius);
    const SightLine line(center, facing, sight);
    const auto inBox = [&](const Cell& cell) { return cell.cx >= x0 && cell.cx <= x1 && cell.cz >= z0 && cell.cz <= z1; };
    const auto inSight = [&](const Cell& cell) { return line.Meets(cell.cx, cell.cz); };
    bool whole = true;
    if (gridOff || line.fx != 0)
    {
        for (const int32_t index : occupied)
        {
            const Cell& cell = cellList[static_cast<std::size_t>(index)];
            if (!inSight(cell))
                continue;
            if (inBox(cell))
                take(cell);
            else
                whole = false;
        }
        Finish(out);
        return whole;
    }
    // Along z how far a cell lies along facing is its row's alone: the square's rows by index, each row's cells
    // by its bits, and the rows in sight a run from one end.
    const auto rowInSight = [&](int32_t row) { return line.Meets(0, gridZ0 + row); };
    const int32_t c0 = ColumnOf(x0, 0, gridW);
    const int32_t c1 = ColumnOf(x1, -1, gridW - 1);
    const uint64_t across = c0 <= c1 ? Columns(c0, c1) : 0;
    const int32_t r0 = RowOf(z0, rowLo, rowHi + 1);
    const int32_t r1 = RowOf(z1, rowLo - 1, rowHi);
    std::size_t held = 0;
    for (int32_t row = r0; row <= r1 && across != 0; ++row)
    {
        uint64_t bits = rowBits[static_cast<std::size_t>(row)] & across;
        if (bits == 0)
            continue;
        held += static_cast<std::size_t>(std::popcount(bits));
        if (!rowInSight(row))
            continue;
        const int32_t* at = &gridAt[static_cast<std::size_t>(row) * static_cast<std::size_t>(gridW)];
        for (; bits != 0; bits &= bits - 1)
            take(cellList[static_cast<std::size_t>(at[std::countr_zero(bits)])]);
    }
    if (held < occupied.size())
    {
        // The first row in sight with a cell beyond the square ends the claim.
        const auto beyond = [&](int32_t row)
        {
            const uint64_t bits = rowBits[static_cast<std::size_t>(row)];
            return (row < r0 || row > r1) ? bits != 0 : (bits & ~across) != 0;
        };
        if (line.fz >= 0)
        {
            for (int32_t row = rowLo; row <= rowHi && whole && rowInSight(row); ++row)
                whole = !beyond(row);
        }
        else
            for (int32_t row = rowHi; row >= rowLo && whole && rowInSight(row); --row)
                whole = !beyond(row);
    }
    Finish(out);
    return whole;
}

bool CrowdIndex::NoneInSight(Vector2 center, Vector2 facing, float sight)
{
    // A unit not placed yet (its steering made since, maybe) is left to the look itself: no call here, as most
    // searches end here.
    if (!unbounded.empty() || gridOff || !Finite(center) || !Finite(facing) || facing.x != 0)
        return false;
    if (rowLo > rowHi)
        return true;
    // NearInSight's test of a row: along z the rows in sight are a run from one end, so the end row tells.
    const SightLine line(center, facing, sight);
    return !line.Meets(0, gridZ0 + (line.fz >= 0 ? rowLo : rowHi));
}

void CrowdIndex::CellsMeeting(Vector2 center, float radius, bool everywhere, std::vector<int32_t>& cells)
{
    cells.clear();
    if (everywhere)
    {
        cells.assign(occupied.begin(), occupied.end());
        return;
    }
    const int32_t z0 = CellOf(static_cast<double>(center.y) - radius);
    const int32_t z1 = CellOf(static_cast<double>(center.y) + radius);
    // Mostly a reach that meets no row of the camp: it ends here.
    const int32_t r0 = RowOf(z0, rowLo, rowHi + 1);
    const int32_t r1 = RowOf(z1, rowLo - 1, rowHi);
    if (!gridOff && r0 > r1)
        return;
    const int32_t x0 = CellOf(static_cast<double>(center.x) - radius);
    const int32_t x1 = CellOf(static_cast<double>(center.x) + radius);
    // Only the cells the circle meets: the square's corners hold nobody within the radius, and every unit they
    // would add is one more to read.
    const double c = CellSize;
    const double within = static_cast<double>(radius) * radius;
    const auto gap = [c](double at, int32_t cell)
    {
        const double lo = cell * c;
        return at < lo ? lo - at : (at > lo + c ? at - (lo + c) : 0.0);
    };
    if (gridOff)
    {
        for (const int32_t index : occupied)
        {
            const Cell& cell = cellList[static_cast<std::size_t>(index)];
            if (cell.cx < x0 || cell.cx > x1 || cell.cz < z0 || cell.cz > z1)
                continue;
            const double dx = gap(center.x, cell.cx);
            const double dz = gap(center.y, cell.cz);
            if (dx * dx + dz * dz <= within)
                cells.push_back(index);
        }
        return;
    }
    const int32_t c0 = ColumnOf(x0, 0, gridW);
    const int32_t c1 = ColumnOf(x1, -1, gridW - 1);
    if (c0 > c1)
        return;
    const uint64_t across = Columns(c0, c1);
    for (int32_t row = r0; row <= r1; ++row)
    {
        uint64_t bits = rowBits[static_cast<std::size_t>(row)] & across;
        if (bits == 0)
            continue;
        const double dz = gap(center.y, gridZ0 + row);
        if (within - dz * dz < 0) // no cell of the row can pass the test below
            continue;
        const int32_t* at = &gridAt[static_cast<std::size_t>(row) * static_cast<std::size_t>(gridW)];
        for (; bits != 0; bits &= bits - 1)
        {
            const int32_t col = std::countr_zero(bits);
            const double dx = gap(center.x, gridX0 + col);
            if (dx * dx + dz * dz <= within)
                cells.push_back(at[col]);
        }
    }
}

int32_t CrowdIndex::FirstNearWithin(Vector2 center, float radius, Visit visit, void* context)
{
    return FirstAnswer(center, radius, -1, visit, context);
}

int32_t CrowdIndex::FirstInReach(Vector2 center, float reach, Visit visit, void* context)
{
    return FirstAnswer(center, roundReach + std::fabs(reach), std::fabs(reach), visit, context);
}

int32_t CrowdIndex::FirstAnswer(Vector2 center, float radius, float reach, Visit visit, void* context)
{
    Settle();
    // NearWithin's cells and test, the slots merged highest first: the answer's order without taking it whole.
    const float wide = std::fabs(radius) * 1.0001f + 0.01f;
    const bool everywhere = !Finite(center) || !std::isfinite(wide);
    CellsMeeting(center, wide, everywhere, cellsMet);
    if (cellsMet.empty() && unbounded.empty()) // mostly: nobody near
        return -1;
    const double r = static_cast<double>(std::fabs(radius)) * 1.0001 + 0.01;
    const bool bounded = Finite(center) && std::isfinite(r);
    const double within = r * r;
    runs.clear();
    for (const int32_t index : cellsMet)
    {
        const std::vector<int32_t>& slots = cellList[static_cast<std::size_t>(index)].slots;
        runs.push_back({slots.back(), index, static_cast<int32_t>(slots.size())});
    }
    loose.assign(unbounded.begin(), unbounded.end());
    if (!loose.empty())
    {
        std::sort(loose.begin(), loose.end());
        runs.push_back({loose.back(), -1, static_cast<int32_t>(loose.size())});
    }
    const auto lower = [](const Run& a, const Run& b) { return a.top < b.top; };
    std::make_heap(runs.begin(), runs.end(), lower);
    while (!runs.empty())
    {
        std::pop_heap(runs.begin(), runs.end(), lower);
        Run& run = runs.back();
        const int32_t slot = run.top;
        const int32_t cell = run.cell;
        const std::vector<int32_t>& slots = cell >= 0 ? cellList[static_cast<std::size_t>(cell)].slots : loose;
        if (--run.left > 0)
        {
            run.top = slots[static_cast<std::size_t>(run.left - 1)];
            std::push_heap(runs.begin(), runs.end(), lower);
        }
        else
            runs.pop_back();
        if (bounded && cell >= 0)
        {
            const Vector2 p = places[static_cast<std::size_t>(slot)];
            const double dx = static_cast<double>(p.x) - center.x;
            const double dz = static_cast<double>(p.y) - center.y;
            const double own = (static_cast<double>(boxes[static_cast<std::size_t>(slot)]) + reach) * 1.0001 + 0.01;
            if (dx * dx + dz * dz > (reach < 0 ? within : own * own))
                continue;
        }
        if (visit(context, slot))
            return slot;
    }
    return -1;
}

void CrowdIndex::Answer(Vector2 center, float radius, const Vector2* facing, float sight, Bound bound,
                        std::vector<int32_t>& out)
{
    StartAnswer(out);
    // NearWithin's bound, and a margin along facing far beyond the callers' float rounding: the test leaves out only
    // units their own tests pass over.
    const double r = static_cast<double>(std::fabs(radius)) * 1.0001 + 0.01;
    const bool within = bound.test && Finite(center) && std::isfinite(r) && (!facing || Finite(*facing));
    const double inside = r * r;
    const double extra = bound.reach;
    // A margin for the rounding of the callers' own distance tests: one more unit visited costs nothing wrong.
    radius = std::fabs(radius) * 1.0001f + 0.01f;
    const bool everywhere = !Finite(center) || !std::isfinite(radius) || (facing && !Finite(*facing));
    const int32_t x0 = everywhere ? 0 : CellOf(static_cast<double>(center.x) - radius);
    const int32_t x1 = everywhere ? 0 : CellOf(static_cast<double>(center.x) + radius);
    const int32_t z0 = everywhere ? 0 : CellOf(static_cast<double>(center.y) - radius);
    const int32_t z1 = everywhere ? 0 : CellOf(static_cast<double>(center.y) + radius);
    const SightLine line(center, facing ? *facing : Vector2{0, 0}, sight);
    const double fx = line.fx;
    const double fz = line.fz;
    const auto inBox = [&](const Cell& cell)
    { return everywhere || (cell.cx >= x0 && cell.cx <= x1 && cell.cz >= z0 && cell.cz <= z1); };
    const auto inSight = [&](const Cell& cell) { return line.Meets(cell.cx, cell.cz); };
    const auto keep = [&](int32_t slot)
    {
        const Vector2 p = places[static_cast<std::size_t>(slot)];
        const double dx = static_cast<double>(p.x) - center.x;
        const double dz = static_cast<double>(p.y) - center.y;
        // In sight first: the cells a look ahead takes hold more units in sight than in reach.
        if (facing)
        {
            const double ax = dx * fx;
            const double az = dz * fz;
            if (ax + az < static_cast<double>(sight) + (0.01 + 1e-5 * (std::fabs(sight) + std::fabs(ax) + std::fabs(az))))
                return true;
        }
        const double own = (boxes[static_cast<std::size_t>(slot)] + extra) * 1.0001 + 0.01;
        return dx * dx + dz * dz <= (extra < 0 ? inside : own * own);
    };
    // A cell wholly in sight holds no unit the test would leave out.
    const auto whollyInSight = [&](const Cell& cell) { return line.Holds(cell.cx, cell.cz); };
    const auto take = [&](const Cell& cell, bool whole = false)
    {
        if (!within || whole)
        {
            for (const int32_t slot : cell.slots)
                Mark(slot);
            return;
        }
        for (const int32_t slot : cell.slots)
            if (keep(slot))
                Mark(slot);
    };
    if (!everywhere && !facing)
    {
        CellsMeeting(center, radius, false, cellsMet);
        for (const int32_t index : cellsMet)
            take(cellList[static_cast<std::size_t>(index)]);
    }
    else if (!everywhere && facing && fx == 0)
    {
        // A look along z (each camp's forward): how far a cell lies along facing is its row's alone and grows one
        // way with the row, so the cells in sight are a run of rows from one end; the circle's others join them.
        CellsMeeting(center, radius, false, cellsMet);
        for (const int32_t index : cellsMet)
            if (const Cell& cell = cellList[static_cast<std::size_t>(index)]; !inSight(cell))
                take(cell);
        if (gridOff)
        {
            for (const int32_t index : occupied)
                if (const Cell& cell = cellList[static_cast<std::size_t>(index)]; inSight(cell))
                    take(cell, whollyInSight(cell));
        }
        else
        {
            // The row's cells by its bits, from the end whose rows are in sight until the first row that is not.
            const auto row = [&](int32_t r)
            {
                uint64_t bits = rowBits[static_cast<std::size_t>(r)];
                if (bits == 0)
                    return true;
                const int32_t* at = &gridAt[static_cast<std::size_t>(r) * static_cast<std::size_t>(gridW)];
                const Cell& first = cellList[static_cast<std::size_t>(at[std::countr_zero(bits)])];
                if (!inSight(first))
                    return false;
                const bool whole = whollyInSight(first);
                for (; bits != 0; bits &= bits - 1)
                    take(cellList[static_cast<std::size_t>(at[std::countr_zero(bits)])], whole);
                return true;
            };
            if (fz >= 0)
            {
                for (int32_t r = rowLo; r <= rowHi; ++r)
                    if (!row(r))
                        break;
            }
            else
                for (int32_t r = rowHi; r >= rowLo; --r)
                    if (!row(r))
                        break;
        }
    }
    else
    {
        for (const int32_t index : occupied)
        {
            const Cell& cell = cellList[static_cast<std::size_t>(index)];
            if (inBox(cell) || (facing && inSight(cell)))
                take(cell, facing && whollyInSight(cell));
        }
    }
    Finish(out);
}
} // namespace zev
