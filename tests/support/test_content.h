#pragma once

#include "content/downloadable_asset_provider.h"
#include "content/pm_data_loader.h"
#include "engine/io/files.h"
#include "localization/localization_manager.h"
#include "store/prefs.h"

// One run of the settings store, the main package and the translations, wired as in the game. It stands on a
// TestEngine; making another on the same engine is a restart.
struct TestContent {
    explicit TestContent(DownloadableAssetProvider::Settings settings = {}) : provider(std::move(settings)) {
        loader.OnPackageUpdated.Connect(&lifetime, LocalizationManager::ReInit);
        loader.Initialize(LocalizationManager::Init);
    }

    // Settings under which the game comes with this package in place of the real one.
    static DownloadableAssetProvider::Settings ShippedWith(const QByteArray& package) {
        const QString folder = Paths::State("built_in");
        if (!Files::WriteAtomically(folder + '/' + PMDataLoader::PackName, package))
            throw std::runtime_error("The package was not written");
        return {.builtInFolder = folder};
    }

    QString language = "en_US";
    Prefs prefs{Paths::Data("settings.db")};
    DownloadableAssetProvider provider;
    PMDataLoader loader;
    LocalizationManager localization{[this] { return language; }};
    QObject lifetime;
};
