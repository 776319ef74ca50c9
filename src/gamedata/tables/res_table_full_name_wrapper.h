#pragma once

#include "core/list.h"
#include "core/text.h"

#include <cstdint>

namespace zev
{
enum class ResType : int32_t
{
    Model = 0,
    Mat = 1,
    Tex = 2,
    Action = 3,
    Fx = 4,
    Sound = 5,
};

/// How an action cell lists its clips: one clip, a random pick, or a sequence that loops.
enum class ActionType : int32_t
{
    Single = 0,
    Rand = 1,
    SeqLoop = 2,
};

enum class LightmapTime : int32_t
{
    Day = 0,
    Night = 1,
    None = 2,
};

/// The everyday front of the tables: one cell in one call, the per-job state tables, and the asset
/// names built from the short names that tables hold. Main thread only.
class ResTableFullNameWrapper final
{
public:
    /// The localized cell; the empty text for a null or empty key; none for a missing table, row or
    /// column.
    [[nodiscard]] static Text GetItem(const Text& tblName, const Text& key, const Text& colName);
    /// The cell as a decimal 32-bit integer; INT32_MIN, logged with the three names, when the cell is
    /// missing, empty or not a decimal integer. Callers treat INT32_MIN as a missing value.
    [[nodiscard]] static int32_t GetIntItem(const Text& tblName, const Text& key, const Text& colName);
    static constexpr int32_t MissingInt = INT32_MIN;

    /// From the "job" and "modName" cells of the actor's row.
    [[nodiscard]] static Text GetModFullName(const Text& actorName);
    [[nodiscard]] static Text GetModFullName(const Text& jobName, const Text& modName);
    [[nodiscard]] static Text GetTransformFullName_head(const Text& modName);
    [[nodiscard]] static Text GetTransformFullName_body(const Text& modName);
    [[nodiscard]] static Text GetTransformFullName_all(const Text& modName);
    /// None for a null or empty name; otherwise the name.
    [[nodiscard]] static Text AjustActionFullName(const Text& actionFullName);
    /// A shared skill ("skill_def_" inside the name) keeps its name whatever the job.
    [[nodiscard]] static Text GetSkillFullName(const Text& jobName, const Text& skillName);
    [[nodiscard]] static Text GetMatFullName(const Text& matName);
    [[nodiscard]] static Text GetTexFullName(const Text& texName);
    [[nodiscard]] static Text GetSceneFullName(const Text& sceneName);
    [[nodiscard]] static Text GetFXFullName(const Text& fxName);
    [[nodiscard]] static Text GetFxFullName(const Text& jobName, const Text& fxName);
    [[nodiscard]] static Text GetSoundFullName(const Text& soundName);
    /// With isMulti the lightmaps are numbered from 1 (id + 1); None gives none.
    [[nodiscard]] static Text GetLightmapFullName(const Text& sceneFullName, LightmapTime time, int32_t id,
                                                  bool isMulti);
    [[nodiscard]] static Text GetJobStateTblName(const Text& jobName);

    /// Splits an action cell into its clips (result is emptied first): at commas (Rand), else at
    /// apostrophes (SeqLoop), empty pieces dropped; otherwise the whole text (Single).
    static ActionType ParseActionFullName(const Text& actionFullNames, List<Text>& result);

    // The job state tables: rows by resource kind, columns by state. A missing table is logged and
    // gives 0 or none.
    [[nodiscard]] static float GetSoundDelaySecFromStateTbl(const Text& jobName, const Text& state);
    [[nodiscard]] static List<float> GetSoundDelaySecsFromStateTbl(const Text& jobName);
    [[nodiscard]] static Text GetResFullNameFromStateTbl(const Text& jobName, const Text& state, ResType type);
    [[nodiscard]] static List<Text> GetResFullNamesFromStateTbl(const Text& jobName, ResType type);
};
} // namespace zev
