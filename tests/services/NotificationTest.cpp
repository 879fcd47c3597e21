/*
 * Checks when reminders reach the device and how opened messages are reported. The first test asks
 * the scheduler for delays directly, while the reminder tests boot a game, pause it and read what
 * the device then holds as pending. Pausing is what schedules, so the save, the clock and the
 * settings have to be in place before it, and resuming cancels what is pending. Two tests set the
 * device's clock apart from the game's, because reminders and reports must follow the device. The
 * last test needs no running game and looks at the texts alone.
 */
#include "app/ApplicationSession.h"
#include "app/GameSettings.h"
#include "engine/core/Worker.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "persistence/GameSessionModel.h"
#include "platform/Platform.h"
#include "platform/notifications/LocalNotifications.h"
#include "production/Player.h"
#include "rewards/Rewards.h"
#include "services/notifications/LocalNotificationDatabase.h"
#include "services/notifications/LocalNotificationScheduler.h"
#include "support/FlakyDisk.h"
#include "support/GameTest.h"
#include "support/Journals.h"

using Engine::DateTime;
using Engine::TimeSpan;

namespace {

TEST(NotificationScheduler, KeepsQuietHoursAMinimumDelayAndSpacing) {
    struct Case {
        const char* now;
        int dueInMinutes;
        std::vector<int> taken;
        int firesInMinutes;
    };
    // Two hours after 21:00 is 23:00, in the quiet hours, so the reminder waits for 8:00, 11 hours
    // away. Ten minutes are raised to the minimum of 60, even where that turns 21:40 into 22:30:
    // the minimum does not push a reminder on to the morning. A due time of 180 that is taken
    // moves to 195, and 190 is too close to a taken 195 and moves to 210, while ten minutes after
    // 180 is far enough.
    const Case cases[] = {
        {"2030-01-31T21:00", 120, {}, 11 * 60}, {"2030-01-31T02:00", 120, {}, 6 * 60},
        {"2030-01-31T12:00", 10, {}, 60},       {"2030-01-31T21:30", 10, {}, 60},
        {"2030-01-31T12:00", 180, {180}, 195},  {"2030-01-31T12:00", 190, {180, 195}, 210},
        {"2030-01-31T12:00", 190, {180}, 190},
    };
    for (const Case& test : cases) {
        std::vector<TimeSpan> taken;
        std::ranges::transform(test.taken, std::back_inserter(taken), TimeSpan::FromMinutes);
        const TimeSpan delay = LocalNotificationScheduler().GetNextAvailableTime(
            TimeSpan::FromMinutes(test.dueInMinutes), *DateTime::FromIso(test.now), taken);
        EXPECT_EQ(delay.TotalMinutes(), test.firesInMinutes) << test.now << " + " << test.dueInMinutes;
    }
}

struct Reminders : GameTest {
    // Bound once, when the fixture is built, so a test must not replace the platform's scheduler
    // afterwards. The cast throws if another kind of scheduler is provided.
    LocalNotificationStore& device = dynamic_cast<LocalNotificationStore&>(Platform::Get<INotificationScheduler>());
};

TEST_F(Reminders, LeavingLateInTheEveningSchedulesThemForTheMorningAndReturningCancelsThem) {
    Boot(SampleSave("LateGame"));
    const TimeSpan zone = TimeSpan::FromHours(11);
    // Keeps the current moment and changes only the zone, so that the hours checked below are
    // local ones, eleven ahead of UTC.
    Engine::WallClock::Simulate(DateTime::UtcNow(), zone);
    Engine::Application::SetPaused(true);

    // Without a minimum count the loop below would also pass with nothing scheduled.
    EXPECT_GE(device.Pending().size(), 5u);
    for (const DeviceNotification& reminder : device.Pending()) {
        // Delays lose their fraction of a second.
        const int localHour = (reminder.dueUtc + zone).AddSeconds(1).Hour();
        EXPECT_GE(localHour, 8) << reminder.title;
        EXPECT_LT(localHour, 22) << reminder.title;
    }
    device.Open(static_cast<int>(LocalNotificationType::DailyRewardReady));
    // The event carries the name of the reminder's type, although the device knows it only by its
    // number.
    EXPECT_EQ(EventParameter("OpenLocalNotification", "notification_id"), "DailyRewardReady");

    Engine::Application::SetPaused(false);
    EXPECT_TRUE(device.Pending().empty());
}

TEST_F(Reminders, GoToTheSystemAtTheDevicesTimeAtWhichTheirTimersEnd) {
    Boot(SampleSave("LateGame"));
    Engine::WallClock::Simulate(*DateTime::FromIso("2030-01-08T12:30:00Z"));
    // Move shifts what the device shows but not the game's clock, while Advance takes both along:
    // 12:30 becomes 11:30 against 12:30, and then 12:10 against 13:10.
    Engine::WallClock::Move(TimeSpan::FromHours(-1));
    Engine::WallClock::Advance(TimeSpan::FromMinutes(40));
    // The device shows 12:10, the game's clock 13:10. A gift claimed now comes at the device's midnight, and the
    // battery offers are set to turn in three hours.
    Rewards& rewards = Session().Player().Rewards();
    // Makes the gift claimable at once. The next line claims it, which starts the wait for the
    // following one.
    rewards.SetNextDailyRewardTime(DateTime::Now());
    ASSERT_NE(rewards.GetNextDailyReward(), nullptr);
    // From 12:10 on the device to midnight are 11 hours and 50 minutes; counted from the game's
    // 13:10 it would be an hour less.
    EXPECT_EQ(rewards.DailyRewardTimeLeft(), TimeSpan::FromMinutes(11 * 60 + 50));
    Session().Model().offersModel.incomeBoostOfferModel.offerEndtime = DateTime::Now().AddHours(3);
    Engine::Application::SetPaused(true);

    // A missing reminder gives "none", so the comparison fails with a readable text instead of
    // reading past the end.
    const auto due = [this](LocalNotificationType type) {
        const auto reminder = std::ranges::find(device.Pending(), static_cast<int>(type), &DeviceNotification::id);
        return reminder == device.Pending().end() ? std::string("none") : reminder->dueUtc.ToString();
    };
    // The gift's midnight is in the quiet hours, so it waits for the device's morning.
    EXPECT_EQ(due(LocalNotificationType::DailyRewardReady), "2030-01-09T08:00:00Z");
    // The offer ends at 16:10 on the game's clock, which is 15:10 on the device. That is outside
    // the quiet hours, so the time stands as it is.
    EXPECT_EQ(due(LocalNotificationType::BatteriesAvailable), "2030-01-08T15:10:00Z");
}

// Resuming would store the list without its reminders. When that write fails for lack of room, the
// file must still hold the complete older list, not an empty or half-written one.
TEST_F(Reminders, AFullDiskLeavesThoseStoredBefore) {
    const std::filesystem::path path = Engine::Application::DataFolder() / "Notifications.json";
    const auto stored = [&path] {
        // Files are written on the background thread, so its work has to finish before the content
        // can be compared.
        Engine::Worker::Drain();
        return Engine::Files().Read(path).value_or("");
    };
    FlakyDisk disk(path);
    Boot(SampleSave("LateGame"));
    Engine::Application::SetPaused(true);
    const std::string scheduled = stored();
    // An empty list here would make the final comparison meaningless.
    ASSERT_NE(Engine::FromJson<std::vector<DeviceNotification>>(scheduled).size(), 0u);

    disk.FailAfter(0, std::errc::no_space_on_device);
    Engine::Application::SetPaused(false);
    EXPECT_EQ(stored(), scheduled);
}

// The save's own times now lie about three years ahead. A reminder that took them as they are
// would come years late.
TEST_F(Reminders, NewBatteriesAreAnnouncedWithinADayOnAClockSetBackYears) {
    Boot(SampleSave("LateGame"));
    Engine::WallClock::Advance(TimeSpan::FromDays(-3 * 365));
    Engine::Application::SetPaused(true);
    const auto batteries = std::ranges::find(
        device.Pending(), static_cast<int>(LocalNotificationType::BatteriesAvailable), &DeviceNotification::id);
    ASSERT_NE(batteries, device.Pending().end());
    // A day, and the spacing that the reminders keep between them.
    EXPECT_LE(batteries->dueUtc - DateTime::UtcNow(), TimeSpan::FromDays(1) + TimeSpan::FromHours(1));
}

TEST_F(Reminders, TheGiftTheMissionsAndTheWheelAreAnnouncedWithinADayOnAClockSetBackYears) {
    Boot(SampleSave("LateGame"));
    Engine::WallClock::Advance(TimeSpan::FromDays(-3 * 365));
    Engine::Application::SetPaused(true);
    for (const auto type : {LocalNotificationType::DailyRewardReady, LocalNotificationType::DailyMissionReady,
                            LocalNotificationType::AdBoostReady}) {
        const auto reminder = std::ranges::find(device.Pending(), static_cast<int>(type), &DeviceNotification::id);
        ASSERT_NE(reminder, device.Pending().end()) << static_cast<int>(type);
        EXPECT_LE(reminder->dueUtc - DateTime::UtcNow(), TimeSpan::FromDays(1)) << static_cast<int>(type);
    }
}

TEST_F(Reminders, NoneAreScheduledForWhatTheTutorialHasNotShown) {
    // Starts without a save, so the tutorial is still ahead.
    Boot();
    Engine::Application::SetPaused(true);
    EXPECT_TRUE(device.Pending().empty());
}

TEST_F(Reminders, TheSettingSwitchesThemOff) {
    Boot(SampleSave("LateGame"));
    // Has to come before the pause, which is when the reminders would be handed over.
    ApplicationSession::Settings().ToggleNotification(false);
    Engine::Application::SetPaused(true);
    EXPECT_TRUE(device.Pending().empty());
}

TEST_F(Reminders, OnlyAnOpenedPushMessageIsReportedAndOnceAfterAReload) {
    Boot(SampleSave("AfterTutorial"));
    // The reload builds a second session in the same process. A listener left over from the first
    // would report the message twice, which the count below would show.
    ApplicationSession::Reload();
    Play(2);
    const auto& push = dynamic_cast<LocalPushMessages&>(Platform::Get<IPushMessages>());
    push.Inject({{{"id", "spring"}}, true});
    push.Inject({{{"id", "unread"}}, false});
    EXPECT_EQ(EventParameter("OpenPushNotification", "notification_id"), "spring");
    EXPECT_EQ(std::ranges::count(EventNames(), "OpenPushNotification"), 1);
}

TEST_F(Reminders, AnOpenedMessageIsReportedAtTheTimeThatTheDeviceShows) {
    Boot(SampleSave("AfterTutorial"));
    Engine::WallClock::Simulate(*DateTime::FromIso("2030-01-08T12:30:00Z"), TimeSpan::FromHours(2));
    Engine::WallClock::Move(TimeSpan::FromHours(-1));
    Play(2);
    dynamic_cast<LocalPushMessages&>(Platform::Get<IPushMessages>()).Inject({{{"id", "spring"}}, true});
    // The device shows 13:30 in its zone, the game's clock 14:30 there.
    const double shown = (*DateTime::FromIso("2030-01-08T13:30:02") - DateTime::UnixEpoch()).TotalSeconds();
    // The stamp counts seconds from the Unix epoch to the local time as shown, with no correction
    // for the zone: 12:30 plus two hours of zone less the moved hour is 13:30, and two more
    // seconds were played.
    EXPECT_NEAR(std::stod(EventParameter("OpenPushNotification", "local_timestamp")), shown, 1);
}

TEST(ContentReminders, EveryKindHasItsTexts) {
    for (const auto& [type, name] : Engine::EnumEntries<LocalNotificationType>()) {
        if (type != LocalNotificationType::Invalid) {
            // A text that still begins with "Main/" counts as missing. A run sees just the one
            // entry per kind that the database hands out here.
            const auto& entry = LocalNotificationDatabase::GetRandomNotification(type);
            EXPECT_FALSE(entry.LocalizedTitle().starts_with("Main/") || entry.LocalizedBody().starts_with("Main/"))
                << name;
        }
    }
}

} // namespace
