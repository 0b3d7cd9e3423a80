// The `tessaro` program: parses the command line, opens the settings store, builds the
// engine and the scene, then runs a window, a fixed number of headless frames or a script.
#include <malloc.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/assets/game_assets.h"
#include "app/command_line.h"
#include "app/framework_demo/framework_demo_scene.h"
#include "app/replay_option.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "app/shell_scene.h"
#include "engine/backend/sdl_backend.h"
#include "engine/backend/x11_window.h"
#include "engine/core/log.h"
#include "engine/engine_factory.h"
#include "engine/platform/application.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/render_module.h"
#include "framework/core/zarnith.h"
#include "game/state/game_data_manager.h"
#include "ui/play_keys.h"

namespace {

volatile std::sig_atomic_t g_terminate = 0;
void OnTerminate(int) { g_terminate = 1; }

const char* TypeName(engine::PlayerPrefs::Type type) {
  switch (type) {
    case engine::PlayerPrefs::Type::Int: return "int";
    case engine::PlayerPrefs::Type::Float: return "float";
    case engine::PlayerPrefs::Type::String: return "string";
  }
  return "?";
}

// One entry a line: tabs, line breaks and backslashes inside values are written escaped.
std::string EscapeValue(const std::string& value) {
  std::string out;
  for (char c : value) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out;
}

int PrintPrefs() {
  for (const auto& entry : engine::PlayerPrefs::All()) {
    std::cout << entry.key << '\t' << TypeName(entry.type) << '\t' << EscapeValue(entry.value) << '\n';
  }
  return 0;
}

// Ctrl+Q leaves as closing the window does.
class QuitKeys : public engine::EngineModule {
 public:
  void OnEvents(engine::Engine& engine) override {
    if (g_terminate || game::play_keys::Down(game::play_keys::kQuit)) engine.RequestQuit();
  }
  // A signal is no event: a resting loop looks here between its waits.
  [[nodiscard]] double NextWorkDue(const engine::Engine&) const override {
    return g_terminate ? engine::kWorkDueNow : engine::kNoWorkDue;
  }
};

// A game opens in the first frame when a mode is asked for; a saved game resumes only once
// the menus have been shown.
app::GameAssets::FirstScreen FirstScreen(const app::CommandLine& commandLine) {
  return commandLine.Extra("--mode") && !game::GameDataManager::HasStoredGame() ? app::GameAssets::FirstScreen::play
                                                                                : app::GameAssets::FirstScreen::menus;
}

bool SaveScreenshot(engine::Engine& engine, const std::string& path) {
  auto* render = engine.GetModule<engine::RenderModule>();
  return render && render->Screenshot(path);
}

// Every signal that asks the program to end leaves the normal way, at the next frame, saving
// the game: a closed terminal or an ended session (SIGHUP) as much as Ctrl+C or a shutdown.
// One the caller chose to ignore (nohup) stays ignored. Set before any start-up work begins.
void CatchEndingSignals() {
  for (const int ending : {SIGTERM, SIGINT, SIGQUIT, SIGHUP}) {
    if (std::signal(ending, OnTerminate) == SIG_IGN) std::signal(ending, SIG_IGN);
  }
  // A reader of our output that went away (`| head`) must not end the game unsaved: the
  // write fails and the game goes on.
  std::signal(SIGPIPE, SIG_IGN);
}

void SetUpLogging(const app::CommandLine& commandLine) {
  engine::Log::SetLevel(commandLine.verbose ? engine::LogLevel::Debug : engine::LogLevel::Warning);
#ifndef NDEBUG
  // A debug build run with --verbose is our development editor: the framework logs there.
  zarnith::Zarnith::SetDevelopmentEditor(commandLine.verbose);
#endif
}

// The script of --script, read and checked before anything starts; none without the option.
// False, with the reason, for a script that cannot run.
bool LoadScript(const app::CommandLine& commandLine, std::optional<app::Script>& script, std::string& error) {
  if (commandLine.scriptPath.empty()) return true;
  app::ScriptGrammar grammar;
  app::RegisterScriptWords(grammar);
  script = app::Script::Load(commandLine.scriptPath, grammar, error);
  return script.has_value();
}

engine::EngineConfig EngineConfigFor(const app::CommandLine& commandLine, bool scripted) {
  engine::EngineConfig config;
  config.headless = commandLine.headless || scripted;
  config.softwareRenderer = commandLine.softwareRenderer;
  // A headless run has nobody listening: the mixer stays closed and sources count plays.
  config.silentAudio = config.headless;
  config.seed = commandLine.seed.value_or(config.headless ? 1 : static_cast<std::uint64_t>(std::random_device{}()));
  if (commandLine.width > 0) config.size = {commandLine.width, commandLine.height};
  return config;
}

// Builds the scene. The start's own settings writes (launch counts, dates, the language in
// use...) are held until the first frame is on screen and then written in one transaction:
// each transaction waits for the disk several times, and the first frame should not. The
// number of frames it ran, or -1 when the replay asked for does not check out.
int BuildScene(engine::Engine& engine, const app::CommandLine& commandLine, bool scripted,
               const std::optional<rules::Replay>& replay) {
  engine::PlayerPrefs::Batch startUpWrites;
  if (commandLine.frameworkDemo) {
    app::BuildFrameworkDemoScene(engine.scene());
  } else {
    app::BuildShellScene(engine.scene(), commandLine);
    std::string error;
    if (replay && !app::WatchReplay(*replay, error)) {
      std::cerr << "tessaro: " << error << '\n';
      return -1;
    }
  }
  if (scripted || commandLine.frames == 0) return 0;
  engine.Step();
  return 1;
}

// Plays the script, the asked number of frames or the window until it closes; then saves the
// screenshot asked for. The exit status.
int Play(engine::Engine& engine, const app::CommandLine& commandLine, const std::optional<app::Script>& script,
         int framesRun) {
  int status = 0;
  if (script) {
    app::ScriptRunner runner(engine, static_cast<engine::VirtualBackend&>(engine.backend()));
    app::RegisterScriptHandlers(runner);
    runner.screenshot = [&](const std::string& path) { return SaveScreenshot(engine, path); };
    std::string error;
    if (!runner.Run(*script, error)) {
      std::cerr << "tessaro: " << error << '\n';
      status = 2;
    }
  } else if (commandLine.frames >= 0) {
    for (int i = framesRun; i < commandLine.frames && !engine.quitting(); ++i) engine.Step();
  } else {
    engine.Run();
  }
  if (!commandLine.screenshotPath.empty() && !SaveScreenshot(engine, commandLine.screenshotPath)) {
    std::cerr << "tessaro: could not save " << commandLine.screenshotPath << '\n';
    status = status ? status : 1;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // One malloc arena for every thread: the start-up painters and the sound workers would each
  // get an arena of their own, whose pages stay resident long after their short work.
  mallopt(M_ARENA_MAX, 1);
  // Changes the environment, so it comes before any thread.
  engine::SdlBackend::SkipComposeTable();
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const std::optional<app::CommandLine> cl = app::CommandLine::Parse(args, error);
  if (!cl) {
    std::cerr << "tessaro: " << error << "\n\n" << app::CommandLine::Usage();
    return 2;
  }
  if (cl->help || cl->version) {
    std::cout << (cl->help ? app::CommandLine::Usage() : std::string("tessaro ") + TESSARO_VERSION + "\n");
    return 0;
  }
  CatchEndingSignals();
  SetUpLogging(*cl);

  // A replay file is read before anything starts, so a refused one changes nothing.
  std::optional<rules::Replay> replay;
  if (!app::ReadReplayOption(*cl, replay, error)) {
    std::cerr << "tessaro: " << error << '\n';
    return 2;
  }
  if (!cl->dataDir.empty()) engine::Application::SetPersistentDataPath(cl->dataDir);
  // The listing only reads, so it may run beside a playing copy.
  if (cl->printPrefs) {
    engine::PlayerPrefs::Open(engine::PlayerPrefs::DefaultPath());
    return PrintPrefs();
  }
  // A second copy on the same data folder would play from an older picture of the store and
  // overwrite the first one's progress: it leaves the folder to the copy already running.
  const engine::DataFolderLock folderLock(engine::Application::persistentDataPath());
  if (folderLock.outcome() == engine::DataFolderLock::Outcome::Taken) {
    const std::string& folder = engine::Application::persistentDataPath();
    const bool forward = engine::X11Window::BringForward(engine::DataFolderLock::Announcement(folder));
    std::cerr << "tessaro: the game is already running on " << folder
              << (forward ? "; its window is brought forward\n" : "; switch to its window\n");
    return 0;
  }
  engine::PlayerPrefs::Open(engine::PlayerPrefs::DefaultPath());
  std::optional<app::Script> script;
  if (!LoadScript(*cl, script, error)) {
    std::cerr << "tessaro: " << error << '\n';
    return 2;
  }
  const engine::EngineConfig config = EngineConfigFor(*cl, script.has_value());
  // Before the start-up threads: starting SDL's video may fork a helper.
  std::optional<engine::EarlyVideoStart> video;
  if (!config.headless) video.emplace();
  // The first screen's sprites and our sounds are made while the window and the fonts open.
  // Declared before the engine, so it stops after it on every way out of main.
  std::optional<app::StartUpWork> startUpWork;
  if (!cl->frameworkDemo) startUpWork.emplace(app::GameAssets::Options{.firstScreen = FirstScreen(*cl)});

  std::string noWindow;
  std::unique_ptr<engine::Engine> engine = engine::CreateEngine(config, &noWindow);
  if (!engine) {
    std::cerr << "tessaro: " << (noWindow.empty() ? "could not open a window; try --headless" : noWindow) << '\n';
    return 1;
  }
  engine->AddModule(std::make_unique<QuitKeys>());
  // A later copy on this folder brings this window forward instead of playing.
  folderLock.Announce(engine->backend().WindowAddress());
  engine::Application::dryRunOpenURL = config.headless;

  const int framesRun = BuildScene(*engine, *cl, script.has_value(), replay);
  if (framesRun < 0) return 1;
  const int status = Play(*engine, *cl, script, framesRun);
  engine->RequestQuit();
  engine.reset();
  if (startUpWork) startUpWork->Stop();
  engine::PlayerPrefs::Close();
  return status;
}
