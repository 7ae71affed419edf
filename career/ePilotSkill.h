// The kind of a crew seat and of a pilot's skill.
#pragma once

enum class ePilotSkill { fighterPilot = 0, bomberPilot = 1, gunner = 2, bombardier = 3, num = 4 };
