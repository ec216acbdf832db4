/*
 * Reads the options, plays one campaign on a headless app and prints the report to standard
 * output. RunProgram gets two callbacks, one that declares the options and one that plays; they
 * share the local variables of main by reference. The log goes to standard error, apart from the
 * report.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "campaign/campaign_player.h"
#include "campaign/campaign_report.h"
#include "drive/headless_app.h"

int main(int argc, char** argv) {
  HeadlessApp::Options options;
  CampaignPlayer::Options play;
  bool verbose = false;
  int warnings = 0;
  return RunProgram(
      argc, argv,
      "Plays the campaign from a new profile, without a display, and prints a line a battle and the figures "
      "that the balance is judged by.",
      [&](CLI::App& commandLine) {
        options.AddTo(commandLine);
        commandLine.add_flag_function(
            "--no-upgrades", [&](std::int64_t) { play.upgrades = false; },
            "Never claims a chest or spends anything between battles");
        commandLine
            .add_option_function<std::string>(
                "--cards",
                [&](const std::string& rule) {
                  // The check below admits just three words, so the last branch stands for
                  // "preferred".
                  play.cards = rule == "first"    ? CampaignPlayer::CardRule::kFirst
                               : rule == "random" ? CampaignPlayer::CardRule::kRandom
                                                  : CampaignPlayer::CardRule::kPreferred;
                },
                "Which card of a deal to take: preferred (a new weapon, then an upgrade), first or random")
            ->check(CLI::IsMember({"preferred", "first", "random"}));
        commandLine.add_option("--tries", play.triesPerStage, "Gives up after losing a stage this often");
        commandLine.add_option("--stages", play.stages, "Stops after winning this many stages")
            ->check(CLI::Range(1, 20));
        commandLine.add_flag("--verbose", verbose, "Shows the game's log, and not only its warnings");
      },
      [&](const HostOptions& host) {
        // Set before the app is built from these options, so that messages from its start are
        // counted too.
        options.logSink = [&](const LogEntry& entry) {
          // Counts warnings and errors whether or not --verbose is given.
          if (entry.level != LogLevel::Info) ++warnings;
          if (verbose || entry.level != LogLevel::Info) Log::WriteToStandardError(entry);
        };
        // Copied here because the seed is known only once the command line has been read.
        play.seed = options.seed;
        // Declared before the player, which keeps a reference to its driver, and so destroyed
        // after it.
        HeadlessApp app(host, options);
        CampaignPlayer player(app.driver(), play, std::cout);
        player.Run();
        PrintReport(player, std::cout);
        std::cout << fmt::format("warnings and errors in the log: {}\n", warnings);
        std::cout << fmt::format("won {}/20 stages in {} battles\n", player.stagesWon(),
                                 player.battles().size());
        return 0;
      });
}
