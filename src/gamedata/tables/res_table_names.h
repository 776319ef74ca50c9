/*
 * Fixes the spelling of table names, column names and resource path pieces as compile-time
 * constants, so a misspelled symbol fails to compile where a misspelled literal would fail only at
 * the lookup. A block usually opens with the constant for the table, and the constants for its
 * columns follow under a shared prefix. Nothing here opens or checks a table: the strings take
 * effect when handed to a lookup such as Cell(table, key, column), which wraps them in Text.
 * Renaming a symbol touches code alone, while editing a value changes which table or column is
 * asked for.
 */
#pragma once

#include <cstdint>

namespace zev
{
/// The names of the tables and columns that the battle and resource code read, as constants of the
/// table container (ResTableContainer inherits them, so they read ResTableContainer::actor).
struct ResTableNames
{
    // clang-format off
    static constexpr const char* actor = "actor";
    // The _key_ marker sits in the constant that directly follows a table name. The same string
    // can recur under several prefixes, as title does for actor, equip, karma and skill, so choose
    // a constant by its table's prefix; a borrowed one works just as long as both spellings stay
    // equal.
    static constexpr const char* actor_key_actorName = "actorName";
    // Symbol and value differ: the string sent to a lookup is actorType, so search the table data
    // for that word and not for the symbol's name.
    static constexpr const char* actor_profileFullName = "actorType";
    static constexpr const char* actor_atlasName = "atlasName";
    static constexpr const char* actor_headFullName = "headFullName";
    static constexpr const char* actor_modName = "modName";
    static constexpr const char* actor_title = "title";
    static constexpr const char* actor_desp = "desp";
    static constexpr const char* actor_job = "job";
    static constexpr const char* actor_freePower = "freePower";

    static constexpr const char* actor_mod = "actor_mod";
    // A second table name in the same block. The column constants below carry the actor_mod_
    // prefix and there is no separate set for this table. Its value is all lower case, unlike the
    // symbol.
    static constexpr const char* actor_uiMod = "actor_uimod";
    static constexpr const char* actor_mod_key_modFullName = "modFullName";
    static constexpr const char* actor_mod_allMatFullName = "allMatFullName";
    static constexpr const char* actor_mod_headMatFullName = "headMatFullName";
    static constexpr const char* actor_mod_bodyMatFullName = "bodyMatFullName";

    static constexpr const char* actor_res = "actor_res";
    static constexpr const char* actor_res_key_actorFullName = "actorFullName";
    // The attack number is part of the column name, so each attack has a column of its own instead
    // of a list inside one cell. The names run from atk1 to atk4, as many as job_maxAtkCnt;
    // raising that count would not add a name here.
    static constexpr const char* actor_res_atk1FxFullName = "atk1FxFullName";
    static constexpr const char* actor_res_atk2FxFullName = "atk2FxFullName";
    static constexpr const char* actor_res_atk3FxFullName = "atk3FxFullName";
    static constexpr const char* actor_res_atk4FxFullName = "atk4FxFullName";

    static constexpr const char* equip = "equip";
    static constexpr const char* equip_key_equipName = "equipName";
    static constexpr const char* equip_type = "equipType";
    static constexpr const char* equip_atlasName = "atlasName";
    static constexpr const char* equip_iconFullName = "iconFullName";
    static constexpr const char* equip_title = "title";
    static constexpr const char* equip_desp = "desp";
    static constexpr const char* equip_addition = "addition";

    static constexpr const char* equip_mod = "equip_mod";
    static constexpr const char* equip_mod_key_equipFullName = "equipFullName";
    static constexpr const char* equip_mod_fxName = "fxName";
    // The same text is the key-marked name in the actor_mod block but a plain column in this one,
    // so the two constants are not interchangeable in meaning even though their values are equal.
    static constexpr const char* equip_mod_modFullName = "modFullName";
    static constexpr const char* equip_mod_matFullName = "matFullName";
    // The scale takes one column per axis, so building a vector needs three lookups and the axes
    // may differ. Compare ZevLegionBossTbl::getSize, which copies a single cell to all three axes.
    static constexpr const char* equip_mod_scaleX = "scaleX";
    static constexpr const char* equip_mod_scaleY = "scaleY";
    static constexpr const char* equip_mod_scaleZ = "scaleZ";

    static constexpr const char* karma = "karma";
    static constexpr const char* karma_key_karmaName = "karmaName";
    static constexpr const char* karma_title = "title";
    static constexpr const char* karma_desp = "desp";

    static constexpr const char* mat = "mat";
    static constexpr const char* mat_key_matFullName = "matFullName";
    static constexpr const char* mat_texFullName = "texFullName";
    static constexpr const char* mat_shaderFullName = "shaderFullName";

    static constexpr const char* skill = "skill";
    static constexpr const char* skill_key_skillName = "skillName";
    static constexpr const char* skill_atlasName = "atlasName";
    static constexpr const char* skill_iconFullName = "iconFullName";
    static constexpr const char* skill_title = "title";
    static constexpr const char* skill_desp = "desp";
    static constexpr const char* skill_artName = "skillArtName";

    static constexpr const char* skill_res = "skill_res";
    static constexpr const char* skill_res_key_skillFullName = "skillFullName";
    static constexpr const char* skill_res_prepareActionFullName = "prepareActionFullName";
    // The value starts with prepareShow while the symbol leaves prepare out, which makes it easy
    // to miss when searching for the prepare columns by symbol.
    static constexpr const char* skill_res_showFxFullName = "prepareShowFxFullName";
    static constexpr const char* skill_res_prepareFxFullName = "prepareFxFullName";
    static constexpr const char* skill_res_prepareLeftHandFxFullName = "prepareLeftHandFxFullName";
    static constexpr const char* skill_res_prepareRightHandFxFullName = "prepareRightHandFxFullName";
    static constexpr const char* skill_res_prepareChestFxFullName = "prepareChestFxFullName";
    // Sounds in this block come in pairs with a common prefix: a SoundFullName column and a
    // SoundDelaySec column, here for prepare and below for shoot, fly, target and hit. A further
    // sound needs both constants. A delay read through FloatCell is 0 when its cell is missing or
    // not a decimal number.
    static constexpr const char* skill_res_prepareSoundFullName = "prepareSoundFullName";
    static constexpr const char* skill_res_prepareSoundDelaySec = "prepareSoundDelaySec";
    static constexpr const char* skill_res_actionFullName = "actionFullName";
    static constexpr const char* skill_res_shootFxFullName = "shootFxFullName";
    static constexpr const char* skill_res_shootLeftHandFxFullName = "shootLeftHandFxFullName";
    static constexpr const char* skill_res_shootRightHandFxFullName = "shootRightHandFxFullName";
    static constexpr const char* skill_res_shootChestFxFullName = "shootChestFxFullName";
    static constexpr const char* skill_res_shootSoundFullName = "shootSoundFullName";
    static constexpr const char* skill_res_shootSoundDelaySec = "shootSoundDelaySec";
    static constexpr const char* skill_res_flyFxFullName = "flyFxFullName";
    static constexpr const char* skill_res_flySoundFullName = "flySoundFullName";
    static constexpr const char* skill_res_flySoundDelaySec = "flySoundDelaySec";
    static constexpr const char* skill_res_targetFxFullName = "targetFxFullName";
    static constexpr const char* skill_res_targetSoundFullName = "targetSoundFullName";
    static constexpr const char* skill_res_targetSoundDelaySec = "targetSoundDelaySec";
    static constexpr const char* skill_res_hitFxFullName = "hitFxFullName";
    static constexpr const char* skill_res_hitChestFxFullName = "hitChestFxFullName";
    static constexpr const char* skill_res_hitHeadFxFullName = "hitHeadFxFullName";
    static constexpr const char* skill_res_hitSoundFullName = "hitSoundFullName";
    static constexpr const char* skill_res_hitSoundDelaySec = "hitSoundDelaySec";
    static constexpr const char* skill_res_hitDieType = "hitDieType";
    static constexpr const char* skill_res_hitActionType = "hitActionType";
    static constexpr const char* skill_res_hitShakeTime = "hitShakeTime";
    static constexpr const char* skill_res_hitShakeStrength = "hitShakeStrength";
    static constexpr const char* skill_res_colliderFullName = "colliderFullName";
    // The buffHit names mirror hitFx, hitChestFx and hitHeadFx, but with a capital H. Putting buff
    // in front of hitFxFullName would give buffhitFxFullName, which is a different string.
    static constexpr const char* skill_res_buffHitFxFullName = "buffHitFxFullName";
    static constexpr const char* skill_res_buffHitChestFxFullName = "buffHitChestFxFullName";
    static constexpr const char* skill_res_buffHitHeadFxFullName = "buffHitHeadFxFullName";

    // The table is called skill_buff_res, although the symbols of this block start with buff_res.
    static constexpr const char* buff_res = "skill_buff_res";
    static constexpr const char* buff_res_key_buffId = "buffId";
    static constexpr const char* buff_res_fxFullName = "fxFullName";
    static constexpr const char* buff_res_posId = "posId";
    static constexpr const char* buff_res_limit = "limit";
    static constexpr const char* buff_res_tip = "tip";
    static constexpr const char* buff_res_color = "color";
    static constexpr const char* buff_res_bcolor = "bcolor";
    static constexpr const char* buff_res_outcolor = "outcolor";

    static constexpr const char* spec_fx_res = "spec_fx_res";
    // Columns of spec_fx_res use the short prefix sf_ instead of the table's own symbol, so a
    // search for spec_fx_res finds the table name but not these two.
    static constexpr const char* sf_key_fxType = "fxType";
    static constexpr const char* sf_fxFullName = "fxFullName";

    static constexpr const char* state = "state";
    // The row marker splits the names of this table into two sets: the state_row_ names, and the
    // state names from state_atk1 on. Both are plain const char*, so a call that swaps one for the
    // other still compiles.
    static constexpr const char* state_row_actionName = "actionName";
    static constexpr const char* state_row_fxName = "fxName";
    static constexpr const char* state_row_soundName = "soundName";
    static constexpr const char* state_atk1 = "atk1";
    static constexpr const char* state_atk2 = "atk2";
    static constexpr const char* state_atk3 = "atk3";
    static constexpr const char* state_atkAll = "atkAll";
    static constexpr const char* state_hit = "hit";
    static constexpr const char* state_hitLoop = "hitLoop";
    static constexpr const char* state_parry = "parry";
    static constexpr const char* state_prepare = "prepare";
    static constexpr const char* state_stand = "stand";
    static constexpr const char* state_dieFront = "dieFront";
    static constexpr const char* state_dieBack = "dieBack";
    static constexpr const char* state_up = "up";
    // The numbering is uneven: state_win1 is stored as win, state_win2 as win2. Code that built
    // the name from win and a number would ask for win1, which is not among these values.
    static constexpr const char* state_win1 = "win";
    static constexpr const char* state_win2 = "win2";
    static constexpr const char* state_run = "run";
    static constexpr const char* state_stun = "stun";

    static constexpr const char* train = "train";
    static constexpr const char* train_key_trainName = "trainName";
    static constexpr const char* train_iconFullName = "iconFullName";
    static constexpr const char* train_title = "title";
    static constexpr const char* train_desp = "desp";

    static constexpr const char* showAni = "showAni";
    static constexpr const char* showAni_Name = "name";
    static constexpr const char* showAni_Prepare = "prepare";
    // Written all in lower case, although the symbol has capitals. The skill_res block spells its
    // column prepareSoundFullName with a capital S, so neither spelling can be derived from the
    // other.
    static constexpr const char* showAni_PrepareSound = "preparesound";
    static constexpr const char* showAni_Attack = "attack";
    static constexpr const char* showAni_AttackSound = "attacksound";

    static constexpr const char* mainAni = "mainAni";
    static constexpr const char* mainAni_Name = "name";
    static constexpr const char* mainAni_Stand = "stand";
    static constexpr const char* mainAni_StandSound = "standsound";
    static constexpr const char* mainAni_Playing = "playing";
    static constexpr const char* mainAni_PlayingSound = "playingsound";
    static constexpr const char* mainAni_Visit = "visit";
    static constexpr const char* mainAni_VisitSound = "visitsound";
    // Unlike the stand, playing and visit names above, the two mainui names keep an inner capital
    // and have no matching sound constant.
    static constexpr const char* mainAni_mainuiStand = "mainuiStand";
    static constexpr const char* mainAni_mainuiVisit = "mainuiVisit";

    static constexpr const char* job = "job";
    static constexpr const char* job_key_jobName = "jobName";
    // A pattern, not a finished column name: {0} has to be replaced with the attack number before
    // the lookup. With 2, this pattern and the next give atk2StartF and atk2EndF. Passed on
    // unformatted, it would ask for a column literally called atk{0}StartF.
    static constexpr const char* job_atkiStartF = "atk{0}StartF";
    static constexpr const char* job_atkiEndF = "atk{0}EndF";
    // An integer among strings, so it can bound a loop directly. Counting from 1, as the actor_res
    // columns do, 4 covers atk1 to atk4; a loop starting at 0 would form atk0StartF.
    static constexpr int32_t job_maxAtkCnt = 4;
    // This group has no table constant beside it, so the caller has to supply the table name. Its
    // values are also not those of state_row_: actionFullName here against actionName there, and a
    // sound delay that the other group lacks.
    static constexpr const char* jobState_row_actionFullName = "actionFullName";
    static constexpr const char* jobState_row_fxFullName = "fxFullName";
    static constexpr const char* jobState_row_soundFullName = "soundFullName";
    static constexpr const char* jobState_row_soundDelaySec = "soundDelaySec";

    static constexpr const char* pveDaguan = "pve_daguan";
    // The pve keys end in a capital ID, as in daguanID, xiaoguanID and liezhuanID, while the item
    // and buff tables write itemId and buffId.
    static constexpr const char* pveDaguan_key_id = "daguanID";
    static constexpr const char* pveDaguan_logo = "logo";
    static constexpr const char* pveDaguan_name = "name";
    static constexpr const char* pveDaguan_title = "title";

    static constexpr const char* pveXiaoguan = "pve_xiaoguan";
    static constexpr const char* pveXiaoguan_key_id = "xiaoguanID";
    static constexpr const char* pveXiaoguan_title = "title";
    // The pve tables spell this column desc, and item uses desc1 and desc2, but actor, equip,
    // karma, skill and train spell theirs desp. Copying a block for a new table means checking
    // which form it uses.
    static constexpr const char* pveXiaoguan_desc = "desc";
    static constexpr const char* pveXiaoguan_x = "x";
    static constexpr const char* pveXiaoguan_y = "y";

    static constexpr const char* pve_liezhuan = "pve_liezhuan";
    static constexpr const char* pve_liezhuan_key_id = "liezhuanID";
    static constexpr const char* pve_liezhuan_logo = "logo";
    static constexpr const char* pve_liezhuan_name = "name";
    static constexpr const char* pve_liezhuan_desc = "desc";

    // The table string is just dialog, and the wuJiang column below is stored in lower case as
    // wujiang.
    static constexpr const char* maindialog = "dialog";
    static constexpr const char* maindialog_id = "id";
    static constexpr const char* maindialog_wuJiang = "wujiang";
    static constexpr const char* maindialog_content = "content";
    static constexpr const char* maindialog_dubbing = "dubbing";

    static constexpr const char* item = "item";
    // From here to itemDesc2 the symbols have no underscore after item, yet they are columns of
    // the item table and not tables themselves.
    static constexpr const char* itemId = "itemId";
    static constexpr const char* itematlasName = "atlasName";
    static constexpr const char* itemLogo = "logo";
    static constexpr const char* itemColor = "color";
    static constexpr const char* itemName = "name";
    static constexpr const char* itemDesc1 = "desc1";
    static constexpr const char* itemDesc2 = "desc2";

    static constexpr const char* guide = "guide";
    static constexpr const char* guide_index = "index";
    // The guideStep_ names come under the one table constant guide; the different prefix does not
    // stand for a second table name in this struct.
    static constexpr const char* guideStep_step = "step";
    static constexpr const char* guideStep_windowName = "windowName";
    static constexpr const char* guideStep_objName = "objName";
    static constexpr const char* guideStep_count = "count";
    static constexpr const char* guideStep_sub = "sub";
    static constexpr const char* guideStep_hintCond = "hintCond";
    static constexpr const char* guideStep_hint = "hint";
    static constexpr const char* guideStep_returnStep = "returnStep";
    static constexpr const char* guideStep_pause = "pause";
    static constexpr const char* guideStep_dialogName = "dialogName";
    static constexpr const char* guideStep_skipReset = "skipReset";
    static constexpr const char* guideStep_sound = "sound";
    static constexpr const char* guideStep_doAction = "doAction";

    static constexpr const char* gameover = "gameover";
    // Has the same text as state_win1 but belongs to another table, so the two must stay separate
    // constants: changing one must not move the other.
    static constexpr const char* gameover_key_win = "win";
    static constexpr const char* gameover_slowFactor = "slowFactor";
    static constexpr const char* gameover_slowSec = "slowSec";
    static constexpr const char* gameover_beginSlowF = "beginSlowF";
    static constexpr const char* gameover_zoomInDist = "zoomInDist";
    // Stored with the ending Type, which the symbol drops.
    static constexpr const char* gameover_zoomTween = "zoomTweenType";
    static constexpr const char* gameover_exposeFactor = "exposeFactor";

    static constexpr const char* scene = "scene";
    // The lightmap and fx symbols of this block leave off the FullName ending that their values
    // carry.
    static constexpr const char* scene_lightmap1 = "lightmap1FullName";
    static constexpr const char* scene_lightmap2 = "lightmap2FullName";
    static constexpr const char* scene_fx = "fxFullName";

    // Two table names precede one set of column constants. The prefix wujiangfx_ is not itself a
    // symbol, so a caller has to pick one of these two names explicitly.
    static constexpr const char* wujiangfx_batFxTbl = "wujiangfx_zd";
    static constexpr const char* wujiangfx_WuJiangFxTbl = "wujiangfx";
    static constexpr const char* wujiangfx_WuJiangName = "wujiang";
    static constexpr const char* wujiangfx_Head = "head";
    static constexpr const char* wujiangfx_Chest = "chest";
    // Shoulders and forearms have one column per side, marked by a closing L or R, whereas head,
    // chest, waist and foot have a single column each.
    static constexpr const char* wujiangfx_ShoulderL = "shoulderL";
    static constexpr const char* wujiangfx_ShoulderR = "shoulderR";
    static constexpr const char* wujiangfx_Waist = "waist";
    static constexpr const char* wujiangfx_ForearmL = "forearmL";
    static constexpr const char* wujiangfx_ForearmR = "forearmR";
    static constexpr const char* wujiangfx_Foot = "foot";

    // From here on a table constant ends in _tbl instead of being the bare prefix. No column of
    // this block has the _key_ marker, bossName included.
    static constexpr const char* dwb_tbl = "deploy_world_boss";
    static constexpr const char* dwb_bossName = "bossName";
    static constexpr const char* dwb_scaleX = "scaleX";
    static constexpr const char* dwb_scaleY = "scaleY";
    static constexpr const char* dwb_scaleZ = "scaleZ";

    // Apart from the key column, the columns of dub_res have no constants here, so a reader has to
    // bring those names itself. The same holds for sound_state below.
    static constexpr const char* dub_tbl = "dub_res";
    static constexpr const char* dub_key_actorFullName = "actorFullName";

    static constexpr const char* sound_state_tbl = "sound_state";
    static constexpr const char* sound_state_key_actorFullName = "actorFullName";

    static constexpr const char* resRootName = "resRoot";
    static constexpr const char* resRootName_Audit = "resRoot_Audit";
    // The directory has no closing slash, while resSuffix already contains its dot. Joining them
    // around a name such as actor therefore takes a slash and no extra dot, giving a path that
    // ends in ResTable/actor.bytes.
    static constexpr const char* resDir = "Assets/Sources/Product/LocalResource/ResTable";
    static constexpr const char* resSuffix = ".bytes";
    // A single char, unlike the strings above. Appending it to a std::string adds a semicolon, but
    // adding it to one of the const char* constants is pointer arithmetic and yields no joined
    // text.
    static constexpr char splitMark = ';';
    // clang-format on
};
} // namespace zev
