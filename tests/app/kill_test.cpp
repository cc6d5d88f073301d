#include <random>
#include <set>

#include <QDir>

#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "playtest/seen_board.h"
#include "support/board_player.h"
#include "support/http_server.h"
#include "support/playtest_process.h"
#include "support/profile.h"
#include "support/saved_progress.h"

namespace {

const QString PackagePath = "/PMData_Multicolor.cvr";
constexpr int PlayerKills = 12;

SeenBoard ReadBoard(const Json& board) {
    SeenBoard seen;
    const Json& rect = board.at("rect");
    seen.rect = {rect[0].get<double>(), rect[1].get<double>(), rect[2].get<double>(), rect[3].get<double>()};
    for (const auto& [lines, key] : {std::pair{&seen.rows, "rows"}, {&seen.columns, "columns"}}) {
        for (const Json& line : board.at(key)) {
            SeenBoard::Clue& clue = lines->emplace_back();
            for (const Json& number : line) clue.emplace_back(number[0].get<int>(), number[1].get<QString>());
        }
    }
    for (const Json& row : board.at("cells")) seen.cells.append(row.get<QString>());
    return seen;
}

// Plays through the playtest program's window as a careful player: solves each board, goes on after each win, and
// declines whatever else is offered, so that nothing is ever spent.
class CarefulPlayer {
public:
    explicit CarefulPlayer(PlaytestProcess& game) : _game(game) {}

    // False once the process has ended.
    bool Play() {
        const auto sight = _game.Send("look");
        if (!sight) return false;
        const QString top = sight->at("screens").empty() ? "" : sight->at("screens").back().get<QString>();
        const auto find = [&](const QString& name) -> std::optional<QPointF> {
            for (const Json& item : sight->at("items")) {
                if (JsonMember<QString>(item, "name") != name) continue;
                const Json& rect = item.at("rect");
                return QRectF(rect[0], rect[1], rect[2], rect[3]).center();
            }
            return std::nullopt;
        };
        const auto tap = [&](QPointF at) { return _game.Send(QString("tap %1 %2").arg(at.x()).arg(at.y()).toUtf8()); };

        if (!sight->at("input").get<bool>()) return _game.Send("wait 0.3").has_value();
        if (sight->contains("board") && find("mode")) return Solve(*sight, tap);
        for (const char* name : {"continue", "play"})
            if (const auto at = find(name)) return tap(*at) && _game.Send("wait 0.5");
        if (const auto at = find(top == "Cursor Info" ? "action" : "cancel")) return tap(*at) && _game.Send("wait 0.5");
        return _game.Send("back") && _game.Send("wait 0.5");
    }

private:
    bool Solve(const Json& sight, const auto& tap) {
        const SeenBoard board = ReadBoard(sight.at("board"));
        // A large board is zoomed and would need panning: it is left for another time.
        if (board.Size().width() > 10) return _game.Send("back") && _game.Send("wait 0.5");
        const std::vector<QStringList> solution = SolveClues(board);
        std::map<QString, QPointF> toggles;
        for (const Json& item : sight.at("items")) {
            if (JsonMember<QString>(item, "name") != "colour") continue;
            const Json& rect = item.at("rect");
            toggles[JsonMember<QString>(item, "colour")] = QRectF(rect[0], rect[1], rect[2], rect[3]).center();
        }
        for (const auto& [colour, toggle] : toggles) {
            if (!tap(toggle)) return false;
            for (int y = 0; y < board.Size().height(); ++y)
                for (int x = 0; x < board.Size().width(); ++x)
                    if (solution[y][x] == colour && board.At({x, y}) != 'O' && !tap(board.Centre({x, y}))) return false;
        }
        return _game.Send("wait 0.5").has_value();
    }

    PlaytestProcess& _game;
};

// Kills the game at a random moment, again and again, half the time while it plays and half the time while it takes
// a newer package from the server. After each kill the game starts and has kept all that had been flushed.
void KillAtRandom(int kills) {
    HttpServer server;
    const QByteArray package = Files::Read(Paths::Share("PMData_Multicolor.cvr")).value();
    std::mt19937 chance(20261226);
    std::optional<Profile> profile;
    SavedProgress before;
    int downloads = 0;
    int installed = 0;
    int levels = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(kill);
        // A new player now and then, so that first launches are killed too, and the boards stay small enough to play.
        if (kill % PlayerKills == 0) {
            if (profile) levels += int(before.levels["multicolor_passed.progress"].size());
            profile.emplace();
            SettingsDatabase settings(Paths::Data("settings.db"));
            settings.Load();
            const SettingsDatabase::Change trophies{
                "DAILY_PROGRESS", R"({"_completedMonths":["2026-10-01T00:00:00","2026-11-01T00:00:00"]})"};
            ASSERT_TRUE(settings.Write({&trophies, 1}));
            before = SavedProgress::OnDisk();
        }
        const bool updating = kill % 2 == 1;
        const QString version = QString("1.%1").arg(4 + kill);
        if (updating) {
            server.Serve('/' + version + PackagePath, package);
            profile->WriteConfig(
                {{"content_server", QString(server.Address() + '/')}, {"remote", {{"pack_server_version", version}}}});
        }
        const qsizetype requested = server.Requests().size();
        {
            PlaytestProcess game({"--seed", QString::number(kill)});
            if (updating) {
                game.KillAt(std::uniform_int_distribution(0, 60)(chance),
                            [&] { return server.Requests().size() > requested; });
            } else {
                game.KillAt(std::uniform_int_distribution(0, 6000)(chance));
            }
            CarefulPlayer player(game);
            while (player.Play()) continue;
            ASSERT_TRUE(game.Killed()) << game.readAllStandardError().toStdString();
        }
        const SavedProgress killed = SavedProgress::OnDisk();
        killed.ExpectToKeep(before);
        downloads += server.Requests().size() > requested;
        installed += updating && killed.version == version;

        // The start after the kill takes nothing from the server, so that it meets what the kill left.
        profile->WriteConfig(Json::object());
        {
            Playtest game;
            ASSERT_TRUE(game.WaitUntil(
                [&] {
                    const QStringList screens = game.Look().screens;
                    return screens.contains("Main Menu") || screens.contains("Game");
                },
                20));
            game.Wait(2);
        }
        before = SavedProgress::OnDisk();
        before.ExpectToKeep(killed);
        EXPECT_EQ(QDir(Paths::Data()).entryList({"Server_*", "*.cvr?*"}), QStringList());
        if (testing::Test::HasFailure()) return;
    }
    levels += int(before.levels["multicolor_passed.progress"].size());
    std::cout << kills << " kills, " << downloads << " of them after a download began and " << installed
              << " after the newer package was in place; " << levels << " levels passed in all\n";
}

// Two dozen kills; PELMORA_KILLS sets another number, such as 200.
TEST(Kills, TheGameStartsAfterEachAndKeepsWhatWasSaved) {
    KillAtRandom(qEnvironmentVariableIntValue("PELMORA_KILLS") ?: 24);
}

} // namespace
