// The marker shape of a hull; none gives the hull no marker. Scene data stores the numbers.
#pragma once

enum class eRadarType { none = 0, triangle = 1, diamond = 2, round = 3, II = 4, warning = 5 };
