// Entry point of zelto-sudoku: parses the command line and runs the game.
#include <cstdio>
#include <string>

#include "platform/core/large_blocks.hpp"
#include "platform/fs/locations.hpp"
#include "platform/launch/app_runner.hpp"
#include "platform/launch/start_failure.hpp"
#include "platform/options/options.hpp"
#include "puzzle/puzzle_import.hpp"
#include "screens/start/game_session.hpp"
#include "wiring/desktop_services.hpp"

// Turns the command line into one of three runs: printing the help, posting due reminders without
// a game session, or building a session and handing it to the app runner. A refused command line
// or puzzle ends with status 2, and a data folder or session that cannot be had ends with 1.
int main(int argc, char** argv)
{
    zs::platform::MapLargeBlocksApart();
    auto options = zs::platform::options::ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "zelto-sudoku: %s\n", options.GetError().message.c_str());
        return 2;
    }
    // Checked ahead of the help branch, so a bad puzzle given together with the help option still
    // ends with status 2. Just the fault is kept; the session gets the options, not this import's
    // result.
    if (const auto& puzzle = options.Value().puzzle) {
        // Refused before a window opens: the player sees why where the command was typed.
        const auto fault = Zelto::Sudoku::ImportPuzzle(*puzzle).fault;
        if (fault != Zelto::Sudoku::ImportFault::None) {
            std::fprintf(stderr, "zelto-sudoku: --puzzle: %s\n",
                         std::string(Zelto::Sudoku::ImportFaultReason(fault)).c_str());
            return 2;
        }
    }
    if (options.Value().help) {
        std::fputs(zs::platform::options::OptionsHelp("zelto-sudoku").c_str(), stdout);
        return 0;
    }
    if (options.Value().postDueReminders) {
        // A data folder named in the options wins; the process environment is consulted only
        // without one.
        auto data = options.Value().dataDir
                        ? zs::platform::Result<std::filesystem::path>(*options.Value().dataDir)
                        : zs::platform::fs::DefaultDataFolder(zs::platform::fs::Environment::FromProcess());
        if (!data) {
            std::fprintf(stderr, "zelto-sudoku: %s\n", data.GetError().message.c_str());
            return 1;
        }
        GameFrame::Common::PostDueReminders(data.Value());
        return 0;
    }
    auto session = Zelto::Sudoku::GameSession::FromOptions(options.Value());
    if (!session) {
        zs::platform::launch::ReportStartFailure(session.GetError().message, options.Value().headless);
        return 1;
    }
    // This reference points into what session holds, so session must stay alive until RunApp has
    // returned.
    Zelto::Sudoku::GameSession& game = *session.Value();
    if (!options.Value().headless) {
        // Decoded while SDL connects to the display and opens the window.
        game.DecodeLoadingPictureAhead();
    }
    const int code = zs::platform::launch::RunApp(options.Value(), [&game](auto& context) { game.Start(context); });
    // The game's own exit code counts only when the runner returned 0.
    return code != 0 ? code : game.ExitCode();
}
