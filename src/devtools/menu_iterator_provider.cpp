/*
 * Writes the captured screens to disk as JPEG files. PrepareFullScreenSet names the pass,
 * OnStartLocale begins a language, and OnScreenChanged then saves the window under both names, so
 * the calls must come in that order. With saving off, screens are only counted.
 */
#include "devtools/menu_iterator_provider.h"

#include <QDir>
#include <QRegularExpression>

#include "base/date_time_extensions.h"
#include "base/format.h"
#include "engine/frame/clock.h"
#include "engine/game_window.h"
#include "engine/io/paths.h"
#include "log/engine_log.h"

namespace CX {

void MenuIteratorMock::PrepareFullScreenSet() {
    _screencastName = "Screen Cast " + DateTimeExtensions::ToStringSafe(Time::Now());
}

void MenuIteratorMock::OnStartLocale(const QString& language) {
    // Counting afresh gives a screen the same number, and so the same folder, in each language
    // that visits the screens in the same order.
    _overallScreens = 0;
    _currLocale = language;
    if (_saveScreens) QDir().mkpath(PathToSave() + '/' + _screencastName);
    EngineLog::Info("Path: \n'" + _screencastName + "'");
}

void MenuIteratorMock::OnScreenChanged(const QString& name) {
    ++_overallScreens;
    if (!_saveScreens) return;
    // Characters that file systems may refuse become underscores: "Shop: a/b" turns into "Shop_
    // a_b".
    const QString escaped = QString(name).replace(QRegularExpression(R"([\\/:*?"<>|\x00-\x1F])"), "_");
    const QString folder = Format("{0}/{1}/{2}. {3}", PathToSave(), _screencastName, _overallScreens, escaped);
    const QString path = Format("{0}/{1} - {2}.jpg", folder, _currLocale, escaped);
    // The folder is made first because saving an image does not create one. The third screen,
    // "Shop", in "en" ends up in "3. Shop/en - Shop.jpg".
    if (!QDir().mkpath(folder) || !GameWindow::Instance().grabWindow().save(path))
        EngineLog::Error("The screenshot could not be written: " + path);
}

void MenuIteratorMock::OnFinished() {
    EngineLog::Info(Format("All screens was captured: {0} ({1}) {2}", _screencastName, _overallScreens,
                           _saveScreens ? "" : " (But not saved)"));
}

QString MenuIteratorAndroid::PathToSave() const {
    return Paths::Data();
}

} // namespace CX
