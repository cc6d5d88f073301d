/*
 * Turns one offer into what its shop row displays and decides whether it can be taken. A change to
 * the data emits infoChanged, so that QML reads the texts and colours again. The price button is
 * set directly by UpdatePrice, which runs both when the data and when the button arrives, as
 * either may come first.
 */
#include "economy/shop/bank_list_item.h"

#include <QLocale>

#include "economy/coins/coin_heap.h"
#include "localization/localization_manager.h"
#include "marketing/marketing.h"

namespace {

using MarkerType = InAppBalance::MarkerType;

constexpr auto RemoveAdsTitleKey = "bank_bundle_remove_ads";
constexpr QColor MostPopularColor(220, 63, 54);
constexpr QColor BestDealColor(126, 202, 145);

// With the group separators of the game's language, but in the digits that the rest of the game uses.
QString Grouped(int number) {
    const QLocale locale(LocalizationManager::CurrentLocalizationKey());
    // QLocale gives the C locale for a name it doesn't know. That, and a locale with other digits,
    // is replaced by English, so 1500 becomes 1,500.
    const bool suits = locale.language() != QLocale::C && locale.zeroDigit() == u"0";
    return (suits ? locale : QLocale(QLocale::English)).toString(number);
}

} // namespace

bool BankPackData::ShowRemoveAds() const {
    return removeAds && !Marketing::Instance().IsAdsRemoved();
}

void BankListItem::Configure(BankPackData info) {
    _info = std::move(info);
    UpdatePrice();
    emit infoChanged();
}

void BankListItem::ClearRemoveAds() {
    _info.removeAds = false;
    UpdatePrice();
    emit infoChanged();
}

void BankListItem::OnBuyPressed() {
    // MenuBank gives the free-coins row no onClick, so a press there does nothing here; that row
    // works through its adsButton.
    if (_info.onClick && GivesSomething()) _info.onClick();
}

void BankListItem::SetPrice(MenuButton* button) {
    price = button;
    UpdatePrice();
    emit setupChanged();
}

void BankListItem::UpdatePrice() {
    if (!price) return;
    const bool gives = GivesSomething();
    price->SetInteractable(gives);
    price->SetupColors(gives ? ColorsScheme::Blue : ColorsScheme::Disabled);
}

QString BankListItem::Icon() const {
    return CoinHeap(_info.coins);
}

QString BankListItem::Title() const {
    // Without coins, removing advertisements is the whole offer and becomes the title; with coins
    // it moves to the subtitle.
    if (_info.coins <= 0) return LocalizationManager::GetTranslation(RemoveAdsTitleKey);
    return Format(LocalizationManager::GetTranslation("bank_bundle_coins"), Grouped(_info.coins));
}

QString BankListItem::Subtitle() const {
    if (_info.isFreeCoins) return LocalizationManager::GetTranslation("bank_bundle1_descr");
    return AlsoRemovesAds() ? "+ " + LocalizationManager::GetTranslation(RemoveAdsTitleKey) : QString();
}

QString BankListItem::RibbonKey() const {
    if (_info.marker == MarkerType::no) return {};
    return _info.marker == MarkerType::most_popular ? "bank_label1" : "bank_label2";
}

QColor BankListItem::RibbonColor() const {
    // A row without a marker also gets a colour here; its empty RibbonKey is what tells that it
    // has no ribbon.
    return _info.marker == MarkerType::most_popular ? MostPopularColor : BestDealColor;
}
