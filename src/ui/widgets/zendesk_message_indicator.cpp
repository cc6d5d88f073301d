/*
 * Keeps an unread badge in step with the support chat's message count.
 */
#include "ui/widgets/zendesk_message_indicator.h"

#include "native/corvane_zendesk.h"

void ZendeskMessageIndicator::componentComplete() {
    QQuickItem::componentComplete();
    CorvaneZendesk::Instance().UnreadedMessagesUpdated.Connect(this,
                                                               [this](int count) { OnUnreadedMessagesUpdated(count); });
    // The signal brings only later changes, so the count that already stands is fetched once here.
    OnUnreadedMessagesUpdated(CorvaneZendesk::UnreadedCount());
}

void ZendeskMessageIndicator::OnUnreadedMessagesUpdated(int count) {
    _background->setVisible(count > 0);
    _text->setVisible(count > 0);
    _text->SetText(QString::number(count));
}
