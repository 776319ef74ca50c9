// The sample game the program's own server plays: its features' sample records, so it lives with the
// composition.
#include "devserver/boot/login_handlers.h"
#include "devserver/city/main_data_sample.h"
#include "devserver/events/carnival_handlers.h"
#include "devserver/server/command_line.h"
#include "devserver/server/dev_server.h"
#include "devserver/setup/game_setup.h"
#include "devserver/store/player_store.h"

namespace zev::devserver
{
void UseSampleGame(DevServerOptions& options)
{
    PlayerStart& start = options.features.Of<PlayerStart>();
    start.starterGenerals = SampleStarterGenerals();
    // Many times what the paid steps of the sample's roads take (an escort search 1000 silver, a legion's founding
    // 200 gold); the help says both.
    start.newRole.gold = 20000;
    start.newRole.silver = 2000000;
    // And items, which paid steps take before gold: the horse refine's stones, power potions and iron beside the
    // stock every player starts with, a book a general may learn, and a named horse beside its plain ones.
    start.newRole.items = {
        {"item_horseconcise", 1, 5}, {"item_tili_1", 2, 5}, {"item_cailiao_1", 4, 20}, {"book_szbf", 1, 1}};
    start.newRole.horses = {{"horse_dilu", 4}};
    options.features.Of<CarnivalOptions>().activities = SampleCarnival();
    options.features.Of<TomorrowGiftOptions>().delayMs = 24LL * 3600 * 1000;
}

void AskForRealNames(DevServerOptions& options, bool ask)
{
    options.features.Of<LoginOptions>().realNameCheck = ask;
}

bool AsksForRealNames(const DevServerOptions& options)
{
    return options.features.Get<LoginOptions>().realNameCheck;
}
} // namespace zev::devserver
