#pragma once
// The launcher's help and about texts, drawn as its help and about pictures.
#include <string_view>

namespace launcher {

extern const std::string_view kHelpText;
extern const std::string_view kAboutText;

}  // namespace launcher
