#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace zev
{
class CharacterController;
class Collider;
class GameObject;
class Transform;

namespace detail
{
struct SizesSets;

/// The listed colliders by where their volumes stand on the ground (x, z), in square cells, so that a query reads
/// only the colliders near it. A collider's place is a box over the ground: a character controller's is its capsule's
/// own (an upright capsule reaches far up but little aside), any other's its reach around its object. It is worked out
/// again when its transform reports a change, and every collider's at Refresh (each physics step); one listed since
/// the last Refresh, one whose box is wider than two cells, and one off the finite plane are always offered. Each kept
/// place carries its collider's layer: a query offers only the colliders whose boxes meet its own, reading the cells
/// within the largest half box kept on the layers it asks for, and reads the layers again when any object's layer
/// changed. Sizes changed on a collider are seen at the next Refresh, or at once when it moves (a grown volume is found
/// by its new box only then). A box over many cells reads every collider's kept place in id order instead of the
/// cells; and with few listed whose places the queries' boxes mostly held, the index lapses for a while and its callers
/// walk every collider.
class SpatialIndex final
{
public:
    SpatialIndex();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Every collider's reach again (places follow their transforms' changes).
    void Refresh();
    /// Into out, by id: every listed collider on a layer in layerMask whose volume may come within the ground box
    /// (min x, min z) to (max x, max z); false (out untouched) for a box not on the finite plane, and then the caller
    /// walks every collider. With solidOnly, the triggers in the cells are left out (and the cells read are those
    /// the others reach): whether a collider is a trigger is read with its reach, and one that stopped being a trigger
    /// since is seen at the next Refresh or when it moves; the new places of triggers that moved are read only by the
    /// next query that asks for triggers, or Refresh. The caller tests the flag of those offered again.
    [[nodiscard]] bool Near(float minX, float minZ, float maxX, float maxZ, std::vector<Collider*>& out,
                            uint32_t layerMask = ~0u, bool solidOnly = false);
    /// Appends to out the listed colliders whose transforms the changes named, or that were listed, since the last
    /// call, as the index has taken the changes so far (Refresh first for all of them). False when the changes were
    /// not followed all along (a lapse, an overflowing change list): then any collider may have moved.
    [[nodiscard]] bool TakeMoved(std::vector<const Collider*>& out);

private:
    struct Entry
    {
        Collider* collider = nullptr;
        const CharacterController* controller = nullptr; // the collider, when it is one: boxed by its own shape
        const Transform* transform = nullptr;
        const GameObject* object = nullptr;
        uint32_t layerBit = 0; // its object's layer, read again whenever any object's layer changed
        int32_t id = 0;
        float x = 0; // its object's place, for a collider boxed by its reach
        float z = 0;
        float reach = 0;
        uint32_t boxesMade = 0; // its controller's BoxesMade when its box was read
        float scale = -1; // the largest side of its transform's scale as the reach was last read with (-1: not read)
        uint64_t sizesStamp = 0; // its collider's SizesStamp when Refresh last found its reach and flag as kept
        // The box over the ground its volume keeps within, and the half of its larger side around the box's middle,
        // by which it is kept in the cells.
        float x0 = 0;
        float z0 = 0;
        float x1 = 0;
        float z1 = 0;
        float half = 0;
        bool solid = false; // not a trigger, as read with its reach
        uint32_t bucket = 0;
        uint32_t slot = 0;
        uint32_t order = 0;  // where it stands in byId
        uint32_t readAt = 0; // the Refresh its place or reach was last read in
        bool fresh = false;
        bool moved = false;   // in movedEntries
        bool pending = false; // in pendingEntries: its change is taken, its place not yet read
        bool sized = false;   // a set of its sizes was noted since Refresh last read its stamp
        bool bounded = false; // its half, layer and kind as it last went into the bounds
        bool boundSolid = false;
        uint32_t boundLayer = 0;
        float boundHalf = 0;
        uint32_t boundsMade = 0; // the bounds it went into (they are made again now and then)
    };
    /// An entry's place as the scan reads it, beside the others in id order.
    struct Placed
    {
        float x0;
        float z0;
        float x1;
        float z1;
        Collider* collider;
        uint32_t entry;
        uint32_t layerBit;
        bool always;
        bool solid;
    };

    /// An entry in its bucket, with its place and its rank by id beside it: a query's box test reads the bucket
    /// alone.
    struct Held
    {
        float x0;
        float z0;
        float x1;
        float z1;
        uint32_t entry;
        uint32_t order;
        uint64_t kinds; // KindsOf its entry
    };
    [[nodiscard]] static size_t Meet(const std::vector<Held>& bucket, float minX, float minZ, float maxX, float maxZ,
                                     uint64_t kinds, uint32_t* hits, size_t met);
    /// Its layer's bit, and the same 32 bits up when it is solid: a query's layers and whether it asks for solids
    /// alone are one mask.
    [[nodiscard]] static uint64_t KindsOf(const Entry& e);
    /// Its reach and box read anew.
    static void ReadBox(Entry& e);
    /// A controller's box over the ground as GroundBox gave it, made count and all.
    static void TakeBox(Entry& e, uint32_t made, float x0, float z0, float x1, float z1);
    /// The bucket its box gives.
    [[nodiscard]] static uint32_t BucketFor(const Entry& e);
    /// Into its bucket again after its place (when moved: read anew) or reach changed; with boxRead, its box was
    /// read just now.
    void Replace(uint32_t index, bool moved, bool boxRead = false);
    /// Replace of a collider whose transform changed; one boxed by its reach and set again where it stood stays.
    void Reread(uint32_t index);
    void Place(uint32_t index, uint32_t bucket);
    void Unplace(uint32_t index);
    void Renumber(size_t from);
    /// With solidsAsked, a moved trigger's place is left to read until a query asks for triggers or the next Refresh:
    /// the units' weapon and hit boxes move with them, and a move asks for solids alone.
    void TakeChanges(bool solidsAsked = false);
    /// The places of the triggers whose changes were taken, read.
    void TakePending();
    /// Every place and reach read anew (the changes were dropped).
    void RefreshAll();
    /// Every entry's layer read anew when some object's layer changed since they were read.
    void TakeLayers();
    /// The entries whose sizes were set since the last call marked sized; false when the sets were not all noted
    /// where this reads them, and then any may have been.
    [[nodiscard]] bool TakeSizesSets();
    void ClearBounds();
    /// An entry of the grid with its layer and reach into the bounds.
    void Bound(Entry& e);
    /// Its half as it went into the bounds, gone: the bounds are made again at the next Refresh if it held one.
    void Loosen(const Entry& e);
    void Unbound(Entry& e);
    /// No collider in the cells on a layer of layerMask reaches farther from its place.
    [[nodiscard]] float BoundOf(uint32_t layerMask) const;
    /// Near by reading every entry in id order; how many reached into the box, whatever their layer.
    size_t Scan(float minX, float minZ, float maxX, float maxZ, uint32_t layerMask, bool solidOnly,
                std::vector<Collider*>& out) const;
    [[nodiscard]] bool MayHold(const Transform* t) const;
    /// The entries of a transform: an open table by address (no division, no node per entry), since each move's
    /// changes are looked up in it.
    void AddByTransform(const Transform* t, uint32_t entry);
    void RemoveByTransform(const Transform* t, uint32_t entry);
    template <class Visit> void ForTransform(const Transform* t, Visit visit) const;

    std::vector<Entry> entries;
    std::vector<uint32_t> freeEntries;
    std::unordered_map<const Collider*, uint32_t> byCollider;
    struct ByTransform
    {
        const Transform* transform; // null: empty; TakenOut: a removed entry's slot, which probes pass over
        uint32_t entry;
        bool more; // a slot of the same transform may follow in the probe: a look-up stops at one without
    };
    std::vector<ByTransform> byTransform =
        std::vector<ByTransform>(64, ByTransform{nullptr, 0, false}); // a power of two
    size_t byTransformUsed = 0;                                       // slots not empty, those taken out included
    size_t byTransformLive = 0;
    std::vector<uint64_t> transformBits; // a bit per hash of the listed transforms: most changes name none of them
    size_t removedSinceBits = 0;
    std::vector<Placed> byId;               // the entries in id order
    std::vector<std::vector<Held>> buckets; // the solids', the triggers', and last the one offered always
    std::vector<const Transform*> changes;
    std::vector<uint32_t> movedEntries;   // since the last TakeMoved; an entry removed since may stand in it
    std::vector<uint32_t> pendingEntries; // as movedEntries: an entry removed or read since may stand in it
    bool movedComplete = false;           // no change went unfollowed since the last TakeMoved
    void NoteMoved(uint32_t index);
    float reachBound = 0;               // no box in the cells has a larger half (Entry::half)
    std::array<float, 32> layerReach{}; // the same by the layer of its object
    float solidReach = 0;               // the same for those not triggers
    uint32_t layersHeld = 0;            // the layers with an entry in the bounds
    uint32_t refreshes = 0;
    uintptr_t stampOffset = 0;                 // from a collider to its stamp, the same for all
    const SizesSets* setsRing = nullptr;       // the ring of sets read last, and how far
    uint64_t setsRead = 0;
    uint64_t stampsMadeAt = 0;                 // all stamps made, and those on the ring's thread, when it was read
    uint64_t stampsMadeHereAt = 0;
    bool setsFollowed = false;                 // no set went unnoted since the ring was read
    std::vector<uint32_t> sizedEntries;        // those marked sized; one removed since may stand in it
    std::vector<uint32_t> visiting;
    bool boundsLoose = true; // the last entry that held a bound left it since they were made
    uint32_t boundsMade = 0;
    uint32_t reachHolders = 0; // the entries whose halves are the bound
    uint32_t solidHolders = 0;
    std::array<uint32_t, 32> layerHolders{};
    uint64_t layersAt = 0;      // the count of layer changes when the entries' layers were read
    std::vector<uint32_t> hits; // the ranks in byId a query met
    uint32_t lapseLeft = 0;     // queries the index stays lapsed for
    uint32_t judged = 0;        // queries read since the last judgement, with their boxes' colliders and all listed
    size_t inBoxes = 0;
    size_t listed = 0;
};

/// The current Engine's physics index brought up to date, as each physics step does before its trigger pass, and
/// SpatialIndex::TakeMoved of it.
[[nodiscard]] bool RefreshPhysicsIndex(std::vector<const Collider*>& moved);

/// The current Engine's physics index, and into ignored the layers whose colliders those of layer ignore
/// (Physics::IgnoredLayersOf): a controller's move needs both, found with one look-up.
[[nodiscard]] SpatialIndex& PhysicsIndexOf(int32_t layer, uint32_t& ignored);

/// SpatialIndex::Near of the current Engine's physics.
[[nodiscard]] bool CollidersNear(float minX, float minZ, float maxX, float maxZ, std::vector<Collider*>& out,
                                 uint32_t layerMask = ~0u, bool solidOnly = false);
} // namespace detail
} // namespace zev
