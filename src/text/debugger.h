// The sink for diagnostic reports.
#pragma once

#include <string_view>

namespace velk {

// Accepts every report and records nothing: the control leaves no files on its host's machine.
// A breakpoint in TraceFailure sees them all.
class debugger {
public:
    void TraceFailure(int /*level*/, int /*code*/, std::string_view /*message*/,
                      std::string_view /*objectName*/) {}
};

}  // namespace velk
