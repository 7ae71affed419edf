// The flight range's weather from the command line: numbers, flags, and bad input that falls back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/devtools/FlightRange.h"
#include "engine/base/Log.h"

using eng::LogCapture;

TEST(FlightRangeTest, WeatherFromTheCommandLine) {
    struct Case {
        std::vector<std::string> args;
        int weather;
        bool desert, night, error;
    };
    // Option names match in any case, and words that are not weather options, such as "--scene" or
    // "-fps 30", are passed over. A bad weather value falls back to 0 without losing the flags
    // after it: "rain" followed by "-desert" gives weather 0, desert on and an error. A "-weather"
    // with no value after it is an error too.
    const Case cases[] = {
        {{}, 0, false, false, false},
        {{"--scene", "flight_range", "-weather", "3"}, 3, false, false, false},
        {{"-WEATHER", "5", "-desert"}, 5, true, false, false},
        {{"-night", "-fps", "30"}, 0, false, true, false},
        {{"-weather", "6"}, 0, false, false, true},
        {{"-weather", "-1"}, 0, false, false, true},
        {{"-weather", "rain", "-desert"}, 0, true, false, true},
        {{"-weather"}, 0, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // Made anew for each case, so an error logged by an earlier case cannot satisfy this one.
        LogCapture log;
        const FlightRange::Choice got = FlightRange::ReadCommandLine(c.args);
        EXPECT_EQ(got.weather, c.weather);
        EXPECT_EQ(got.desert, c.desert);
        EXPECT_EQ(got.night, c.night);
        EXPECT_EQ(log.ContainsError("-weather wants a number from 0 to 5"), c.error);
    }
}
