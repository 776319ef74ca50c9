/*
 * Reads table cells, builds asset names and looks up resources in the per-job state tables. Reads
 * by table name go through GetItem, which GetIntItem and the one-argument GetModFullName build on.
 * State lookups find the job's table through StateTable, pick a row by resource kind, then read
 * one state or the whole row. An action cell read that way can be split into clips by
 * ParseActionFullName. In lookups, null means that something was missing, while empty means a
 * blank key or cell.
 */
#include "gamedata/tables/res_table_full_name_wrapper.h"

#include "core/parse.h"
#include "core/wrapping.h"
#include "engine/base/log.h"
#include "gamedata/tables/res_table_container.h"

#include <string>
#include <string_view>

namespace zev
{
namespace
{
using Names = ResTableContainer;

Text Join(std::initializer_list<std::string_view> parts)
{
    std::string out;
    for (const auto part : parts)
        out += part;
    return Text(std::move(out));
}

// The row of a job state table that holds resources of this kind; none for the other kinds.
Text StateRowOf(ResType type)
{
    switch (type)
    {
    case ResType::Action:
        return Text(Names::jobState_row_actionFullName);
    case ResType::Fx:
        return Text(Names::jobState_row_fxFullName);
    case ResType::Sound:
        return Text(Names::jobState_row_soundFullName);
    // Model, Mat and Tex end here. Both resource lookups test for this null row and stop before
    // reading the table.
    default:
        return Text();
    }
}

Ref<IResTable> StateTable(const Text& jobName)
{
    const Text name = ResTableFullNameWrapper::GetJobStateTblName(jobName);
    auto table = ResTableContainer::GetTable(name);
    if (!table)
        LogError("no state table for jobstate " + name.str());
    return table;
}

void SplitInto(std::string_view text, char mark, List<Text>& result)
{
    std::size_t start = 0;
    // For "a,b,,c" the pieces start at 0, 2, 4 and 5, and the empty one at 4 is dropped. After a
    // trailing mark start equals the size, which adds nothing and ends the loop.
    while (start <= text.size())
    {
        std::size_t end = text.find(mark, start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            result.Add(Text(text.substr(start, end - start)));
        start = end + 1;
    }
}
} // namespace

Text ResTableFullNameWrapper::GetItem(const Text& tblName, const Text& key, const Text& colName)
{
    // Checked before the table lookup, so a blank key gives empty even when the table is missing.
    if (key.IsNullOrEmpty())
        return Text("");
    const auto table = ResTableContainer::GetTable(tblName);
    if (!table)
        return Text();
    return table->Get(key, colName);
}

int32_t ResTableFullNameWrapper::GetIntItem(const Text& tblName, const Text& key, const Text& colName)
{
    const Text cell = GetItem(tblName, key, colName);
    // Built only for a failure: list rows read many cells per frame.
    const auto names = [&]
    { return "tblName: " + tblName.str() + ", key: " + key.str() + ", colName: " + colName.str(); };
    if (cell.IsNullOrEmpty())
    {
        // Null and empty cells both land here, so a missing table, row or column and a blank key
        // read alike. This is only information; text that is present but not a number is an error
        // below.
        LogInfo(names() + " is not defined.");
        return MissingInt;
    }
    int32_t value = 0;
    if (!TryParseInt32(cell, value))
    {
        LogError(names() + " holds \"" + cell.str() + "\", not a decimal integer.");
        return MissingInt;
    }
    return value;
}

Text ResTableFullNameWrapper::GetModFullName(const Text& actorName)
{
    const Text jobName = GetItem(Text(Names::actor), actorName, Text(Names::actor_job));
    const Text modName = GetItem(Text(Names::actor), actorName, Text(Names::actor_modName));
    return GetModFullName(jobName, modName);
}

Text ResTableFullNameWrapper::GetModFullName(const Text& jobName, const Text& modName)
{
    return Join({"mod_", jobName.view(), "_", modName.view()});
}

Text ResTableFullNameWrapper::GetTransformFullName_head(const Text& modName)
{
    return Join({modName.view(), "_head"});
}

Text ResTableFullNameWrapper::GetTransformFullName_body(const Text& modName)
{
    return Join({modName.view(), "_body"});
}

Text ResTableFullNameWrapper::GetTransformFullName_all(const Text& modName)
{
    return Join({modName.view(), "_all"});
}

Text ResTableFullNameWrapper::AjustActionFullName(const Text& actionFullName)
{
    // Empty becomes null here, which is why the state lookups below test for blank cells before
    // calling this.
    if (actionFullName.IsNullOrEmpty())
        return Text();
    return actionFullName;
}

Text ResTableFullNameWrapper::GetSkillFullName(const Text& jobName, const Text& skillName)
{
    // The marker may stand anywhere: "x_skill_def_y" is returned unchanged, while "tuci" for job
    // "qiang" becomes "skill_qiang_tuci".
    if (skillName.view().find("skill_def_") != std::string_view::npos)
        return skillName;
    return Join({"skill_", jobName.view(), "_", skillName.view()});
}

Text ResTableFullNameWrapper::GetMatFullName(const Text& matName)
{
    return Join({"mat_", matName.view()});
}

Text ResTableFullNameWrapper::GetTexFullName(const Text& texName)
{
    return Join({"tex_", texName.view()});
}

Text ResTableFullNameWrapper::GetSceneFullName(const Text& sceneName)
{
    return Join({"scene_", sceneName.view()});
}

// Differs from GetFxFullName only in the case of one letter: this one names scene effects and
// takes no job.
Text ResTableFullNameWrapper::GetFXFullName(const Text& fxName)
{
    return Join({"fx_scene_", fxName.view()});
}

Text ResTableFullNameWrapper::GetFxFullName(const Text& jobName, const Text& fxName)
{
    return Join({"fx_person_", jobName.view(), "_", fxName.view()});
}

Text ResTableFullNameWrapper::GetSoundFullName(const Text& soundName)
{
    return Join({"sound_", soundName.view()});
}

Text ResTableFullNameWrapper::GetLightmapFullName(const Text& sceneFullName, LightmapTime time, int32_t id,
                                                  bool isMulti)
{
    std::string_view prefix;
    if (time == LightmapTime::Day)
        prefix = "lm_day_";
    else if (time == LightmapTime::Night)
        prefix = "lm_night_";
    else
        return Text();
    if (!isMulti)
        return Join({prefix, sceneFullName.view()});
    // WrapAdd keeps the step defined at the top of the range: INT32_MAX becomes -2147483648
    // instead of a signed overflow.
    const std::string number = std::to_string(WrapAdd(id, 1));
    return Join({prefix, sceneFullName.view(), "_", number});
}

Text ResTableFullNameWrapper::GetJobStateTblName(const Text& jobName)
{
    return Join({jobName.view(), "_", Names::state});
}

ActionType ResTableFullNameWrapper::ParseActionFullName(const Text& actionFullNames, List<Text>& result)
{
    // A null list is replaced before clear is called on it, and the caller sees the new one
    // through the reference. The clear comes before the cell is read, so actionFullNames must not
    // be an element of result.
    result = result.IsNull() ? List<Text>::New() : result;
    result->clear();
    const std::string_view text = actionFullNames.view();
    // Commas win over apostrophes: "a'b,c" is Rand with clips "a'b" and "c". A cell of marks
    // alone, such as ",", gives Rand with no clips, so callers must check the count before
    // picking.
    if (text.find(',') != std::string_view::npos)
    {
        SplitInto(text, ',', result);
        return ActionType::Rand;
    }
    if (text.find('\'') != std::string_view::npos)
    {
        SplitInto(text, '\'', result);
        return ActionType::SeqLoop;
    }
    // Added even when empty, so Single leaves exactly one entry.
    result.Add(actionFullNames);
    return ActionType::Single;
}

float ResTableFullNameWrapper::GetSoundDelaySecFromStateTbl(const Text& jobName, const Text& state)
{
    const auto table = StateTable(jobName);
    if (!table)
        return 0;
    return ParseFloatOr(table->Get(Text(Names::jobState_row_soundDelaySec), state), 0);
}

List<float> ResTableFullNameWrapper::GetSoundDelaySecsFromStateTbl(const Text& jobName)
{
    const auto table = StateTable(jobName);
    if (!table)
        return {};
    const List<Text> cells = table->GetRowAll(Text(Names::jobState_row_soundDelaySec));
    if (cells.IsNull())
        return {};
    auto out = List<float>::New();
    out->reserve(cells.Count());
    // Each cell gives one delay, blank or not, so positions here still match those in the row.
    for (const Text& cell : cells)
        out.Add(ParseFloatOr(cell, 0));
    return out;
}

Text ResTableFullNameWrapper::GetResFullNameFromStateTbl(const Text& jobName, const Text& state, ResType type)
{
    const auto table = StateTable(jobName);
    if (!table)
        return Text();
    // The table comes first, so a missing one is logged even for a kind that has no row.
    const Text row = StateRowOf(type);
    if (row.IsNull())
        return Text();
    Text cell = table->Get(row, state);
    // A blank action cell skips this and stays empty; null would read as a missing table, row or
    // column.
    if (type == ResType::Action && !cell.IsNullOrEmpty())
        return AjustActionFullName(cell);
    return cell;
}

List<Text> ResTableFullNameWrapper::GetResFullNamesFromStateTbl(const Text& jobName, ResType type)
{
    const auto table = StateTable(jobName);
    if (!table)
        return {};
    const Text row = StateRowOf(type);
    if (row.IsNull())
        return {};
    List<Text> cells = table->GetRowAll(row);
    if (cells.IsNull() || type != ResType::Action)
        return cells;
    for (Text& cell : cells)
        if (!cell.IsNullOrEmpty())
            cell = AjustActionFullName(cell);
    return cells;
}
} // namespace zev
