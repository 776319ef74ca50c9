// Writes the .proto of a registered message and every record it reaches, made from our field
// tables, so that the benchmarks compare with the library's generated code for the very schema
// the tables describe today: `codec_bench_schema ZevMainPBRespExt out.proto`. The root type is
// "zevcheck.M0".
#include "protocol/message_info.h"
#include "protocol/protobuf_schema_testing.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: codec_bench_schema MESSAGE OUT.proto\n");
        return 2;
    }
    const zev::MessageInfo* info = zev::FindMessage(argv[1]);
    if (!info)
    {
        std::fprintf(stderr, "codec_bench_schema: no registered message %s\n", argv[1]);
        return 1;
    }
    zev::testing::SchemaFromTables schema(false);
    const google::protobuf::Descriptor* root = schema.Build(*info);
    if (!root)
    {
        std::fprintf(stderr, "codec_bench_schema: the tables of %s make no valid schema\n", argv[1]);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << root->file()->DebugString();
    return out.good() ? 0 : 1;
}
