/*
 * Turns a general's full name into the name of his weapon model through the job his row in the
 * actor table gives. Load checks the file and passes its text to Read, which fills the map that Of
 * searches. Each failure on that path ends as one logged error and an empty map, so the caller
 * gets a usable object whatever the file holds.
 */
#include "devserver/generals/weapon_models.h"

#include "engine/base/log.h"
#include "engine/platform/fs.h"
#include "table_builder.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

namespace zev::devserver
{
namespace
{
constexpr uint64_t ActorTableMaxBytes = uint64_t(4) << 20;
constexpr std::string_view GeneralPrefix = "wujiang_";
} // namespace

WeaponModels WeaponModels::Load(const std::filesystem::path& actorTable)
{
    if (actorTable.empty())
        return {};
    const std::string where = actorTable.string();
    const std::optional<uint64_t> size = Fs::FileSize(actorTable);
    if (!size)
    {
        LogError("devserver: no actor table at " + where + ": the generals' weapons name no model");
        return {};
    }
    // The size is checked before the text is read, so an oversized file never gets into memory;
    // the limit is 4194304 bytes.
    if (*size > ActorTableMaxBytes)
    {
        LogError("devserver: the actor table " + where + " is over " + std::to_string(ActorTableMaxBytes) +
                 " bytes: the generals' weapons name no model");
        return {};
    }
    const std::optional<std::string> text = Fs::ReadAllText(actorTable);
    if (!text)
    {
        LogError("devserver: the actor table " + where + " cannot be read: the generals' weapons name no model");
        return {};
    }
    auto models = Read(*text, where);
    if (!models)
    {
        LogError("devserver: " + models.error().message + ": the generals' weapons name no model");
        return {};
    }
    return std::move(*models);
}

Result<WeaponModels> WeaponModels::Read(std::string_view csv, std::string_view file)
{
    auto table = ReadCsvTable("actor", csv, file);
    if (!table)
        return table.error();
    const auto job = std::find(table->columns.begin(), table->columns.end(), "job");
    if (job == table->columns.end())
        return MakeError(std::string(file) + ": no column \"job\"");
    const auto column = static_cast<std::size_t>(std::distance(table->columns.begin(), job));
    WeaponModels models;
    // Column 0 is the general's name. A row with an empty job is skipped before the insert, so a
    // later row of that name can still supply one.
    for (std::vector<std::string>& row : table->rows)
        if (!row[column].empty())
            models.jobs.emplace(std::move(row[0]), std::move(row[column])); // the first row of a name wins
    return models;
}

// "wujiang_guanyu" with the job "dao" gives "equip_dao_guanyu". The lookup uses the full name, the
// result only the short one; a name without the prefix is used whole for both.
std::string WeaponModels::Of(std::string_view general) const
{
    const std::string_view shortName =
        general.starts_with(GeneralPrefix) ? general.substr(GeneralPrefix.size()) : general;
    const auto found = jobs.find(general);
    return "equip_" + (found == jobs.end() ? std::string("nojob") : found->second) + "_" + std::string(shortName);
}
} // namespace zev::devserver
