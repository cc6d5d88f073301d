import Pelmora.Economy

StarterPackPopup {
    lastChance: true
}
