#include "app/table_boot.h"

#include "engine/base/log.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "gamedata/tables/my_pb_file_helper.h"
#include "gamedata/tables/res_table_container.h"

#include <string>

namespace zev
{
void InstallTableRoot()
{
    ResTableContainer::SetRootLoader(
        [](std::string_view name, bool decode) -> Ref<ResTableContainer::ResRoot>
        {
            // A pack that carries the root (a hot update's) wins, as in the game; the install's own
            // root ships in the streaming folder beside the packs.
            auto fromPack = MyPBFileHelper::ReadPb(name, false);
            const bool packed = fromPack.has_value();
            const std::filesystem::path shipped = Paths::Streaming() / std::string(name);
            auto bytes = packed ? std::move(fromPack) : Fs::ReadAllBytes(shipped);
            if (!bytes)
            {
                LogError("table root: no pack carries \"" + std::string(name) + "\" and there is no " +
                         shipped.string());
                return nullptr;
            }
            auto root = ResTableContainer::ReadRootToLoad(std::move(*bytes), decode);
            if (!root)
            {
                LogError((packed ? std::string(name) : shipped.string()) + ": " + root.error().message);
                return nullptr;
            }
            return std::move(root.value());
        });
    // Whatever a test or an earlier run loaded is replaced by the shipped root at the next load.
    ResTableContainer::UnloadAll();
}
} // namespace zev
