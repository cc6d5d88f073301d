#pragma once

#include <vector>

#include <QString>

struct CustomPopupPageInfo {
    QString Description; // translation key
    QString ButtonTitle; // translation key of the action button on this page
    // The path of the template shown above the description. It is stretched to the page's width, and asks for room by
    // its height or implicit height.
    QString MainObject;
};

// What a MenuCustomPopup shows. It needs at least one page.
struct CustomPopupParameters {
    std::vector<CustomPopupPageInfo> Pages;
    QString Title; // translation key
    bool Cancelable = false;
    QString CancelText; // translation key
    bool SupportsBackButton = false;
};
