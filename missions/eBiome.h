// The biome of a mission area: its forest, ground materials, town hue and colour style.
#pragma once

enum class eBiome { england = 0, europe = 1, tropical = 2, winter = 3, desert = 4 };
