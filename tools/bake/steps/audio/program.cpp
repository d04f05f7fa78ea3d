/*
 * Runs external tools for the audio steps: RunProgram starts the child, sends both of its output
 * streams to one log, waits, and returns the log or throws with it.
 */
#include "bake/steps/audio/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iterator>
#include <sstream>

Words SplitIntoWords(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

std::string RunProgram(Words command, JobOutput& output, const Path& file, int line) {
  // The pointers lead into command, the function's own copy, which must not change until the child
  // has started.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const Path log = output.Scratch("program.log");
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Must follow the open above, so that standard error joins the same log.
  posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int failure = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (failure != 0) throw BakeError(file, line, "cannot run " + command[0] + "; scripts/setup installs it");

  int status = 0;
  // A status of 0 means a normal exit with code 0; death by a signal gives another value.
  const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
  std::string printed = ReadWholeFile(log);
  if (!succeeded) throw BakeError(file, line, command[0] + " failed: " + printed);
  return printed;
}
