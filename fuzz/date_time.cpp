// The date-time text ("yyyy-MM-ddTHH:mm:ss"): a text that parses is written
// back as exactly that text; spans and sums from any number stay inside the
// calendar.
#include <cstring>
#include <string>

#include "engine/platform/DateTime.h"
#include "fuzz/FuzzTarget.h"

void fuzz::Run(std::string_view input) {
    if (auto t = eng::DateTime::Parse(input)) {
        fuzz::Check(t->ToString() == input, "a date-time is written back changed", input);
        auto again = eng::DateTime::Parse(t->ToString());
        fuzz::Check(again && *again == *t, "a written date-time parses to another", input);
    }
    // The first bytes as a number of seconds and of days, added to a date.
    if (input.size() >= sizeof(double)) {
        double seconds = 0;
        std::memcpy(&seconds, input.data(), sizeof seconds);
        const eng::DateTime base = *eng::DateTime::FromParts(2026, 12, 26);
        for (eng::DateTime sum : {base.AddSeconds(seconds), base.AddDays(seconds)}) {
            fuzz::Check(sum.UnixMicroseconds() >= eng::DateTime::kMinMicroseconds &&
                            sum.UnixMicroseconds() <= eng::DateTime::kMaxMicroseconds,
                        "a sum leaves the calendar", input);
            auto back = eng::DateTime::Parse(sum.ToString());
            fuzz::Check(back && back->ToString() == sum.ToString(), "a sum's text does not read back", sum.ToString());
        }
    }
}
