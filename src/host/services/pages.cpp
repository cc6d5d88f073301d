/*
 * Answers the game's requests for a page by handing its configured address to the desktop, and
 * shows a card instead when there is no address or the desktop does not take it. CardOf makes the
 * properties of that card. Open remembers the last card, so that a new one replaces it.
 */
#include "host/services/pages.h"

#include <QDesktopServices>
#include <QDir>

#include "engine/io/paths.h"

using NativeClass::AppUtilities;

namespace {

QString Shortened(const QString& folder) {
    // The closing slash keeps similar names apart: with the home /home/me, /home/me/x becomes ~/x,
    // while /home/menu/x stays whole.
    const QString home = QDir::homePath() + '/';
    return folder.startsWith(home) ? "~/" + folder.mid(home.size()) : folder;
}

QVariantMap CardOf(const QString& page) {
    if (page == "support") return {{"topic", page}, {"icon", "chat"}, {"folders", Shortened(Paths::State())}};
    if (page == "privacy") {
        return {{"topic", page},
                {"icon", "shield"},
                {"folders", QString(Shortened(Paths::Data()) + '\n' + Shortened(Paths::State()))}};
    }
    if (page == "terms") return {{"topic", page}, {"icon", "document"}};
    if (page == "store") return {{"topic", page}, {"icon", "star_outline"}};
    // An unknown page name ends up here, so it still shows something.
    return {{"topic", "about"}, {"icon", "info"}};
}

} // namespace

Pages::Pages(MethodTable& methods, QHash<QString, QUrl> addresses, HostCards& cards)
    : _addresses(std::move(addresses)), _cards(cards) {
    methods.Add(AppUtilities, "OpenPage", [this](const QString& page) { Open(page); });
    methods.Add(AppUtilities, "OpenPrivacyPolicy", [this] { Open("privacy"); });
    methods.Add(AppUtilities, "OpenTermsOfService", [this] { Open("terms"); });
    methods.Add(AppUtilities, "OpenZendesk", [this] { Open("support"); });
    methods.Add(AppUtilities, "OpenZendeskUserTickets", [this] { Open("support"); });
}

void Pages::Open(const QString& page) {
    if (const QUrl address = _addresses.value(page); !address.isEmpty() && QDesktopServices::openUrl(address)) return;
    // A QPointer turns null when its card is deleted elsewhere, so Close is not called on a dead
    // one.
    if (_card) _card->Close();
    _card = _cards.Open("PageCard", CardOf(page));
}
