#pragma once

#include "base/format.h"
#include "engine/items/rich_text.h"

// A label that shows the translation of its `key`, in the font of the language, and follows content updates. While it
// is hidden it only notes that it is out of date. With no key it is a plain label that still gets the right font.
class LocalizedRichText : public RichText {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key READ LocalizationKey WRITE SetLocalizationKey NOTIFY keyChanged)
    Q_PROPERTY(bool setToUpper MEMBER _setToUpper NOTIFY optionsChanged)
    // Applies the colour tags <o> and <g>.
    Q_PROPERTY(bool taggedText MEMBER _taggedText NOTIFY optionsChanged)
    // Lets a translation that is too long shrink, where the template names no `minimumPixelSize` of its own.
    Q_PROPERTY(bool allowBecameBestFit MEMBER _allowBecameBestFit NOTIFY optionsChanged)

public:
    explicit LocalizedRichText(QQuickItem* parent = nullptr);

    QString LocalizationKey() const { return _localizationKey; }
    void SetLocalizationKey(const QString& key);
    // The key's translation with its tags applied, but not in upper case.
    QString LocalizedString() const;
    void SetLocalizationDirty();

    // Shows a text as it is, until the next translation of a key replaces it.
    using RichText::SetText;
    void SetText(const QString& format, const auto& first, const auto&... more) {
        SetText(Format(format, first, more...));
    }

signals:
    void keyChanged();
    void optionsChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void UpdateLocalization();

    QString _localizationKey;
    bool _setToUpper = false;
    bool _taggedText = false;
    bool _allowBecameBestFit = false;
    bool _isDirty = false;
};

namespace LocalizedExtension {

// Gives a self-translating label a new key, or with an empty one frees it for plain text. Other labels stay as they
// are.
void SetLocalizationKey(RichText* label, const QString& key);

} // namespace LocalizedExtension
