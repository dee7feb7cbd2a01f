/*
 * Runs an outside drawing program as a child process, reads its standard output through a pipe and
 * passes the bytes to a RenderAnswerReader, handing each finished answer to onAnswer at once.
 * Child owns the process and the pipe's read end, so every early return kills and reaps a program
 * that is still running. A failure the program itself reported outranks its exit status.
 */
#include "pdf_renderer_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <vector>

extern char** environ;

namespace mnx {

namespace {

using Clock = std::chrono::steady_clock;

// How often a run looks whether it was cancelled while the program works.
constexpr int kCancelLookMs = 50;

class Child {
 public:
  Child() = default;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  // SIGKILL and then a wait, so a run given up by cancel or timeout leaves no running or unreaped
  // program behind.
  ~Child() {
    if (out_ >= 0) ::close(out_);
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
  }

  // Starts program with args, its answers coming into out(); no input, and
  // what it says of errors goes nowhere.
  bool Start(const std::string& program, const std::vector<std::string>& args) {
    int pipe[2];
    // O_CLOEXEC keeps both pipe ends out of the program, except the copy made on its standard
    // output.
    if (::pipe2(pipe, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null",
                                       O_RDONLY, 0);
    ::posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null",
                                       O_WRONLY, 0);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) {
      argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    const int started = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr,
                                      argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    // Kept even when spawning failed, so the destructor closes it; a zero pid then keeps the
    // destructor from killing or waiting.
    out_ = pipe[0];
    if (started != 0) pid_ = 0;
    return started == 0;
  }

  int out() const { return out_; }

  // True when the program ended by itself with exit code 0.
  bool Wait() {
    int status = 0;
    pid_t ended = -1;
    do {
      ended = ::waitpid(pid_, &status, 0);
    } while (ended < 0 && errno == EINTR);
    // Cleared so the destructor does not wait again.
    pid_ = 0;
    return ended > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  pid_t pid_ = 0;
  int out_ = -1;
};

}  // namespace

RenderRun RunPdfRenderer(const std::string& program,
                         const RenderRequest& request, const CancelFlag& cancel,
                         std::chrono::milliseconds timeLimit,
                         std::size_t maxPixelBytes,
                         const std::function<void(RenderAnswer&&)>& onAnswer) {
  if (program.empty() || ::access(program.c_str(), X_OK) != 0) {
    return {PdfFailure::NoRenderer, false};
  }
  Child child;
  if (!child.Start(program, RenderArguments(request))) {
    return {PdfFailure::NoRenderer, false};
  }
  const Clock::time_point deadline = Clock::now() + timeLimit;
  RenderAnswerReader reader(maxPixelBytes);
  std::optional<PdfFailure> answered;
  std::array<char, 1 << 16> buffer;
  for (;;) {
    if (cancel) return {std::nullopt, true};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - Clock::now());
    if (left.count() <= 0) return {PdfFailure::TooSlow, false};
    pollfd wait{child.out(), POLLIN, 0};
    const int ready =
        ::poll(&wait, 1, int(std::min<long long>(left.count(), kCancelLookMs)));
    if (ready < 0 && errno != EINTR) return {PdfFailure::Failed, false};
    if (ready <= 0) continue;
    const ssize_t got = ::read(child.out(), buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    // End of file, or a read error, ends the loop.
    if (got <= 0) break;
    if (!reader.Feed(std::string_view(buffer.data(), std::size_t(got)))) {
      return {PdfFailure::Failed, false};
    }
    for (RenderAnswer& answer : reader.Take()) {
      if (const auto* failed = std::get_if<FailedAnswer>(&answer)) {
        // A later failure answer replaces an earlier one.
        answered = failed->failure;
      }
      onAnswer(std::move(answer));
    }
  }
  const bool endedWell = child.Wait();
  if (answered) return {answered, false};
  // With no failure answered, the program must exit with code 0 and the reader must stand at the
  // end of a part.
  if (!endedWell || !reader.AtPartEnd()) return {PdfFailure::Failed, false};
  return {};
}

}  // namespace mnx
