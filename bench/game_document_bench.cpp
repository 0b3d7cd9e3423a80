#include <benchmark/benchmark.h>

#include <string>

#include <pugixml.hpp>

#include "../tests/common/scene_game.h"
#include "game/state/game_document.h"

namespace {

using game::testing::SceneGame;

// The live document of a full board: all 61 cells recorded with a tint and a sprite, three
// bombs, the tray and the scores; about the largest document a game writes.
struct FullDocument {
  FullDocument() {
    scene.StartGame();
    game::GameDataManager& document = *scene.document;
    const auto& colours = scene.colours->DarkThemeHexColorData;
    int k = 0;
    for (int r = 0; r <= 8; ++r) {
      for (int c = 0; c <= 8; ++c) {
        if (!app::BoardLayout::Exists(r, c)) continue;
        const auto& colour = colours[static_cast<std::size_t>(k++) % colours.size()];
        document.createHexElement(r, c, colour.SpriteColor, colour.Sprite);
      }
    }
    for (int b = 0; b < 3; ++b) document.createBombElement(4, 2 + b, 5 + b);
    document.SetFixedValue("currentScore", "score", "123450");
    document.SetFixedValue("totalScore", "score", "999990");
  }
  SceneGame scene;
};

// The move save's text: the live document printed as the store keeps it.
void BM_DocumentToText(benchmark::State& state) {
  FullDocument full;
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = full.scene.document->DocumentText();
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DocumentToText)->Unit(benchmark::kMicrosecond);

// The text read back into a document, as resuming and undo do.
void BM_DocumentFromText(benchmark::State& state) {
  FullDocument full;
  const std::string text = full.scene.document->DocumentText();
  pugi::xml_document copy;
  for (auto _ : state) {
    if (!game::game_document::Parse(copy, text)) state.SkipWithError("the document's own text does not parse");
    benchmark::DoNotOptimize(copy.document_element());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DocumentFromText)->Unit(benchmark::kMicrosecond);

// Both ways, checked: the text read back prints as the same text.
void BM_DocumentRoundTrip(benchmark::State& state) {
  FullDocument full;
  pugi::xml_document copy;
  const std::string original = full.scene.document->DocumentText();
  for (auto _ : state) {
    const std::string text = full.scene.document->DocumentText();
    game::game_document::Parse(copy, text);
    benchmark::DoNotOptimize(copy.document_element());
  }
  if (game::game_document::Text(copy) != original) state.SkipWithError("the round trip changed the document");
}
BENCHMARK(BM_DocumentRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
