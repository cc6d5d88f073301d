/*
 * Walks the whole tour once for each pairing of locale and device and expects an empty list of
 * faults. It also checks that the game really ran in the language asked for.
 */
#include "tour/tour.h"

#include "localization/localization_manager.h"
#include "package/languages.h"

namespace {

using Trip = std::pair<QString, QString>; // A locale and a device.

// The phone takes all 18 locales and the four other devices two each, which makes 26 trips. Under
// the address sanitizer a single trip remains.
std::vector<Trip> Trips() {
#ifdef __SANITIZE_ADDRESS__
    return {{"en_US", "phone"}};
#else
    std::vector<Trip> trips;
    for (const auto& [device, setting] : Tour::Devices()) {
        for (const QString& locale : device == "phone" ? Tour::Locales() : QStringList{"en_US", "de_DE"})
            trips.emplace_back(locale, device);
    }
    return trips;
#endif
}

class TourIn : public testing::TestWithParam<Trip> {};

// A QML warning fails the test by itself.
TEST_P(TourIn, ReachesEveryScreenAndFindsNoFault) {
    const auto& [locale, device] = GetParam();
    TourSetting setting = Tour::Devices().at(device);
    setting.locale = locale;
    // Overwritten at each stop, because the language has to be read while a game is running.
    QString column;
    const auto report =
        Tour(setting).Walk([&](const QString&, Playtest&) { column = LocalizationManager::CurrentLocalizationId(); });
    EXPECT_TRUE(report.faults.isEmpty()) << qPrintable(report.faults.join(u'\n'));

    // Equal lengths come first, as the next line uses the index from one list in the other.
    ASSERT_EQ(Tour::Locales().size(), std::ssize(packer::Languages));
    EXPECT_EQ(column, packer::Languages.at(Tour::Locales().indexOf(locale)).column);
}

INSTANTIATE_TEST_SUITE_P(, TourIn, testing::ValuesIn(Trips()),
                         [](const auto& trip) { return (trip.param.first + "_" + trip.param.second).toStdString(); });

} // namespace
