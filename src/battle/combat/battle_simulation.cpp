/*
 * Steps an engine through one level without a window and turns the finished battle into JSON text.
 * Messages from the bus set local flags and fill the outcome, while the frame loop reads those
 * flags and makes the calls into the level driver, so a message handler never calls the driver
 * itself. The handlers must be subscribed before the level starts, or a message sent during the
 * start would be missed. The JSON half shares no state with the run and needs just a result.
 */
#include "battle/combat/battle_simulation.h"

#include "battle/combat/battle_end_info.h"
#include "core/global_delegate.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/engine.h"
#include "protocol/messages/battle.h"

#include <charconv>
#include <cstdio>
#include <sstream>

namespace zev
{
// Returns a default outcome, with finished false and end null, when the driver, the bus or the
// level is missing. That exit comes before the dialogue delegate is replaced, so there is nothing
// to restore.
BattleSimulation::Outcome BattleSimulation::Run(Engine& engine, Ref<LevelInfo> level)
{
    Outcome outcome;
    LevelBehaviour* driver = LevelBehaviour::instance();
    auto* bus = MsgCenter::instance();
    if (!driver || !bus || !level)
        return outcome;
    // Owns the subscriptions below. Their handlers refer to locals of this call, so the token must
    // not be kept anywhere that outlives it.
    auto token = std::make_shared<int>(0);
    bool loaded = false;
    bool startAsked = false;
    bool fighting = false;
    std::shared_ptr<std::function<void()>> startAction;
    bus->Subscribe(MsgDef::Notify_LevelLoaded, MsgAction::Bind(token, &loaded,
                                                               [&](const Variant& v)
                                                               {
                                                                   loaded = true;
                                                                   // The start action is the second element of the
                                                                   // payload. With a shorter list startAction stays
                                                                   // empty and the loop goes on without calling it.
                                                                   const VariantList& list = v.AsList();
                                                                   if (list.size() > 1)
                                                                       startAction =
                                                                           list[1].AsShared<std::function<void()>>();
                                                               }));
    // Just notes the request; the loop calls DoStartBattle once the engine step is over.
    bus->Subscribe(MsgDef::Notify_PVEStart,
                   MsgAction::Bind(token, &startAsked, [&](const Variant&) { startAsked = true; }));
    bus->Subscribe(MsgDef::Notify_BattleEnd, MsgAction::Bind(token, &outcome,
                                                             [&](const Variant& v)
                                                             {
                                                                 outcome.finished = true;
                                                                 outcome.end = v.AsShared<BattleEndInfo>();
                                                             }));
    // The prologue ends the run without a result, so outcome.end stays null here.
    bus->Subscribe(MsgDef::Notify_PrologueEnd, MsgAction::Bind(token, &fighting,
                                                               [&](const Variant&)
                                                               {
                                                                   outcome.finished = true;
                                                                   outcome.prologueEnd = true;
                                                               }));
    // A story line during the fight is read at once.
    const GlobalDelegate::Debate keptDebate = GlobalDelegate::debate;
    // The delegate is shared by the whole program, hence the copy kept above and put back after
    // the loop. Running init before done keeps the order of a dialogue that opens and then closes.
    GlobalDelegate::debate = [](const Text&, std::function<void()> init, std::function<void()> done, const Text&, bool)
    {
        if (init)
            init();
        if (done)
            done();
    };
    driver->StartLocalLevel(std::move(level));
    int32_t fightFrame = 0;
    float fightSeconds = 0;
    bool timedOut = false;
    // Loading uses up the limit too, while outcome.frames starts with the step that sees the level
    // loaded. If that is the tenth step, the default 6000 leaves at most 5991 counted frames.
    for (int32_t frame = 0; frame < frameLimit && !outcome.finished; ++frame)
    {
        engine.Step(Engine::DefaultStep);
        if (!loaded)
            continue;
        ++outcome.frames;
        if (startAction)
        {
            // Emptied before the call, so the action runs once and a new one stored while it runs
            // is not lost.
            const auto start = std::move(startAction);
            startAction = nullptr;
            (*start)();
        }
        if (startAsked)
        {
            // Cleared first, so a request raised inside DoStartBattle is served on the next frame.
            startAsked = false;
            driver->DoStartBattle();
        }
        // Stays set once the fight has begun. The hook therefore goes on being called after
        // IsGaming turns false, until the result message ends the loop.
        if (!fighting && driver->IsGaming())
            fighting = true;
        if (!fighting)
            continue;
        if (onFightFrame)
            onFightFrame(fightFrame);
        ++fightFrame;
        fightSeconds = driver->fightClock;
        // Fires once at most, and not for a fight already decided but still waiting for its
        // result.
        if (!timedOut && driver->IsGaming() && fightSeconds >= TimeOutSeconds)
        {
            timedOut = true;
            driver->TimeOut();
        }
    }
    GlobalDelegate::debate = keptDebate;
    // Read even when the frame limit ran out, so check finished before relying on type.
    outcome.type = driver->lastGameOver;
    return outcome;
}

namespace
{
std::string Quote(const std::string& s)
{
    std::string out = "\"";
    for (char c : s)
    {
        if (c == '"' || c == '\\')
            out += '\\';
        // Bytes of 0x80 and above are negative where char is signed and would pass for control
        // characters without the cast.
        if (static_cast<unsigned char>(c) < 0x20)
        {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// A stream's default six digits would turn 123456.7 into 123457; to_chars keeps what is needed to
// read the same float back. It writes no terminator, so the string ends at r.ptr.
std::string Number(float f)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}

std::string Ints(const std::vector<int64_t>& v)
{
    std::string out = "[";
    for (std::size_t i = 0; i < v.size(); ++i)
        out += (i ? "," : "") + std::to_string(v[i]);
    return out + "]";
}
} // namespace

std::string BattleEndJson(const BattleEndInfo& end)
{
    std::ostringstream out;
    out << "{\"isWin\":" << (end.isWin ? "true" : "false") << ",\"bSkip\":" << (end.bSkip ? "true" : "false")
        << ",\"alivePlayerCnt\":" << end.alivePlayerCnt << ",\"nowEnemyFlockId\":" << end.nowEnemyFlockId
        << ",\"playerInfo\":[";
    for (std::size_t i = 0; i < end.playerInfo.size(); ++i)
    {
        const PlayerInfoOnBattleEnd& p = end.playerInfo[i];
        out << (i ? "," : "") << "{\"name\":" << Quote(p.name) << ",\"bloodLoss\":" << p.bloodLoss
            << ",\"killCnt\":" << p.killCnt << ",\"alive\":" << (p.alive ? "true" : "false")
            << ",\"lq\":" << Number(p.lq) << ",\"totalDam\":" << p.totalDam << ",\"star\":" << p.star
            << ",\"breakLevel\":" << p.breakLevel << ",\"skillTotalDams\":" << Ints(p.skillTotalDams)
            << ",\"normalDam\":" << p.normalDam << ",\"totalTreatmen\":" << p.totalTreatmen << "}";
    }
    out << "],\"enemyInfo\":[";
    // The comma goes before every entry but the first, so an empty list gives [].
    for (std::size_t i = 0; i < end.enemyInfo.size(); ++i)
    {
        const EnemyInfoOnBattleEnd& e = end.enemyInfo[i];
        out << (i ? "," : "") << "{\"name\":" << Quote(e.name) << ",\"bloodLoss\":" << e.bloodLoss
            << ",\"bloodLossThisRound\":" << e.bloodLossThisRound << ",\"flockId\":" << e.flockId
            << ",\"rowId\":" << e.rowId << ",\"colId\":" << e.colId << ",\"lq\":" << Number(e.lq)
            << ",\"totalDam\":" << e.totalDam << ",\"star\":" << e.star << ",\"breakLevel\":" << e.breakLevel
            << ",\"alive\":" << (e.alive ? "true" : "false") << ",\"isWujiang\":" << (e.isWujiang ? "true" : "false")
            << ",\"skillTotalDams\":" << Ints(e.skillTotalDams) << ",\"normalDam\":" << e.normalDam
            << ",\"totalTreatmen\":" << e.totalTreatmen << "}";
    }
    out << "]}";
    return out.str();
}
} // namespace zev
