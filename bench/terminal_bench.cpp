// The terminal benchmark: runs the real binary under a pseudo-terminal of
// 80x25 and measures what the game costs a modern machine, beside a trivial
// peer or the physical limit:
//
//   start-up        exec to the complete title screen and menu; peer: a
//                   program that clears the screen and prints the same lines;
//   idle CPU        share of one core while the program sits at the menu;
//   menu output     bytes a second while the choice prompt blinks; limit: the
//                   prompt's 24 characters and one cursor move for each
//                   showing and each wiping;
//   echo bytes      bytes written per character typed at a line prompt;
//   echo latency    key to echo at a line prompt; peer: an echo in plain C;
//   key CPU         CPU time per key typed at a line prompt; peer: the echo;
//   key calls       system calls per key typed at a line prompt (counted by
//                   strace); peer: the echo;
//   peak memory     peak resident set over a short session; peers: the
//                   title screen drawn through ncurses from C++ and from C.
//
// The start-up is held against the same two ncurses peers.
//
// Progress goes to stderr, the figures to stdout, one per line. The exit
// status is 0 when every figure could be measured, whether or not it meets
// its target, and 1 otherwise.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "pseudo_terminal.h"
#include "result_line.h"
#include "title_screen.h"
#include "vt_screen.h"

namespace numbra::bench {
namespace {

using namespace std::chrono_literals;

constexpr int TerminalRows = 25;
constexpr int TerminalColumns = 80;
// The shortest cursor move to the prompt's place: CSI 19;25H.
constexpr int PromptCursorMoveBytes = 8;
constexpr auto StepTimeout = 5s;
// Output that stops for this long is taken as complete.
constexpr auto QuietTime = 30ms;

struct Options {
  std::string numbra;
  std::string peer;
  std::string echoPeer;
  std::string cursesPeerC;
  std::string cursesPeerCxx;
  // The title screen's rows, one a line, for the ncurses peers.
  std::string titleFile;
  std::string term = "xterm-256color";
  int startupRuns = 11;
  int idleRuns = 3;
  double idleSeconds = 10;
  int echoKeys = 100;
  int memoryRuns = 3;
};

double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Nearest-rank percentile.
double Percentile(std::vector<double> values, double percent) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  std::size_t rank = static_cast<std::size_t>(percent / 100 * static_cast<double>(values.size()));
  if (static_cast<double>(rank) < percent / 100 * static_cast<double>(values.size())) ++rank;
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

// A measurement step that did not come about: the figure fails with it.
struct StepFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A program under the pseudo-terminal, with what it has shown and how many
// bytes it has written.
class Session {
 public:
  Session(const std::vector<std::string>& argv, const Options& options)
      : terminal_(argv, TerminalRows, TerminalColumns, options.term),
        screen_(TerminalRows, TerminalColumns) {}

  // Reads until the condition holds; fails the step after the timeout.
  void WaitFor(const std::string& what, const std::function<bool()>& condition,
               Clock::duration timeout = StepTimeout) {
    const auto deadline = Clock::now() + timeout;
    while (!condition()) {
      if (terminal_.Closed()) throw StepFailed("the program ended before " + what);
      if (Clock::now() >= deadline) throw StepFailed("timed out waiting for " + what);
      ReadOnce(deadline);
    }
  }

  // Reads until nothing has come for the quiet time (or the time is up).
  void Settle(Clock::duration atMost = 1s) {
    const auto end = Clock::now() + atMost;
    while (!terminal_.Closed() && Clock::now() < end) {
      if (ReadOnce(std::min(end, Clock::now() + QuietTime)).empty()) return;
    }
  }

  // One read of whatever comes before the deadline, fed to the screen.
  std::string ReadOnce(Clock::time_point deadline) {
    std::string bytes = terminal_.ReadUntil(deadline);
    screen_.Feed(bytes);
    bytes_ += bytes.size();
    return bytes;
  }

  void Type(std::string_view keys) { terminal_.Write(keys); }
  PseudoTerminal& Terminal() { return terminal_; }
  const VtScreen& Screen() const { return screen_; }
  std::size_t Bytes() const { return bytes_; }

 private:
  PseudoTerminal terminal_;
  VtScreen screen_;
  std::size_t bytes_ = 0;
};

const std::vector<std::string>& ExpectedTitleRows() {
  static const std::vector<std::string> rows = TitleScreenRows();
  return rows;
}

// The whole title screen and menu stand on the terminal; the choice prompt
// may be showing or not.
bool TitleScreenComplete(const VtScreen& screen) {
  const auto& expected = ExpectedTitleRows();
  for (int row = 1; row <= TerminalRows; ++row) {
    if (row != ChoicePromptRow && screen.Row(row) != expected[row - 1]) return false;
  }
  return true;
}

bool PromptShowing(const VtScreen& screen) {
  return screen.Row(ChoicePromptRow).compare(ChoicePromptColumn - 1, 24, ChoicePrompt) == 0;
}

void WaitForTitleScreen(Session& session) {
  session.WaitFor("the title screen", [&] { return TitleScreenComplete(session.Screen()); });
}

std::optional<std::string> ReadProcField(int pid, const std::string& file,
                                         const std::string& field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with(field)) return line.substr(field.size());
  }
  return std::nullopt;
}

// Seconds the process has run on a CPU: the scheduler's own count, in
// nanoseconds, where the kernel keeps it; else user and system ticks.
double CpuSeconds(int pid) {
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  double nanoseconds = 0;
  if (schedstat >> nanoseconds) return nanoseconds / 1e9;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  double userTicks = 0;
  double systemTicks = 0;
  for (int index = 3; fields >> field; ++index) {
    if (index == 14) userTicks = std::stod(field);
    if (index == 15) {
      systemTicks = std::stod(field);
      break;
    }
  }
  return (userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double PeakResidentMegabytes(int pid) {
  const auto kilobytes = ReadProcField(pid, "status", "VmHWM:");
  if (!kilobytes) throw StepFailed("no VmHWM in /proc/" + std::to_string(pid) + "/status");
  return std::stod(*kilobytes) / 1024;
}

// Runs the measurement a number of times and gives the median; a failed run
// fails the figure.
double MedianOfRuns(int runs, const std::function<double()>& measure) {
  std::vector<double> values;
  for (int run = 0; run < runs; ++run) values.push_back(measure());
  return Median(values);
}

// The ncurses peers draw the title screen from a file of its rows.
std::vector<std::string> CursesPeer(const std::string& path, const Options& options) {
  return {path, options.titleFile};
}

std::string WriteTitleFile() {
  char path[] = "/tmp/numbra-title-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) throw std::runtime_error("cannot make a file for the title screen");
  close(fd);
  std::ofstream out(path);
  for (const std::string& row : TitleScreenRows()) out << row << '\n';
  return path;
}

double StartUpMilliseconds(const std::vector<std::string>& argv, const Options& options) {
  Session session(argv, options);
  WaitForTitleScreen(session);
  return Milliseconds(Clock::now() - session.Terminal().Started());
}

struct IdleFigures {
  double cpuPercent = 0;
  double bytesPerSecond = 0;
  double limitBytesPerSecond = 0;
};

// Sits at the menu for the given time, counting CPU, bytes and the prompt's
// showings and wipings as the terminal shows them.
IdleFigures SitAtMenu(const Options& options) {
  Session session({options.numbra}, options);
  WaitForTitleScreen(session);
  const int pid = session.Terminal().Pid();
  const double cpuBefore = CpuSeconds(pid);
  const std::size_t bytesBefore = session.Bytes();
  const auto start = Clock::now();
  const auto end = start + std::chrono::duration_cast<Clock::duration>(
                               std::chrono::duration<double>(options.idleSeconds));
  bool showing = PromptShowing(session.Screen());
  int changes = 0;
  while (Clock::now() < end) {
    session.ReadOnce(end);
    if (session.Terminal().Closed()) throw StepFailed("the program ended at the menu");
    if (PromptShowing(session.Screen()) != showing) {
      showing = !showing;
      ++changes;
    }
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  IdleFigures figures;
  figures.cpuPercent = (CpuSeconds(pid) - cpuBefore) / seconds * 100;
  figures.bytesPerSecond = static_cast<double>(session.Bytes() - bytesBefore) / seconds;
  const int promptLength = static_cast<int>(std::string_view(ChoicePrompt).size());
  figures.limitBytesPerSecond = changes * (promptLength + PromptCursorMoveBytes) / seconds;
  return figures;
}

struct EchoFigures {
  std::vector<double> latencies;  // milliseconds
  double bytesPerKey = 0;
  double cpuMicrosecondsPerKey = 0;
};

// Types one key, records how long its echo took to show, and gives the bytes
// the program wrote for it.
std::size_t TimeOneEcho(Session& session, char typed, EchoFigures& figures,
                        const std::function<bool()>& echoed) {
  const std::size_t bytesBefore = session.Bytes();
  const auto pressed = Clock::now();
  session.Type(std::string(1, typed));
  session.WaitFor("the echo", echoed);
  figures.latencies.push_back(Milliseconds(Clock::now() - pressed));
  session.Settle();
  return session.Bytes() - bytesBefore;
}

// The typed keys cycle through the capitals.
char KeyNumber(int key) {
  return static_cast<char>('A' + key % 26);
}

// Where game 7's name prompt leaves the cursor: the line typed there starts
// after "WHAT IS YOUR NAME? ".
constexpr int NameRow = 14;
constexpr int FirstColumn = 20;

// From the start to game 7's name prompt, the cursor waiting after it and
// the terminal quiet.
void OpenNamePrompt(Session& session) {
  WaitForTitleScreen(session);
  session.Type("7");
  session.WaitFor("the name prompt", [&] {
    return session.Screen().Row(NameRow).starts_with("WHAT IS YOUR NAME? ") &&
           session.Screen().CursorRow() == NameRow &&
           session.Screen().CursorColumn() == FirstColumn;
  });
  session.Settle();
}

// Ctrl+C at a line: the break, up to the fatal stop's question.
void BreakOff(Session& session) {
  session.Type("\x03");
  session.WaitFor("the fatal stop",
                  [&] { return session.Screen().Shows("Hit any key to return to system"); });
}

// The key the fatal stop waits for, and the program's end.
void EndAtFatalStop(Session& session) {
  session.Type(" ");
  session.WaitFor("the end", [&] { return session.Terminal().Closed(); });
}

// Types keys one at a time at the name prompt; a line is erased with Ctrl+U
// before it grows past 50 characters, so every key is echoed on one row with
// the cursor already in place.
EchoFigures EchoAtNamePrompt(const Options& options) {
  constexpr int KeysPerLine = 50;
  Session session({options.numbra}, options);
  OpenNamePrompt(session);
  EchoFigures figures;
  std::size_t echoBytes = 0;
  int typed = 0;
  const double cpuBefore = CpuSeconds(session.Terminal().Pid());
  for (int key = 0; key < options.echoKeys; ++key) {
    const int column = FirstColumn + key % KeysPerLine;
    ++typed;
    if (key > 0 && key % KeysPerLine == 0) {
      ++typed;
      session.Type("\x15");
      session.WaitFor("the line erased", [&] {
        return session.Screen().Row(NameRow).find_first_not_of(' ', FirstColumn - 1) ==
               std::string::npos;
      });
      session.Settle();
    }
    const char letter = KeyNumber(key);
    echoBytes += TimeOneEcho(session, letter, figures,
                             [&] { return session.Screen().Cell(NameRow, column) == letter; });
  }
  figures.bytesPerKey = static_cast<double>(echoBytes) / options.echoKeys;
  figures.cpuMicrosecondsPerKey = (CpuSeconds(session.Terminal().Pid()) - cpuBefore) * 1e6 / typed;
  return figures;
}

// The same keys into the echo peer in the same kind of pseudo-terminal.
EchoFigures EchoThroughPeer(const Options& options) {
  Session session({options.echoPeer}, options);
  session.WaitFor("the echo peer", [&] { return session.Screen().Shows("ready"); });
  session.Settle();
  EchoFigures figures;
  std::size_t echoBytes = 0;
  const double cpuBefore = CpuSeconds(session.Terminal().Pid());
  for (int key = 0; key < options.echoKeys; ++key) {
    const std::size_t bytesBefore = session.Bytes();
    echoBytes += TimeOneEcho(session, KeyNumber(key), figures,
                             [&] { return session.Bytes() > bytesBefore; });
  }
  figures.bytesPerKey = static_cast<double>(echoBytes) / options.echoKeys;
  figures.cpuMicrosecondsPerKey =
      (CpuSeconds(session.Terminal().Pid()) - cpuBefore) * 1e6 / options.echoKeys;
  return figures;
}

// System calls per key, counted by strace: two sessions that differ only in
// how many keys are typed, one at a time, each waited for; the difference of
// their totals over the difference of their keys leaves start-up and end out.
constexpr const char* StracePath = "/usr/bin/strace";

long StraceTotalCalls(const std::string& file) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::vector<std::string> words;
    for (std::string word; fields >> word;) words.push_back(word);
    if (words.size() >= 4 && words.back() == "total") return std::stol(words[3]);
  }
  throw StepFailed("no total in the strace summary " + file);
}

// Types the keys at game 7's name prompt, each after the last one's echo,
// then breaks off and ends the program; gives the calls strace counted.
long GameCallsForKeys(const Options& options, int keys, const std::string& file) {
  Session session({StracePath, "-f", "-c", "-o", file, options.numbra}, options);
  const VtScreen& screen = session.Screen();
  OpenNamePrompt(session);
  for (int key = 0; key < keys; ++key) {
    const char letter = KeyNumber(key);
    session.Type(std::string(1, letter));
    session.WaitFor("the echo", [&] { return screen.Cell(NameRow, FirstColumn + key) == letter; });
    session.Settle();
  }
  BreakOff(session);
  EndAtFatalStop(session);
  session.Terminal().Wait();
  return StraceTotalCalls(file);
}

long PeerCallsForKeys(const Options& options, int keys, const std::string& file) {
  Session session({StracePath, "-f", "-c", "-o", file, options.echoPeer}, options);
  session.WaitFor("the echo peer", [&] { return session.Screen().Shows("ready"); });
  session.Settle();
  for (int key = 0; key < keys; ++key) {
    const std::size_t bytesBefore = session.Bytes();
    session.Type(std::string(1, KeyNumber(key)));
    session.WaitFor("the echo", [&] { return session.Bytes() > bytesBefore; });
    session.Settle();
  }
  session.Type("\x04");
  session.WaitFor("the end", [&] { return session.Terminal().Closed(); });
  session.Terminal().Wait();
  return StraceTotalCalls(file);
}

struct CallFigures {
  double game = 0;
  double peer = 0;
};

CallFigures CallsPerKey(const Options& options) {
  if (access(StracePath, X_OK) != 0) throw StepFailed("strace is not installed");
  const int fewKeys = 2;
  const int manyKeys = fewKeys + std::min(options.echoKeys, 45);
  const std::string file = options.titleFile + ".strace";
  CallFigures figures;
  const long gameFew = GameCallsForKeys(options, fewKeys, file);
  const long gameMany = GameCallsForKeys(options, manyKeys, file);
  const long peerFew = PeerCallsForKeys(options, fewKeys, file);
  const long peerMany = PeerCallsForKeys(options, manyKeys, file);
  if (std::remove(file.c_str()) != 0) std::perror(file.c_str());
  figures.game = static_cast<double>(gameMany - gameFew) / (manyKeys - fewKeys);
  figures.peer = static_cast<double>(peerMany - peerFew) / (manyKeys - fewKeys);
  return figures;
}

// A short session: the title screen, game 7, a name, a first guess, a wrong
// answer, the question again, a break and the fatal stop's key.
double ShortSessionPeakMegabytes(const Options& options) {
  Session session({options.numbra}, options);
  const VtScreen& screen = session.Screen();
  WaitForTitleScreen(session);
  session.Type("7");
  session.WaitFor("the name prompt",
                  [&] { return screen.Row(14).starts_with("WHAT IS YOUR NAME? "); });
  session.Type("BENCH\r");
  session.WaitFor("the first guess prompt", [&] { return screen.Row(8).substr(11, 2) == "? "; });
  session.Type("12345\r");
  // The answer prompt stands on row 23, or on row 24 after a question too
  // long for its row.
  auto answerPrompt = [&] {
    return screen.Shows("YOU MUST ANSWER THE FOLLOWING:") &&
           (screen.Row(23).starts_with("? ") || screen.Row(24).starts_with("? "));
  };
  session.WaitFor("the question", answerPrompt);
  session.Type("X\r");
  session.WaitFor("the question asked again",
                  [&] { return screen.Shows("INCORRECT, TRY AGAIN") && answerPrompt(); });
  BreakOff(session);
  const double megabytes = PeakResidentMegabytes(session.Terminal().Pid());
  EndAtFatalStop(session);
  return megabytes;
}

double PeerPeakMegabytes(const std::vector<std::string>& argv, const Options& options) {
  Session session(argv, options);
  WaitForTitleScreen(session);
  return PeakResidentMegabytes(session.Terminal().Pid());
}

// Runs one figure's measurement; a failed step becomes the figure's failure.
template <typename Measure>
bool Attempt(std::vector<ResultLine>& lines, std::vector<ResultLine> prototypes, Measure measure) {
  try {
    measure();
    return true;
  } catch (const std::exception& failure) {
    for (ResultLine& line : prototypes) {
      line.failure = failure.what();
      lines.push_back(line);
    }
    return false;
  }
}

void Progress(const std::string& text) {
  std::cerr << "terminal bench: " << text << std::endl;
}

std::vector<ResultLine> MeasureAll(const Options& options) {
  std::vector<ResultLine> lines;

  ResultLine startUp = Figure("term.startup", "ms", "ncurses C++ peer");
  ResultLine startUpC = Figure("term.startup_c", "ms", "ncurses C peer");
  ResultLine startUpRaw = Figure("term.startup_raw", "ms", "raw peer");
  SetTarget(startUpRaw, Target::AtMost, 20);
  Progress("start-up, " + std::to_string(options.startupRuns) + " runs each");
  Attempt(lines, {startUp, startUpC, startUpRaw}, [&] {
    startUp.value = MedianOfRuns(options.startupRuns,
                                 [&] { return StartUpMilliseconds({options.numbra}, options); });
    startUp.reference = MedianOfRuns(options.startupRuns, [&] {
      return StartUpMilliseconds(CursesPeer(options.cursesPeerCxx, options), options);
    });
    SetTarget(startUp, Target::AtMost, 1.3 * startUp.reference);
    startUpC.value = startUp.value;
    startUpC.reference = MedianOfRuns(options.startupRuns, [&] {
      return StartUpMilliseconds(CursesPeer(options.cursesPeerC, options), options);
    });
    startUpRaw.value = startUp.value;
    startUpRaw.reference = MedianOfRuns(options.startupRuns, [&] {
      return StartUpMilliseconds({options.peer, "title"}, options);
    });
    lines.push_back(startUp);
    lines.push_back(startUpC);
    lines.push_back(startUpRaw);
  });

  ResultLine idleCpu = Figure("term.idle_cpu", "% of a core", "limit");
  SetTarget(idleCpu, Target::Below, 0.5);
  ResultLine menuOutput = Figure("term.menu_output", "B/s", "limit");
  Progress("idle at the menu, " + std::to_string(options.idleRuns) + " runs of " +
           FormatFigure(options.idleSeconds) + " s");
  Attempt(lines, {idleCpu, menuOutput}, [&] {
    std::vector<IdleFigures> runs;
    for (int run = 0; run < options.idleRuns; ++run) runs.push_back(SitAtMenu(options));
    auto median = [&](double IdleFigures::*figure) {
      std::vector<double> values;
      for (const IdleFigures& one : runs) values.push_back(one.*figure);
      return Median(values);
    };
    idleCpu.value = median(&IdleFigures::cpuPercent);
    menuOutput.value = median(&IdleFigures::bytesPerSecond);
    menuOutput.reference = median(&IdleFigures::limitBytesPerSecond);
    SetTarget(menuOutput, Target::AtMost, 2 * menuOutput.reference);
    lines.push_back(idleCpu);
    lines.push_back(menuOutput);
  });

  ResultLine echoBytes = Figure("term.echo_bytes", "B/char", "limit");
  echoBytes.reference = 1;
  SetTarget(echoBytes, Target::AtMost, 8);
  ResultLine latencyMedian = Figure("term.echo_latency_median", "ms", "peer");
  ResultLine latencyP99 = Figure("term.echo_latency_p99", "ms", "peer");
  ResultLine keyCpu = Figure("term.key_cpu", "us/key", "peer");
  Progress("echo at a line prompt, " + std::to_string(options.echoKeys) + " keys");
  Attempt(lines, {echoBytes, latencyMedian, latencyP99, keyCpu}, [&] {
    const EchoFigures game = EchoAtNamePrompt(options);
    const EchoFigures peer = EchoThroughPeer(options);
    echoBytes.value = game.bytesPerKey;
    latencyMedian.value = Median(game.latencies);
    latencyMedian.reference = Median(peer.latencies);
    SetTarget(latencyMedian, Target::AtMost, 2 * latencyMedian.reference);
    latencyP99.value = Percentile(game.latencies, 99);
    latencyP99.reference = Percentile(peer.latencies, 99);
    keyCpu.value = game.cpuMicrosecondsPerKey;
    keyCpu.reference = peer.cpuMicrosecondsPerKey;
    SetTarget(keyCpu, Target::AtMost, 1.5 * keyCpu.reference);
    lines.push_back(echoBytes);
    lines.push_back(latencyMedian);
    lines.push_back(latencyP99);
    lines.push_back(keyCpu);
  });

  ResultLine keyCalls = Figure("term.key_syscalls", "calls/key", "peer");
  SetTarget(keyCalls, Target::AtMost, 3);
  Progress("system calls per key, under strace");
  Attempt(lines, {keyCalls}, [&] {
    const CallFigures calls = CallsPerKey(options);
    keyCalls.value = calls.game;
    keyCalls.reference = calls.peer;
    lines.push_back(keyCalls);
  });

  ResultLine memory = Figure("term.peak_memory", "MB", "ncurses C++ peer");
  ResultLine memoryC = Figure("term.peak_memory_c", "MB", "ncurses C peer");
  Progress("peak memory, " + std::to_string(options.memoryRuns) + " short sessions");
  Attempt(lines, {memory, memoryC}, [&] {
    memory.value =
        MedianOfRuns(options.memoryRuns, [&] { return ShortSessionPeakMegabytes(options); });
    memory.reference = MedianOfRuns(options.memoryRuns, [&] {
      return PeerPeakMegabytes(CursesPeer(options.cursesPeerCxx, options), options);
    });
    SetTarget(memory, Target::AtMost, 1.3 * memory.reference);
    memoryC.value = memory.value;
    memoryC.reference = MedianOfRuns(options.memoryRuns, [&] {
      return PeerPeakMegabytes(CursesPeer(options.cursesPeerC, options), options);
    });
    lines.push_back(memory);
    lines.push_back(memoryC);
  });
  return lines;
}

void Usage() {
  std::cerr << "usage: numbra_terminal_bench --numbra PATH --peer PATH --echo-peer PATH\n"
               "       --curses-peer-c PATH --curses-peer-cxx PATH [--quick] [--term NAME]\n"
               "       [--startup-runs N] [--idle-runs N] [--idle-seconds S] [--keys N]\n"
               "       [--memory-runs N]\n";
}

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--quick") {
      options.startupRuns = 1;
      options.idleRuns = 1;
      options.idleSeconds = 1;
      options.echoKeys = 10;
      options.memoryRuns = 1;
      continue;
    }
    if (i + 1 == argc) return std::nullopt;
    const std::string value = argv[++i];
    if (option == "--numbra") {
      options.numbra = value;
    } else if (option == "--peer") {
      options.peer = value;
    } else if (option == "--echo-peer") {
      options.echoPeer = value;
    } else if (option == "--curses-peer-c") {
      options.cursesPeerC = value;
    } else if (option == "--curses-peer-cxx") {
      options.cursesPeerCxx = value;
    } else if (option == "--term") {
      options.term = value;
    } else if (option == "--startup-runs") {
      options.startupRuns = std::max(1, std::stoi(value));
    } else if (option == "--idle-runs") {
      options.idleRuns = std::max(1, std::stoi(value));
    } else if (option == "--idle-seconds") {
      options.idleSeconds = std::max(0.1, std::stod(value));
    } else if (option == "--keys") {
      options.echoKeys = std::max(1, std::stoi(value));
    } else if (option == "--memory-runs") {
      options.memoryRuns = std::max(1, std::stoi(value));
    } else {
      return std::nullopt;
    }
  }
  if (options.numbra.empty() || options.peer.empty() || options.echoPeer.empty() ||
      options.cursesPeerC.empty() || options.cursesPeerCxx.empty()) {
    return std::nullopt;
  }
  return options;
}

}  // namespace
}  // namespace numbra::bench

int main(int argc, char** argv) {
  using namespace numbra::bench;
  auto options = ParseOptions(argc, argv);
  if (!options) {
    Usage();
    return 2;
  }
  options->titleFile = WriteTitleFile();
  const std::vector<ResultLine> lines = MeasureAll(*options);
  if (std::remove(options->titleFile.c_str()) != 0) std::perror(options->titleFile.c_str());
  bool complete = true;
  for (const ResultLine& line : lines) {
    std::cout << FormatResultLine(line) << '\n';
    complete = complete && !line.failure;
  }
  return complete ? 0 : 1;
}
