import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Ui

MenuBank {
    id: bank
    appearAnimation: MenuScreen.SlideUp
    disableElementUnderIt: true
    coinsCount: balance
    timedPackView: starterPack
    rows: offers
    itemTemplate: BankRow {}

    Page {
        color: Theme.groundTinted
        titleKey: "bank_title"
        controls: [
            CoinsPill {
                id: balance
                bodyColor: Theme.ground
                showsPlus: false
            },
            Item {
                width: Theme.margin - Theme.gapSmall
                height: 1
            }
        ]

        ScrollList {
            anchors.fill: parent

            TimedOffer {
                id: starterPack
                width: parent.width
                onTaken: bank.OnTimedPackClicked()
            }
            Card {
                width: parent.width
                height: offers.height

                Column {
                    id: offers
                    width: parent.width
                }
            }
        }
    }
    ProcessingBlocker { visible: bank.isProcessing }
}
