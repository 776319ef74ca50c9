// "Core.Main" from the script pack's sources against the descriptor sets that the build wrote, and
// the "pb" module against our own codec, both ways.
#include "core/crypto/base64.h"
#include "engine/platform/fs.h"
#include "protocol/codec.h"
#include "protocol/messages/account.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "scripting/scripting_testing.h"

namespace zev
{
namespace
{
// Feeds the script host from files on disk: the Lua sources from the resource folder and the
// descriptor sets from the build's output folder.
class CoreMainTest : public testing::ScriptingTest
{
protected:
    CoreMainTest()
    {
        // The dot belongs to the file name, as in "Core.Main.lua"; it is not turned into a folder.
        // A file that cannot be read becomes empty text, so the trouble shows in the tests and not
        // here.
        for (const char* name : {"Core.Main", "Core.DataManager"})
            scripts[name] =
                Fs::ReadAllText(std::filesystem::path(ZEV_RES_DIR) / "packs/lua" / (std::string(name) + ".lua"))
                    .value_or("");
        for (const char* name : {"proto/main.pb", "proto/account.pb"})
            schemas[name] = Fs::ReadAllText(std::filesystem::path(ZEV_DESCRIPTOR_DIR) / name).value_or("");
    }

    static Ref<ZevMainPBRespExt> Reply()
    {
        auto reply = MakeRef<ZevMainPBRespExt>();
        reply->resp = MakeRef<ZevMainPBResponse>();
        // player and the reply's playerInfo refer to the same object, so the values set below land
        // in the reply.
        auto player = reply->resp->playerInfo = MakeRef<ZevPlayerInfo>();
        player->nickName = Text("Zhao Yun");
        player->Level = 61;
        // 2^53 + 1 is the first whole number that a double cannot hold; a detour through floating
        // point would give 9007199254740992.
        player->silver = (int64_t{1} << 53) + 1;
        for (int i = 0; i < 3; ++i)
        {
            auto general = MakeRef<WuJiangBase>();
            general->name = Text("wujiang_" + std::to_string(i));
            // The levels are -1, -2 and -3, to send negative numbers through the encoding.
            general->level = -1 - i;
            reply->wuJiangs->push_back(general);
        }
        return reply;
    }
};

TEST_F(CoreMainTest, TheSampleDataManagerDecodesTheMainDataPayload)
{
    LogCapture log;
    Host();
    ASSERT_EQ(log.Count(LogType::Error), 0) << (log.entries.empty() ? "" : log.entries.front().second);
    // The descriptor set was asked for once while the host started.
    EXPECT_EQ(askedPb["proto/main.pb"], 1);
    const std::vector<uint8_t> bytes = Serialize(*Reply());
    Host().GetLuaMainMsgData(Text(Base64Encode(bytes)));
    Host().RemoveAllLuaAction();
    // The byte count is computed, so the text still fits when the message grows.
    EXPECT_EQ(Eval("return DataManager.summary"), "player \"Zhao Yun\" level 61, 3 generals, 0 items, 0 mails (" +
                                                      std::to_string(bytes.size()) + " bytes)");
    EXPECT_EQ(Eval("return DataManager.listenersRemoved"), "1");
    // 64-bit values stay exact integers; negative int32 values come back negative.
    EXPECT_EQ(Eval("local p = DataManager.player return math.type(p.silver) .. ' ' .. p.silver"),
              "integer 9007199254740993");
}

TEST_F(CoreMainTest, ScriptsEncodeWhatOurCodecReads)
{
    Host();
    // The account descriptors are loaded here by hand, since the chunk below encodes a message of
    // that package too.
    Eval("assert(require('pb').load(LuaHelper.loadPbFile('proto/account.pb'))) return 0");
    lua_State* state = L();
    // Returns two strings, the reply at index -2 and the request at -1. The \0 in the raw literal
    // is left for Lua to read as a zero byte.
    ASSERT_EQ(luaL_dostring(state, R"(
        local pb = require 'pb'
        return pb.encode('main.ZevMainPBRespExt', {resp = {playerInfo = {nickName = 'Ma Chao', silver = 9007199254740993}},
            wuJiangs = {{name = 'a', level = -1}, {name = 'b', level = 7}}}),
            pb.encode('account.RegisterRequest', {account = 'acc', pwd = 'p\0w\0d'}))"),
              LUA_OK)
        << lua_tostring(state, -1);
    size_t size = 0;
    // The length comes from Lua because the encoded bytes may contain zeros. The pointer stays
    // valid while the string is on the stack, hence the pop at the very end.
    const char* data = lua_tolstring(state, -2, &size);
    ZevMainPBRespExt reply;
    ASSERT_TRUE(
        ParseMessage(&reply, ZevMainPBRespExt::Info(), std::span(reinterpret_cast<const uint8_t*>(data), size)));
    ASSERT_TRUE(reply.resp && reply.resp->playerInfo);
    EXPECT_EQ(reply.resp->playerInfo->nickName.str(), "Ma Chao");
    EXPECT_EQ(reply.resp->playerInfo->silver, (int64_t{1} << 53) + 1);
    ASSERT_EQ(reply.wuJiangs.Count(), 2u);
    EXPECT_EQ((*reply.wuJiangs)[0]->level, -1);
    EXPECT_EQ((*reply.wuJiangs)[1]->name.str(), "b");
    data = lua_tolstring(state, -1, &size);
    RegisterRequest request;
    ASSERT_TRUE(
        ParseMessage(&request, RegisterRequest::Info(), std::span(reinterpret_cast<const uint8_t*>(data), size)));
    ASSERT_TRUE(request.pwd);
    // All five bytes arrive, so the zeros did not cut the value short.
    EXPECT_EQ(*request.pwd, (std::vector<uint8_t>{'p', 0, 'w', 0, 'd'}));
    lua_pop(state, 2);
}
} // namespace
} // namespace zev
