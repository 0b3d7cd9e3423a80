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
#include "app/script.h"
#include "app/script_runner.h"
#include "app/shell_scene.h"
#include "engine/backend/sdl_backend.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/engine_factory.h"
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/render_module.h"
#include "framework/core/zarnith.h"
#include "game/state/game_data_manager.h"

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
    if (g_terminate || engine::Input::GetKeyDown("Ctrl+Q")) engine.RequestQuit();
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
  if (cl->help) {
    std::cout << app::CommandLine::Usage();
    return 0;
  }
  if (cl->version) {
    std::cout << "tessaro " << TESSARO_VERSION << '\n';
    return 0;
  }
  // Every signal that asks the program to end leaves the normal way, at the next frame, saving
  // the game: a closed terminal or an ended session (SIGHUP) as much as Ctrl+C or a shutdown.
  // One the caller chose to ignore (nohup) stays ignored. Set before any start-up work begins.
  for (const int ending : {SIGTERM, SIGINT, SIGQUIT, SIGHUP}) {
    if (std::signal(ending, OnTerminate) == SIG_IGN) std::signal(ending, SIG_IGN);
  }
  engine::Log::SetLevel(cl->verbose ? engine::LogLevel::Debug : engine::LogLevel::Warning);
#ifndef NDEBUG
  // A debug build run with --verbose is our development editor: the framework logs there.
  zarnith::Zarnith::SetDevelopmentEditor(cl->verbose);
#endif

  if (!cl->dataDir.empty()) engine::Application::SetPersistentDataPath(cl->dataDir);
  engine::PlayerPrefs::Open(engine::PlayerPrefs::DefaultPath());
  if (cl->printPrefs) return PrintPrefs();
  // The first screen's sprites and our sounds are made while SDL, the window and the fonts
  // open. Declared before the engine, so it stops after it on every way out of main.
  std::optional<app::StartUpWork> startUpWork;
  if (!cl->frameworkDemo) startUpWork.emplace(app::GameAssets::Options{.firstScreen = FirstScreen(*cl)});

  std::optional<app::Script> script;
  if (!cl->scriptPath.empty()) {
    app::ScriptGrammar grammar;
    app::RegisterScriptWords(grammar);
    script = app::Script::Load(cl->scriptPath, grammar, error);
    if (!script) {
      std::cerr << "tessaro: " << error << '\n';
      return 2;
    }
  }

  engine::EngineConfig config;
  config.headless = cl->headless || script.has_value();
  config.softwareRenderer = cl->softwareRenderer;
  // A headless run has nobody listening: the mixer stays closed and sources count plays.
  config.silentAudio = config.headless;
  config.seed = cl->seed.value_or(config.headless ? 1 : static_cast<std::uint64_t>(std::random_device{}()));
  if (cl->width > 0) config.size = {cl->width, cl->height};
  std::string noWindow;
  std::unique_ptr<engine::Engine> engine = engine::CreateEngine(config, &noWindow);
  if (!engine) {
    std::cerr << "tessaro: " << (noWindow.empty() ? "could not open a window; try --headless" : noWindow) << '\n';
    return 1;
  }
  engine->AddModule(std::make_unique<QuitKeys>());
  engine::Application::dryRunOpenURL = config.headless;

  // The start's own settings writes (launch counts, dates, the language in use...) are held
  // until the first frame is on screen and then written in one transaction: each transaction
  // waits for the disk several times, and the first frame should not.
  auto startUpWrites = std::make_unique<engine::PlayerPrefs::Batch>();
  if (cl->frameworkDemo) {
    app::BuildFrameworkDemoScene(engine->scene());
  } else {
    app::BuildShellScene(engine->scene(), *cl);
  }
  int firstFrames = 0;
  if (!script && cl->frames != 0) {
    engine->Step();
    firstFrames = 1;
  }
  startUpWrites.reset();

  int status = 0;
  if (script) {
    app::ScriptRunner runner(*engine, static_cast<engine::VirtualBackend&>(engine->backend()));
    app::RegisterScriptHandlers(runner);
    runner.screenshot = [&](const std::string& path) { return SaveScreenshot(*engine, path); };
    if (!runner.Run(*script, error)) {
      std::cerr << "tessaro: " << error << '\n';
      status = 2;
    }
  } else if (cl->frames >= 0) {
    for (int i = firstFrames; i < cl->frames && !engine->quitting(); ++i) engine->Step();
  } else {
    engine->Run();
  }
  if (!cl->screenshotPath.empty() && !SaveScreenshot(*engine, cl->screenshotPath)) {
    std::cerr << "tessaro: could not save " << cl->screenshotPath << '\n';
    status = status ? status : 1;
  }
  engine->RequestQuit();
  engine.reset();
  if (startUpWork) startUpWork->Stop();
  engine::PlayerPrefs::Close();
  return status;
}
