// The five playable nations; `num` (5) stands for no nation, as in the main menu.
#pragma once

enum class eNation { us = 0, en = 1, rus = 2, ger = 3, jap = 4, num = 5 };
