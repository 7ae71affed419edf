// Script commands of the career for scripted runs: "clock yyyy-MM-ddTHH:mm:ss" sets the wall clock the
// game reads (the daily reward's days), "clock +N" moves it N days on, "clock off" returns to the real
// clock.
#pragma once

class CareerScriptCommands {
public:
    static void Add();
};
