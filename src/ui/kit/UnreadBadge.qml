import QtQuick
import Pelmora.Ui

// The count of unread support messages, for the controls that lead to them.
ZendeskMessageIndicator {
    background: badge
    text: badge.label
    width: badge.width
    height: badge.height

    Badge {
        id: badge
    }
}
