import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Ui

// The coin balance on a pill, with a plus that leads to the shop.
CoinsCounter {
    id: counter

    property color bodyColor: Theme.groundTinted
    property bool showsPlus: true

    component FlyingCoin: AnchoredItem {
        sizeDelta: Qt.size(84, 84)

        SvgImage {
            anchors.fill: parent
            source: "icons/coin"
        }
    }

    width: Math.max(240, amount.implicitWidth + (showsPlus ? 212 : 152))
    height: Theme.touchSize
    z: 1 // Its coins fly over its neighbours.
    panel: slider
    animationContainer: flight
    animatedCoins: [lead, second, third, fourth, fifth]
    rewardTag: tag

    AnchoredItem {
        id: slider
        sizeDelta: Qt.size(counter.width, counter.height)

        Tappable {
            id: button
            objectName: "coins"
            anchors.fill: parent
            visible: counter.showsPlus
            interactable: counter.interactable
            onClicked: counter.OnButtonPressed()
        }
        RoundedRect {
            id: pill
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 104
            radius: height / 2
            color: button.pressed ? Theme.bluePale : counter.bodyColor

            SvgImage {
                x: 10
                y: 10
                width: 84
                height: width
                source: "icons/coin"
            }
            Label {
                id: amount
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: counter.showsPlus ? 6 : 36
                text: counter.coins.toString()
                weight: Font.Bold
            }
            RoundedRect {
                x: parent.width - 84
                y: 20
                width: 64
                height: width
                radius: width / 2
                visible: counter.showsPlus
                color: Theme.green

                Icon {
                    anchors.centerIn: parent
                    width: 48
                    source: "icons/plus"
                    color: Theme.inkInverse
                }
                Badge {
                    x: 40
                    y: -36
                    visible: counter.needsAttention
                    text: "!"
                }
            }
        }
    }

    Item {
        id: flight
        x: 52
        y: counter.height / 2
        visible: false

        FlyingCoin { id: fifth }
        FlyingCoin { id: fourth }
        FlyingCoin { id: third }
        FlyingCoin { id: second }
        FlyingCoin {
            id: lead

            AnchoredItem {
                id: tag
                anchoredPosition: Qt.point(0, 92)
                sizeDelta: Qt.size(tagText.implicitWidth + 48, 76)

                Card { anchors.fill: parent }
                Label {
                    id: tagText
                    anchors.centerIn: parent
                    text: counter.rewardText
                    weight: Font.Bold
                }
            }
        }
    }
}
