// The same driver allocations as the other render tests leave until exit.
#include "../LsanSuppressions.cpp"
