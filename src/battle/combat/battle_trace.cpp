/*
 * Writes bus messages down as text lines and hashes them, so that two runs can be compared by one
 * short string. Record starts a line with frame and message id, Describe adds the payload, and
 * AppendLabel replaces unit addresses, which differ between runs, with numbers in order of first
 * appearance. Events and the caller's own labels share that numbering, so the order of calls is
 * part of the trace.
 */
#include "battle/combat/battle_trace.h"

#include "battle/combat/battle_end_info.h"
#include "battle/units/soldier.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "engine/time.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace zev
{
namespace
{
// The longest 64-bit decimal has 20 characters with its sign, so 24 are enough for bases 10 and
// 16, but not for base 2.
template <typename Int> void AppendNumber(std::string& out, Int value, int base = 10)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value, base).ptr;
    out.append(digits, end);
}
} // namespace

// Without a bus nothing is subscribed, and the trace holds only what Note adds.
BattleTrace::BattleTrace()
{
    auto* bus = MsgCenter::instance();
    if (!bus)
        return;
    // The handler receives only the payload, so each one captures its own id.
    for (int32_t id = MsgDef::Notify_BattleEnd; id <= MsgDef::Notify_WiseSkill; ++id)
        bus->Subscribe(id, MsgAction::Bind(owner, &lines, [this, id](const Variant& v) { Record(id, v); }));
    bus->Subscribe(
        SysMsgDef::Notify_Battle_Recyle,
        MsgAction::Bind(owner, &lines, [this](const Variant& v) { Record(SysMsgDef::Notify_Battle_Recyle, v); }));
}

// The bus holds its actions weakly through owner: they end with it.
BattleTrace::~BattleTrace() = default;

std::string BattleTrace::Digest() const
{
    uint64_t hash = 0xcbf29ce484222325ull;
    const auto add = [&hash](unsigned char c)
    {
        hash ^= c;
        hash *= 0x100000001b3ull;
    };
    for (const std::string& line : lines)
    {
        for (char c : line)
            add(static_cast<unsigned char>(c));
        // Keeps line borders in the hash: "ab", "c" and "a", "bc" give different input.
        add('\n');
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

void BattleTrace::Record(int32_t id, const Variant& payload)
{
    // The set-up's loading takes what the caches make of it; the fight counts from 116.
    if (id == MsgDef::Notify_LevelLoaded)
        loadedAt = Time::frameCount();
    std::string line;
    if (loadedAt < 0)
        line = "set-up";
    else
        AppendNumber(line, Time::frameCount() - loadedAt);
    // A line reads like "10 111 win 1 skip 0 alive 3 wave 2". The load message itself gets frame
    // 0, because loadedAt is set before the difference is taken.
    line += ' ';
    AppendNumber(line, id);
    line += ' ';
    Describe(payload, line);
    lines.push_back(std::move(line));
}

// Not const: a unit asked for here first takes the next number, which shifts those of units that
// appear later.
std::string BattleTrace::Label(const Soldier* unit)
{
    std::string label;
    AppendLabel(unit, label);
    return label;
}

void BattleTrace::AppendLabel(const Soldier* unit, std::string& out)
{
    if (!unit)
    {
        out += "none";
        return;
    }
    const auto it = std::find(seen.begin(), seen.end(), unit);
    // Taken before push_back, which may invalidate the iterator. For a new unit it equals the old
    // size, its index once added: the third unit gets #2.
    const auto k = static_cast<std::size_t>(it - seen.begin());
    if (it == seen.end())
        seen.push_back(unit);
    out += unit->gameObject().name;
    out += '#';
    AppendNumber(out, k);
}

// Written straight into the line: a stream per event cost more than the battle's own work on it.
void BattleTrace::Describe(const Variant& v, std::string& out)
{
    switch (v.kind())
    {
    case Variant::Kind::Handle:
        AppendLabel(v.AsHandle<Soldier>().Get(), out);
        break;
    case Variant::Kind::List:
        // Nested lists are flattened with a comma after each element: 1 and a list of true and
        // false give "1,T,F,,".
        for (const Variant& e : v.AsList())
        {
            Describe(e, out);
            out += ',';
        }
        break;
    case Variant::Kind::Bool:
        out += v.AsBool() ? 'T' : 'F';
        break;
    case Variant::Kind::Int:
        AppendNumber(out, v.AsInt());
        break;
    case Variant::Kind::Int64:
        AppendNumber(out, v.AsInt64());
        break;
    case Variant::Kind::Float:
    {
        // The bit pattern shows differences that rounded decimals would hide: 1.0 is f3f800000,
        // and 0 and -0 differ.
        const float f = v.AsFloat();
        uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        out += 'f';
        AppendNumber(out, bits, 16);
        break;
    }
    case Variant::Kind::Shared:
        if (auto end = v.AsShared<BattleEndInfo>())
        {
            // Only the fields written here reach the digest; lq, star and the damage per skill do
            // not.
            std::ostringstream text;
            text << "win " << end->isWin << " skip " << end->bSkip << " alive " << end->alivePlayerCnt << " wave "
                 << end->nowEnemyFlockId;
            for (const auto& p : end->playerInfo)
                text << " P" << p.name << ":" << p.bloodLoss << ":" << p.killCnt << ":" << p.alive << ":" << p.totalDam;
            for (const auto& e : end->enemyInfo)
                text << " E" << e.name << ":" << e.bloodLoss << ":" << e.flockId << "/" << e.rowId << "/" << e.colId
                     << ":" << e.alive;
            out += text.str();
        }
        break;
    default:
        break;
    }
}
} // namespace zev
