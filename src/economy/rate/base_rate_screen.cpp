/*
 * Gives the rate screens their shared wording, store visit and closing. Settings and record are
 * looked up in InGameRateScreens by the screen's type at each use, so a rating noted here is seen
 * by the next CanShow for that type.
 */
#include "economy/rate/base_rate_screen.h"

#include "economy/rate/in_game_rate_screens.h"
#include "localization/localization_manager.h"
#include "marketing/marketing.h"
#include "native/corvane_utils.h"

RateShowParams& BaseRateScreen::ShowParams() const {
    return InGameRateScreens::Instance().GetShowParams(_type);
}

QString BaseRateScreen::RemoteText(const QString& defaultKey, const QStringList& path) const {
    return ShowParams().Config.GetParam(LocalizationManager::GetTranslation(defaultKey), path);
}

void BaseRateScreen::SetTexts(const QString& title, const QString& message, const QString& ok, const QString& cancel) {
    _title = title;
    _message = message;
    _okText = ok;
    _cancelText = cancel;
    emit textsChanged();
}

void BaseRateScreen::RateInStore() {
    CorvaneUtils::OpenPage(WebPage::StorePage);
    ShowParams().SetRated();
}

void BaseRateScreen::CloseRate() {
    CloseMenu();
    // The callback is taken out before it runs, so a second CloseRate, even from inside it, finds
    // nothing to call.
    if (const auto onComplete = std::exchange(_onComplete, {})) onComplete();
}

QString BaseRateScreen::LevelCount() {
    return QString::number(Marketing::Instance().LevelsFinished());
}
