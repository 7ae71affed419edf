// The script command of scripted editor runs: "choose NAME ENTRY" opens the combo box NAME and taps
// the row of the entry (its text, or its index), as a player picks an entry whose row has no name of
// its own.
#pragma once

class EditorScriptCommands {
public:
    static void Add();
};
