/*
 * Records who hit whom in a battle and packs it into two or three bytes per hit. Init clears the
 * log and sets its start, AddAttack appends items stamped with the time since that start, and ToPB
 * turns those stamps into gaps between attacks before packing. The conversion overwrites the items
 * and leaves the attacker clocks filled, so a log goes through Init, its attacks and one ToPB in
 * that order.
 */
#include "battle/level/validation_log.h"

#include "api/direct_request.h"
#include "core/anim/time_source.h"
#include "core/debuger.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/battle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace zev
{
namespace
{
// Red and black attackers share the same maps; the offset keeps them apart while red ids stay
// below 1000. Black 5 is key 1005, red 5 is key 5.
constexpr int32_t BlackKeyBase = 1000;

float Clamp255(float seconds)
{
    if (!(seconds > 0)) // NaN too
        return 0;
    return std::min(seconds, 255.0f);
}

// Items carry both a red and a black id; the camp tells which is the attacker, and the other is
// the target.
int32_t AttackerKey(const ZevValidationItem& item)
{
    return item.campType == CampType::Red ? item.redID : BlackKeyBase + item.blackID;
}

// Nearest integer, halves to the even neighbour, at most 255.
uint8_t TimeByte(float value)
{
    const double rounded = std::nearbyint(static_cast<double>(value));
    // The clamp comes before the cast because converting a double outside the byte's range is
    // undefined.
    return static_cast<uint8_t>(std::clamp(rounded, 0.0, 255.0));
}
} // namespace

void ZevValidationItem::SetFromLastTime(float seconds)
{
    time = Clamp255(seconds);
}

void ZevValidationData::Clear()
{
    validations.clear();
    attacks.clear();
    attackTime.clear();
    skillTime.clear();
    enemies.clear();
}

void ZevValidationData::AddEnemy(int32_t enemyID, float sinceStart)
{
    if (!enemies.insert(enemyID).second)
        return;
    // Both clocks start here, since the unit's first attack may be of either type.
    attackTime[BlackKeyBase + enemyID] = sinceStart;
    skillTime[BlackKeyBase + enemyID] = sinceStart;
}

// Compares each item with the last attack id of its own attacker, so hits of other units in
// between do not break a continuation. Items must be in the order they happened.
void ZevValidationData::ScanHasSameAttackID()
{
    for (ZevValidationItem& item : validations)
    {
        const int32_t key = AttackerKey(item);
        if (auto found = attacks.find(key); found != attacks.end() && found->second == item.attackID)
        {
            item.hasPre = true;
            // A continuation leaves the attacker's clock alone: the gap to the next attack counts
            // from the first hit.
            item.SetFromLastTime(0);
            continue;
        }
        attacks[key] = item.attackID;
        item.hasPre = false;
        // Read before SetFromLastTime replaces it, as the clock must keep the absolute time.
        // Normal attacks at 10 s and 40 s give a gap of 30, and the clock then holds 40.
        const float t = item.fromLastTime();
        auto& times = item.atkType == ZevAttackType::Skill ? skillTime : attackTime;
        // A red unit's first attack of a type finds no clock and keeps its time since the start.
        if (auto last = times.find(key); last != times.end())
            item.SetFromLastTime(t - last->second);
        times[key] = t;
    }
}

void PackValidationItem(const ZevValidationItem& item, std::vector<uint8_t>& out)
{
    // Head byte: the low four bits hold the red id, 0x10 marks a continuation, 0x20 a skill and
    // 0x80 a black attacker.
    uint8_t head = static_cast<uint8_t>(item.redID & 0x0F);
    if (item.campType == CampType::Black)
        head |= 0x80;
    if (item.atkType == ZevAttackType::Skill)
        head |= 0x20;
    if (item.hasPre)
        head |= 0x10;
    out.push_back(head);
    // The 0x10 bit tells a reader that this byte is absent. Normal attacks count in tenths and
    // skills in whole seconds: 12.34 s becomes 123 or 12. Tenths reach the cap of 255 at 25.5 s.
    if (!item.hasPre)
        out.push_back(TimeByte(item.atkType == ZevAttackType::Skill ? item.fromLastTime() : item.fromLastTime() * 10));
    out.push_back(static_cast<uint8_t>(item.blackID & 0xFF));
}

std::shared_ptr<ZevValidationPB> ZevValidationData::ToPB()
{
    // Has to run before packing, which relies on hasPre and on the times being gaps.
    ScanHasSameAttackID();
    std::vector<uint8_t> bytes;
    bytes.reserve(validations.size() * 3);
    for (const ZevValidationItem& item : validations)
        PackValidationItem(item, bytes);
    auto message = std::make_shared<ZevValidationPB>();
    message->battledID = Text(battledID);
    message->passID = Text(passID);
    message->difficulty = Text(difficulty);
    message->bytes = std::move(bytes);
    return message;
}

// Prints the items as they stand: times since the start before a scan, gaps and continuation marks
// after it.
std::string ZevValidationData::ToString() const
{
    std::string text;
    for (const ZevValidationItem& item : validations)
    {
        if (!text.empty())
            text += '\n';
        text += item.campType == CampType::Red ? "Red," : "Black,";
        text += item.atkType == ZevAttackType::Skill ? "Skill," : "Normal,";
        text += item.hasPre ? "True," : "False,";
        if (!item.hasPre)
        {
            char time[32];
            std::snprintf(time, sizeof time, "%g,", static_cast<double>(item.fromLastTime()));
            text += time;
        }
        text += std::to_string(item.redID) + "," + std::to_string(item.blackID);
    }
    return text;
}

void ZevValidation::Init(std::string battleID, std::string passID, std::string difficulty)
{
    data.Clear();
    data.startTime = Time::timeAsDouble();
    data.battledID = std::move(battleID);
    data.passID = std::move(passID);
    data.difficulty = std::move(difficulty);
}

void ZevValidation::AddAttack(int32_t campType, int32_t atkType, int32_t atkID, int32_t redID, int32_t blackID)
{
    // The subtraction is done in double and only the small difference narrowed to float, which
    // keeps fractions of a second late in a run.
    const float sinceStart = Clamp255(static_cast<float>(Time::timeAsDouble() - data.startTime));
    // The black unit is registered whether it attacks or is hit, so being hit already starts its
    // clocks.
    data.AddEnemy(blackID, sinceStart);
    ZevValidationItem item;
    item.campType = campType == 1 ? CampType::Black : CampType::Red;
    item.atkType = atkType == 1 ? ZevAttackType::Skill : ZevAttackType::Normal;
    item.attackID = atkID;
    item.redID = redID;
    item.blackID = blackID;
    item.SetFromLastTime(sinceStart);
    data.AddValidationItem(item);
}

void ZevValidation::Test()
{
    StartRoutine(TestRoutine());
}

Routine ZevValidation::TestRoutine()
{
    Init("1", "3", "1");
    GeneralRandom& random = CurrentGeneralRandom();
    for (int32_t attack = 0; attack < 20; ++attack)
    {
        co_await WaitSeconds(random.Range(0.1f, 0.3f));
        const int32_t camp = random.Range(0, 2);
        const int32_t type = random.Range(0, 2);
        if (camp == 0)
        {
            const int32_t red = random.Range(0, 4);
            const int32_t count = random.Range(1, 11);
            for (int32_t i = 0; i < count; ++i)
            {
                const int32_t black = random.Range(0, 20);
                // The hits of one attack fall in different frames, yet share the attack id and so
                // pack as continuations.
                co_await NextFrame();
                AddAttack(camp, type, attack, red, black);
            }
        }
        else
        {
            const int32_t black = random.Range(0, 20);
            const int32_t count = random.Range(1, 5);
            for (int32_t i = 0; i < count; ++i)
            {
                const int32_t red = random.Range(0, 4);
                co_await NextFrame();
                AddAttack(camp, type, attack, red, black);
            }
        }
    }
    // Packed before logging, so the log text shows the same gaps and marks as the bytes sent.
    auto message = data.ToPB();
    Debuger::Log(data.ToString(), LogLevel::Verbose);
    // Nothing waits for the answer.
    api::SendPastQueue(api::DirectRequest(Requests::Validation, std::move(message)),
                       api::BareReply<ServerAccept>(nullptr));
}

ZEV_REGISTER_TYPE(ZevValidation);
} // namespace zev
