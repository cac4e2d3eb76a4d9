#pragma once

#include "engine/base/event.h"
#include "game/core/update_from_ex.h"

#include <map>

namespace vorrel {

class Text;

/// Something that happens when the clock reaches a minute of its first day.
struct Schedule {
    std::string name;
    int hour = 0;
    int minute = 0;
    Event<> callMethod;
};

/// The city's time of day. Minutes that a jump of the clock passes over do not fire; minutes set back to fire again.
/// Without a clock the static members read 0 and set nothing.
class TimeManager : public UpdateFromEx {
public:
    int initialHour = 8;
    float timeScale = 60.0f; ///< Seconds of the day for each second of game time.
    Ref<Text> timeDisplay;   ///< Optional.
    std::vector<Schedule> scheduler;

    static TimeManager* Instance() { return registered.Get(); }

    static int Hour();
    static int Minute();
    static void SetHour(int hour) { ChangeTime(hour, Minute()); }

    /// Back on the first day, at the start of that minute.
    static void ChangeTime(int hour, int minute);

    /// In percent of a day; above 100 after the first midnight.
    static float DayProgress();

    const std::string& CurrentTimeText() const { return currentTimeText; }

    void UpdateMe() override;

protected:
    void OnCreated() override;

private:
    static int WholeMinutes();

    static inline Ref<TimeManager> registered;

    std::string currentTimeText;
    double counter = 0.0; ///< Seconds since the first day began.
    int scheduleCounter = 0;
    std::multimap<int, Schedule> scheduleDict; ///< By minute; entries that share one all fire.
};

} // namespace vorrel
