// tessaro-icon SIZE FILE.png: writes the program's icon at that size, for the install step.
#include <charconv>
#include <cstdio>
#include <string>

#include "engine/render/png.h"
#include "icon_painter.h"

int main(int argc, char** argv) {
  int size = 0;
  const std::string text = argc == 3 ? argv[1] : "";
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
  if (argc != 3 || ec != std::errc() || end != text.data() + text.size() || size < 16 || size > 1024) {
    std::fprintf(stderr, "usage: tessaro-icon SIZE FILE.png   (SIZE from 16 to 1024)\n");
    return 2;
  }
  return engine::SavePng(argv[2], size, size, packaging::PaintIcon(size)) ? 0 : 1;
}
