#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace app {

/// Keeps a dialog's panel as tall as what it shows: while `optional` (a control at the
/// panel's bottom) is hidden, the panel loses `band` units there and everything on it moves
/// down by half of that, so the content keeps its place under the panel's top edge and no
/// empty band is left where the control would be. Sits on the panel.
class PanelFit : public engine::Component {
 public:
  engine::Ref<engine::GameObject> optional;
  float band = 0.f;

  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }
  /// Fits the panel to whether `optional` shows now.
  void Fit();

 private:
  bool shrunk_ = false;
};

}  // namespace app
