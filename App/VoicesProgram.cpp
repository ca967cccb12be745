#include "App/VoicesProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "App/ApplicationLock.h"
#include "App/DictionaryEditorScreen.h"
#include "App/DictionaryUpdater.h"
#include "App/SelfTest.h"
#include "App/SettingsModel.h"
#include "App/SettingsServer.h"
#include "Platform/files.h"
#include "Platform/process_end.h"
#include "Shared/PronunciationDictionary.h"
#include "Shared/SSML.h"

extern char** environ;

namespace parlandor {

namespace {

using nlohmann::json;

// Where a running program leaves its address for a second launch.
std::optional<std::string> addressFile(const std::optional<std::string>& container) {
  if (!container) return std::nullopt;
  return *container + "/Library/settings-page.address";
}

void writeAddress(const std::string& path, const std::string& address) {
  // The address carries the token: readable by this user alone.
  const std::string temporary = path + ".new";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return;
  const std::string line = address + "\n";
  const bool ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  ::close(fd);
  if (ok) ::rename(temporary.c_str(), path.c_str());
}

std::string readAddress(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

// The page for the browser to open: a file of this user alone that sends
// the browser on to the address. The address carries the token, and a
// program's arguments are there for every user to read (ps), so the
// browser is handed this file's path instead. Nothing when it cannot be
// written; the folder is removed when the program ends.
std::optional<std::string> writeOpener(const std::string& address, std::optional<std::string>& folder) {
  folder = platform::private_temporary_folder("parlandor-voices-");
  if (!folder) return std::nullopt;
  const std::string page = *folder + "/settings.html";
  const std::string escaped = SSML::escaped(address);
  const std::string html = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                           "<meta http-equiv=\"refresh\" content=\"0; url=" + escaped + "\">"
                           "<title>Parlandor Voices</title></head>\n<body><p><a href=\"" + escaped +
                           "\">Open the settings page</a></p></body></html>\n";
  if (!platform::write_atomically(page, html, 0600)) return std::nullopt;
  return page;
}

// xdg-open with the path as its one argument, no shell in between.
bool openBrowser(const std::string& address, std::string& error) {
  pid_t pid = 0;
  const char* argv[] = {"xdg-open", address.c_str(), nullptr};
  const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
  if (rc != 0) {
    error = std::strerror(rc);
    return false;
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = "xdg-open could not open it";
    return false;
  }
  return true;
}

// One editor screen per opening of the page, numbered: a page sends its
// number with every action and draws only its own screen's events, so a
// second tab's editor leaves the first one's sheet and draft alone.
// Earlier screens stay alive for the work they may still have queued.
struct EditorScreens {
  VoiceSettingsStore* store;
  platform::SerialQueue* main;
  platform::SerialQueue* worker;
  SettingsServer** server;
  std::vector<std::unique_ptr<DictionaryEditorModel>> models;
  std::vector<std::unique_ptr<DictionaryEditorScreen>> screens;

  // The screen a page names, the newest for none (a page of an older
  // build, a test's curl); 404 for a number no page was given.
  DictionaryEditorScreen& of(const json& page) {
    if (screens.empty()) fresh();
    if (page.is_null() || (page.is_string() && page.get<std::string>().empty())) return *screens.back();
    size_t n = 0;
    if (page.is_number_unsigned()) n = page.get<size_t>();
    if (page.is_string()) n = std::strtoul(page.get<std::string>().c_str(), nullptr, 10);
    if (n < 1 || n > screens.size()) throw ActionError(404, "no editor page " + page.dump());
    return *screens[n - 1];
  }
  json state(DictionaryEditorScreen& screen) {
    json s = screen.state();
    for (size_t i = 0; i < screens.size(); ++i)
      if (screens[i].get() == &screen) s["page"] = i + 1;
    return s;
  }
  void fresh() {
    DictionaryEditorModel::Setup s;
    s.store = store;
    s.main = main;
    s.worker = worker;
    models.push_back(std::make_unique<DictionaryEditorModel>(s));
    auto screen = std::make_unique<DictionaryEditorScreen>(*models.back(), *store);
    DictionaryEditorScreen* raw = screen.get();
    auto publish = [this, raw] {
      if (*server) (*server)->publish("editor", state(*raw));
    };
    models.back()->setObserver(publish);
    screen->setObserver(publish);
    screen->setAnnouncer([this](const Announcement& a) {
      if (*server) (*server)->publish("announce", {{"text", a.text}, {"lang", a.lang}});
    });
    screens.push_back(std::move(screen));
  }
};

// What the program leaves for others while it serves its page: the
// address file and the browser's opener folder. Both its own stop and the
// self test's end take them away again; the end comes from the main loop's
// thread, so the record is shared and locked.
struct LeftBehind {
  std::mutex lock;
  std::optional<std::string> addressFile;
  std::optional<std::string> openerFolder;
  // Set by the tidy-up: the process is ending, and nothing more is left.
  bool ended = false;

  void tidyUp() {
    std::lock_guard<std::mutex> hold(lock);
    ended = true;
    if (openerFolder) {
      std::error_code ignored;
      std::filesystem::remove_all(*openerFolder, ignored);
      openerFolder.reset();
    }
    if (addressFile) {
      ::unlink(addressFile->c_str());
      addressFile.reset();
    }
  }
};

}  // namespace

std::optional<VoicesOptions> parseVoicesArguments(const std::vector<std::string>& args, std::string& error) {
  VoicesOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--open") {
      o.open = true;
    } else if (a == "--port") {
      if (i + 1 >= args.size()) {
        error = "--port needs a port number.";
        return std::nullopt;
      }
      const std::string& v = args[++i];
      char* end = nullptr;
      errno = 0;
      const long p = std::strtol(v.c_str(), &end, 10);
      if (v.empty() || *end != '\0' || errno != 0 || p < 0 || p > 65535) {
        error = "--port needs a port number from 0 to 65535, not \"" + v + "\".";
        return std::nullopt;
      }
      o.port = static_cast<int>(p);
    } else if (a.rfind("--", 0) == 0) {
      error = "Unknown option " + a + " (known: --port N, --open).";
      return std::nullopt;
    }
    o.arguments.push_back(a);
  }
  return o;
}

// "-pvResetSound" and "-pvSetRate HZ" act alone and end the process.
bool handleSetRateArgument(const std::vector<std::string>& arguments) {
  SelfTest::setArguments(arguments);
  return SelfTest::handleSetRateArgument();
}

// The self test runs on the main loop and ends the process when done.
void runSelfTest() { SelfTest::run(); }

int runVoicesProgram(const VoicesOptions& options) {
  // Standard output unbuffered, so that the self test's lines appear at
  // once on a pipe. Set here, before any other thread starts and before
  // anything is printed: setvbuf is defined only before the stream's first
  // use, and a call from the self test's queue thread raced the address
  // line this thread prints.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  // Signals are taken by sigwait below, so every thread must block them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  const auto container = PronunciationDictionary::container();
  std::optional<ApplicationLock> lock;
  if (container) {
    lock.emplace(ApplicationLock::acquire(*container));
    if (!lock->held()) {
      const std::string running = readAddress(*addressFile(container));
      if (!running.empty())
        std::printf("Parlandor Voices is already running at %s\n", running.c_str());
      else
        std::fprintf(stderr, "%s\n", lock->message().c_str());
      return 1;
    }
  }

  VoiceSettingsStore& store = VoiceSettingsStore::shared();
  platform::SerialQueue& main = DictionaryUpdater::applicationMainLoop();
  static platform::SerialQueue preview("preview"), utility("voice-list"), editorWork("dictionary-editor");
  DictionaryUpdater& updater = DictionaryUpdater::shared();
  UpdaterControls controls(updater);
  SettingsServer* server = nullptr;

  SettingsModel::Setup setup;
  setup.store = &store;
  setup.dictionary = &controls;
  setup.main = &main;
  setup.worker = &preview;
  setup.utility = &utility;
  setup.arguments = options.arguments;
  // A sound argument acts alone and ends the program by itself: no page is
  // served, so no address is printed or left behind for a second launch.
  bool actedAlone = false;
  setup.handleSetRateArgument = [&actedAlone](const std::vector<std::string>& arguments) {
    return actedAlone = handleSetRateArgument(arguments);
  };
  setup.runSelfTest = runSelfTest;
  // The speech service asks the module for its voices whenever a client
  // lists them, so there is nobody to tell.
  setup.reloadVoices = [] {};
  SettingsModel model(setup);
  EditorScreens editors{&store, &main, &editorWork, &server, {}, {}};

  SettingsServer::Setup serve;
  serve.main = &main;
  serve.settings = {[&] { return model.state(); }, [&](const json& a) { model.act(a); }};
  // An action's answer is its page's screen: the one it names, or the one
  // an "open" made.
  DictionaryEditorScreen* acted = nullptr;
  serve.editor = {[&] {
                    json s = editors.state(acted != nullptr ? *acted : editors.of(nullptr));
                    acted = nullptr;
                    return s;
                  },
                  [&](const json& a) {
                    const bool open = a.is_object() && a.value("action", "") == "open";
                    acted = nullptr;
                    if (open) editors.fresh();
                    DictionaryEditorScreen& screen =
                        editors.of(open || !a.is_object() || !a.contains("page") ? json() : a["page"]);
                    screen.act(a);
                    acted = &screen;
                  }};
  serve.previewAudio = [&](const std::string&) { return model.audio(); };
  serve.editorAudio = [&](const std::string& page) { return editors.of(page).audio(); };
  SettingsServer web(serve);
  std::string error;
  if (!web.bind(options.port, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  server = &web;

  // The self test ends the process from the main loop, past this
  // function's stop below.
  const auto left = std::make_shared<LeftBehind>();
  SelfTest::setBeforeEnd([left] { left->tidyUp(); });

  bool started = true;
  main.sync([&] {
    model.setObserver([&] { web.publish("settings", model.state()); });
    model.setAnnouncer([&](const Announcement& a) { web.publish("announce", {{"text", a.text}, {"lang", a.lang}}); });
    updater.setObserver([&] { model.updaterChanged(); });
    try {
      model.startUp();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      started = false;
    }
  });
  if (!started) return 1;
  if (actedAlone) {
    int signalNumber = 0;
    sigwait(&stopSignals, &signalNumber);
    return 0;
  }

  web.start();
  const std::string address = web.address();
  if (auto file = addressFile(container)) {
    std::lock_guard<std::mutex> hold(left->lock);
    if (!left->ended) {
      writeAddress(*file, address);
      left->addressFile = *file;
    }
  }
  std::printf("Parlandor Voices: %s\n", address.c_str());
  std::fflush(stdout);
  if (options.open) {
    std::optional<std::string> openerFolder;
    const auto opener = writeOpener(address, openerFolder);
    {
      std::lock_guard<std::mutex> hold(left->lock);
      left->openerFolder = openerFolder;
      if (left->ended && openerFolder) {
        std::error_code ignored;
        std::filesystem::remove_all(*openerFolder, ignored);
        left->openerFolder.reset();
      }
    }
    if (!opener)
      std::fprintf(stderr, "Could not write the page for the browser; open the address above.\n");
    else if (!openBrowser(*opener, error))
      std::fprintf(stderr, "Could not open a browser (%s); open the address above.\n", error.c_str());
  }

  int signalNumber = 0;
  sigwait(&stopSignals, &signalNumber);
  web.stop();
  left->tidyUp();
  // The queues' and the engine's threads live as long as the process: a
  // preview still being spoken must meet neither this function's objects
  // nor static destructors behind it, so the process ends here, as the
  // self test's does.
  std::fflush(stdout);
  std::fflush(stderr);
  platform::end_process_now(0);
}

}  // namespace parlandor
