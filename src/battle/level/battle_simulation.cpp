/*
 * Runs a whole battle without a screen and turns recorded inputs and results from and to JSON. Run
 * subscribes to the bus, replaces three global hooks, starts the level and then steps the engine,
 * doing between steps what the battle window would do: calling the start action, starting the
 * fight, applying inputs and timing out. Bus callbacks only set locals of Run, and the loop acts
 * on those after the step. Parse the inputs first, then check them against the level, then hand
 * them to Run; BattleEndJson writes the end info that Run's outcome carries.
 */
#include "battle/level/battle_simulation.h"

#include "battle/combat/battle_end_info.h"
#include "battle/skills/soldier_main_skill.h"
#include "battle/units/soldier.h"
#include "core/global_delegate.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/engine.h"
#include "protocol/messages/battle.h"

#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

namespace zev
{
namespace
{
/// One input as the battle screen would give it.
void ApplyInput(LevelBehaviour& driver, const BattleInput& input, bool& autoRelease)
{
    switch (input.action)
    {
    case BattleInput::Action::ReleaseMainSkill:
        // The first unit with the name is the one acted on, and the loop stops there. A name that
        // no listed unit bears does nothing.
        for (const Handle<Soldier>& h : driver.player)
            if (Soldier* s = h.Get(); s && s->gameObject().name == input.unit)
            {
                // As the card's tap: a ready skill released also moves the prologue past its wait.
                const bool ready = Soldier::Alive(s) && skills::IsMainSkillReady(*s);
                // Readiness is read before this call, since a release may use it up and the
                // prologue would then not be moved on.
                skills::TryReleaseMainSkill(*s);
                if (ready)
                    driver.special.releaseMainSkill();
                break;
            }
        break;
    case BattleInput::Action::AutoOn:
    case BattleInput::Action::AutoOff:
        // Only the flag changes here; Run's loop does the releasing, from this same frame on.
        autoRelease = input.action == BattleInput::Action::AutoOn;
        break;
    case BattleInput::Action::Skip:
        driver.SkipGame();
        break;
    case BattleInput::Action::TimeOut:
        driver.TimeOut();
        break;
    }
}
} // namespace

// Steps the engine until a result message arrives or frameLimit is used up. Without a driver, a
// bus or a level it returns the default outcome, with finished false.
BattleSimulation::Outcome BattleSimulation::Run(Engine& engine, Ref<LevelInfo> level)
{
    Outcome outcome;
    LevelBehaviour* driver = LevelBehaviour::instance();
    auto* bus = MsgCenter::instance();
    if (!driver || !bus || !level)
        return outcome;
    // The subscriptions are bound to this token. Their lambdas capture Run's locals by reference,
    // so they must not be called after Run has returned.
    auto token = std::make_shared<int>(0);
    bool loaded = false;
    bool startAsked = false;
    bool fighting = false;
    std::shared_ptr<std::function<void()>> startAction;
    bus->Subscribe(MsgDef::Notify_LevelLoaded, MsgAction::Bind(token, &loaded,
                                                               [&](const Variant& v)
                                                               {
                                                                   loaded = true;
                                                                   const VariantList& list = v.AsList();
                                                                   // The start action is the list's second element.
                                                                   // When the list is shorter, startAction stays null
                                                                   // and the loop just keeps stepping.
                                                                   if (list.size() > 1)
                                                                       startAction =
                                                                           list[1].AsShared<std::function<void()>>();
                                                               }));
    bus->Subscribe(MsgDef::Notify_PVEStart,
                   MsgAction::Bind(token, &startAsked, [&](const Variant&) { startAsked = true; }));
    bus->Subscribe(MsgDef::Notify_BattleEnd, MsgAction::Bind(token, &outcome,
                                                             [&](const Variant& v)
                                                             {
                                                                 // The loop tests finished at its top, so the rest of
                                                                 // the current pass still runs after this is set.
                                                                 outcome.finished = true;
                                                                 outcome.end = v.AsShared<BattleEndInfo>();
                                                             }));
    bus->Subscribe(MsgDef::Notify_PrologueEnd, MsgAction::Bind(token, &fighting,
                                                               [&](const Variant&)
                                                               {
                                                                   outcome.finished = true;
                                                                   // The prologue's end carries no end info, so a
                                                                   // caller must expect a null end here even though
                                                                   // finished is true.
                                                                   outcome.prologueEnd = true;
                                                               }));
    // A story line during the fight is read at once; with no screen, no floating number shows and a pixel is a
    // pixel.
    const GlobalDelegate::Debate keptDebate = GlobalDelegate::debate;
    // These hooks are shared by the whole program, so the former ones are kept and put back after
    // the loop.
    const GlobalDelegate::ShowFightHUDText keptHud = GlobalDelegate::showFightHUDText;
    const auto keptPixelScale = GlobalDelegate::getPixelScale;
    // Calls both callbacks before returning, so a routine that waits on its finished flag, as
    // DebuteInBattle does, finds it already set. That routine passes an empty init, hence the
    // checks.
    GlobalDelegate::debate = [](const Text&, std::function<void()> init, std::function<void()> done, const Text&, bool)
    {
        if (init)
            init();
        if (done)
            done();
    };
    GlobalDelegate::showFightHUDText = [](Handle<Soldier>, bool, FightHUDInfoType, int32_t) {};
    GlobalDelegate::getPixelScale = [] { return 1.0f; };
    // Has to follow the subscriptions and the hooks, or messages and dialogues of the start could
    // be missed.
    driver->StartLocalLevel(std::move(level));
    int32_t fightFrame = 0;
    float fightSeconds = 0;
    bool timedOut = false;
    bool autoRelease = false;
    std::vector<Handle<Soldier>> releasing;
    // The limit counts steps spent loading too, while outcome.frames counts from the loaded
    // message on.
    for (int32_t frame = 0; frame < frameLimit && !outcome.finished; ++frame)
    {
        engine.Step(Engine::DefaultStep);
        if (!loaded)
            continue;
        ++outcome.frames;
        if (startAction)
        {
            // Taken out and cleared before the call, so it runs once, and an action set during the
            // call is kept for the next frame.
            const auto start = std::move(startAction);
            startAction = nullptr;
            (*start)();
        }
        // Placed after the start action, so a request raised by that action is answered in the
        // same frame.
        if (startAsked)
        {
            startAsked = false;
            driver->DoStartBattle();
        }
        // Once set it stays set, so fight frames keep counting when IsGaming turns false for a
        // while. The pass that sets it is frame 0: inputs for frame 0 act before the engine takes
        // another step.
        if (!fighting && driver->IsGaming())
            fighting = true;
        if (!fighting)
            continue;
        // Runs ahead of the recorded inputs, so an input it adds for this same frame is still
        // picked up below.
        if (onFightFrame)
            onFightFrame(fightFrame);
        // The whole list is searched on each fight frame, so entries need no order by frame; those
        // sharing a frame act in list order.
        for (const BattleInput& input : inputs)
            if (input.frame == fightFrame)
                ApplyInput(*driver, input, autoRelease);
        // The cards' automatic release: every frame, not on the units' own skill tick. Over a copy, as a release
        // may change the list; the copy's room is kept from frame to frame.
        if (autoRelease && driver->IsGaming())
        {
            releasing.assign(driver->player.begin(), driver->player.end());
            for (const Handle<Soldier>& h : releasing)
                if (Soldier* s = h.Get(); Soldier::Alive(s) && skills::IsMainSkillReady(*s))
                    skills::TryReleaseMainSkill(*s);
        }
        ++fightFrame;
        fightSeconds = driver->fightClock;
        // The prologue ends with 126 alone: its window runs no clock over it.
        const bool clocked = driver->specId != 5;
        if (clocked && !timedOut && driver->IsGaming() && fightSeconds >= TimeOutSeconds)
        {
            // Keeps the time-out from being sent again on later frames if the fight is still on.
            timedOut = true;
            driver->TimeOut();
        }
    }
    // The early return at the top comes before the hooks are replaced and so has nothing to put
    // back.
    GlobalDelegate::debate = keptDebate;
    GlobalDelegate::showFightHUDText = keptHud;
    GlobalDelegate::getPixelScale = keptPixelScale;
    // Filled in even when the frame limit ended the loop, so finished must be looked at before
    // type is relied on.
    outcome.type = driver->lastGameOver;
    return outcome;
}

// Stops at the first bad entry and returns its error, so a caller gets the full list or none of
// it.
Result<std::vector<BattleInput>> ParseBattleInputs(std::string_view json)
{
    // The false argument turns exceptions off: text that is not JSON comes back as a discarded
    // value, tested next.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_array())
        return MakeError("the inputs are not a JSON list");
    std::vector<BattleInput> out;
    for (std::size_t i = 0; i < doc.size(); ++i)
    {
        const nlohmann::json& e = doc[i];
        const std::string where = "inputs entry " + std::to_string(i);
        // The order matters: contains is asked before a key is read, because reading a missing key
        // of a const object is undefined.
        if (!e.is_object() || !e.contains("frame") || !e["frame"].is_number_integer() || !e.contains("action") ||
            !e["action"].is_string())
            return MakeError(where + ": needs an integer \"frame\" and an \"action\"");
        BattleInput input;
        // Read as 64 bits so that the range is tested before narrowing: 3000000000 is refused
        // here, where a direct cast to 32 bits would give -1294967296.
        const int64_t frame = e["frame"].get<int64_t>();
        if (frame < 0 || frame > INT32_MAX)
            return MakeError(where + ": the frame is out of range");
        input.frame = static_cast<int32_t>(frame);
        const std::string action = e["action"].get<std::string>();
        using A = BattleInput::Action;
        if (action == "release")
            input.action = A::ReleaseMainSkill;
        else if (action == "auto_on")
            input.action = A::AutoOn;
        else if (action == "auto_off")
            input.action = A::AutoOff;
        else if (action == "skip")
            input.action = A::Skip;
        else if (action == "timeout")
            input.action = A::TimeOut;
        else
            return MakeError(where + ": unknown action \"" + action + "\"");
        if (input.action == A::ReleaseMainSkill)
        {
            // A unit given with another action is ignored and input.unit stays empty, which is
            // what CheckBattleInputs skips by.
            if (!e.contains("unit") || !e["unit"].is_string() || e["unit"].get<std::string>().empty())
                return MakeError(where + ": a release names its \"unit\"");
            input.unit = e["unit"].get<std::string>();
        }
        out.push_back(std::move(input));
    }
    return out;
}

Result<void> CheckBattleInputs(const std::vector<BattleInput>& inputs, const LevelInfo& level)
{
    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        if (inputs[i].unit.empty())
            continue;
        bool known = false;
        // A null slot is passed over before its name is read, and the scan ends at the first
        // match.
        for (int32_t k = 0; k < static_cast<int32_t>(level.playerWarrior.Count()) && !known; ++k)
            known = level.playerWarrior[k] && level.playerWarrior[k]->warriorName.str() == inputs[i].unit;
        if (!known)
            return MakeError("inputs entry " + std::to_string(i) + ": no player unit named \"" + inputs[i].unit + "\"");
    }
    return {};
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
        // The cast is needed where char is signed: the bytes of a UTF-8 letter would be negative
        // there and pass for control bytes.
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

std::string Number(float f)
{
    char buf[32];
    // Without a precision, to_chars gives the shortest digits that read back as the same float,
    // whatever the locale: 0.1f becomes 0.1.
    const auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}

std::string Ints(const std::vector<int64_t>& v)
{
    std::string out = "[";
    // A comma goes before every element but the first, so {3, 5} gives [3,5] and an empty list
    // gives [].
    for (std::size_t i = 0; i < v.size(); ++i)
        out += (i ? "," : "") + std::to_string(v[i]);
    return out + "]";
}
} // namespace

// Built by hand, not through a JSON object, so the keys stay in the order written here. Changing
// that order changes the text for the same result.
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
