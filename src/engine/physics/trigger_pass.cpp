#include "engine/physics/trigger_pass.h"

#include "engine/base/handle.h"
#include "engine/component_changes.h"
#include "engine/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/trigger_receiver.h"
#include "engine/transform.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <typeinfo>
#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace zev::detail
{
namespace
{
enum class TriggerEvent : uint8_t
{
    Enter,
    Stay,
    Exit,
};

float PassComp(const Vector3& v, int32_t axis)
{
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

bool HasNaN(const Vector3& v)
{
    return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z);
}

/// What the pair test reads of a collider, taken once per pass.
struct Entry
{
    Collider* collider;
    int32_t id;
    int32_t layer;
    bool trigger;
    int8_t moves;   // -1 until asked
    bool oversize;  // before the grid is laid: whether an edge over the ground is not finite
    bool still;     // nothing the pair test reads of it changed since the last pass
    uint32_t layerBit;
    uint32_t meets; // the layers whose colliders this one meets
    Vector3 min;
    Vector3 max;
    const WorldShape* shape;
    uint32_t record; // its place in the pool
    int32_t cellX0;
    int32_t cellZ0;
    int32_t cellX1;
    int32_t cellZ1;
    bool placed; // its box as it was and its cells, above, those of the grid it was placed on, the pass's if kept
    bool placedOversize;
};

/// What the pass needs to know of a component's type: worked out once per type by its casts, since the answer
/// depends on nothing else. A small table by type, each thread its own.
struct TypeFacts
{
    bool receiver = false;
    bool controller = false;
    bool body = false;
    std::ptrdiff_t receiverOffset = 0; // from the component to its receiver part, fixed for a type
};

TypeFacts FactsOf(const Component& c)
{
    struct Slot
    {
        const std::type_info* type = nullptr;
        TypeFacts facts;
    };
    thread_local std::array<Slot, 256> slots;
    const std::type_info* type = &typeid(c);
    Slot& slot = slots[(reinterpret_cast<uintptr_t>(type) >> 4) & (slots.size() - 1)];
    if (slot.type != type)
    {
        slot.type = type;
        const auto* receiver = dynamic_cast<const TriggerReceiver*>(&c);
        slot.facts = {receiver != nullptr, dynamic_cast<const CharacterController*>(&c) != nullptr,
                      dynamic_cast<const Rigidbody*>(&c) != nullptr,
                      receiver ? reinterpret_cast<const char*>(receiver) - reinterpret_cast<const char*>(&c) : 0};
    }
    return slot.facts;
}

bool IsReceiver(const Component* c)
{
    return FactsOf(*c).receiver;
}

TriggerReceiver* ReceiverOf(Component& c)
{
    return reinterpret_cast<TriggerReceiver*>(reinterpret_cast<char*>(&c) + FactsOf(c).receiverOffset);
}

bool IsBody(const Component* c)
{
    return FactsOf(*c).body;
}

bool Live(const Handle<Collider>& c)
{
    return c && c->isActiveAndEnabled() && !c->IsDestroyed();
}

/// The receivers of each collider's events, taken the first time a pass sends to it: a receiver added by a
/// callback hears from the next pass on. Kept in one list with a small table by collider id, reset each pass.
class Receivers
{
public:
    struct Receiver
    {
        Handle<Component> component;
        TriggerReceiver* receiver;
        uint8_t hears; // as it said when taken
    };
    struct Span
    {
        uint32_t begin;
        uint32_t end;
    };

    void Reset(size_t colliders)
    {
        list.clear();
        size_t size = 16;
        while (size < colliders * 2)
            size *= 2;
        slots.assign(size, Slot{});
        used = 0;
    }

    Span Of(Collider& collider)
    {
        const int32_t id = collider.InstanceId();
        if (used * 2 >= slots.size())
            Grow();
        Slot* slot = Find(id);
        if (!slot->taken)
        {
            slot->taken = true;
            slot->id = id;
            slot->span.begin = static_cast<uint32_t>(list.size());
            Collect(collider, list);
            slot->span.end = static_cast<uint32_t>(list.size());
            ++used;
        }
        return slot->span;
    }

    [[nodiscard]] const Receiver& At(uint32_t i) const { return list[i]; }

private:
    struct Slot
    {
        int32_t id = 0;
        bool taken = false;
        Span span{0, 0};
    };

    Slot* Find(int32_t id)
    {
        const size_t mask = slots.size() - 1;
        for (size_t i = (static_cast<uint32_t>(id) * 2654435761u) & mask;; i = (i + 1) & mask)
            if (!slots[i].taken || slots[i].id == id)
                return &slots[i];
    }

    void Grow()
    {
        std::vector<Slot> old(slots.size() * 2);
        old.swap(slots);
        for (const Slot& s : old)
            if (s.taken)
                *Find(s.id) = s;
    }

public:
    static void Collect(Collider& self, std::vector<Receiver>& out)
    {
        // The collider's own object, then its body's when that is another one.
        GameObject* objects[2] = {&self.gameObject(), nullptr};
        if (auto* body = static_cast<Rigidbody*>(self.gameObject().FindInParent(&IsBody, true));
            body && &body->gameObject() != &self.gameObject())
            objects[1] = &body->gameObject();
        for (GameObject* object : objects)
        {
            if (!object)
                continue;
            for (Component* c : object->CollectComponents(&IsReceiver))
            {
                TriggerReceiver* receiver = ReceiverOf(*c);
                out.push_back({Handle<Component>(*c), receiver, receiver->Hears()});
            }
        }
    }

private:
    std::vector<Receiver> list;
    std::vector<Slot> slots = std::vector<Slot>(16);
    size_t used = 0;
};

/// A collider's world pose and local sizes as the pass last read them: while both hold bit for bit, so does its
/// world shape.
struct Pose
{
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};
static_assert(sizeof(Pose) == 10 * sizeof(float));

using Sizes = std::array<uint32_t, 7>;

Sizes SizeBits(Vector3 center, float a, float b, float c, int32_t direction)
{
    return {std::bit_cast<uint32_t>(center.x), std::bit_cast<uint32_t>(center.y), std::bit_cast<uint32_t>(center.z),
            std::bit_cast<uint32_t>(a),        std::bit_cast<uint32_t>(b),        std::bit_cast<uint32_t>(c),
            static_cast<uint32_t>(direction)};
}

/// Which of the kinds known here a collider is, by its type's address: one program has one of each, and a type not
/// matched only loses the keeping. A collider's type never changes, so its record asks once.
enum class SizeKind : uint8_t
{
    Unknown, // not asked yet
    Other,   // its shape is worked out at every pass
    Controller,
    Capsule,
    Box,
    Sphere,
};

SizeKind KindOf(const Collider& c)
{
    const std::type_info* type = &typeid(c);
    return type == &typeid(CharacterController) ? SizeKind::Controller
           : type == &typeid(CapsuleCollider)   ? SizeKind::Capsule
           : type == &typeid(BoxCollider)       ? SizeKind::Box
           : type == &typeid(SphereCollider)    ? SizeKind::Sphere
                                                : SizeKind::Other;
}

/// The local sizes the collider's shape is made from; false for a kind not known here.
bool SizesOf(const Collider& c, SizeKind kind, Sizes& out)
{
    switch (kind)
    {
    case SizeKind::Controller:
    {
        const auto& cc = static_cast<const CharacterController&>(c);
        out = SizeBits(cc.center, cc.radius, cc.height, 0, 1);
        return true;
    }
    case SizeKind::Capsule:
    {
        const auto& capsule = static_cast<const CapsuleCollider&>(c);
        out = SizeBits(capsule.center, capsule.radius, capsule.height, 0, std::clamp(capsule.direction.get(), 0, 2));
        return true;
    }
    case SizeKind::Box:
    {
        const auto& box = static_cast<const BoxCollider&>(c);
        out = SizeBits(box.center, box.size.get().x, box.size.get().y, box.size.get().z, 0);
        return true;
    }
    case SizeKind::Sphere:
    {
        const auto& sphere = static_cast<const SphereCollider&>(c);
        out = SizeBits(sphere.center, sphere.radius, 0, 0, 0);
        return true;
    }
    default:
        return false;
    }
}

/// What the pass keeps of a collider from pass to pass: its world shape and box while its pose and sizes hold, and
/// the objects from its own up to its body's (or the root), which with their components unchanged decide both
/// whether it has a body and who hears its events.
struct alignas(64) Record
{
    static constexpr size_t MaxChain = 8;

    // What every pass reads comes first, a few cache lines together; the rest is read when something changed.
    Collider* collider = nullptr;
    int32_t id = 0;
    bool shapeKept = false;
    SizeKind kind = SizeKind::Unknown;
    bool controller = false; // with kind, of the collider's type
    bool hasNaN = false;     // an edge of the box: it overlaps nothing
    bool finite = false;     // every edge of the box over the ground
    Sizes sizes{};
    uint64_t sizesStamp = 0; // the collider's SizesStamp when sizes were read
    Vector3 min;
    Vector3 max;
    // What the pair test read of it at the pass it was last an entry of, and whether it moves, when asked then.
    uint32_t entryPass = 0;
    uint32_t movesPass = 0;
    uint32_t movedPass = 0;  // the pass whose list of moved colliders named it
    uint32_t placedGrid = 0; // the grid its box was last placed on, with what that placing found
    std::array<int32_t, 4> placedCells{};
    int32_t layer = 0;
    uint32_t meets = 0;
    // Whether its chain holds and its receivers were kept, read at every pass, in the same line as the above.
    uint32_t chainLength = 0; // 0: not known
    uint32_t chainReads = 0;
    // When the chain last held: the counts of component and parent changes anywhere, and (below) the collider's
    // object's stamp of components above it. While the counts stay, or the parents' count and the stamp do, it holds.
    uint64_t heldAnyComponents = ~uint64_t{0};
    uint64_t heldParents = ~uint64_t{0};
    uint32_t receiversRead = 0; // the chain's read they were taken with
    bool placedOversize = false;
    bool trigger = false;
    bool moves = false;
    bool bodyFound = false;
    bool receiversKept = false;
    uint8_t hears = 0; // what any of them hears

    uint64_t heldComponents = ~uint64_t{0};
    uint32_t receiversPass = 0; // the pass that last took them
    Pose pose{}; // read only for a collider that may have moved, which mostly takes a new shape beside it
    WorldShape shape;
    std::array<const GameObject*, MaxChain> chain{};
    std::array<uint64_t, MaxChain> stamps{}; // each chain object's components stamp when the chain was read
    std::vector<Receivers::Receiver> receivers;
    // To a power of two: the pool is walked by a shift, not a multiply.
    std::array<std::byte, 56> spare{};
};
static_assert(offsetof(Record, hears) < 3 * 64, "what every pass reads in the first three lines");
static_assert(sizeof(Record) == 512);

[[gnu::noinline]] bool ReshapeSince(Record& r, bool mayHaveMoved, uint64_t stamp);

/// The shape and box of the record's collider now, worked out again only when its pose or sizes changed; true when
/// they were kept. A pose known not to have moved is not read.
[[gnu::always_inline]] inline bool Reshape(Record& r, bool mayHaveMoved)
{
    // Sizes set on a collider give it a new stamp: while it holds, the sizes are those last read. Most colliders are
    // still: those are kept here, in the pass's walk.
    const uint64_t stamp = r.collider->SizesStamp();
    if (!mayHaveMoved && r.shapeKept && stamp == r.sizesStamp) [[likely]]
        return true;
    return ReshapeSince(r, mayHaveMoved, stamp);
}

/// Reshape past a still collider whose stamp held.
bool ReshapeSince(Record& r, bool mayHaveMoved, uint64_t stamp)
{
    Collider& c = *r.collider;
    Sizes sizes{};
    bool said = true;
    if (r.shapeKept && stamp == r.sizesStamp)
        sizes = r.sizes;
    else
    {
        said = SizesOf(c, r.kind, sizes);
        r.sizesStamp = stamp;
        if (!mayHaveMoved && r.shapeKept && said && sizes == r.sizes)
            return true;
    }
    const Transform& t = c.transform();
    const Pose pose{t.position(), t.rotation(), t.lossyScale()};
    if (r.shapeKept && said && sizes == r.sizes && std::memcmp(&pose, &r.pose, sizeof pose) == 0)
        return true;
    r.shape = c.WorldShape();
    const Bounds box = BoundsOfShape(r.shape);
    r.min = box.min();
    r.max = box.max();
    r.hasNaN = HasNaN(r.min) || HasNaN(r.max);
    r.finite = std::isfinite(r.min.x) && std::isfinite(r.min.z) && std::isfinite(r.max.x) && std::isfinite(r.max.z);
    r.pose = pose;
    r.sizes = sizes;
    r.shapeKept = said;
    return false;
}

/// ChainHolds past the counts: the collider's object's stamp, else the walk, each object as last read with its
/// components.
[[gnu::noinline]] bool ChainHoldsSince(Record& r, uint64_t anyComponents, uint64_t parents)
{
    const GameObject& own = r.collider->gameObject();
    const uint64_t components = own.ComponentsAboveStamp();
    if (r.heldParents != parents || r.heldComponents != components)
    {
        const Transform* t = &own.transform();
        for (uint32_t i = 0; i < r.chainLength; ++i, t = t->parent())
            if (!t || &t->gameObject() != r.chain[i] || t->gameObject().ComponentsStamp() != r.stamps[i])
                return false;
        if (!r.bodyFound && t != nullptr)
            return false;
    }
    r.heldAnyComponents = anyComponents;
    r.heldComponents = components;
    r.heldParents = parents;
    return true;
}

/// Whether the objects from the collider's own up to its body's (or the root) are the ones last read and no
/// component came or went on them since: then its body and receivers are as they were.
inline bool ChainHolds(Record& r)
{
    if (r.chainLength == 0)
        return false;
    // Most passes follow no component's coming or going and no change of parent anywhere: then nothing the walk
    // reads has changed, and no object is read. Components come and go on a few objects, each marking the objects
    // below it: with no parent changed, the collider's object's mark tells.
    const uint64_t anyComponents = ComponentChanges::Count();
    const uint64_t parents = ParentChanges::Count();
    if (r.heldAnyComponents == anyComponents && r.heldParents == parents) [[likely]]
        return true;
    return ChainHoldsSince(r, anyComponents, parents);
}

void ReadChain(Record& r)
{
    r.chainLength = 0;
    r.bodyFound = false;
    ++r.chainReads;
    uint32_t n = 0;
    for (const Transform* t = &r.collider->transform(); t; t = t->parent())
    {
        const GameObject& o = t->gameObject();
        if (n < Record::MaxChain)
        {
            r.chain[n] = &o;
            r.stamps[n] = o.ComponentsStamp();
        }
        ++n;
        if (o.FindComponent(&IsBody))
        {
            r.bodyFound = true;
            break;
        }
    }
    if (n <= Record::MaxChain)
    {
        r.chainLength = n;
        r.heldAnyComponents = ComponentChanges::Count();
        r.heldComponents = r.collider->gameObject().ComponentsAboveStamp();
        r.heldParents = ParentChanges::Count();
    }
}

bool HasBody(Record& r)
{
    if (!ChainHolds(r))
        ReadChain(r);
    return r.bodyFound;
}

/// The receivers of the record's collider for this pass: the ones kept while its chain holds, else taken anew.
const std::vector<Receivers::Receiver>& ReceiversOf(Record& r, uint32_t pass)
{
    if (r.receiversPass == pass)
        return r.receivers;
    r.receiversPass = pass;
    const bool holds = ChainHolds(r);
    if (r.receiversKept && holds && r.receiversRead == r.chainReads)
        return r.receivers;
    if (!holds)
        ReadChain(r);
    r.receiversRead = r.chainReads;
    r.receivers.clear();
    Receivers::Collect(*r.collider, r.receivers);
    r.hears = 0;
    for (const Receivers::Receiver& receiver : r.receivers)
        r.hears |= receiver.hears;
    // A chain too long to check is read again at every pass.
    r.receiversKept = r.chainLength != 0;
    return r.receivers;
}

/// The event to each receiver while the other side lives, as the pair's handle to it tells.
template <class List> void Deliver(const List& receivers, const Handle<Collider>& otherHandle, TriggerEvent event)
{
    if (receivers.begin() == receivers.end())
        return;
    const uint8_t bit = event == TriggerEvent::Enter  ? TriggerReceiver::HearsEnter
                        : event == TriggerEvent::Stay ? TriggerReceiver::HearsStay
                                                      : TriggerReceiver::HearsExit;
    for (const Receivers::Receiver& r : receivers)
    {
        if ((r.hears & bit) == 0 || !r.component || !otherHandle)
            continue;
        switch (event)
        {
        case TriggerEvent::Enter:
            r.receiver->OnTriggerEnter(*otherHandle);
            break;
        case TriggerEvent::Stay:
            r.receiver->OnTriggerStay(*otherHandle);
            break;
        case TriggerEvent::Exit:
            r.receiver->OnTriggerExit(*otherHandle);
            break;
        }
    }
}

/// Receivers::Of's span as a list.
struct SpanList
{
    const Receivers& receivers;
    Receivers::Span span;
    [[nodiscard]] const Receivers::Receiver* begin() const { return &receivers.At(0) + span.begin; }
    [[nodiscard]] const Receivers::Receiver* end() const { return &receivers.At(0) + span.end; }
};
} // namespace

namespace
{
struct Found
{
    int64_t key; // (lower id, higher id)
    uint32_t low;
    uint32_t high;
};

/// A box's extent over the ground, which parts most pairs a cell holds: a few to a cache line.
struct CellBox
{
    float x0;
    float x1;
    float z0;
    float z1;
};

/// A box in a cell, with what the pair loop reads once its extent over the ground meets another's.
/// Kept small, as every box is written into each cell it covers: its group is its layer.
struct CellEntry
{
    uint32_t entry;
    uint32_t meets;
    int32_t cellX0;
    int32_t cellZ0;
    float minY;
    float maxY;
    uint8_t group;
    bool trigger;

    [[nodiscard]] uint32_t LayerBit() const { return 1u << (group & 31u); }
};

/// The grid over the ground (x, z) that the pass sorts boxes into: square cells about three boxes wide, so
/// that a box covers a few cells and a cell holds a few boxes. A box much wider than a cell is compared with
/// every other instead.
struct Grid
{
    float x0 = 0;
    float z0 = 0;
    float cell = 1;
    int32_t nx = 1;
    int32_t nz = 1;

    // Only for boxes on the grid, which start at or beyond its corner: the quotient is never negative, so the
    // conversion's truncation is its floor.
    [[nodiscard]] int32_t CellX(float x) const { return std::min(static_cast<int32_t>((x - x0) / cell), nx - 1); }
    [[nodiscard]] int32_t CellZ(float z) const { return std::min(static_cast<int32_t>((z - z0) / cell), nz - 1); }
    [[nodiscard]] bool Holds(const Vector3& min, const Vector3& max) const
    {
        return min.x >= x0 && min.z >= z0 && max.x <= x0 + cell * static_cast<float>(nx) &&
               max.z <= z0 + cell * static_cast<float>(nz);
    }
};

using Floats4 = float __attribute__((vector_size(16)));
using Ints4 = int32_t __attribute__((vector_size(16)));

/// What a changed box asks of four others at once: whether the layers meet and the extents over the ground overlap.
/// A lane that holds no box meets no layer.
struct Lanes
{
    Floats4 x0{};
    Floats4 x1{};
    Floats4 z0{};
    Floats4 z1{};
    Ints4 layerBit{};
    Ints4 meets{};

    void Set(size_t lane, const CellBox& box, uint32_t bit, uint32_t meeting)
    {
        x0[lane] = box.x0;
        x1[lane] = box.x1;
        z0[lane] = box.z0;
        z1[lane] = box.z1;
        layerBit[lane] = static_cast<int32_t>(bit);
        meets[lane] = static_cast<int32_t>(meeting);
    }
    void Copy(size_t lane, const Lanes& from, size_t fromLane)
    {
        x0[lane] = from.x0[fromLane];
        x1[lane] = from.x1[fromLane];
        z0[lane] = from.z0[fromLane];
        z1[lane] = from.z1[fromLane];
        layerBit[lane] = from.layerBit[fromLane];
        meets[lane] = from.meets[fromLane];
    }
};

/// One box as it asks the lanes: its extent and layers in every lane.
struct Asker
{
    Floats4 x0;
    Floats4 x1;
    Floats4 z0;
    Floats4 z1;
    Ints4 layerBit;
    Ints4 meets;

    Asker(const CellBox& b, uint32_t bit, uint32_t meeting)
        : x0{b.x0, b.x0, b.x0, b.x0}, x1{b.x1, b.x1, b.x1, b.x1}, z0{b.z0, b.z0, b.z0, b.z0},
          z1{b.z1, b.z1, b.z1, b.z1}, layerBit{Ints4{} + static_cast<int32_t>(bit)},
          meets{Ints4{} + static_cast<int32_t>(meeting)}
    {
    }

    /// A bit for each lane whose box it meets, of the lanes in the mask.
    [[nodiscard]] uint32_t Meets(const Lanes& l, Ints4 mask = Ints4{} - 1) const
    {
        const Ints4 m = (x0 <= l.x1) & (x1 >= l.x0) & (z0 <= l.z1) & (z1 >= l.z0) &
                        (((meets & l.layerBit) | (l.meets & layerBit)) != 0) & mask;
#if defined(__SSE2__)
        return static_cast<uint32_t>(_mm_movemask_ps(std::bit_cast<__m128>(m)));
#else
        return (static_cast<uint32_t>(m[0]) & 1u) | (static_cast<uint32_t>(m[1]) & 2u) |
               (static_cast<uint32_t>(m[2]) & 4u) | (static_cast<uint32_t>(m[3]) & 8u);
#endif
    }
};

/// The changed boxes in the cells, each field in a row of its own (with room for a last set of lanes past the end),
/// so that four neighbours in a cell are read as a set of lanes.
struct ChangedBoxes
{
    std::vector<float> x0;
    std::vector<float> x1;
    std::vector<float> z0;
    std::vector<float> z1;
    std::vector<int32_t> layerBit;
    std::vector<int32_t> meets;
    std::vector<int32_t> trigger; // all bits set for a trigger

    void Resize(size_t count)
    {
        for (std::vector<float>* row : {&x0, &x1, &z0, &z1})
            row->resize(count + 3);
        for (std::vector<int32_t>* row : {&layerBit, &meets, &trigger})
            row->resize(count + 3);
    }
    void Set(size_t at, const CellBox& box, uint32_t bit, uint32_t meeting, bool isTrigger)
    {
        x0[at] = box.x0;
        x1[at] = box.x1;
        z0[at] = box.z0;
        z1[at] = box.z1;
        layerBit[at] = static_cast<int32_t>(bit);
        meets[at] = static_cast<int32_t>(meeting);
        trigger[at] = isTrigger ? -1 : 0;
    }
    [[nodiscard]] CellBox Box(size_t at) const { return {x0[at], x1[at], z0[at], z1[at]}; }
    /// The boxes from at on as a set of lanes, with whether each is a trigger.
    [[nodiscard]] Lanes LanesAt(size_t at, Ints4& triggers) const
    {
        Lanes l;
        std::memcpy(&l.x0, &x0[at], sizeof l.x0);
        std::memcpy(&l.x1, &x1[at], sizeof l.x1);
        std::memcpy(&l.z0, &z0[at], sizeof l.z0);
        std::memcpy(&l.z1, &z1[at], sizeof l.z1);
        std::memcpy(&l.layerBit, &layerBit[at], sizeof l.layerBit);
        std::memcpy(&l.meets, &meets[at], sizeof l.meets);
        std::memcpy(&triggers, &trigger[at], sizeof triggers);
        return l;
    }
};

/// A cell's still boxes, kept from pass to pass: the triggers', then the others', each box's entry naming its record's
/// place in the pool, which a change of the list leaves where it is; four to a set of lanes, in the entries' order.
struct KeptCell
{
    std::array<std::vector<Lanes>, 2> lanes;
    std::array<std::vector<CellEntry>, 2> entries;
};

/// The still boxes in the cells of one grid. A box joins when it is still and leaves at the first pass it is not, so
/// that what a cell keeps of it is what it is now.
struct KeptCells
{
    struct Box
    {
        bool kept = false;
        bool trigger = false;
        std::array<int32_t, 4> cells{}; // x0, z0, x1, z1
    };
    std::vector<KeptCell> cells;
    std::vector<Box> of;        // by pool slot
    std::vector<uint32_t> list; // the pool slots kept
    uint32_t grid = 0;
    int32_t nx = 1;

    void Clear(uint32_t number, size_t count)
    {
        for (const uint32_t slot : list)
        {
            Box& b = of[slot];
            for (int32_t z = b.cells[1]; z <= b.cells[3]; ++z)
                for (int32_t x = b.cells[0]; x <= b.cells[2]; ++x)
                    for (size_t side = 0; side < 2; ++side)
                    {
                        KeptCell& cell = cells[static_cast<size_t>(z) * static_cast<size_t>(nx) +
                                               static_cast<size_t>(x)];
                        cell.lanes[side].clear();
                        cell.entries[side].clear();
                    }
            b.kept = false;
        }
        list.clear();
        cells.resize(count);
        grid = number;
    }

    void Add(uint32_t slot, const CellEntry& entry, const CellBox& box, int32_t cellX1, int32_t cellZ1, int32_t width)
    {
        nx = width;
        const size_t side = entry.trigger ? 0 : 1;
        for (int32_t z = entry.cellZ0; z <= cellZ1; ++z)
            for (int32_t x = entry.cellX0; x <= cellX1; ++x)
            {
                KeptCell& cell = cells[static_cast<size_t>(z) * static_cast<size_t>(nx) + static_cast<size_t>(x)];
                std::vector<CellEntry>& entries = cell.entries[side];
                std::vector<Lanes>& lanes = cell.lanes[side];
                const size_t at = entries.size();
                if (at % 4 == 0)
                    lanes.emplace_back();
                lanes[at / 4].Set(at % 4, box, entry.LayerBit(), entry.meets);
                entries.push_back(entry);
            }
        of[slot] = {true, entry.trigger, {entry.cellX0, entry.cellZ0, cellX1, cellZ1}};
    }

    /// Out of its cells, the last of each cell taken into its place: the order in a cell decides nothing.
    void Remove(uint32_t slot)
    {
        Box& b = of[slot];
        const size_t side = b.trigger ? 0 : 1;
        for (int32_t z = b.cells[1]; z <= b.cells[3]; ++z)
            for (int32_t x = b.cells[0]; x <= b.cells[2]; ++x)
            {
                const size_t c = static_cast<size_t>(z) * static_cast<size_t>(nx) + static_cast<size_t>(x);
                if (c >= cells.size())
                    continue;
                std::vector<CellEntry>& entries = cells[c].entries[side];
                std::vector<Lanes>& lanes = cells[c].lanes[side];
                for (size_t i = 0; i < entries.size(); ++i)
                    if (entries[i].entry == slot)
                    {
                        const size_t last = entries.size() - 1;
                        entries[i] = entries.back();
                        entries.pop_back();
                        lanes[i / 4].Copy(i % 4, lanes[last / 4], last % 4);
                        if (last % 4 == 0)
                            lanes.pop_back();
                        else
                            lanes[last / 4].Set(last % 4, {}, 0, 0);
                        break;
                    }
            }
        b.kept = false;
    }
};

} // namespace

struct TriggerPass::Scratch
{
    // The records stay where they are made and are named by their place in the pool, which a change of the list
    // leaves as it is: a collider that comes or goes costs its own record, the table and a move of the list below.
    std::vector<Record> pool;
    std::vector<uint32_t> freeRecords;
    std::vector<uint32_t> records;      // into pool, as the last pass's list of colliders
    std::vector<uint32_t> spareRecords; // the list before that, its room kept
    std::vector<uint32_t> recordSlots;  // open table by id into pool
    uint64_t handover = 0;              // the physics' handover of the list the records follow; 0: none
    // The changes taken, the last of each id.
    std::vector<ListChanges::Change> net;
    uint32_t pass = 0;
    int32_t axis = 0;      // the sweep axis of the last pass
    uint32_t axisPass = 0; // and that pass
    // The grid is kept from pass to pass, so that a box as it was keeps its cells: which boxes a cell holds decides
    // only which pairs are tested, never what a test answers. Laid again now and then, when the count of boxes
    // moved far from the one it was laid for, or when a box placed anew falls outside it.
    Grid grid;
    uint32_t gridNumber = 0;
    uint32_t gridPasses = 0;
    size_t gridEntries = 0;
    std::vector<Entry> entries;
    std::vector<uint32_t> cellStart; // by touched cell: where its changed boxes begin
    std::vector<uint32_t> cellAt;    // by cell: its count of changed boxes, then where they end; zero between passes
    std::vector<CellEntry> cellEntries;
    ChangedBoxes cellBoxes; // beside cellEntries: what the pair loop reads of every box it walks past
    KeptCells kept;
    std::vector<uint32_t> changed; // this pass's boxes on the grid that are not still
    std::vector<uint32_t> touched; // the cells that hold one
    std::vector<uint32_t> oversize;
    std::vector<uint32_t> rank;
    std::vector<uint32_t> fill;
    std::vector<uint32_t> entryOf; // by record: its entry this pass, or none
    static constexpr uint8_t SideStill = 1; // its pairs' answers carry
    static constexpr uint8_t SideMoves = 2;
    static constexpr uint8_t SideAsked = 4; // whether its Stays go unheard was asked this pass
    static constexpr uint8_t SideQuiet = 8;
    struct Side
    {
        uint8_t bits;
    };
    std::vector<Side> sides; // by record: what the pair walk reads of it
    std::vector<Found> found;
    std::vector<Found> sorted;
    // The pairs whose last exact answer hung on which side the sweep met first (two boxes that start at one place,
    // whose shapes' test answers each way differently), by key, the sides by the record of the pass that tested them:
    // tested again while both stay, as their order may change with any other box. Every other pair of two still
    // colliders keeps its answer.
    std::vector<Found> ordered;
    std::vector<Found> nextOrdered;
    std::vector<std::pair<const Pair*, TriggerEvent>> events; // room kept: the first eventCount are this pass's
    size_t eventCount = 0;
    std::vector<Pair> old;
    std::vector<Handle<Collider>> ends; // two a pair, where its ends field says: the pair lists copy no handle
    std::vector<uint32_t> freeEnds;
    std::vector<uint32_t> endedEnds;  // this pass's ended pairs', let go after the events
    std::vector<uint32_t> deafAt;     // by record: the pass that took its receivers, none of which hears Stay
    std::vector<uint32_t> quietPairs; // the Stays left out, where they stand in the pair list
    std::vector<std::pair<const Pair*, TriggerEvent>> restEvents;
    Receivers receivers; // for a collider without a record
};

TriggerPass::TriggerPass() : scratch(std::make_unique<Scratch>()) {}
TriggerPass::~TriggerPass() = default;
TriggerPass::TriggerPass(TriggerPass&&) noexcept = default;
TriggerPass& TriggerPass::operator=(TriggerPass&&) noexcept = default;

namespace
{

constexpr int32_t OversizeCells = 4;
constexpr uint32_t GridPasses = 32; // at most, that one grid is kept for
constexpr int32_t GridMargin = 2;   // cells

/// Whether the box's edges over the ground are all finite, as its record knew when its shape was made.
bool Finite(const Entry& e)
{
    return !e.oversize;
}

/// What the grid is laid from, gathered as the entries are made: the finite boxes' summed extents over the ground, in
/// the entries' order, and their span.
struct GroundSpan
{
    double extent = 0;
    size_t finite = 0;
    float lo[2] = {0, 0};
    float hi[2] = {0, 0};

    void Add(const Entry& e)
    {
        if (!Finite(e))
            return;
        extent += static_cast<double>(e.max.x - e.min.x) + static_cast<double>(e.max.z - e.min.z);
        if (finite == 0)
        {
            lo[0] = e.min.x;
            lo[1] = e.min.z;
            hi[0] = e.max.x;
            hi[1] = e.max.z;
        }
        lo[0] = std::min(lo[0], e.min.x);
        lo[1] = std::min(lo[1], e.min.z);
        hi[0] = std::max(hi[0], e.max.x);
        hi[1] = std::max(hi[1], e.max.z);
        ++finite;
    }
};

Grid GridFor(const GroundSpan& span, size_t entryCount)
{
    Grid grid;
    const double mean = span.finite > 0 ? span.extent / static_cast<double>(2 * span.finite) : 1.0;
    grid.cell = std::max(static_cast<float>(3 * mean), 1e-3f);
    // Few enough cells that the counts stay small beside the boxes.
    const double maxCells = std::max<double>(64, 4.0 * static_cast<double>(entryCount));
    const double spanX = static_cast<double>(span.hi[0]) - span.lo[0];
    const double spanZ = static_cast<double>(span.hi[1]) - span.lo[1];
    for (;;)
    {
        // A margin of cells all round, so that the crowds' edges may move a while before the grid is laid again.
        double margin = static_cast<double>(GridMargin) * grid.cell;
        // None where the grid's edges would leave the floats.
        if (!std::isfinite(static_cast<float>(span.lo[0] - margin)) ||
            !std::isfinite(static_cast<float>(span.lo[1] - margin)) ||
            !std::isfinite(static_cast<float>(span.hi[0] + margin)) ||
            !std::isfinite(static_cast<float>(span.hi[1] + margin)) || !std::isfinite(grid.cell))
            margin = 0;
        grid.x0 = static_cast<float>(span.lo[0] - margin);
        grid.z0 = static_cast<float>(span.lo[1] - margin);
        const double nx = std::floor((spanX + 2 * margin) / grid.cell) + 1;
        const double nz = std::floor((spanZ + 2 * margin) / grid.cell) + 1;
        if (nx * nz <= maxCells)
        {
            grid.nx = static_cast<int32_t>(nx);
            grid.nz = static_cast<int32_t>(nz);
            break;
        }
        grid.cell *= 2;
    }
    return grid;
}

/// The cells a box covers, or that it is too wide for the grid.
void Place(Entry& e, const Grid& grid)
{
    const float wide = grid.cell * OversizeCells;
    e.oversize = e.oversize || e.max.x - e.min.x > wide || e.max.z - e.min.z > wide;
    if (e.oversize)
        return;
    e.cellX0 = grid.CellX(e.min.x);
    e.cellX1 = grid.CellX(e.max.x);
    e.cellZ0 = grid.CellZ(e.min.z);
    e.cellZ1 = grid.CellZ(e.max.z);
}
} // namespace

namespace
{
constexpr uint32_t NoRecord = ~0u;

/// Found pairs into key order. Entries lie in id order, so the key's order is that of the (low, high) entry
/// numbers: counted by the low one, then each low one's few pairs put in order of the high one.
void SortByKey(std::vector<Found>& found, size_t entryCount, std::vector<Found>& sorted, std::vector<uint32_t>& start)
{
    start.assign(entryCount + 1, 0);
    for (const Found& f : found)
        ++start[f.low + 1];
    for (size_t i = 0; i < entryCount; ++i)
        start[i + 1] += start[i];
    sorted.resize(found.size());
    for (const Found& f : found)
        sorted[start[f.low]++] = f;
    // Each start now marks the end of its group.
    uint32_t begin = 0;
    for (size_t i = 0; i < entryCount; ++i)
    {
        const uint32_t end = start[i];
        for (uint32_t k = begin + 1; k < end; ++k)
        {
            const Found f = sorted[k];
            uint32_t at = k;
            for (; at > begin && sorted[at - 1].high > f.high; --at)
                sorted[at] = sorted[at - 1];
            sorted[at] = f;
        }
        begin = end;
    }
    found.swap(sorted);
}

uint32_t SlotHash(int32_t id, size_t mask)
{
    return static_cast<uint32_t>((static_cast<uint32_t>(id) * 2654435761u) & mask);
}

/// The records in the order of this pass's list: those of colliders listed last time carried over, new ones empty.
/// With the physics' changes since the list the records follow, only the colliders that came or went are seen to:
/// true then, as the list itself was not read.
bool KeepRecords(TriggerPass::Scratch& s, const std::vector<Collider*>& colliders, const ListChanges* changes);

/// The record of a listed collider (its place in the pool), or none.
uint32_t RecordOf(const TriggerPass::Scratch& s, const Collider& c);
} // namespace

namespace
{
/// Where the table holds the record of id, or the empty place it would go into.
size_t SlotAt(const TriggerPass::Scratch& s, int32_t id)
{
    const size_t mask = s.recordSlots.size() - 1;
    size_t i = SlotHash(id, mask);
    while (s.recordSlots[i] != NoRecord && s.pool[s.recordSlots[i]].id != id)
        i = (i + 1) & mask;
    return i;
}

/// The table made again, with room for count records.
void TableAll(TriggerPass::Scratch& s, size_t count)
{
    size_t size = 16;
    while (size < count * 2)
        size *= 2;
    s.recordSlots.assign(size, NoRecord);
    for (const uint32_t slot : s.records)
        s.recordSlots[SlotAt(s, s.pool[slot].id)] = slot;
}

/// Out of the table, the records after it in its run moved back where a lookup from their own place meets them first.
void Untable(TriggerPass::Scratch& s, size_t at)
{
    const size_t mask = s.recordSlots.size() - 1;
    s.recordSlots[at] = NoRecord;
    for (size_t i = (at + 1) & mask; s.recordSlots[i] != NoRecord; i = (i + 1) & mask)
    {
        const uint32_t slot = s.recordSlots[i];
        const size_t home = SlotHash(s.pool[slot].id, mask);
        // Left where it is when its home lies after the hole, up to it (cyclically).
        if (((i - home) & mask) < ((i - at) & mask))
            continue;
        s.recordSlots[at] = slot;
        s.recordSlots[i] = NoRecord;
        at = i;
    }
}

uint32_t NewRecord(TriggerPass::Scratch& s, Collider& c, int32_t id)
{
    uint32_t slot = 0;
    if (s.freeRecords.empty())
    {
        slot = static_cast<uint32_t>(s.pool.size());
        s.pool.emplace_back();
    }
    else
    {
        slot = s.freeRecords.back();
        s.freeRecords.pop_back();
        s.pool[slot] = Record{};
    }
    s.pool[slot].collider = &c;
    s.pool[slot].id = id;
    return slot;
}

/// A record not taken lets go of its receivers' handles now, not when its room is next used.
void FreeRecord(TriggerPass::Scratch& s, uint32_t slot)
{
    s.pool[slot].collider = nullptr;
    s.pool[slot].receivers.clear();
    s.freeRecords.push_back(slot);
}

/// The list's changes put into the records in place; false (nothing done) when they do not lead to this list.
bool TakeChanges(TriggerPass::Scratch& s, const std::vector<Collider*>& colliders, const ListChanges& changes)
{
    std::vector<ListChanges::Change>& net = s.net;
    net.assign(changes.changes.begin(), changes.changes.end());
    // A collider that went and came back (or came and went) between two passes is as it was: the last change of
    // each id decides.
    for (size_t k = 1; k < net.size(); ++k)
        for (size_t at = k; at > 0 && net[at - 1].id > net[at].id; --at)
            std::swap(net[at - 1], net[at]);
    size_t kept = 0;
    for (size_t k = 0; k < net.size(); ++k)
        if (k + 1 == net.size() || net[k + 1].id != net[k].id)
            net[kept++] = net[k];
    net.resize(kept);
    std::vector<uint32_t>& records = s.records;
    std::vector<Record>& pool = s.pool;
    size_t joins = 0;
    size_t leaves = 0;
    for (const ListChanges::Change& c : net)
    {
        const uint32_t slot = s.recordSlots[SlotAt(s, c.id)];
        if (c.joined && slot == NoRecord)
            ++joins;
        else if (!c.joined && slot != NoRecord)
            ++leaves;
        else if (c.joined && pool[slot].collider != c.collider)
            return false;
    }
    if (records.size() + joins - leaves != colliders.size())
        return false;
    const auto byId = [&pool](uint32_t slot, int32_t id) { return pool[slot].id < id; };
    for (const ListChanges::Change& c : net)
    {
        const size_t at = SlotAt(s, c.id);
        const uint32_t slot = s.recordSlots[at];
        if (c.joined || slot == NoRecord)
            continue;
        const auto place = std::lower_bound(records.begin(), records.end(), c.id, byId);
        if (place == records.end() || *place != slot)
            return false; // not where an id-ordered list keeps it: read whole
        records.erase(place);
        Untable(s, at);
        FreeRecord(s, slot);
    }
    if (s.recordSlots.size() < 2 * (records.size() + joins))
        TableAll(s, records.size() + joins);
    for (const ListChanges::Change& c : net)
    {
        const size_t at = SlotAt(s, c.id);
        if (!c.joined || s.recordSlots[at] != NoRecord)
            continue;
        const auto place = std::lower_bound(records.begin(), records.end(), c.id, byId);
        const size_t k = static_cast<size_t>(place - records.begin());
        if (k >= colliders.size() || colliders[k] != c.collider)
        {
            // Not this list's: the records are made again from it whole.
            records.insert(place, NewRecord(s, *c.collider, c.id));
            s.recordSlots[at] = records[k];
            return false;
        }
        records.insert(place, NewRecord(s, *c.collider, c.id));
        s.recordSlots[at] = records[k];
    }
    return true;
}

bool KeepRecords(TriggerPass::Scratch& s, const std::vector<Collider*>& colliders, const ListChanges* changes)
{
    std::vector<uint32_t>& records = s.records;
    std::vector<Record>& pool = s.pool;
    if (s.recordSlots.empty())
        TableAll(s, 0);
    const bool inStep = changes && !changes->overflowed && s.handover != 0 && changes->since == s.handover;
    s.handover = changes ? changes->handover : 0;
    if (inStep && TakeChanges(s, colliders, *changes))
        return true;
    bool same = records.size() == colliders.size();
    for (size_t k = 0; same && k < colliders.size(); ++k)
        same = pool[records[k]].collider == colliders[k] && pool[records[k]].id == colliders[k]->InstanceId();
    if (same)
        return false;
    std::vector<uint32_t>& next = s.spareRecords;
    next.resize(colliders.size());
    // With both lists in id order (as the physics lists them) a collider's record is found walking the last list
    // along with this one.
    bool ordered = true;
    for (size_t k = 1; ordered && k < records.size(); ++k)
        ordered = pool[records[k - 1]].id < pool[records[k]].id;
    size_t walked = 0;
    for (size_t k = 0; k < colliders.size(); ++k)
    {
        Collider& c = *colliders[k];
        const int32_t id = c.InstanceId();
        ordered = ordered && (k == 0 || colliders[k - 1]->InstanceId() < id);
        uint32_t at = NoRecord;
        if (ordered)
        {
            while (walked < records.size() && (records[walked] == NoRecord || pool[records[walked]].id < id))
                ++walked;
            if (walked < records.size() && pool[records[walked]].id == id && pool[records[walked]].collider == &c)
                at = static_cast<uint32_t>(walked);
        }
        else if (const uint32_t slot = RecordOf(s, c); slot != NoRecord)
        {
            const auto place = std::find(records.begin(), records.end(), slot);
            at = place == records.end() ? NoRecord : static_cast<uint32_t>(place - records.begin());
        }
        if (at != NoRecord)
        {
            next[k] = records[at];
            records[at] = NoRecord; // taken
        }
        else
            next[k] = NewRecord(s, c, id);
    }
    records.swap(next);
    for (const uint32_t slot : next)
        if (slot != NoRecord)
            FreeRecord(s, slot);
    TableAll(s, records.size());
    return false;
}

uint32_t RecordOf(const TriggerPass::Scratch& s, const Collider& c)
{
    if (s.recordSlots.empty())
        return NoRecord;
    const uint32_t slot = s.recordSlots[SlotAt(s, c.InstanceId())];
    return slot != NoRecord && s.pool[slot].collider == &c ? slot : NoRecord;
}
} // namespace

namespace
{
int64_t KeyOf(const TriggerPass::Pair& p)
{
    return (static_cast<int64_t>(p.lowId) << 32) | static_cast<uint32_t>(p.highId);
}

/// Once the receivers of the event before next changed components or parents: the quiet Stays before that event
/// took their sides' receivers as they were (marked so now), and the ones after it go out among the events left,
/// in pair order, each side's receivers taken at its first event as ever.
void QuietAfter(TriggerPass::Scratch& s, const std::vector<TriggerPass::Pair>& pairs, size_t next)
{
    auto& events = s.events;
    const int64_t changedAt = KeyOf(*events[next - 1].first);
    auto& rest = s.restEvents;
    rest.clear();
    size_t q = 0;
    for (; q < s.quietPairs.size() && KeyOf(pairs[s.quietPairs[q]]) < changedAt; ++q)
        for (const uint32_t record : {pairs[s.quietPairs[q]].lowRecord, pairs[s.quietPairs[q]].highRecord})
        {
            Record& r = s.pool[record];
            if (r.receiversPass != s.pass)
            {
                r.receiversPass = s.pass;
                s.deafAt[record] = s.pass;
            }
        }
    for (size_t e = next; e < s.eventCount || q < s.quietPairs.size();)
        if (q == s.quietPairs.size() || (e < s.eventCount && KeyOf(*events[e].first) < KeyOf(pairs[s.quietPairs[q]])))
            rest.push_back(events[e++]);
        else
            rest.emplace_back(&pairs[s.quietPairs[q++]], TriggerEvent::Stay);
    if (events.size() < next + rest.size())
        events.resize(next + rest.size());
    std::copy(rest.begin(), rest.end(), events.begin() + static_cast<std::ptrdiff_t>(next));
    s.eventCount = next + rest.size();
}
} // namespace

void TriggerPass::Run(const std::vector<Collider*>& colliders, const std::vector<const Collider*>* moved,
                      const ListChanges* changes)
{
    // Each collider's shape and box once; then only boxes that share a grid cell are compared, and the pairs
    // found are put in (lower id, higher id) order.
    if (!scratch)
        scratch = std::make_unique<Scratch>();
    Scratch& s = *scratch;
    std::vector<Entry>& entries = s.entries;
    entries.clear();
    ++s.pass;
    bool untold = KeepRecords(s, colliders, changes); // the records not yet seen to match the list
    if (moved)
        for (const Collider* c : *moved)
            if (const uint32_t at = RecordOf(s, *c); at != NoRecord)
                s.pool[at].movedPass = s.pass;
    std::array<uint32_t, 32> layerMeets{};
    std::array<bool, 32> knownLayers{};
    entries.reserve(colliders.size());
    s.entryOf.assign(s.pool.size(), NoRecord);
    bool byId = true; // as the physics lists them
    // Gathered as the entries are made: the span of the boxes' starts on each axis.
    std::array<std::array<float, 3>, 2> starts{};
    bool outside = false; // a box placed anew falls outside the kept grid
    for (uint32_t k = 0; k < colliders.size(); ++k)
    {
        // The colliders and their objects lie all over the heap: asked for a few turns ahead.
        if (k + 8 < colliders.size())
            __builtin_prefetch(colliders[k + 8]);
        // Their records too: nothing read them before this walk.
        if (k + 8 < colliders.size())
            __builtin_prefetch(&s.pool[s.records[k + 8]]);
        if (k + 4 < colliders.size())
            __builtin_prefetch(&colliders[k + 4]->gameObject());
        Collider* c = colliders[k];
        const uint32_t slot = s.records[k];
        Record& r = s.pool[slot];
        if (untold && (r.collider != c || r.id != c->InstanceId())) [[unlikely]]
        {
            // The changes handed over did not lead to this list: its records taken from it whole, the walk begun anew.
            untold = KeepRecords(s, colliders, nullptr);
            entries.clear();
            s.entryOf.assign(s.pool.size(), NoRecord);
            byId = true;
            outside = false;
            k = ~0u;
            continue;
        }
        const int32_t layer = c->gameObject().layer() & 31; // objects keep their layer in 0-31
        if (!knownLayers[static_cast<size_t>(layer)])
        {
            layerMeets[static_cast<size_t>(layer)] = ~Physics::IgnoredLayersOf(layer);
            knownLayers[static_cast<size_t>(layer)] = true;
        }
        if (r.kind == SizeKind::Unknown)
        {
            r.kind = KindOf(*c);
            r.controller = FactsOf(*c).controller;
        }
        const bool kept = Reshape(r, !moved || r.movedPass == s.pass);
        // A box with a NaN edge overlaps nothing, as Bounds::Intersects answers.
        if (r.hasNaN)
            continue;
        byId = byId && (entries.empty() || entries.back().id < r.id);
        const bool trigger = c->isTrigger;
        const uint32_t meets = layerMeets[static_cast<size_t>(layer)];
        // A collider that kept its shape is asked whether it moves (its chain is read once, then checked): with that
        // and its layer, trigger flag and layer matrix as at the last pass, its pairs' answers are the last pass's.
        int8_t moves = -1;
        bool still = false;
        if (kept && r.entryPass + 1 == s.pass && r.layer == layer && r.trigger == trigger && r.meets == meets)
        {
            const bool m = r.controller || HasBody(r);
            moves = m ? 1 : 0;
            still = r.movesPass + 1 == s.pass && r.moves == m;
            r.moves = m;
            r.movesPass = s.pass;
        }
        r.entryPass = s.pass;
        r.layer = layer;
        r.trigger = trigger;
        r.meets = meets;
        s.entryOf[slot] = static_cast<uint32_t>(entries.size());
        const bool placed = kept && r.placedGrid == s.gridNumber && s.gridNumber != 0;
        entries.push_back({c,
                           r.id,
                           layer,
                           trigger,
                           moves,
                           !r.finite,
                           still,
                           1u << layer,
                           meets,
                           r.min,
                           r.max,
                           &r.shape,
                           slot,
                           r.placedCells[0],
                           r.placedCells[1],
                           r.placedCells[2],
                           r.placedCells[3],
                           placed,
                           r.placedOversize});
        const Entry& e = entries.back();
        outside = outside || (!placed && r.finite && !s.grid.Holds(e.min, e.max));
        if (entries.size() == 1)
        {
            starts[0] = {e.min.x, e.min.y, e.min.z};
            starts[1] = starts[0];
        }
        starts[0] = {std::min(starts[0][0], e.min.x), std::min(starts[0][1], e.min.y), std::min(starts[0][2], e.min.z)};
        starts[1] = {std::max(starts[1][0], e.min.x), std::max(starts[1][1], e.min.y), std::max(starts[1][2], e.min.z)};
    }
    // The exact shape test takes the two shapes in the order a sweep along the axis the boxes spread most on
    // meets them (the road's length, in a battle), as it always has; that order is only worked out in full
    // when two boxes start at one place and the test's answer depends on it.
    int32_t axis = 0;
    if (!entries.empty())
    {
        const std::array<float, 3>& lo = starts[0];
        const std::array<float, 3>& hi = starts[1];
        for (size_t k = 1; k < 3; ++k)
            if (hi[k] - lo[k] > hi[static_cast<size_t>(axis)] - lo[static_cast<size_t>(axis)])
                axis = static_cast<int32_t>(k);
    }
    // The last pass's pairs of two still colliders stand as they were, unless the sweep's order of the two could
    // differ (another axis) or their last answer hung on it: those, and every pair with a collider that changed,
    // are tested again. Entries out of id order (never, as the physics lists them) carry nothing.
    const bool carry = byId && s.axisPass + 1 == s.pass && s.axis == axis;
    s.axis = axis;
    s.axisPass = s.pass;
    if (!carry)
        for (Entry& e : entries)
            e.still = false;
    const auto carried = [](const Entry& a, const Entry& b) { return a.still && b.still; };
    s.nextOrdered.clear();
    s.rank.clear();
    const auto rankOf = [&s, &entries, axis](uint32_t entry)
    {
        if (s.rank.empty())
        {
            struct Start
            {
                float at;
                uint32_t entry;
            };
            std::vector<Start> order;
            order.reserve(entries.size());
            for (size_t i = 0; i < entries.size(); ++i)
                order.push_back({PassComp(entries[i].min, axis), static_cast<uint32_t>(i)});
            std::sort(order.begin(), order.end(), [](const Start& p, const Start& q) { return p.at < q.at; });
            s.rank.resize(entries.size());
            for (size_t i = 0; i < order.size(); ++i)
                s.rank[order[i].entry] = static_cast<uint32_t>(i);
        }
        return s.rank[entry];
    };
    const bool anyActive = std::any_of(entries.begin(), entries.end(), [](const Entry& e) { return !e.still; });
    if (anyActive)
    {
        // The grid is laid again when the boxes placed anew no longer fit it, as they were laid for a few passes.
        if (outside || s.gridNumber == 0 || s.gridPasses >= GridPasses || entries.size() > 2 * s.gridEntries ||
            2 * entries.size() < s.gridEntries)
        {
            GroundSpan ground;
            for (const Entry& e : entries)
                ground.Add(e);
            s.grid = GridFor(ground, entries.size());
            ++s.gridNumber;
            s.gridPasses = 0;
            s.gridEntries = entries.size();
            for (Entry& e : entries)
                e.placed = false;
        }
        ++s.gridPasses;
    }
    const Grid& grid = s.grid;
    std::vector<Found>& found = s.found;
    found.clear();
    const auto moves = [&s](Entry& e)
    {
        if (e.moves < 0)
        {
            Record& r = s.pool[e.record];
            e.moves = r.controller || HasBody(r) ? 1 : 0;
        }
        return e.moves != 0;
    };
    const auto consider = [&](uint32_t i, uint32_t j)
    {
        Entry& a = entries[i];
        Entry& b = entries[j];
        if (!a.trigger && !b.trigger)
            return;
        if (!(a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y &&
              a.min.z <= b.max.z && a.max.z >= b.min.z))
            return;
        if ((a.meets & b.layerBit) == 0 || (!moves(a) && !moves(b)))
            return;
        const float atA = PassComp(a.min, axis);
        const float atB = PassComp(b.min, axis);
        bool overlap = false;
        if (atA < atB)
            overlap = ShapesOverlap(*a.shape, *b.shape);
        else if (atB < atA)
            overlap = ShapesOverlap(*b.shape, *a.shape);
        else
        {
            const bool ab = ShapesOverlap(*a.shape, *b.shape);
            const bool ba = ShapesOverlap(*b.shape, *a.shape);
            overlap = ab == ba ? ab : (rankOf(i) < rankOf(j) ? ab : ba);
            if (ab != ba)
            {
                const bool aLow = a.id < b.id;
                const Entry& low = aLow ? a : b;
                const Entry& high = aLow ? b : a;
                s.nextOrdered.push_back(
                    {(static_cast<int64_t>(low.id) << 32) | static_cast<uint32_t>(high.id), low.record, high.record});
            }
        }
        if (!overlap)
            return;
        const bool aLow = a.id < b.id;
        const uint32_t low = aLow ? i : j;
        const uint32_t high = aLow ? j : i;
        const int64_t key = (static_cast<int64_t>(entries[low].id) << 32) | static_cast<uint32_t>(entries[high].id);
        found.push_back({key, low, high});
    };
    // With every box as it was, every pair is as it was: no cells to fill or walk.
    s.oversize.clear();
    if (anyActive)
    {
        // The still boxes stay in the cells they were kept in from pass to pass, by record; only the changed ones
        // are put into cells of their own each pass, and only cells that hold one are walked.
        const size_t cells = static_cast<size_t>(grid.nx) * static_cast<size_t>(grid.nz);
        KeptCells& kept = s.kept;
        if (kept.grid != s.gridNumber || !carry || kept.cells.size() != cells)
            kept.Clear(s.gridNumber, cells);
        if (kept.of.size() < s.pool.size())
            kept.of.resize(s.pool.size());
        // A kept box that is not still now (or no longer listed) leaves its cells.
        for (size_t at = 0; at < kept.list.size();)
        {
            const uint32_t slot = kept.list[at];
            const uint32_t entry = s.entryOf[slot];
            if (entry != NoRecord && entries[entry].still)
            {
                ++at;
                continue;
            }
            kept.Remove(slot);
            kept.list[at] = kept.list.back();
            kept.list.pop_back();
        }
        s.changed.clear();
        for (uint32_t i = 0; i < entries.size(); ++i)
        {
            Entry& e = entries[i];
            if (e.placed)
                e.oversize = e.placedOversize;
            else
            {
                Place(e, grid);
                Record& r = s.pool[e.record];
                r.placedGrid = s.gridNumber;
                r.placedOversize = e.oversize;
                r.placedCells = {e.cellX0, e.cellZ0, e.cellX1, e.cellZ1};
            }
            if (e.oversize)
                s.oversize.push_back(i);
            else if (!e.still)
                s.changed.push_back(i);
            else if (const uint32_t slot = e.record; !kept.of[slot].kept)
            {
                kept.Add(slot, {slot, e.meets, e.cellX0, e.cellZ0, e.min.y, e.max.y, static_cast<uint8_t>(e.layer),
                                e.trigger},
                         {e.min.x, e.max.x, e.min.z, e.max.z}, e.cellX1, e.cellZ1, grid.nx);
                kept.list.push_back(slot);
            }
        }
        // The changed boxes into the cells they cover (counted, then placed), and the cells so touched noted, each
        // given its run in the order it was first touched: only those cells are read, and left at zero for the next.
        std::vector<uint32_t>& cellAt = s.cellAt;
        if (cellAt.size() != cells)
            cellAt.assign(cells, 0);
        s.touched.clear();
        for (const uint32_t i : s.changed)
        {
            const Entry& e = entries[i];
            for (int32_t z = e.cellZ0; z <= e.cellZ1; ++z)
                for (int32_t x = e.cellX0; x <= e.cellX1; ++x)
                {
                    const size_t c = static_cast<size_t>(z) * static_cast<size_t>(grid.nx) + static_cast<size_t>(x);
                    if (cellAt[c]++ == 0)
                        s.touched.push_back(static_cast<uint32_t>(c));
                }
        }
        s.cellStart.resize(s.touched.size());
        uint32_t placedCount = 0;
        for (size_t t = 0; t < s.touched.size(); ++t)
        {
            uint32_t& at = cellAt[s.touched[t]];
            s.cellStart[t] = placedCount;
            placedCount += at;
            at = s.cellStart[t];
        }
        s.cellEntries.resize(placedCount);
        s.cellBoxes.Resize(placedCount);
        {
            for (const uint32_t i : s.changed)
            {
                const Entry& e = entries[i];
                for (int32_t z = e.cellZ0; z <= e.cellZ1; ++z)
                    for (int32_t x = e.cellX0; x <= e.cellX1; ++x)
                    {
                        const uint32_t at =
                            cellAt[static_cast<size_t>(z) * static_cast<size_t>(grid.nx) + static_cast<size_t>(x)]++;
                        s.cellEntries[at] = {
                            i, e.meets, e.cellX0, e.cellZ0, e.min.y, e.max.y, static_cast<uint8_t>(e.layer), e.trigger};
                        s.cellBoxes.Set(at, {e.min.x, e.max.x, e.min.z, e.max.z}, 1u << e.layer, e.meets, e.trigger);
                    }
            }
        }
        // A pair is taken in the first cell both boxes cover, so once.
        const auto test = [&](const CellEntry& p, uint32_t pEntry, const CellEntry& q, uint32_t qEntry, int32_t x,
                              int32_t z)
        {
            // Taken in the order of the entries, as the pass has always compared them.
            const bool pFirst = pEntry < qEntry;
            const CellEntry& a = pFirst ? p : q;
            const CellEntry& b = pFirst ? q : p;
            if ((a.meets & b.LayerBit()) == 0 || std::max(a.cellX0, b.cellX0) != x ||
                std::max(a.cellZ0, b.cellZ0) != z)
                return;
            if (!(a.minY <= b.maxY && a.maxY >= b.minY))
                return;
            consider(pFirst ? pEntry : qEntry, pFirst ? qEntry : pEntry);
        };
        for (size_t t = 0; t < s.touched.size(); ++t)
        {
            const uint32_t c = s.touched[t];
            const int32_t x = static_cast<int32_t>(c % static_cast<uint32_t>(grid.nx));
            const int32_t z = static_cast<int32_t>(c / static_cast<uint32_t>(grid.nx));
            const uint32_t begin = s.cellStart[t];
            const uint32_t end = cellAt[c];
            cellAt[c] = 0;
            const KeptCell& still = kept.cells[c];
            for (uint32_t p = begin; p < end; ++p)
            {
                const CellEntry& pe = s.cellEntries[p];
                const Asker asker(s.cellBoxes.Box(p), pe.LayerBit(), pe.meets);
                const Ints4 pTrigger = Ints4{} - (pe.trigger ? 1 : 0);
                for (uint32_t q = p + 1; q < end; q += 4)
                {
                    // A pair needs a trigger; lanes past the cell's last box are left out.
                    Ints4 triggers{};
                    const Lanes lanes = s.cellBoxes.LanesAt(q, triggers);
                    const Ints4 lane{0, 1, 2, 3};
                    const Ints4 mask = (pTrigger | triggers) & (lane < static_cast<int32_t>(end - q));
                    for (uint32_t bits = asker.Meets(lanes, mask); bits != 0; bits &= bits - 1)
                    {
                        const CellEntry& qe = s.cellEntries[q + static_cast<uint32_t>(std::countr_zero(bits))];
                        test(pe, pe.entry, qe, qe.entry, x, z);
                    }
                }
                // A changed box that is no trigger looks only at the still triggers.
                for (size_t side = 0; side < (pe.trigger ? 2u : 1u); ++side)
                {
                    const std::vector<Lanes>& lanes = still.lanes[side];
                    for (size_t l = 0; l < lanes.size(); ++l)
                        for (uint32_t bits = asker.Meets(lanes[l]); bits != 0; bits &= bits - 1)
                        {
                            const size_t q = 4 * l + static_cast<size_t>(std::countr_zero(bits));
                            const CellEntry& qe = still.entries[side][q];
                            test(pe, pe.entry, qe, s.entryOf[qe.entry], x, z);
                        }
                }
            }
        }
    }
    // The pairs of two still colliders whose answer hung on the sweep's order, tested again.
    if (carry)
        for (const Found& f : s.ordered)
        {
            // Its sides' records, unless a side went (or its record went to another since).
            if (f.low >= s.entryOf.size() || f.high >= s.entryOf.size())
                continue;
            const uint32_t a = s.entryOf[f.low];
            const uint32_t b = s.entryOf[f.high];
            if (a != NoRecord && b != NoRecord && entries[a].still && entries[b].still &&
                f.key == ((static_cast<int64_t>(entries[a].id) << 32) | static_cast<uint32_t>(entries[b].id)))
                consider(a, b);
        }
    for (size_t k = 0; k < s.oversize.size(); ++k)
    {
        const uint32_t o = s.oversize[k];
        for (uint32_t i = 0; i < entries.size(); ++i)
            if (i != o && (!entries[i].oversize || i > o) && !carried(entries[o], entries[i]))
                consider(o, i);
    }
    // The last pass's pair of two still colliders stands as it was: it is not looked for again, only walked past
    // in the old list.
    // What the walk reads of each side of a pair, by this pass's record, in one small table rather than in the
    // entries: whether its answers carry, and (asked once a pass) whether its Stays go unheard.
    std::vector<Scratch::Side>& sides = s.sides;
    sides.assign(s.pool.size(), Scratch::Side{0});
    // Whether a still side's Stays go unheard is asked here, once, as nearly every one has a pair that stands.
    const auto unheard = [&s](uint32_t record)
    {
        Record& r = s.pool[record];
        return ChainHolds(r) && r.receiversKept && r.receiversRead == r.chainReads &&
               (r.hears & TriggerReceiver::HearsStay) == 0;
    };
    if (carry)
        for (const Entry& e : entries)
            if (e.still)
                sides[e.record] = {static_cast<uint8_t>(Scratch::SideStill | Scratch::SideAsked |
                                                        (e.moves != 0 ? Scratch::SideMoves : 0) |
                                                        (unheard(e.record) ? Scratch::SideQuiet : 0))};
    size_t orderedAt = 0; // the walk asks in key order
    const bool anyOrdered = !s.ordered.empty();
    // Inlined: the walk asks it of nearly every pair.
    const auto carriedOf = [&s, &sides, &orderedAt, anyOrdered, carry ](const Pair& p, uint32_t& low, uint32_t& high,
                                                                        uint8_t& both)
                               __attribute__((always_inline))
    {
        if (!carry)
            return false;
        if (anyOrdered)
        {
            const int64_t key = KeyOf(p);
            while (orderedAt < s.ordered.size() && s.ordered[orderedAt].key < key)
                ++orderedAt;
            if (orderedAt < s.ordered.size() && s.ordered[orderedAt].key == key)
                return false;
        }
        // The records the last pass kept each side in: one let go since has no entry, and one made anew in its room is
        // not still, so neither carries.
        low = p.lowRecord;
        high = p.highRecord;
        if (low >= sides.size() || high >= sides.size())
            return false;
        const uint8_t a = sides[low].bits;
        const uint8_t b = sides[high].bits;
        both = a & b;
        return (a & b & Scratch::SideStill) != 0 && ((a | b) & Scratch::SideMoves) != 0;
    };
    // Counting by entry costs a walk over every entry: a few pairs among many entries are sorted by comparing. A pair
    // is found once, so either way gives one order.
    if (byId && 4 * found.size() >= entries.size())
        SortByKey(found, entries.size(), s.sorted, s.fill);
    else
        std::sort(found.begin(), found.end(), [](const Found& p, const Found& q) { return p.key < q.key; });
    std::vector<Pair>& old = s.old;
    old.swap(pairs);
    // The handles of a pair that ends are let go after the events, which read them.
    const auto keepEnds = [&s](Collider& low, Collider& high)
    {
        uint32_t at = 0;
        if (s.freeEnds.empty())
        {
            at = static_cast<uint32_t>(s.ends.size() / 2);
            s.ends.emplace_back(low);
            s.ends.emplace_back(high);
        }
        else
        {
            at = s.freeEnds.back();
            s.freeEnds.pop_back();
            s.ends[2 * static_cast<size_t>(at)] = Handle<Collider>(low);
            s.ends[2 * static_cast<size_t>(at) + 1] = Handle<Collider>(high);
        }
        return at;
    };
    s.endedEnds.clear();
    // Room for every pair at once, written in place (the events point into it) and cut to what was written: the
    // walk costs a pair no call. What the list held before is written over, not cleared first.
    if (pairs.size() < old.size() + found.size())
        pairs.resize(old.size() + found.size());
    size_t written = 0;
    const auto key = [](const Pair& p)
    { return (static_cast<int64_t>(p.lowId) << 32) | static_cast<uint32_t>(p.highId); };
    // Events in pair order: walk the old and new lists together. A pair that stays keeps its handles.
    std::vector<std::pair<const Pair*, TriggerEvent>>& events = s.events;
    // A Stay between two colliders whose kept receivers hear no Stay, and would be taken as they are (their chains
    // hold), is left out of the events: sent, it would only take those receivers. Should a receiver change any
    // object's components or parents, the ones after that are put back (QuietAfter).
    // Both lists have room for every pair, written by count: the walk costs a pair no call.
    s.quietPairs.resize(old.size() + found.size());
    if (events.size() < old.size() + found.size())
        events.resize(old.size() + found.size());
    size_t quietCount = 0;
    size_t eventCount = 0;
    const auto quietSide = [&sides, &unheard ](uint32_t record) __attribute__((always_inline))
    {
        uint8_t& bits = sides[record].bits;
        if ((bits & Scratch::SideAsked) == 0)
            bits |= Scratch::SideAsked | (unheard(record) ? Scratch::SideQuiet : 0);
        return (bits & Scratch::SideQuiet) != 0;
    };
    const auto stay = [&](uint32_t at, uint32_t low, uint32_t high) __attribute__((always_inline))
    {
        if (quietSide(low) && quietSide(high))
            s.quietPairs[quietCount++] = at;
        else
            events[eventCount++] = {&pairs[at], TriggerEvent::Stay};
    };
    size_t o = 0;
    size_t n = 0;
    while (o < old.size() || n < found.size())
    {
        if (n == found.size() || (o < old.size() && key(old[o]) < found[n].key))
        {
            Pair& gone = old[o++];
            uint32_t low = NoRecord;
            uint32_t high = NoRecord;
            uint8_t both = 0;
            if (carriedOf(gone, low, high, both))
            {
                // Both sides still, so both were asked whether their Stays go unheard.
                pairs[written] = {gone.lowId, gone.highId, gone.ends, low, high};
                if ((both & Scratch::SideQuiet) != 0)
                    s.quietPairs[quietCount++] = static_cast<uint32_t>(written);
                else
                    events[eventCount++] = {&pairs[written], TriggerEvent::Stay};
                ++written;
                continue;
            }
            s.endedEnds.push_back(gone.ends);
            if (Live(s.ends[2 * static_cast<size_t>(gone.ends)]) &&
                Live(s.ends[2 * static_cast<size_t>(gone.ends) + 1]))
                events[eventCount++] = {&gone, TriggerEvent::Exit};
            continue;
        }
        const Found& f = found[n++];
        const Entry& low = entries[f.low];
        const Entry& high = entries[f.high];
        if (o == old.size() || f.key < key(old[o]))
        {
            pairs[written++] = {low.id, high.id, keepEnds(*low.collider, *high.collider), low.record, high.record};
            events[eventCount++] = {&pairs[written - 1], TriggerEvent::Enter};
        }
        else
        {
            Pair& kept = old[o++];
            pairs[written] = {low.id, high.id, kept.ends, low.record, high.record};
            stay(static_cast<uint32_t>(written++), low.record, high.record);
        }
    }
    pairs.resize(written); // keeps its room, so the events still point into it
    s.eventCount = eventCount;
    s.quietPairs.resize(quietCount);
    std::sort(s.nextOrdered.begin(), s.nextOrdered.end(), [](const Found& p, const Found& q) { return p.key < q.key; });
    s.ordered.swap(s.nextOrdered);
    // The lists stay as they are while receivers run: nothing they do reaches this pass.
    s.receivers.Reset(0);
    s.deafAt.resize(s.pool.size()); // stamps of earlier passes never match
    const auto send = [&s](Collider& self, uint32_t record, const Handle<Collider>& other, TriggerEvent event)
    {
        if (record == NoRecord || record >= s.pool.size() || s.pool[record].collider != &self)
            record = RecordOf(s, self);
        if (record != NoRecord)
        {
            Record& r = s.pool[record];
            const std::vector<Receivers::Receiver>& list = ReceiversOf(r, s.pass);
            const bool hearsStay = (r.hears & TriggerReceiver::HearsStay) != 0;
            s.deafAt[record] = hearsStay ? 0 : s.pass;
            if (event != TriggerEvent::Stay || hearsStay)
                Deliver(list, other, event);
        }
        else
            Deliver(SpanList{s.receivers, s.receivers.Of(self)}, other, event);
    };
    const uint64_t components = ComponentChanges::Count();
    const uint64_t parents = ParentChanges::Count();
    bool quietLeft = !s.quietPairs.empty();
    for (size_t k = 0; k < s.eventCount; ++k)
    {
        // The sides' life blocks lie all over the heap: asked for a few events ahead.
        if (k + 8 < s.eventCount)
        {
            const size_t ahead = 2 * static_cast<size_t>(events[k + 8].first->ends);
            __builtin_prefetch(s.ends[ahead].Life());
            __builtin_prefetch(s.ends[ahead + 1].Life());
        }
        const auto& [pair, event] = events[k];
        // A Stay to a collider whose receivers this pass took and none of which hears it is not sent: it would do
        // nothing. With both sides so, neither is read.
        const bool lowDeaf = event == TriggerEvent::Stay && s.deafAt[pair->lowRecord] == s.pass;
        const bool highDeaf = event == TriggerEvent::Stay && s.deafAt[pair->highRecord] == s.pass;
        if (lowDeaf && highDeaf)
            continue;
        // Nothing adds to the handles while receivers run.
        const Handle<Collider>& low = s.ends[2 * static_cast<size_t>(pair->ends)];
        const Handle<Collider>& high = s.ends[2 * static_cast<size_t>(pair->ends) + 1];
        if (!low || !high)
            continue;
        // An ended pair's records are the last pass's: looked up again.
        const bool current = event != TriggerEvent::Exit;
        if (!lowDeaf)
            send(*low, current ? pair->lowRecord : NoRecord, high, event);
        if (!highDeaf && low && high)
            send(*high, current ? pair->highRecord : NoRecord, low, event);
        if (quietLeft && (ComponentChanges::Count() != components || ParentChanges::Count() != parents))
        {
            // This event's receivers changed what the quiet Stays' sides are made of.
            quietLeft = false;
            QuietAfter(s, pairs, k + 1);
        }
    }
    for (const uint32_t at : s.endedEnds)
    {
        s.ends[2 * static_cast<size_t>(at)] = nullptr;
        s.ends[2 * static_cast<size_t>(at) + 1] = nullptr;
        s.freeEnds.push_back(at);
    }
}
} // namespace zev::detail
