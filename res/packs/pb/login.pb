syntax = "proto2";
message Login { optional string name = 1; }
