#include "battle/combat/battle_trace.h"

#include "battle/combat/battle_end_info.h"
#include "battle/units/soldier.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "engine/time.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace zev
{
BattleTrace::BattleTrace()
{
    auto* bus = MsgCenter::instance();
    if (!bus)
        return;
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
    const std::string when = loadedAt < 0 ? "set-up" : std::to_string(Time::frameCount() - loadedAt);
    lines.push_back(when + " " + std::to_string(id) + " " + Describe(payload));
}

std::string BattleTrace::Label(const Soldier* unit)
{
    if (!unit)
        return "none";
    const auto it = std::find(seen.begin(), seen.end(), unit);
    const auto k = static_cast<std::size_t>(it - seen.begin());
    if (it == seen.end())
        seen.push_back(unit);
    return unit->gameObject().name + "#" + std::to_string(k);
}

std::string BattleTrace::Describe(const Variant& v)
{
    std::ostringstream out;
    switch (v.kind())
    {
    case Variant::Kind::Handle:
        out << Label(v.AsHandle<Soldier>().Get());
        break;
    case Variant::Kind::List:
        for (const Variant& e : v.AsList())
            out << Describe(e) << ",";
        break;
    case Variant::Kind::Bool:
        out << (v.AsBool() ? "T" : "F");
        break;
    case Variant::Kind::Int:
        out << v.AsInt();
        break;
    case Variant::Kind::Int64:
        out << v.AsInt64();
        break;
    case Variant::Kind::Float:
    {
        const float f = v.AsFloat();
        uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        out << "f" << std::hex << bits << std::dec;
        break;
    }
    case Variant::Kind::Shared:
        if (auto end = v.AsShared<BattleEndInfo>())
        {
            out << "win " << end->isWin << " skip " << end->bSkip << " alive " << end->alivePlayerCnt << " wave "
                << end->nowEnemyFlockId;
            for (const auto& p : end->playerInfo)
                out << " P" << p.name << ":" << p.bloodLoss << ":" << p.killCnt << ":" << p.alive << ":" << p.totalDam;
            for (const auto& e : end->enemyInfo)
                out << " E" << e.name << ":" << e.bloodLoss << ":" << e.flockId << "/" << e.rowId << "/" << e.colId
                    << ":" << e.alive;
        }
        break;
    default:
        break;
    }
    return out.str();
}
} // namespace zev
