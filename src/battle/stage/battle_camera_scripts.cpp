// The PVE mode routines: the plain one that turns to an approaching boss and back, and the scripts
// of the special levels 1, 4 and 5.
#include "battle/stage/battle_camera.h"
#include "battle/stage/battle_camera_level.h"
#include "battle/stage/battle_camera_poses.h"
#include "battle/stage/battle_camera_sequences.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/log.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace zev
{
namespace
{
using State = BattleCamera::SpecXzState;

// The kind decides which field of ScriptAction counts: the Play kinds read text as a sequence
// name, the Dialogue kinds read it as a dialogue key, and Phase and Wait read value.
enum class Act : uint8_t
{
    Play,
    PlayAlongside, // started, not waited for
    Dialogue,
    DialogueStopped, // with the game stopped meanwhile
    Phase,
    Wait, // seconds of game time
};

// text is a view and owns nothing, so it must point at storage that outlives the script, as the
// string literals below do. Phases are small whole numbers, which a float holds exactly before the
// cast back.
struct ScriptAction
{
    Act act;
    std::string_view text;
    float value = 0;
};

// One state of the script. Its actions run in order once the phase matches, and only after the
// last of them does next become the current state.
struct Step
{
    State state;
    int32_t phase; // the special phase the state waits for; -1 for none
    std::vector<ScriptAction> actions;
    State next;
};

// Scripted level 5. The phases it waits for and does not set itself (2, 6, 9, and 10 after it
// set 17) come from the level's own script.
const std::vector<Step>& Level5Script()
{
    // Steps are linked by next, not by their place in the list. Some steps open the way for their
    // successor: MeetWeiYan ends by setting phase 5, the phase ZhaoYunChuXian waits for.
    static const std::vector<Step> script = {
        {State::Begin, -1, {{Act::Play, "begin_zhaoyun1"}}, State::ZhaoYunZhiBai},
        {State::ZhaoYunZhiBai, -1, {{Act::Dialogue, "PVE_DIALOG1"}}, State::ZhaoYunRun},
        {State::ZhaoYunRun, -1, {{Act::Phase, {}, 1}, {Act::Play, "begin_zhaoyun2"}}, State::SeeWeiYan},
        {State::SeeWeiYan,
         2,
         {{Act::DialogueStopped, "PVE_DIALOG2"}, {Act::Play, "begin_weiyan0"}},
         State::WeiYanHuanRao},
        {State::WeiYanHuanRao,
         -1,
         {{Act::Phase, {}, 4}, {Act::Play, "begin_weiyan1"}, {Act::Phase, {}, 18}, {Act::Play, "begin_weiyan1P"}},
         State::MeetWeiYan},
        {State::MeetWeiYan, -1, {{Act::Dialogue, "PVE_DIALOG3"}, {Act::Phase, {}, 5}}, State::ZhaoYunChuXian},
        {State::ZhaoYunChuXian, 5, {{Act::Play, "begin_weiyan2"}}, State::ZhaoYunKillXiaoBing},
        {State::ZhaoYunKillXiaoBing, 6, {{Act::Play, "begin_weiyan3"}, {Act::Phase, {}, 7}}, State::Normalbattle},
        {State::Normalbattle, 7, {{Act::Play, "begin"}, {Act::Wait, {}, 3.5f}}, State::KillXiaoBing},
        {State::KillXiaoBing,
         9,
         {{Act::Phase, {}, 19},
          {Act::Play, "begin_weiyan4"},
          {Act::Dialogue, "PVE_DIALOG4"},
          {Act::Play, "begin_simayi0"},
          {Act::Phase, {}, 10}},
         State::SiMayiChuChang},
        {State::SiMayiChuChang,
         -1,
         {{Act::Play, "begin_simayi1"},
          {Act::Phase, {}, 17},
          {Act::Play, "begin_simayi1P1"},
          {Act::Play, "begin_simayi1P2"}},
         State::WeiYanDaoQian},
        {State::WeiYanDaoQian, 10, {{Act::Dialogue, "PVE_DIALOG6"}}, State::SiMaYiDialog},
        {State::SiMaYiDialog,
         10,
         {{Act::Phase, {}, 11}, {Act::PlayAlongside, "begin_simayi2"}, {Act::Dialogue, "PVE_DIALOG6_1"}},
         State::ZhuGeLiangChuChang},
        {State::ZhuGeLiangChuChang,
         11,
         {{Act::Phase, {}, 12},
          {Act::Play, "begin_zhugeliang0"},
          {Act::Phase, {}, 13},
          {Act::Play, "begin_zhugeliang1"},
          {Act::Dialogue, "PVE_DIALOG7"},
          {Act::Phase, {}, 14}},
         State::SiMaYiShengQi},
        {State::SiMaYiShengQi,
         14,
         {{Act::PlayAlongside, "begin_simayi4"}, {Act::Dialogue, "PVE_DIALOG8"}, {Act::Phase, {}, 15}},
         State::ChongFeng},
        {State::ChongFeng, 15, {{Act::Play, "begin_zhugeliang2"}, {Act::Phase, {}, 16}}, State::End},
    };
    return script;
}

// State::End has no row, so the result is null there and the script's loop does nothing more than
// update the pose.
const Step* StepOf(State state)
{
    for (const Step& s : Level5Script())
        if (s.state == state)
            return &s;
    return nullptr;
}

// The camera's dialogues always pass an empty player name.
Routine Dialogue(std::string key, bool stopTime)
{
    BattleCameraLevel* level = BattleCameraLevel::Current();
    if (!level)
    {
        LogError("BattleCamera: no battle level for the dialogue " + key);
        // Ending quietly lets the awaiting script go on with its next action instead of stalling.
        co_return;
    }
    // A named local lives in the coroutine frame, so it stays valid while the dialogue is awaited,
    // even if it is taken by reference.
    const std::string noPlayer;
    co_await level->DebuteInBattle(std::move(key), noPlayer, stopTime);
}
} // namespace

// Runs Normal, Alarm and Boss until the enemy side is spent. Alarm is left only for Boss or for
// the end of the routine, so a boss that disappears before coming close does not bring Normal
// back.
Routine BattleCamera::DoPVECam(bool openWait)
{
    if (camTheme.empty())
    {
        const BattleCameraLevel* level = BattleCameraLevel::Current();
        const LevelMode mode = level ? level->GameMode() : LevelMode::None;
        camTheme = PVESequenceTable(mode);
        // An empty table name is logged but does not stop the routine, so the loop still follows
        // the battle and ends with it.
        if (camTheme.empty())
            LogError("BattleCamera: mode " + std::string(LevelModeName(mode)) +
                     " names no camera sequence table; the camera stays where it is");
    }
    UseSequences(camTheme);
    // UseSequences has to come first because nowCamSeqDict is dereferenced here, and the flag must
    // be set before Play for the opening to be held.
    nowCamSeqDict->WaitFlag = openWait;
    co_await Play("begin");

    // An opening that leaves the camera on the boss pose starts in Boss directly, skipping Alarm
    // and its Notify_Boss message.
    PVECamState state = nowCam && nowCam->name == "cam_pve_boss" ? PVECamState::Boss : PVECamState::Normal;
    for (;;)
    {
        // Fetched again on each pass, since the level may have changed or gone while the routine
        // was suspended.
        const BattleCameraLevel* level = BattleCameraLevel::Current();
        if (!level)
        {
            UpdatePose();
            co_await NextFrame();
            continue;
        }
        const bool exhausted = level->NoEnemy(CampType::Red);
        if (state == PVECamState::Normal)
        {
            if (level->GetActiveEnemyBossCnt(CampType::Red) >= 1)
                state = PVECamState::Alarm; // examined in this same frame
            else if (exhausted)
                break;
            else
            {
                UpdatePose();
                co_await NextFrame();
                continue;
            }
        }
        if (state == PVECamState::Alarm)
        {
            float bossZ = 0;
            Vector2 min;
            Vector2 max;
            const bool hasBoss = level->GetFrontZPosOfLiveBossEnemy(bossZ);
            // max.y is the far z of the generals' box. The call is virtual: a follow pose answers
            // from its last Update, a static one asks the level. Without a current pose the boss
            // view does not start, however near the boss is.
            if (hasBoss && nowCam && nowCam->GetActivePlayerMaxMin(min, max) && std::fabs(bossZ - max.y) < 8.0f)
            {
                state = PVECamState::Boss;
                // Broadcast before the sequence is awaited, so listeners hear of the boss as the
                // view begins to turn and not after it has finished.
                if (MsgCenter::instance())
                    MsgCenter::instance()->Broadcast(MsgDef::Notify_Boss);
                co_await Play("boss");
            }
            else if (!hasBoss && exhausted)
                break;
            UpdatePose();
            co_await NextFrame();
            continue;
        }
        // Boss
        if (level->GetActiveEnemyBossCnt(CampType::Red) == 0)
        {
            if (exhausted)
                break;
            // The state changes before Play suspends, and the loop then examines Normal again, so
            // a further boss can raise Alarm once more.
            state = PVECamState::Normal;
            co_await Play("normal");
        }
        UpdatePose();
        co_await NextFrame();
    }
    nowCamSeqDict = nullptr;
}

// Has no exit, so a caller that awaits it stays here until its routine is stopped. The state moves
// on before the sequence plays and is not set back, which limits the boss view to one showing.
Routine BattleCamera::FollowSpecPhaseOne()
{
    SpecCamState state = SpecCamState::Begin;
    for (;;)
    {
        const BattleCameraLevel* level = BattleCameraLevel::Current();
        if (state == SpecCamState::Begin && level && level->SpecPhase() == 1)
        {
            state = SpecCamState::MeetBoss;
            co_await Play("boss");
        }
        UpdatePose();
        co_await NextFrame();
    }
}

Routine BattleCamera::DoPVESpecCam1(bool openWait)
{
    UseSequences("camseq_pve_s1");
    nowCamSeqDict->WaitFlag = openWait;
    co_await Play("begin");
    co_await FollowSpecPhaseOne();
}

Routine BattleCamera::DoPVESpecCam4()
{
    UseSequences("camseq_pve_s4");
    co_await Play("begin_daqiao");
    co_await Dialogue("PVE_01_01_DAQIAO", true);
    co_await Play("begin_sunjian");
    co_await Dialogue("PVE_01_01_SUNJIAN", true);
    // The level is fetched only now because the dialogues have suspended the routine. The battle
    // starts before the opening sequence is awaited, so it is already running while that plays.
    if (BattleCameraLevel* level = BattleCameraLevel::Current())
        level->DoStartBattle();
    co_await Play("begin");
    co_await FollowSpecPhaseOne();
}

Routine BattleCamera::DoPVESpecCam5(bool openWait)
{
    UseSequences("camseq_xz_s1");
    nowCamSeqDict->WaitFlag = openWait;
    State state = State::Begin;
    for (;;)
    {
        BattleCameraLevel* level = BattleCameraLevel::Current();
        const Step* step = StepOf(state);
        // The phase is compared for equality and only between steps: a value that comes and goes
        // while actions run is not noticed. Steps with phase -1 go ahead even without a level.
        if (step && (step->phase < 0 || (level && level->SpecPhase() == step->phase)))
        {
            for (const ScriptAction& a : step->actions)
            {
                // An owned copy in the coroutine frame, which outlives each suspension of the
                // action it is handed to.
                const std::string text(a.text);
                const bool stopTime = a.act == Act::DialogueStopped;
                switch (a.act)
                {
                case Act::Play:
                    co_await Play(text);
                    break;
                case Act::PlayAlongside:
                    // Because nothing waits here, the next action begins at once: the dialogue
                    // PVE_DIALOG6_1 is shown while begin_simayi2 is still playing.
                    StartRoutineAlongside("PlaySeqs", CamSeqDict::PlaySeqs(nowCamSeqDict, this, text));
                    break;
                case Act::Dialogue:
                case Act::DialogueStopped:
                    co_await Dialogue(text, stopTime);
                    break;
                case Act::Phase:
                    // Not the level read at the top of the pass: earlier actions of the same step
                    // may have suspended for a long time.
                    if (BattleCameraLevel* now = BattleCameraLevel::Current())
                        now->updateSpecPhase(static_cast<int32_t>(a.value));
                    break;
                case Act::Wait:
                    co_await WaitSeconds(a.value);
                    break;
                }
            }
            // The new state is examined only after the pose update and a frame below, so two steps
            // are at least one frame apart.
            state = step->next;
        }
        UpdatePose();
        co_await NextFrame();
    }
}
} // namespace zev
