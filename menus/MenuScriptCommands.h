// The script command that scripted runs of the menus use: "label NAME TEXT" checks that the active
// object NAME shows TEXT in its 3D text.
#pragma once

class MenuScriptCommands {
public:
    static void Add();
};
