/*
 * Converts the authored piece templates into the rules' shapes, each paired with its block
 * probability.
 */
#include "app/scene/dealt_templates.h"

#include "app/scene/piece_shapes.h"

namespace app {

const std::vector<rules::DealtTemplate>& DealtTemplates() {
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const std::vector<rules::DealtTemplate> templates = [] {
    std::vector<rules::DealtTemplate> all;
    for (const PieceTemplate& t : PieceTemplates()) {
      std::vector<rules::Offset> offsets;
      for (const PieceOffset& o : t.cells) offsets.push_back({o.rowID, o.columnId});
      all.push_back({rules::PieceShape(std::move(offsets)), t.blockProbability});
    }
    return all;
  }();
  return templates;
}

}  // namespace app
