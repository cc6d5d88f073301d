// MenuController's answers to questions of layout and wording.

#include <cmath>

#include "base/format.h"
#include "engine/game_window.h"
#include "localization/localization_manager.h"
#include "native/app_events.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"

bool MenuController::IsIPad() {
    return AppEvents::CorvUtils().IsTablet();
}

// The comparison is strict, so a square screen counts as portrait.
bool MenuController::IsLandscape() {
    const QSizeF screen = GameWindow::Instance().ScreenSize();
    return screen.width() > screen.height();
}

// Tablets use one pair of sides, swapped on rotation, while phones have a separate size for each
// orientation. MenuScreen asks again whenever its size changes, so the answer must follow the
// current screen.
QSizeF MenuController::GetReferenceResolution() {
    if (IsIPad()) return IsLandscape() ? QSizeF(3072, 2304) : QSizeF(2304, 3072);
    return IsLandscape() ? QSizeF(3072, 1536) : QSizeF(1125, 1334);
}

QSizeF MenuController::GetBannerSize() {
    return IsIPad() ? QSizeF(728, 90) : QSizeF(320, 50);
}

std::pair<double, double> MenuController::GetBannerHeightAndScaleFactor() {
    return {GetBannerSize().height(), CorvUtilsAndroid::GetDensity()};
}

QString MenuController::GetLevelTitle(int levelNum) {
    return Format(LocalizationManager::GetTranslation("one_line_level"), levelNum + 1);
}

// The count of passed levels serves as the zero-based index of the level to play: with 4 passed,
// GetLevelTitle(4) shows 5.
QString MenuController::GetDiffLevelTitle(Difficulty difficulty) {
    return GetLevelTitle(GameData::Instance().DifficultyInfo(difficulty).PassedLevelsCount());
}
