/*
 * Turns a key into shown text by way of SetLocalizationDirty, which updates a complete and visible
 * label at once and otherwise sets _isDirty. A new key, a changed option and the manager's
 * LocalizationChanged all lead there. componentComplete and itemChange call it again for a label
 * left dirty, so the work is done when the label can be seen.
 */
#include "localization/localized_rich_text.h"

#include <QLocale>
#include <QRegularExpression>

#include "localization/localization_manager.h"

namespace {

constexpr double SmallestBestFit = 0.55;

// By the rules of the language (Turkish keeps the dot on its i), and leaving tags alone: sprites are found by name.
QString ToUpper(const QString& text) {
    // The first branch captures a whole tag, the second takes text up to the next "<", including a
    // "<" that opens no tag. "<b>hi</b>" splits into "<b>", "hi" and "</b>", and only "hi" is
    // raised.
    static const QRegularExpression tagOrWords("(<[^<>]*>)|<?[^<]*");
    // Before Init no table column has been chosen, so the neutral C locale stands in.
    const QLocale locale(LocalizationManager::IsInited() ? LocalizationManager::CurrentLocalizationId() : "C");
    QString upper;
    for (const QRegularExpressionMatch& piece : tagOrWords.globalMatch(text))
        upper += piece.hasCaptured(1) ? piece.captured() : locale.toUpper(piece.captured());
    return upper;
}

} // namespace

LocalizedRichText::LocalizedRichText(QQuickItem* parent) : RichText(parent) {
    connect(this, &LocalizedRichText::optionsChanged, this, &LocalizedRichText::SetLocalizationDirty);
    // A label made while there is no manager is not connected, and a later one's reloads do not
    // reach it.
    if (LocalizationManager::HasInstance())
        LocalizationManager::Instance().LocalizationChanged.Connect(this, [this] { SetLocalizationDirty(); });
    LocalizationManager::UpdateFontIfNeeded(this);
}

void LocalizedRichText::SetLocalizationKey(const QString& key) {
    // The exchange returns the former key, so setting the same key again neither updates nor
    // signals.
    if (std::exchange(_localizationKey, key) == key) return;
    SetLocalizationDirty();
    emit keyChanged();
}

QString LocalizedRichText::LocalizedString() const {
    const QString translation = LocalizationManager::GetTranslation(_localizationKey);
    return _taggedText ? LocalizationManager::GetTagsProcessed(translation) : translation;
}

void LocalizedRichText::SetLocalizationDirty() {
    // While QML is still building the label, its properties arrive one by one; waiting for
    // completion translates once with all of them set.
    _isDirty = !isComponentComplete() || !isVisible();
    if (!_isDirty) UpdateLocalization();
}

void LocalizedRichText::componentComplete() {
    RichText::componentComplete();
    if (_isDirty) SetLocalizationDirty();
}

void LocalizedRichText::itemChange(ItemChange change, const ItemChangeData& data) {
    RichText::itemChange(change, data);
    // This change is reported on hiding too; a dirty label then simply stays dirty.
    if (change == ItemVisibleHasChanged && _isDirty) SetLocalizationDirty();
}

void LocalizedRichText::UpdateLocalization() {
    LocalizationManager::UpdateFontIfNeeded(this);
    // Zero is taken as "not set", so a minimum named by the template is kept. A pixelSize of 40
    // gives a minimum of 22.
    if (_allowBecameBestFit && property("minimumPixelSize").toInt() == 0)
        setProperty("minimumPixelSize", qRound(property("pixelSize").toInt() * SmallestBestFit));
    // Without a key the text is left alone, so what SetText put there stays.
    if (!_localizationKey.isEmpty()) SetText(_setToUpper ? ToUpper(LocalizedString()) : LocalizedString());
}

void LocalizedExtension::SetLocalizationKey(RichText* label, const QString& key) {
    // The cast gives null for a label of another type, and for a null label as well.
    if (auto* localized = qobject_cast<LocalizedRichText*>(label)) localized->SetLocalizationKey(key);
}
