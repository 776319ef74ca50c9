// The warrior-list grammar of FlockData; its field table is with the other battle records.
#include "engine/base/log.h"
#include "protocol/messages/battle_units.h"

namespace zev
{
void FlockData::PreExcute()
{
    for (std::size_t i = warriorId.Count(); i-- > 0;)
    {
        const int32_t v = warriorId[i];
        // With a FLAG_BASE of 1000, 1023 becomes -23. The result is no longer above FLAG_BASE, so
        // a second call changes nothing.
        if (v > FLAG_BASE && v < LOOP_BASE)
            warriorId[i] = -(v % FLAG_BASE);
    }
}

void FlockData::DecodeRowInfo(int32_t warriorCode, int32_t& zIntervalType, int32_t& rowType)
{
    // As 64-bit: the negation of the smallest int32 would overflow.
    const int64_t code = -static_cast<int64_t>(warriorCode);
    // A code of -23 gives 2 and 3.
    zIntervalType = static_cast<int32_t>(code / 10);
    rowType = static_cast<int32_t>(code % 10);
}

List<int32_t> FlockData::UnfoldWarriorId() const
{
    std::vector<int32_t> out;
    const std::size_t n = warriorId.Count();
    out.reserve(2 * n);
    for (std::size_t i = 0; i < n;)
    {
        const int32_t v = warriorId[i];
        if (v <= LOOP_BASE)
        {
            out.push_back(v);
            ++i;
            continue;
        }
        // A loop header in last place has no body; what was unfolded before it is still returned.
        if (i + 1 == n)
        {
            LogError("wrong loop in flockData");
            break;
        }
        std::size_t end = i + 1;
        // The first terminator ends the body, so loops do not nest and an inner header is copied
        // as a plain value.
        while (end < n && warriorId[end] != LOOP_BASE)
            ++end;
        // A header of LOOP_BASE + 3 followed by 5, 6 and LOOP_BASE yields 5, 6, 5, 6, 5, 6.
        const int32_t times = v % LOOP_BASE;
        for (int32_t k = 0; k < times; ++k)
            for (std::size_t j = i + 1; j < end; ++j)
                out.push_back(warriorId[j]);
        i = end + 1; // past the terminator, or past the end
    }
    return List<int32_t>(std::move(out));
}

void FlockData::ForeachWarrior(const std::function<void(int32_t)>& action) const
{
    const List<int32_t> list = UnfoldWarriorId();
    const std::size_t n = list.Count();
    for (std::size_t i = 0; i < n;)
    {
        const int64_t v = list[i];
        // The last digit of a row header is the number of slots after it: both -23 and 43 announce
        // three.
        const auto slots = static_cast<std::size_t>(v < 0 ? (-v) % 10 : (v % 100) % 10);
        std::size_t slot = i + 1;
        // A negative slot is passed over but still takes up its place; the test against n covers a
        // last row that is cut short.
        for (; slot <= i + slots && slot < n; ++slot)
            if (list[slot] >= 0)
                action(list[slot]);
        i = i + 1 + slots;
    }
}

int32_t FlockData::WarriorCnt() const
{
    int32_t count = 0;
    // Counts after unfolding, so a warrior in a loop counts once per repeat.
    ForeachWarrior([&count](int32_t) { ++count; });
    return count;
}
} // namespace zev
