// tessaro-store-writer DIR: opens the settings store DIR/playerprefs.db the way the game does
// and goes on with the write sequence where the store stands, printing "ready N" once open,
// until it is killed (or after a million writes).
#include <cstdio>
#include <string>

#include "engine/platform/player_prefs.h"
#include "write_sequence.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tessaro-store-writer DIR\n");
    return 2;
  }
  if (!engine::PlayerPrefs::Open(std::string(argv[1]) + "/playerprefs.db")) return 1;
  std::int64_t next = reliability::WriteSequence::Next();
  std::printf("ready %lld\n", static_cast<long long>(next));
  std::fflush(stdout);
  for (int n = 0; n < 1000000; ++n) reliability::WriteSequence::Apply(next++);
  return 0;
}
