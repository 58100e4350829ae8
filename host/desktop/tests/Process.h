#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

namespace tarrow {

// Whether the condition comes to hold. Patient, for the sake of a busy machine.
template <class Condition>
bool eventually(Condition holds) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + 30s;
  while (!holds()) {
    if (steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// A shell command running in the background, which does not outlive this.
class Process {
 public:
  explicit Process(const std::string& command) {
    const std::string line = "exec " + command;
    id_ = ::fork();
    if (id_ < 0) std::abort();
    if (id_ == 0) ::_exit(::execl("/bin/sh", "sh", "-c", line.c_str(), nullptr));
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() {
    if (ended_) return;
    ::kill(id_, SIGTERM);
    ::waitpid(id_, nullptr, 0);
  }

  // Nothing if it goes on running, or is ended by a signal.
  std::optional<int> awaitExitCode() {
    int status = 0;
    ended_ = eventually([&] { return ::waitpid(id_, &status, WNOHANG) == id_; });
    return ended_ && WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
  }

 private:
  pid_t id_;
  bool ended_ = false;
};

}  // namespace tarrow
