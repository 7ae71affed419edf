// The colour pass moved to world/render; this name stays for code still including it here.
#pragma once
#include "world/render/ColorSetup.h"
