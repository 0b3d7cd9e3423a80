/*
 * Takes a recorded game from the command line to the replay screen in two steps, with the scene
 * built in between. ReadReplayOption needs no scene and only fills the optional. WatchReplay needs
 * the viewer instance to exist, and hands it the replay together with the setup from
 * AuthoredRules.
 */
#include "app/replay_option.h"

#include <fstream>
#include <iterator>

#include "app/scene/piece_shapes.h"
#include "app/scene/theme_palette.h"
#include "ui/replay_viewer.h"

namespace app {

bool ReadReplayOption(const CommandLine& commandLine, std::optional<rules::Replay>& replay, std::string& error) {
  const std::string* path = commandLine.Extra("--replay");
  // Without the option this succeeds and leaves `replay` as it was, so an empty optional means
  // there is nothing to watch.
  if (!path) return true;
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    error = *path + ": cannot be read";
    return false;
  }
  // One byte past the limit is enough for the reader to refuse a file that is too large.
  std::string text(rules::kMaxReplayBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer sets eofbit and failbit, the normal case here, so only bad()
  // counts as a failure and gcount() gives the real length.
  if (in.bad()) {
    error = *path + ": cannot be read";
    return false;
  }
  text.resize(static_cast<std::size_t>(in.gcount()));
  rules::ReplayReading reading = rules::ReadReplay(text);
  if (!reading.replay) {
    error = *path + ": " + reading.error;
    return false;
  }
  replay = std::move(reading.replay);
  return true;
}

rules::Session::Setup AuthoredRules() {
  std::vector<rules::PieceTemplateRules> templates;
  for (const PieceTemplate& t : PieceTemplates()) {
    std::vector<rules::Offset> offsets;
    for (const PieceOffset& o : t.cells) offsets.push_back({o.rowID, o.columnId});
    templates.push_back({t.name, rules::PieceShape(std::move(offsets)), t.blockProbability});
  }
  // The authored tray refills once all three slots are empty.
  return {std::move(templates), PieceColours().size(), rules::RefillMode::AddNewOnAllEmpty};
}

bool WatchReplay(const rules::Replay& replay, std::string& error) {
  game::ReplayViewer* viewer = game::ReplayViewer::instance;
  if (!viewer) {
    error = "the scene has no replay screen";
    return false;
  }
  std::string problem;
  if (!viewer->Show(replay, AuthoredRules(), problem)) {
    error = "the replay does not play out as recorded (" + problem + ")";
    return false;
  }
  return true;
}

}  // namespace app
