// The script commands that scripted runs of the menus use: "label NAME TEXT" checks that the active
// object NAME shows TEXT in its 3D text, "labelpart NAME TEXT" that its text holds TEXT.
#pragma once

class MenuScriptCommands {
public:
    static void Add();
};
