// How the test container and its helpers complain, without depending on a test framework.
#pragma once

#include <functional>
#include <source_location>
#include <string>

namespace velk::test {

using Where = std::source_location;

// Reports a failure and goes on. Until a reporter is set, a failure ends the program.
void Fail(const std::string& what, Where where = Where::current());
void SetFailureReporter(void (*reporter)(const std::string& what, Where where));

// Runs code that a window procedure or the control called, which no exception may leave.
void RunGuarded(const std::function<void()>& code, Where where = Where::current());

// Throws when the HRESULT is a failure.
void Require(long result, const std::string& what);

}  // namespace velk::test
