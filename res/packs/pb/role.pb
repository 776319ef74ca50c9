syntax = "proto2";
message Role { optional int32 id = 1; }
