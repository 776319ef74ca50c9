#pragma once

#include "engine/base/handle.h"
#include "engine/base/vector.h"

#include <cstdint>
#include <type_traits>
#include <vector>

namespace zev
{
class GroundPlace;
class Soldier;

/// One camp's units by ground cell, so that a query bounded by a radius visits the few units near it instead of
/// the whole camp list. It answers positions in the list, last first, so the visits (and whatever they draw or
/// change) come in the order a scan of the list from its end had them. Built from the list whenever the list is
/// not the one it was built from, kept true in between by GroundPlace::MoveTo. Owned by the battle; main thread.
class CrowdIndex final
{
public:
    using Units = std::vector<Handle<Soldier>>;
    /// Side of a ground cell: a few bodies, about one melee reach.
    static constexpr float CellSize = 4.0f;

    CrowdIndex() = default;
    ~CrowdIndex(); // unlinks the units still listed here
    CrowdIndex(const CrowdIndex&) = delete;
    CrowdIndex& operator=(const CrowdIndex&) = delete;

    /// Rebuilds from list unless it is the list of the last build. Inline: every look of every unit syncs first.
    void Sync(const Units& list)
    {
        if (dirty || !SameList(list))
            Rebuild(list);
#ifndef NDEBUG
        else
            CheckSynced(list);
#endif
    }
    /// The largest round range box (its radius's size) among the units as of Sync: a reach test against them is
    /// bounded by it.
    [[nodiscard]] float RoundReach() const { return roundReach; }
    /// At least every listed unit's body radius (its size; infinite for one that is not a number): a test of bodies
    /// against a shape is bounded by it.
    [[nodiscard]] float BodyReach() const { return bodyReach; }
    /// Positions in the synced list, last first, of every unit whose cell meets the circle, and of the units no
    /// radius bounds (no steering yet, a range box that is not round, a place off the number line).
    [[nodiscard]] std::vector<int32_t> Near(Vector2 center, float radius);
    /// As Near, into out (its room kept from call to call).
    void Near(Vector2 center, float radius, std::vector<int32_t>& out);
    /// As Near, less the placed units that stand farther from center than radius (and a margin for the callers'
    /// rounding): a look whose test is a distance reads no unit beyond it.
    void NearWithin(Vector2 center, float radius, std::vector<int32_t>& out);
    /// Of one slot of a look's answer: true ends the look.
    using Visit = bool (*)(void* context, int32_t slot);
    /// NearWithin's answer slot by slot, in its order, until visit says so: a look that wants its first match reads
    /// no unit past it (the cells hand out their slots highest first). The slot that ended it, or -1. The visit
    /// moves no unit and asks the index nothing.
    int32_t FirstNearWithin(Vector2 center, float radius, Visit visit, void* context);
    template <class F>
        requires(!std::is_const_v<F>)
    int32_t FirstNearWithin(Vector2 center, float radius, F& visit)
    {
        if (NoRowNear(center.y, radius))
            return -1;
        return FirstNearWithin(
            center, radius, [](void* f, int32_t slot) { return static_cast<bool>((*static_cast<F*>(f))(slot)); },
            static_cast<void*>(&visit));
    }
    /// As Near, and also every unit whose cell reaches into the side of the line where the distance from center
    /// along facing is below sight: what a look ahead with a reach around the looker may find.
    [[nodiscard]] std::vector<int32_t> NearOrInSight(Vector2 center, float radius, Vector2 facing, float sight);
    /// As NearOrInSight, into out (its room kept from call to call).
    void NearOrInSight(Vector2 center, float radius, Vector2 facing, float sight, std::vector<int32_t>& out);
    /// As NearOrInSight around center with RoundReach() + |reach|, less the placed units whose round range box stays
    /// beyond reach of center (its own radius plus reach) and that stand not below sight along facing, each test with
    /// a margin for the callers' rounding: a look that passes over those reads none of them. A look along z that
    /// meets no row within its reach and sees no row ends before its cells.
    void InReachOrSight(Vector2 center, float reach, Vector2 facing, float sight, std::vector<int32_t>& out);
    /// An InReachOrSight answer with its question and the index's stamp when it was given.
    struct KeptLook
    {
        std::vector<int32_t> slots;
        Vector2 center;
        Vector2 facing;
        float reach = 0;
        float sight = 0;
        uint64_t stamp = 0; // none kept
    };
    /// As InReachOrSight into kept.slots, left as they are when kept holds the answer to the same question (bit for
    /// bit) given since the index last changed: a unit that stands in a still camp looks again every frame.
    void InReachOrSight(Vector2 center, float reach, Vector2 facing, float sight, KeptLook& kept);
    /// As FirstNearWithin around center with RoundReach() + |reach|, less the placed units whose round range box
    /// stays beyond reach of center (with the same margin): a search for one in reach reads no unit surely out of it.
    int32_t FirstInReach(Vector2 center, float reach, Visit visit, void* context);
    template <class F>
        requires(!std::is_const_v<F>)
    int32_t FirstInReach(Vector2 center, float reach, F& visit)
    {
        if (NoRowNear(center.y, roundReach + (reach < 0 ? -reach : reach)))
            return -1;
        return FirstInReach(
            center, reach, [](void* f, int32_t slot) { return static_cast<bool>((*static_cast<F*>(f))(slot)); },
            static_cast<void*>(&visit));
    }

    /// Positions in the synced list, last first, of every unit whose cell meets the square around the circle and
    /// reaches into the side of the line where the distance from center along facing is below sight, and of the units
    /// no radius bounds: what a search for the nearest in sight may find within radius. True when no unit beyond the
    /// square stands in a cell in sight, so that a wider square would answer no more.
    [[nodiscard]] bool NearInSight(Vector2 center, float radius, Vector2 facing, float sight, std::vector<int32_t>& out);

    /// True when surely no listed unit stands below sight along facing from center (a margin kept for the callers'
    /// rounding): a search for one in sight need read none. False where it cannot tell.
    [[nodiscard]] bool NoneInSight(Vector2 center, Vector2 facing, float sight);

    /// Each listed unit's ground place by its position in the synced list, as MoveTo last set it: a scan of the
    /// camp reads them packed before it reads a unit. A gone unit's place is stale.
    [[nodiscard]] const std::vector<Vector2>& Places() const { return places; }

    /// From MoveTo.
    void Moved(int32_t slot, Vector2 ground);
    /// From BodyIs.
    void BodyGrew(float radius);

private:
    /// True when surely no occupied cell's row comes within radius of z (with a margin beyond the looks' own) and no
    /// unit goes unplaced: a look bounded by radius around a place at z answers nobody. Inline: most reach searches
    /// in a battle end here, each frame.
    [[nodiscard]] bool NoRowNear(float z, float radius) const
    {
        if (!unbounded.empty() || gridOff)
            return false;
        if (rowLo > rowHi)
            return true;
        // Far from the cells' limit, where a place's cell is its floor; a NaN fails every test.
        const double at = z;
        const double r = static_cast<double>(radius) * 1.001 + 1;
        const double from = static_cast<double>(gridZ0 + rowLo) * CellSize;
        const double to = static_cast<double>(gridZ0 + rowHi + 1) * CellSize;
        return at > -1e9 && at < 1e9 && r < 1e9 && (at + r < from || at - r > to);
    }

    struct Entry
    {
        Handle<Soldier> unit;
        int64_t cell = 0;
        int32_t cellIndex = -1; // into cellList
        bool placed = false;    // in a cell (else listed in unbounded, or a gone unit)
        bool unbounded = false;
    };
    /// A ground cell ever entered; kept when emptied, so that its place in cellList stays.
    struct Cell
    {
        int32_t cx = 0;
        int32_t cz = 0;
        int32_t occupiedAt = -1; // its place in occupied while it holds a unit
        std::vector<int32_t> slots; // rising, so that a look reads them from the end
    };
    /// A cell's key and its place in cellList, in an open table (a query looks up each cell of its square); a cell
    /// leaves it only at a rebuild.
    struct CellSlot
    {
        int64_t key = 0;
        int32_t index = -1; // -1: empty
    };
    /// How a look tests each placed unit of its cells, from the packed arrays.
    struct Bound
    {
        bool test = false; // else every unit of the cells
        float reach = -1;  // each unit's round box radius plus this, or (below zero) the look's radius alone
    };
    /// bound.test: leave out the placed units beyond the bound and (with a facing) not in sight.
    void Answer(Vector2 center, float radius, const Vector2* facing, float sight, Bound bound,
                std::vector<int32_t>& out);
    int32_t FirstAnswer(Vector2 center, float radius, float reach, Visit visit, void* context);
    /// The occupied cells the circle meets (its radius with the margin), or all of them where it bounds nothing.
    void CellsMeeting(Vector2 center, float radius, bool everywhere, std::vector<int32_t>& cells);
    /// Units that became bounded take their cell.
    void Settle();
    /// Units that became bounded take their cell; out is cleared and the unbounded ones are marked.
    void StartAnswer(std::vector<int32_t>& out);
    void Mark(int32_t slot);
    /// The marked slots into out, last first, the marks cleared.
    void Finish(std::vector<int32_t>& out);
    void Rebuild(const Units& list);
    void Unlink();
    void Place(int32_t slot, Vector2 ground);
    void Unplace(int32_t slot);
    [[nodiscard]] int32_t FindCell(int64_t key) const; // -1 for a cell never entered
    [[nodiscard]] int32_t CellIndexOf(int64_t key);     // entered now if it never was
    /// A cell now holds a unit / holds none: the window of the ground follows it.
    void Occupy(int32_t index);
    void Vacate(int32_t index);
    /// The window made again around every occupied cell, or given up where they spread wider than it may be.
    void Regrid();
    /// A cell's row or column in the window, clamped to [lo, hi].
    [[nodiscard]] int32_t RowOf(int32_t cz, int32_t lo, int32_t hi) const;
    [[nodiscard]] int32_t ColumnOf(int32_t cx, int32_t lo, int32_t hi) const;
    [[nodiscard]] bool SameList(const Units& list) const
    {
        // The lists only append and erase: one that kept its length, its first and its last is the same list.
        return list.size() == entries.size() &&
               (list.empty() || (list.front() == entries.front().unit && list.back() == entries.back().unit));
    }
    void CheckSynced(const Units& list) const;
    [[nodiscard]] bool Bounded(const Soldier& unit) const;

    std::vector<Entry> entries;
    std::vector<Vector2> places; // by slot, as entries
    std::vector<float> boxes;    // by slot: a placed unit's round range box radius (its size), packed as places
    std::vector<uint64_t> marks; // a bit by slot: a look's answer while it is taken, clear between looks
    std::size_t marksFrom = 0;   // the words marked lie in [marksFrom, marksTo): a small answer reads its few words
    std::size_t marksTo = 0;
    std::vector<CellSlot> cellAt = std::vector<CellSlot>(64); // by key; a power of two, at most half full
    std::vector<Cell> cellList;
    std::vector<int32_t> occupied; // the cells that hold a unit: a query wider than they are reads them alone
    // The occupied cells by place, in a window of the ground that grows to hold them: a look finds its cells by
    // index, a row's by its bits. Off (until a rebuild) where the cells spread wider than the window may be: the
    // looks then read occupied.
    int32_t gridX0 = 0;
    int32_t gridZ0 = 0;
    int32_t gridW = 0; // at most 64: a row's columns are one word
    int32_t gridH = 0;
    bool gridOff = false;
    std::vector<int32_t> gridAt;   // by (z - gridZ0) * gridW + x - gridX0: the occupied cell's index, else -1
    std::vector<uint64_t> rowBits; // by row: its occupied columns
    int32_t rowLo = 0;             // the rows between hold every occupied cell (none where rowLo > rowHi)
    int32_t rowHi = -1;
    std::vector<int32_t> unbounded; // slots a query always answers, until they come within the bound
    std::vector<int32_t> cellsMet; // a look's cells, its room kept
    struct Run
    {
        int32_t top;  // the highest slot left
        int32_t cell; // into cellList, -1: the unbounded
        int32_t left; // slots left in it, read from the end
    };
    std::vector<Run> runs;       // a first-match look's cells, by their highest slot left
    std::vector<int32_t> loose;  // the unbounded slots, rising, for such a look
    /// Every change an answer may see (a rebuild, a place set to other bits, a body grown, a unit settled in its cell)
    /// takes a new stamp, unique over all indexes.
    void Changed();
    uint64_t stamp = 0;
    float roundReach = 0;
    float bodyReach = 0;
    bool dirty = true;
    bool building = false; // a rebuild places its units before it makes the window
};
} // namespace zev
