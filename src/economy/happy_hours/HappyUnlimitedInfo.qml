import Pelmora.Economy

HappyBonusInfo {
    lives: "<sprite name=heart_bonus> <sprite name=infinity tint>"
}
