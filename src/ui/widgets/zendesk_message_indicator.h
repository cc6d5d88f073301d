#pragma once

#include "engine/items/rich_text.h"

// Shows the number of unread support messages, and nothing while there are none. The kit's UnreadBadge is its look.
class ZendeskMessageIndicator : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* background MEMBER _background REQUIRED)
    Q_PROPERTY(RichText* text MEMBER _text REQUIRED)

protected:
    void componentComplete() override;

private:
    void OnUnreadedMessagesUpdated(int count);

    QQuickItem* _background = nullptr;
    RichText* _text = nullptr;
};
