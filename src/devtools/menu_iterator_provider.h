#pragma once

#include <QString>

namespace CX {

// Receives what a screenshot pass comes across.
class IMenuIteratorProvider {
public:
    virtual ~IMenuIteratorProvider() = default;

    virtual void SetSaveScreens(bool save) = 0;
    virtual void PrepareFullScreenSet() = 0;
    virtual void OnStartLocale(const QString& language) = 0;
    virtual void OnScreenChanged(const QString& name) = 0;
    virtual void OnFinished() = 0;
    virtual bool ShouldAutoStart() const = 0;
};

// Saves a picture of the window for each screen, with a folder for each screen so that its languages lie side by side.
class MenuIteratorMock : public IMenuIteratorProvider {
public:
    void SetSaveScreens(bool save) override { _saveScreens = save; }
    void PrepareFullScreenSet() override;
    void OnStartLocale(const QString& language) override;
    void OnScreenChanged(const QString& name) override;
    void OnFinished() override;
    bool ShouldAutoStart() const override { return false; }

protected:
    virtual QString PathToSave() const { return "."; }

private:
    int _overallScreens = 0;
    QString _screencastName;
    QString _currLocale;
    bool _saveScreens = true;
};

// The same, into the game's data folder.
class MenuIteratorAndroid final : public MenuIteratorMock {
protected:
    QString PathToSave() const override;
};

} // namespace CX
