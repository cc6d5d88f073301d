#pragma once

#include "economy/rate/rate_show_params.h"
#include "native/rate_screens.h"
#include "ui/menu_screen.h"

// A question about rating the game, in the words of the remote configuration. Only an answer closes it.
class BaseRateScreen : public MenuScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each rate screen is a SimpleRateScreen or an AndroidRateScreen")
    Q_PROPERTY(QString title MEMBER _title NOTIFY textsChanged)
    Q_PROPERTY(QString message MEMBER _message NOTIFY textsChanged)
    Q_PROPERTY(QString okText MEMBER _okText NOTIFY textsChanged)
    Q_PROPERTY(QString cancelText MEMBER _cancelText NOTIFY textsChanged)

public:
    void SetOnComplete(std::function<void()> onComplete) { _onComplete = std::move(onComplete); }
    void HandleBackButton() override {}

signals:
    void textsChanged();

protected:
    BaseRateScreen(RateDialogType type, QQuickItem* parent) : MenuScreen(parent), _type(type) {}

    void OnOpen() override { ShowParams().RecordShowing(); }

    RateShowParams& ShowParams() const;
    // The remote configuration's wording at path, or else the translation of defaultKey.
    QString RemoteText(const QString& defaultKey, const QStringList& path) const;
    void SetTexts(const QString& title, const QString& message, const QString& ok, const QString& cancel);
    // Sends the player to the game's page in the store, and asks no more.
    void RateInStore();
    void CloseRate();
    static QString LevelCount();

private:
    RateDialogType _type;
    std::function<void()> _onComplete;
    QString _title;
    QString _message;
    QString _okText;
    QString _cancelText;
};
