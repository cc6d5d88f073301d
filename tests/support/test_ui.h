#pragma once

#include <gtest/gtest.h>

#include "app/app.h"
#include "base/format.h"
#include "engine/io/files.h"
#include "playtest/playtest.h"
#include "support/profile.h"

// The game with its content and translations open but nothing started, for tests that open screens by hand.
struct TestUi : Profile, App, Player {
    explicit TestUi(const PlaytestOptions& options = {})
        : App({.engine = {.now = options.date, .windowSize = options.window}, .tablet = options.tablet}) {
        PMDataLoader::Instance().Initialize(LocalizationManager::Init);
        WaitForIo(LocalizationManager::IsInited);
    }

    // Saves a template that imports the engine and the kit, and gives its path.
    QString WriteTemplate(const QByteArray& qml) {
        const QString path = Paths::State(Format("Template{0}.qml", ++_templates));
        if (!Files::WriteAtomically(path, "import QtQuick; import Pelmora.Engine; import Pelmora.Ui; " + qml))
            throw std::runtime_error("The template was not written");
        return path;
    }

    void Register(const char* name, const QByteArray& qml) {
        menu.Registry().Add({{"screens", {{name, {{"template", WriteTemplate(qml)}}}}}});
    }

    // Opens a page that holds these items, and gives the first T on it.
    template <class T = MenuScreen>
    T* Show(const QByteArray& items) {
        const QByteArray name = "Page " + QByteArray::number(_templates);
        Register(name, "MenuScreen { Page { showsTopBar: false\n" + items + "} }");
        menu.OpenMenu(name, true);
        Frame();
        if (auto* screen = qobject_cast<T*>(menu.CurrentScreen())) return screen;
        return menu.CurrentScreen()->findChild<T*>();
    }

    // Lets every animation end, then taps the control or text.
    void Press(const QString& nameOrKey, size_t index = 0) {
        Wait(1);
        Frame();
        Tap(Sight::Take().FindAll(nameOrKey).at(index).rect.center());
    }

    // The texts that can be seen, from the top down and then from the left.
    QStringList Texts() {
        Frame();
        std::vector<SeenItem> items = Sight::Take().items;
        std::ranges::stable_sort(items, {}, [](const SeenItem& item) { return qRound(item.rect.center().y()); });
        QStringList texts;
        for (const SeenItem& item : items) {
            if (item.isText) texts << item.text;
        }
        return texts;
    }

    // Lets the top screen settle and checks that its texts fit and are translated. When PELMORA_SHOTS names a folder,
    // a picture of it is saved there.
    void Inspect(const QString& name) {
        SCOPED_TRACE(name.toStdString());
        Wait(1.5);
        const QImage shot = Screenshot();
        for (const SeenItem& item : Sight::Take().items) {
            EXPECT_FALSE(item.overflows) << qPrintable(item.text);
            EXPECT_TRUE(item.key.isEmpty() || LocalizationManager::HasTranslation(item.key)) << qPrintable(item.key);
        }
        if (const QString folder = qEnvironmentVariable("PELMORA_SHOTS"); !folder.isEmpty())
            shot.save(Format("{0}/{1} {2}.png", folder, name, shot.width()));
    }

    MenuController& menu = MenuController::Instance();

private:
    int _templates = 0;
};
