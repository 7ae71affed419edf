// A holder of one switch that a message receiver writes into ("IsDown").
#pragma once

struct BoolRef {
    bool val = false;
};
