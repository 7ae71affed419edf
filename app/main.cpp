#include "engine/scene/Log.h"
int main() { eng::Log::Info("zelvanith"); return 0; }
