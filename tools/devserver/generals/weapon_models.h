#pragma once

#include "engine/base/result.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace zev::devserver
{
/// The models of the generals' equipment weapons, keyed as the client's "equip_mod" table keys them:
/// "equip_<job>_<short name>", the job being the "job" cell of the general's row in the actor table and the
/// short name his name without "wujiang_". Read once when the server is made, then only read.
class WeaponModels final
{
public:
    /// An empty path knows no general; a missing, oversized or malformed table is logged and knows none.
    [[nodiscard]] static WeaponModels Load(const std::filesystem::path& actorTable);
    /// From the actor table's CSV text; an error names the file and what is wrong.
    [[nodiscard]] static Result<WeaponModels> Read(std::string_view csv, std::string_view file);

    /// The weapon model of the general; one without a job in the table gets "equip_nojob_<short name>", a
    /// name the client finds no model for.
    [[nodiscard]] std::string Of(std::string_view general) const;
    /// The same from a server's models, or from none (a test's server without the table).
    [[nodiscard]] static std::string Of(const WeaponModels* models, std::string_view general)
    {
        return models ? models->Of(general) : WeaponModels().Of(general);
    }

private:
    std::map<std::string, std::string, std::less<>> jobs; // by the general's full name
};
} // namespace zev::devserver
