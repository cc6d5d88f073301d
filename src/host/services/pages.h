#pragma once

#include <QHash>
#include <QPointer>
#include <QUrl>

#include "host/cards/host_cards.h"
#include "host/method_table.h"

// Opens the pages that the game links to in the browser. A page without an address is a card of the host's own, so
// that no control is dead.
class Pages {
public:
    Pages(MethodTable& methods, QHash<QString, QUrl> addresses, HostCards& cards);

private:
    void Open(const QString& page);

    QHash<QString, QUrl> _addresses;
    HostCards& _cards;
    QPointer<HostCard> _card;
};
