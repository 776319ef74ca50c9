// The skill preview: a small local battle in mode 4 that shows one skill of one general.
#include "battle/level/skill_preview.h"

#include "battle/level/level_behaviour.h"
#include "battle/skills/soldier_parts.h"
#include "battle/stage/level_surroundings.h"
#include "battle/units/soldier.h"
#include "core/debuger.h"
#include "core/format.h"
#include "gamedata/tables/my_pb_file_helper.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/battle_units.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
namespace
{
constexpr int32_t SummonBuff = 66;
constexpr int32_t TriggerParamBuff = 73;
constexpr const char* Banners[] = {"zhaohuan_shuijing0_baqihong", "zhaohuan_shuijing0_baqihuang",
                                   "zhaohuan_shuijing0_baqilan", "zhaohuan_shuijing0_baqilv"};

// The buff id is the second entry of an enbuff group and the trigger parameter the fourth. A
// multi-stage skill adds one entry to each group, which leaves both offsets valid.
std::size_t EnbuffStride(const SkillData& skill)
{
    return skill.IsMultiStage() ? 5 : 4;
}

std::size_t DebuffStride(const SkillData& skill)
{
    return skill.IsMultiStage() ? 4 : 3;
}

// The skill index a trigger parameter releases sits in bits 27 to 30 of its negation.
int32_t TriggeredIndex(int32_t value)
{
    // Subtracting in unsigned arithmetic keeps the negation defined even for the smallest int32_t.
    // With value -268435456 the negation is 268435456, which is 2 << 27, so the shift and mask
    // give 2.
    const uint32_t negated = 0u - static_cast<uint32_t>(value);
    return static_cast<int32_t>((negated >> 27) & 0xF);
}

std::string WithoutWujiang(std::string name)
{
    static constexpr std::string_view Prefix = "wujiang_";
    for (std::size_t at = name.find(Prefix); at != std::string::npos; at = name.find(Prefix, at))
        name.erase(at, Prefix.size());
    return name;
}

const WarriorData* FindCached(const SkillPreview::WarriorCache& cache, const std::string& name)
{
    for (const auto& [key, wd] : cache)
        if (key == name)
            return wd.get();
    return nullptr;
}
} // namespace

bool SkillPreview::HasSummon(const SkillData& skill)
{
    const std::size_t debuffStride = DebuffStride(skill);
    // A tail too short for a whole group is ignored, here and in the loop below. Debuffs {66, 1,
    // 2} of a single-stage skill form one group whose first entry is 66, so the answer is true.
    for (std::size_t i = 0; i + debuffStride <= skill.debuffs.Count(); i += debuffStride)
        if (skill.debuffs[i] == SummonBuff)
            return true;
    const std::size_t enbuffStride = EnbuffStride(skill);
    for (std::size_t i = 0; i + enbuffStride <= skill.enbuffs.Count(); i += enbuffStride)
        if (skill.enbuffs[i + 1] == SummonBuff)
            return true;
    return false;
}

// Two passes shrink a copy of the definition, first to the grade, then to the chosen skill and the
// one it triggers. index counts within the list left by the first pass, not within wd.skill: with
// b0 and b1 each in grades 0 and 1, index 1 and grade 1 pick b1 of grade 1. Dropped entries go
// into removed, null ones included, so callers must test them before use.
Ref<WarriorData> SkillPreview::PatchShowSkill(const WarriorData& wd, int32_t index, int32_t grade, bool& hasSummon,
                                              std::vector<Ref<SkillData>>& removed)
{
    Ref<WarriorData> data = WarriorData::Create(wd);
    removed.clear();
    if (data->skill.IsNull())
        data->skill = List<Ref<SkillData>>::New();
    ListItems<Ref<SkillData>>& skills = *data->skill;
    // Walking backwards keeps the positions still to be visited valid after an erase. Null entries
    // go here too, which lets the later steps dereference each skill unchecked.
    for (std::size_t i = skills.size(); i-- > 0;)
        if (!skills[i] || skills[i]->grade != grade)
        {
            removed.push_back(skills[i]);
            skills.erase(skills.begin() + static_cast<std::ptrdiff_t>(i));
        }

    std::string linkedName;
    const bool inRange = index >= 0 && static_cast<std::size_t>(index) < skills.size();
    if (inRange)
    {
        const SkillData& chosen = *skills[static_cast<std::size_t>(index)];
        const std::size_t stride = EnbuffStride(chosen);
        for (std::size_t i = 0; i + stride <= chosen.enbuffs.Count(); i += stride)
            if (chosen.enbuffs[i + 1] == TriggerParamBuff)
            {
                linkedName =
                    WithoutWujiang(wd.warriorName.str()) + std::to_string(TriggeredIndex(chosen.enbuffs[i + 3]));
                break;
            }
    }
    for (std::size_t i = skills.size(); i-- > 0;)
        if (!(inRange && i == static_cast<std::size_t>(index)) && skills[i]->name.str() != linkedName)
        {
            removed.push_back(skills[i]);
            skills.erase(skills.begin() + static_cast<std::ptrdiff_t>(i));
        }

    hasSummon = !skills.empty() && HasSummon(*skills.front());
    // The list has shrunk, so the old main index no longer applies: it becomes 0 when the main
    // skill was picked and -1 otherwise.
    if (index == wd.mainSkillId)
    {
        data->mainSkillId = 0;
        if (!skills.empty() && skills.front()->triggerType == SkillData::TRIGGER_QI)
            skills.front()->triggerVal = hasSummon ? 50.0f : 20.0f;
    }
    else
        data->mainSkillId = -1;
    return data;
}

void SkillPreview::AddSummon(LevelInfo& info, const SkillData& skill)
{
    const std::string prefix = Soldier::GetSummonPrefix(skill.name.str());
    // One warrior per prefix is enough, so a second skill with the same prefix adds nothing, the
    // banners below included.
    for (const Ref<WarriorData>& wd : info.playerWarrior)
        if (wd && wd->warriorName.str().find(prefix) != std::string::npos)
            return;
    for (const auto& [name, wd] : wujiangCache)
        if (name.find(prefix) != std::string::npos)
        {
            info.playerWarrior.Add(wd);
            break;
        }
    if (skill.name.str() != "shuijing0")
        return;
    for (const char* banner : Banners)
        for (const auto& [name, wd] : wujiangCache)
            if (name == banner)
            {
                info.playerWarrior.Add(wd);
                break;
            }
}

void SkillPreview::PatchShowSkillLevel(LevelInfo& info, const WarriorData& wd, int32_t index)
{
    // This bound is the length of the whole list over all grades, while the patch below counts
    // within grade 0, so an index that passes can still leave the patched list empty. The test
    // before the first AddSummon covers that case.
    if (index < 0 || static_cast<std::size_t>(index) >= wd.skill.Count())
    {
        const std::string warriorName = wd.warriorName.str();
        Debuger::LogFormat("Wrong skillId {0} of {1}",
                           {FormatArg(index), FormatArg(std::string_view(warriorName)), FormatArg(LogLevel::Error)});
        return;
    }
    bool hasSummon = false;
    std::vector<Ref<SkillData>> removed;
    Ref<WarriorData> patched = PatchShowSkill(wd, index, 0, hasSummon, removed);
    if (info.playerWarrior.IsNullOrEmpty())
        info.playerWarrior.Add(patched);
    else
        info.playerWarrior[0] = patched;
    info.oriSkill = wd.skill;
    if (!patched->skill.IsNullOrEmpty() && hasSummon)
        AddSummon(info, *patched->skill[0]);
    // Switching skills in place reloads the general but adds no warriors, so the summons of skills
    // not shown now have to join the level here.
    for (const Ref<SkillData>& skill : removed)
        if (skill && HasSummon(*skill))
            AddSummon(info, *skill);
    for (const Ref<WarriorData>& warrior : info.playerWarrior)
    {
        if (!warrior || !warrior->data)
            continue;
        if (warrior->data->critMulti == 0)
            warrior->data->critMulti = 1.5f;
        if (warrior->data->skillCritMulti == 0)
            warrior->data->skillCritMulti = 1.8f;
    }
}

Ref<WarriorData> SkillPreview::GetWarriorData(const std::string& name)
{
    if (!wujiangCacheRead)
    {
        // Set before the read, so a read that fails is not repeated on later calls.
        wujiangCacheRead = true;
        if (const Ref<WarriorDataDict> dict = MyPBFileHelper::ReadPb<WarriorDataDict>("allWarrior", true))
            for (const Ref<WarriorData>& wd : dict->wdData)
                if (wd && !FindCached(wujiangCache, wd->warriorName.str()))
                    wujiangCache.emplace_back(wd->warriorName.str(), wd);
    }
    for (const auto& [key, wd] : wujiangCache)
        if (key == name)
            return wd;
    return nullptr;
}

int32_t SkillPreview::GetMaxGrade(const std::string& name)
{
    const Ref<WarriorData> wd = GetWarriorData(name);
    return wd ? wd->maxGrade : -1;
}

bool SkillPreview::ShowSkill(const std::string& name, int32_t index, int32_t grade)
{
    const Ref<WarriorData> wd = GetWarriorData(name);
    if (!wd)
        return false;
    if (level.gaming && showingSkillId < 0)
        return false;
    if (showingSkillId >= 0)
    {
        if (level.player.empty())
            return false;
        Soldier* shown = level.player[0].Get();
        // The same general is switched in place; a different one falls through and gets a whole
        // new level.
        if (shown && shown->gameObject().name == name)
        {
            if (index == showingSkillId && grade == showingSkillGrade)
                return false;
            // Recorded before the patch, so a grade without the skill is remembered as well: this
            // call returns false, and so does the same request made again.
            showingSkillId = index;
            showingSkillGrade = grade;
            level.ClearFX();
            bool hasSummon = false;
            std::vector<Ref<SkillData>> removed;
            const Ref<WarriorData> patched = PatchShowSkill(*wd, index, grade, hasSummon, removed);
            skills::ReloadSkillForShow(*shown, *patched);
            return !patched->skill.IsNullOrEmpty();
        }
    }
    const Ref<LevelInfo> info = LevelBehaviour::LoadLevelFromPB("showSkill");
    if (!info || info->playerWarrior.IsNullOrEmpty())
    {
        Debuger::Log("showSkill: the preview level has no player warrior", LogLevel::Error);
        return false;
    }
    // A new level starts with grade 0 whatever grade was asked for; a later call for the same
    // general with another grade takes the in-place path.
    PatchShowSkillLevel(*info, *wd, index);
    showingSkillId = index;
    showingSkillGrade = 0;
    level.StartLocalLevel(info);
    return true;
}

// Clearing gaming and showingSkillId together puts ShowSkill back to its starting conditions. If
// gaming stayed set while the id was -1, the next request would be refused as if an ordinary
// battle were running.
void SkillPreview::StopShowSkill()
{
    level.ClearFX();
    LevelSurroundings::MarkFighting(false);
    level.gaming = false;
    showingSkillId = -1;
    level.mode = LevelMode::None;
    level.Recycle();
}
} // namespace zev
