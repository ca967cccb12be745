#include "App/VoicesProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "App/ApplicationLock.h"
#include "App/DictionaryEditorScreen.h"
#include "App/DictionaryUpdater.h"
#include "App/SelfTest.h"
#include "App/SettingsModel.h"
#include "App/SettingsServer.h"
#include "Shared/PronunciationDictionary.h"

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

// xdg-open with the address as its one argument, no shell in between.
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

// One editor screen per opening of the page; earlier ones stay alive for
// the work they may still have queued.
struct EditorScreens {
  VoiceSettingsStore* store;
  platform::SerialQueue* main;
  platform::SerialQueue* worker;
  SettingsServer** server;
  std::vector<std::unique_ptr<DictionaryEditorModel>> models;
  std::vector<std::unique_ptr<DictionaryEditorScreen>> screens;

  DictionaryEditorScreen& current() {
    if (screens.empty()) fresh();
    return *screens.back();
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
      if (*server && !screens.empty() && screens.back().get() == raw) (*server)->publish("editor", raw->state());
    };
    models.back()->setObserver(publish);
    screen->setObserver(publish);
    screen->setAnnouncer([this](const Announcement& a) {
      if (*server) (*server)->publish("announce", {{"text", a.text}, {"lang", a.lang}});
    });
    screens.push_back(std::move(screen));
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
  setup.handleSetRateArgument = handleSetRateArgument;
  setup.runSelfTest = runSelfTest;
  // The speech service asks the module for its voices whenever a client
  // lists them, so there is nobody to tell.
  setup.reloadVoices = [] {};
  SettingsModel model(setup);
  EditorScreens editors{&store, &main, &editorWork, &server, {}, {}};

  SettingsServer::Setup serve;
  serve.main = &main;
  serve.settings = {[&] { return model.state(); }, [&](const json& a) { model.act(a); }};
  serve.editor = {[&] { return editors.current().state(); },
                  [&](const json& a) {
                    if (a.is_object() && a.value("action", "") == "open") editors.fresh();
                    editors.current().act(a);
                  }};
  serve.previewAudio = [&] { return model.audio(); };
  serve.editorAudio = [&] { return editors.current().audio(); };
  SettingsServer web(serve);
  std::string error;
  if (!web.bind(options.port, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  server = &web;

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

  web.start();
  const std::string address = web.address();
  if (auto file = addressFile(container)) writeAddress(*file, address);
  std::printf("Parlandor Voices: %s\n", address.c_str());
  std::fflush(stdout);
  if (options.open && !openBrowser(address, error)) {
    std::fprintf(stderr, "Could not open a browser (%s); open the address above.\n", error.c_str());
  }

  int signalNumber = 0;
  sigwait(&stopSignals, &signalNumber);
  web.stop();
  if (auto file = addressFile(container)) ::unlink(file->c_str());
  return 0;
}

}  // namespace parlandor
