// Built only by the RulesCannotIncludeTheEngine test, which expects it not to compile: the
// rules target has no include root under which an engine header can be found.
#include "engine/core/engine.h"
#include "rules/moves.h"
