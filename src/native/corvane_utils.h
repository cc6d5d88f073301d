#pragma once

#include <QRectF>
#include <QString>

#include "base/singleton.h"

// The pages outside the game that it links to. The device knows their addresses.
enum class WebPage { DeveloperPage = 1, CorvanePage, CorvaneFacebook, PrivacyPolicy, Terms, StorePage };

// Small services of the device that screens use: status bar, safe area, language and links.
class CorvaneUtils : public Singleton<CorvaneUtils> {
public:
    static void SetActiveScreenToAds(const QString& screenId);
    // Showing the bar again brings back the style that was set last.
    static void SetIsStatusBar(bool shown);
    static void SetStatusBarColor(bool light);
    // In screen pixels; y is the bottom inset.
    static QRectF GetSafeArea();
    static void SetKeepScreenAwake(bool awake);
    // A language code, perhaps followed by a region: "de", "pt_BR".
    static QString GetLocale();
    // A value that names no page opens nothing.
    static void OpenPage(WebPage page);

private:
    bool _latestStatusBarColorLight = false;
};
