/*
 * Keeps the one registered city clock as seconds since its first midnight and derives hour, minute
 * and day percentage from that counter. Each update advances it and fires the schedule entries of
 * a newly entered minute.
 */
#include "game/world/time_manager.h"

#include "engine/base/log.h"
#include "engine/time/clock.h"
#include "engine/ui/text.h"

namespace vorrel {
namespace {

constexpr int secondsPerMinute = 60;
constexpr int minutesPerHour = 60;
constexpr int hoursPerDay = 24;

} // namespace

void TimeManager::OnCreated()
{
    if (registered) {
        Log("Timeかぶったからデストロイ");
        Object().DestroyLater();
        return;
    }
    registered = this;
    // Keys are minutes since midnight, so 8:30 is filed under 510.
    for (const Schedule& entry : scheduler)
        scheduleDict.emplace(entry.hour * minutesPerHour + entry.minute, entry);
    ChangeTime(initialHour, 0);
}

void TimeManager::UpdateMe()
{
    counter += Time().Delta() * timeScale;
    currentTimeText = fmt::format("{:02}:{:02}", Hour(), Minute());
    if (timeDisplay)
        timeDisplay->text = currentTimeText;

    const int key = WholeMinutes();
    // Many frames can fall in one minute; storing the key while comparing it lets the entries fire
    // only on the frame that enters it.
    if (std::exchange(scheduleCounter, key) == key)
        return;
    for (auto [entry, end] = scheduleDict.equal_range(key); entry != end; ++entry) {
        entry->second.callMethod();
        Log("スケジュール：{}", entry->second.name);
    }
}

int TimeManager::WholeMinutes()
{
    return registered ? int(registered->counter / secondsPerMinute) : 0;
}

int TimeManager::Hour()
{
    return WholeMinutes() / minutesPerHour % hoursPerDay;
}

int TimeManager::Minute()
{
    return WholeMinutes() % minutesPerHour;
}

void TimeManager::ChangeTime(int hour, int minute)
{
    if (registered)
        registered->counter = (hour * minutesPerHour + minute) * secondsPerMinute;
}

float TimeManager::DayProgress()
{
    // Not wrapped at midnight: noon gives 50 on the first day and 150 on the second.
    return registered ? float(registered->counter / (hoursPerDay * minutesPerHour * secondsPerMinute) * 100.0) : 0.0f;
}

} // namespace vorrel
