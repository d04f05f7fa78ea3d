/*
 * Reads commands line by line from a script or standard input, runs them in one session and prints
 * each answer as a line of JSON. The exit status sums up the outcome: it is a failure if a command
 * failed, the engine caught an exception or the setup threw.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "platform/common/large_pages.h"
#include "playtest/script/interpreter.h"
#include "playtest/session/session.h"

namespace {

Vec2 ParseScreen(const std::string& text) {
  int width = 0;
  int height = 0;
  char excess = 0;
  // The last conversion catches leftovers: 540x960 fills two fields and passes, while 540x960p and
  // 540x96012 fill three and are refused.
  if (std::sscanf(text.c_str(), "%4dx%4d%c", &width, &height, &excess) != 2 || width < 1 || height < 1) {
    throw CLI::ValidationError("--screen", "expected a size such as 540x960");
  }
  return {width, height};
}

// True when every command that was run succeeded.
bool Play(Session& session, std::istream& commands, bool stopsAtFailure) {
  bool allOk = true;
  int lineNumber = 0;
  for (std::string line; std::getline(commands, line);) {
    // Blank lines count too, so the number in the message matches the script.
    ++lineNumber;
    const std::optional<Json> answer = RunCommand(session, line);
    if (!answer) continue;
    // The flush lets a program at the other end of a pipe read each answer before it sends the
    // next command.
    std::cout << ToLine(*answer) << std::endl;
    if (answer->at("ok")) continue;
    allOk = false;
    if (!stopsAtFailure) continue;
    std::cerr << "playtest: line " << lineNumber << " failed: " << line << '\n';
    break;
  }
  return allOk;
}

}  // namespace

int main(int argc, char** argv) {
  PutHeapOnLargePages();  // as the game does
  SessionOptions options;
  std::string script;
  CLI::App parser("Plays the game without a window, by the commands of docs/playtest.md.", "playtest");
  parser.add_option("--seed", options.seed, "Seed of the game's random numbers")->type_name("N");
  parser.add_option("--data-dir", options.dataFolder, "By default a new, temporary one")->type_name("DIR");
  parser.add_option("--assets", options.assetFolder, "By default those beside the program")->type_name("DIR");
  parser.add_option("--lang", options.locale, "A locale such as ru, th or zh_TW")->type_name("CODE");
  parser
      .add_option_function<std::string>(
          "--screen", [&](const std::string& text) { options.screenSize = ParseScreen(text); }, "In pixels")
      ->type_name("WxH");
  parser.add_option("--clock", options.clock, "The calendar at the start")->type_name("UNIX_SECONDS");
  parser.add_flag("--log", options.showsLog, "Show the engine's log on standard error");
  parser.add_option("SCRIPT", script, "By default, standard input")->check(!CLI::ExistingDirectory);
  CLI11_PARSE(parser, argc, argv);

  try {
    std::ifstream file(script);
    // An empty name leaves the stream failed as well, so the name is tested first.
    if (!script.empty() && !file) throw PlaytestError("cannot read " + script);
    Session session(options);
    // At standard input a failure is answered and play goes on; a script stops at its first.
    const bool allOk = script.empty() ? Play(session, std::cin, false) : Play(session, file, true);
    session.Quit();
    // Checked after Quit, so that exceptions caught during the shutdown count, even when all
    // commands succeeded.
    if (session.Exceptions() > 0)
      throw PlaytestError("the engine caught an exception: " + session.FirstException());
    return allOk ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
