#pragma once

#include "engine/scene/Template.h"

namespace Engine {

/// Turns a template's YAML into its final tree: follows `use`, fills in params, repeats children and merges overrides.
/// Throws DataError with the file and line of the first fault.
TemplateNode ResolveTemplate(std::string name, const Data& document);

} // namespace Engine
